// The transcript: what the program writes and what the student typed, in
// screens (one per clear) in #trascrizione, kept whole for saving.
//
// ListaPagina.trascrizione:
//   scrivi(fd, byte)  the program wrote `byte` to stream fd (1 or 2): the
//                     standard output is held until the next mostra();
//   mostra()          puts on the page what the program has written so far;
//   eco(testo)        shows a line the program has taken, after its output;
//   pulisci()         the program cleared the screen: a new screen follows;
//   chiudiSchermo()   the next piece starts a new screen (a new run);
//   portaInVista()    scrolls the newest line to just above the bar, now;
//   portaInVistaAlDisegno()   the same when the browser next draws the page.
(function () {
    "use strict";

    const P = window.ListaPagina;

    // The screens kept on the page; older ones are taken off the top, and the
    // saved session still holds them.
    const SCHERMI_MASSIMI = 200;
    const NOME_SESSIONE = "lista-sessione.txt";

    function tolteTesto(n) {
        return (
            "Le prime " +
            n +
            " schermate non sono più mostrate qui; " +
            "«Salva la sessione» le conserva tutte."
        );
    }

    const trascrizione = P.elemento("trascrizione");
    const tagliate = P.elemento("tagliate");
    const barra = P.elemento("barra");

    const sessione = []; // every piece shown, in order, for saving
    let schermo = null; // the current screen; null until its first piece
    let daMostrare = ""; // written by the program, not yet on the page
    let schermiTolti = 0;
    const decodificatore = new TextDecoder();

    function nuovoSchermo() {
        schermo = document.createElement("div");
        schermo.className = "schermo";
        trascrizione.appendChild(schermo);
        while (trascrizione.childElementCount > SCHERMI_MASSIMI) {
            trascrizione.firstElementChild.remove();
            ++schermiTolti;
        }
        if (schermiTolti > 0) {
            tagliate.hidden = false;
            tagliate.textContent = tolteTesto(schermiTolti);
        }
    }

    // Appends `testo` to the current screen, as a piece of class `classe`.
    function aggiungi(testo, classe) {
        if (schermo === null) {
            nuovoSchermo();
        }
        const pezzo = document.createElement("span");
        pezzo.className = classe;
        pezzo.textContent = testo;
        schermo.appendChild(pezzo);
        sessione.push(testo);
    }

    function portaInVista() {
        const altezza = window.visualViewport ? window.visualViewport.height : window.innerHeight;
        const spazio = altezza - barra.getBoundingClientRect().height;
        window.scrollBy(0, trascrizione.getBoundingClientRect().bottom - spazio);
    }

    // While the program runs on input given ahead, the layout that a scroll
    // needs is done once a frame.
    let vistaChiesta = false;
    function portaInVistaAlDisegno() {
        if (!vistaChiesta) {
            vistaChiesta = true;
            requestAnimationFrame(() => {
                vistaChiesta = false;
                portaInVista();
            });
        }
    }

    // The frame that first shows something is marked (lista-primo-testo) for
    // the benchmark. Whoever then gives the browser its turn brings the newest
    // line into view.
    function mostra() {
        if (daMostrare !== "") {
            aggiungi(daMostrare, "uscita");
            daMostrare = "";
            if (performance.getEntriesByName("lista-primo-testo").length === 0) {
                requestAnimationFrame(() => performance.mark("lista-primo-testo"));
            }
        }
    }

    function eco(testo) {
        mostra();
        aggiungi(testo, "eco");
    }

    // The number of bytes taken, as the program's console expects; the
    // standard error goes to the browser's console.
    function scrivi(fd, byte) {
        const testo = decodificatore.decode(byte, { stream: true });
        if (fd === 1) {
            daMostrare += testo;
        } else {
            console.error(testo);
        }
        return byte.length;
    }

    function pulisci() {
        mostra();
        if (schermo !== null && schermo.childNodes.length > 0) {
            schermo = null;
        }
    }

    function chiudiSchermo() {
        schermo = null;
    }

    P.elemento("salva").addEventListener("click", () => {
        mostra();
        const file = new Blob([sessione.join("")], { type: "text/plain;charset=utf-8" });
        const collegamento = document.createElement("a");
        collegamento.href = URL.createObjectURL(file);
        collegamento.download = NOME_SESSIONE;
        document.body.appendChild(collegamento);
        collegamento.click();
        collegamento.remove();
        setTimeout(() => URL.revokeObjectURL(collegamento.href), 60000);
        if (!P.attesa.terminato()) {
            P.elemento("riga").focus({ preventScroll: true });
        }
    });

    window.addEventListener("resize", portaInVista);

    P.trascrizione = {
        scrivi,
        mostra,
        eco,
        pulisci,
        chiudiSchermo,
        portaInVista,
        portaInVistaAlDisegno,
    };
})();
