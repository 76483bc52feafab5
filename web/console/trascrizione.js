// The transcript: what the program writes and what the student typed, in
// screens (one per clear) in #trascrizione, kept whole for saving.
//
// nuovaTrascrizione(documento) gives:
//   scrivi(fd, byte)  the program wrote `byte` to stream fd (1 or 2): the
//                     standard output is held until the next mostra();
//   mostra()          puts in the transcript what the program has written so
//                     far, when it waits, ends or cannot start: on the page
//                     at the next portaInVista(), or within ATTACCO ms;
//   eco(testo)        shows a line the program has taken, after its output;
//   pulisci()         the program cleared the screen: a new screen follows;
//   chiudiSchermo()   the next piece starts a new screen (a new run);
//   portaInVista()    puts every screen on the page and scrolls the newest
//                     line to just above the bar, now;
//   portaInVistaAlDisegno()   the same soon: while the program runs on
//                     input given ahead, at most every ATTACCO ms;
//   testo()           everything shown so far, and what the program has
//                     written since, as one text (the saved session);
//   trattieni()       what the program has written and the page not yet
//                     shown is held back: the next mostra() shows nothing
//                     of it (an exercise's answer is in it);
//   rilascia()        shows what was held back, as one piece, as mostra()
//                     would have shown it.
//
// The first screen comes with the page (#trascrizione[data-primo-schermo]):
// the screens the program shows before its first wait, made when the page
// was built by running the program that far (primo_schermo.js), so that they
// are there as soon as the page is. The program still writes them when it
// runs: each piece it writes is checked against the next piece shown, and
// taken as it is where they agree. Once all of them agree the first screen
// is the program's own (data-primo-schermo="confermato"); at the first piece
// that differs, or at a wait reached before all agreed, whatever was not
// confirmed is taken away and the program's own output shown in its place
// ("sostituito"). Either way the transcript is what the program wrote.

import { allaLingua, parola } from "../lingua/lingua.js";

// The screens kept on the page; older ones are taken off the top, and the
// saved session still holds them.
const SCHERMI_MASSIMI = 200;

// Every screen on the page is laid out, so that a screen reader reaches all
// of them: the new screens of a run on input given ahead are put on the page
// together, at most this often, in milliseconds, rather than at each frame
// (a paste of a thousand commands makes a screen each, and the page would
// lay out two hundred new ones a frame).
const ATTACCO = 250;

// The transcript of `documento` (see the top of this file).
export function nuovaTrascrizione(documento) {
    const trascrizione = documento.getElementById("trascrizione");
    const tagliate = documento.getElementById("tagliate");
    const barra = documento.getElementById("barra");

    const sessione = []; // every piece shown, in order, for saving
    let schermo = null; // the current screen; null until its first piece
    let nuovi = []; // the screens made and not yet on the page, in order
    let attaccato = 0; // when screens were last put on the page
    let attacco = null; // the timer that puts them there
    let daMostrare = ""; // written by the program, not yet on the page
    let trattenuto = ""; // written by the program, held back from the page
    let schermiTolti = 0;
    const decodificatore = new TextDecoder();

    // A new screen, put on the page with the others made since the last ones.
    function nuovoSchermo() {
        schermo = documento.createElement("div");
        schermo.className = "schermo";
        nuovi.push(schermo);
        if (nuovi.length > SCHERMI_MASSIMI) {
            // Never shown: the ones after it would take it off at once.
            nuovi.shift();
            ++schermiTolti;
        }
        if (attacco === null) {
            attacco = setTimeout(
                () => {
                    attacco = null;
                    portaInVista();
                },
                Math.max(0, attaccato + ATTACCO - performance.now())
            );
        }
    }

    // Puts the screens made since the last time on the page, the oldest
    // taken off the top.
    function attacca() {
        if (attacco !== null) {
            clearTimeout(attacco);
            attacco = null;
        }
        if (nuovi.length === 0) {
            return;
        }
        attaccato = performance.now();
        trascrizione.append(...nuovi);
        nuovi = [];
        while (trascrizione.childElementCount > SCHERMI_MASSIMI) {
            trascrizione.firstElementChild.remove();
            ++schermiTolti;
        }
        if (schermiTolti > 0) {
            tagliate.hidden = false;
            scriviTagliate();
        }
    }

    // Says in #tagliate how many screens were taken off the top.
    function scriviTagliate() {
        if (schermiTolti > 0) {
            tagliate.textContent = parola("console.tagliate", { n: schermiTolti });
        }
    }
    allaLingua(scriviTagliate);

    // ---- The first screen, shown before the program runs ---------------------------------

    // The screens shown, the one being confirmed (-1 before the first) and
    // how many of its pieces are; null once it is all confirmed or replaced.
    let anticipo = { schermi: Array.from(trascrizione.children), s: -1, p: 0 };

    function esitoAnticipo(esito) {
        trascrizione.dataset.primoSchermo = esito;
        anticipo = null;
    }

    // Takes away what was not confirmed.
    function scartaAnticipo() {
        const { schermi, s, p } = anticipo;
        if (s >= 0) {
            Array.from(schermi[s].children)
                .slice(p)
                .forEach((pezzo) => pezzo.remove());
        }
        schermi.slice(s + 1).forEach((e) => e.remove());
        esitoAnticipo("sostituito");
    }

    // True when `testo`, of class `classe`, is the next piece shown, where the
    // next piece goes: it is then taken as it is.
    function confermaPezzo(testo, classe) {
        const { schermi } = anticipo;
        let { s, p } = anticipo;
        if (schermo === null) {
            // The piece starts a screen: the current one must be whole.
            if ((s >= 0 && p < schermi[s].children.length) || s + 1 >= schermi.length) {
                return false;
            }
            s += 1;
            p = 0;
        }
        const pezzo = schermi[s].children[p];
        if (!pezzo || pezzo.className !== classe || pezzo.textContent !== testo) {
            return false;
        }
        schermo = schermi[s];
        anticipo.s = s;
        anticipo.p = p + 1;
        sessione.push(testo);
        if (s === schermi.length - 1 && p + 1 === schermi[s].children.length) {
            esitoAnticipo("confermato");
        }
        return true;
    }

    // ---- Pieces and screens ------------------------------------------------------------------

    // Appends `testo` to the current screen, as a piece of class `classe`.
    function aggiungi(testo, classe) {
        if (anticipo !== null) {
            if (confermaPezzo(testo, classe)) {
                return;
            }
            scartaAnticipo();
        }
        if (schermo === null) {
            nuovoSchermo();
        }
        const pezzo = documento.createElement("span");
        pezzo.className = classe;
        pezzo.textContent = testo;
        schermo.appendChild(pezzo);
        sessione.push(testo);
    }

    function portaInVista() {
        attacca();
        const altezza = window.visualViewport ? window.visualViewport.height : window.innerHeight;
        const spazio = altezza - barra.getBoundingClientRect().height;
        window.scrollBy(0, trascrizione.getBoundingClientRect().bottom - spazio);
    }

    // While the program runs on input given ahead, the layout that a scroll
    // needs is done once a frame, and new screens come at most every ATTACCO
    // ms (the timer of nuovoSchermo brings them).
    let vistaChiesta = false;
    function portaInVistaAlDisegno() {
        if (!vistaChiesta) {
            vistaChiesta = true;
            requestAnimationFrame(() => {
                vistaChiesta = false;
                if (nuovi.length === 0) {
                    portaInVista();
                }
            });
        }
    }

    // Puts what the program has written so far on the page.
    function scarica() {
        if (daMostrare !== "") {
            aggiungi(daMostrare, "uscita");
            daMostrare = "";
        }
    }

    // The same where the program waits or ends: a first screen not confirmed
    // by then was not the program's. Whoever then gives the browser its turn
    // brings the newest line into view.
    function mostra() {
        scarica();
        if (anticipo !== null) {
            scartaAnticipo();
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
        scarica();
        if (schermo !== null && schermo.childNodes.length > 0) {
            schermo = null;
        }
    }

    function chiudiSchermo() {
        schermo = null;
    }

    function testo() {
        scarica();
        return sessione.join("");
    }

    function trattieni() {
        trattenuto += daMostrare;
        daMostrare = "";
    }

    function rilascia() {
        if (trattenuto !== "") {
            daMostrare = trattenuto + daMostrare;
            trattenuto = "";
            scarica();
        }
    }

    window.addEventListener("resize", portaInVista);

    return {
        scrivi,
        mostra,
        eco,
        pulisci,
        chiudiSchermo,
        portaInVista,
        portaInVistaAlDisegno,
        testo,
        trattieni,
        rilascia,
    };
}
