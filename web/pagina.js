// The page around the program: the transcript of what the program writes,
// the field where the student types, and the host that the program's
// console calls (Module.lista*). The host only moves bytes: it hands the
// program each line sent and says when a key ends a pause; every decision
// about the dialogue is the program's.
//
// What tests read: #trascrizione (role="log"), its .uscita (what the program
// wrote) and .eco (what was typed) pieces; #console's data-attesa ("riga"
// while the program waits for a line, "tasto" during a pause, "fine" once it
// has ended) and data-attese (how many waits so far); window.lista.stato,
// the exit status once the program has ended.
(function () {
    "use strict";

    // ---- Settings -------------------------------------------------------------------------

    // The screens (one per clear) kept on the page; older ones are taken off
    // the top, and the saved session still holds them.
    const SCHERMI_MASSIMI = 200;
    // How long the program may run on typed-ahead input before the browser gets
    // control back, in milliseconds.
    const RESPIRO = 25;
    // While it runs on input given ahead, the memory drawing is redrawn at most
    // this often, in milliseconds; each wait for the student redraws it.
    const RIDISEGNO = 250;
    const NOME_SESSIONE = "lista-sessione.txt";
    const TESTO_TERMINATO = "Il programma è terminato.";
    const TESTO_INTERROTTO = "Il programma si è interrotto per un errore interno.";

    function tolteTesto(n) {
        return (
            "Le prime " +
            n +
            " schermate non sono più mostrate qui; " +
            "«Salva la sessione» le conserva tutte."
        );
    }

    const elemento = (id) => document.getElementById(id);
    const consoleEl = elemento("console");
    const trascrizione = elemento("trascrizione");
    const tagliate = elemento("tagliate");
    const barra = elemento("barra");
    const suggerimento = elemento("suggerimento");
    const modulo = elemento("modulo-riga");
    const campo = elemento("riga");
    const statoProgramma = elemento("stato-programma");
    const fine = elemento("fine");
    const ricomincia = elemento("ricomincia");
    const avviso = elemento("avviso");

    const lista = (window.lista = {
        stato: null,
    });
    const schema = ListaSchema.nuovo(document);

    // ---- The transcript ---------------------------------------------------------------------

    const sessione = []; // every piece shown, in order, for saving
    let schermo = null; // the current screen; a clear starts a new one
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

    // Scrolls the page so that the newest line is just above the bar.
    function portaInVista() {
        const altezza = window.visualViewport ? window.visualViewport.height : window.innerHeight;
        const spazio = altezza - barra.getBoundingClientRect().height;
        window.scrollBy(0, trascrizione.getBoundingClientRect().bottom - spazio);
    }

    // The same, when the browser next draws the page: while the program runs on
    // input given ahead, the layout that a scroll needs is done once a frame.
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

    // Puts on the page what the program has written so far. The frame that
    // first shows something is marked (lista-primo-testo) for the benchmark.
    // Whoever then gives the browser its turn brings the newest line into view.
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

    // ---- What the student sends -------------------------------------------------------------

    // The lines sent and not yet read by the program, as bytes; FINE for the
    // end of the input (Ctrl-D on an empty field), which stays.
    const FINE = null;
    const coda = [];
    const codificatore = new TextEncoder();

    function invia(testo) {
        coda.push({ byte: codificatore.encode(testo), mostrato: false });
    }

    // The next bytes of the first line sent, at most `n`, echoed as it starts;
    // undefined when nothing was sent.
    function prendiRiga(n) {
        if (coda.length === 0) {
            return undefined;
        }
        const pezzo = coda[0];
        if (pezzo === FINE) {
            return new Uint8Array(0);
        }
        if (!pezzo.mostrato) {
            eco(decodificatore.decode(pezzo.byte));
            pezzo.mostrato = true;
        }
        const parte = pezzo.byte.slice(0, n);
        pezzo.byte = pezzo.byte.subarray(parte.length);
        if (pezzo.byte.length === 0) {
            coda.shift();
        }
        return parte;
    }

    // The number of bytes of the UTF-8 character that starts with `primo`.
    function lunghezzaCarattere(primo) {
        return primo >= 0xf0 ? 4 : primo >= 0xe0 ? 3 : primo >= 0xc0 ? 2 : 1;
    }

    // Takes the first character sent ahead, as a key for a pause; undefined
    // when there is none.
    function prendiTasto() {
        if (coda.length === 0 || coda[0] === FINE) {
            return undefined;
        }
        const pezzo = coda[0];
        pezzo.byte = pezzo.byte.subarray(lunghezzaCarattere(pezzo.byte[0]));
        if (pezzo.byte.length === 0) {
            coda.shift();
        }
        return true;
    }

    // ---- Waiting ---------------------------------------------------------------------------

    let attesa = null; // the program's wait: {tipo, prendi, risolvi}
    let attese = 0;
    let respiro = performance.now();
    let disegnato = 0;

    function segnalaAttesa(tipo) {
        consoleEl.dataset.attesa = tipo;
        suggerimento.hidden = tipo !== "tasto";
        // The bar may have grown with the hint: the newest line stays above it.
        portaInVista();
        if (tipo === "riga" || tipo === "tasto") {
            consoleEl.dataset.attese = String(++attese);
            // The field takes the keys, unless the student is on another control.
            const attivo = document.activeElement;
            if (attivo === null || attivo === document.body || trascrizione.contains(attivo)) {
                campo.focus({ preventScroll: true });
            }
        }
    }

    // Gives `valore` to the program: at once, or, once it has run for a while
    // on input given ahead, after the browser has had its turn.
    function rendi(risolvi, valore) {
        if (performance.now() - respiro < RESPIRO) {
            risolvi(valore);
            return;
        }
        mostra();
        portaInVistaAlDisegno();
        if (performance.now() - disegnato > RIDISEGNO) {
            disegnaSchema();
        }
        const canale = new MessageChannel();
        canale.port1.onmessage = () => {
            respiro = performance.now();
            risolvi(valore);
        };
        canale.port2.postMessage(null);
    }

    // The program waits for what `prendi` takes: a line or a key.
    function attendi(tipo, prendi) {
        schema.leggi(tipo);
        return new Promise((risolvi) => {
            const pronto = prendi();
            if (pronto !== undefined) {
                rendi(risolvi, pronto);
                return;
            }
            mostra();
            disegnaSchema();
            attesa = { tipo, prendi, risolvi };
            segnalaAttesa(tipo);
        });
    }

    // Something was sent: the program's wait, if it can, goes on.
    function arrivato() {
        if (attesa === null) {
            return;
        }
        const pronto = attesa.prendi();
        if (pronto !== undefined) {
            concludi(pronto);
        }
    }

    function concludi(valore) {
        const { risolvi } = attesa;
        attesa = null;
        segnalaAttesa("");
        respiro = performance.now();
        risolvi(valore);
    }

    function inPausa() {
        return attesa !== null && attesa.tipo === "tasto";
    }

    function terminaPausa() {
        if (inPausa()) {
            concludi(true);
        }
    }

    // ---- Keys, taps and pastes -----------------------------------------------------------------

    modulo.addEventListener("submit", (evento) => {
        evento.preventDefault();
        if (inPausa()) {
            // The Invia button, tapped during a pause.
            terminaPausa();
            return;
        }
        if (consoleEl.dataset.attesa === "fine") {
            return;
        }
        invia(campo.value + "\n");
        campo.value = "";
        arrivato();
    });

    // Ctrl-D sends the line without its line break, as a terminal does; on an
    // empty field it ends the input.
    campo.addEventListener("keydown", (evento) => {
        if (
            evento.key.toLowerCase() !== "d" ||
            !evento.ctrlKey ||
            evento.altKey ||
            evento.metaKey
        ) {
            return;
        }
        evento.preventDefault();
        if (inPausa() || consoleEl.dataset.attesa === "fine") {
            return;
        }
        if (campo.value === "") {
            coda.push(FINE);
        } else {
            invia(campo.value);
            campo.value = "";
        }
        arrivato();
    });

    // Keys that are the page's or the browser's own, which a pause leaves alone.
    const TASTI_DELLA_PAGINA = new Set([
        "Tab",
        "Shift",
        "Control",
        "Alt",
        "AltGraph",
        "Meta",
        "OS",
        "CapsLock",
        "NumLock",
        "ScrollLock",
        "Fn",
        "Dead",
        "Process",
        "Unidentified",
        "ContextMenu",
    ]);

    function eControllo(nodo) {
        return (
            nodo instanceof Element &&
            nodo !== campo &&
            nodo.closest("button, a[href], select, textarea, summary, label, input") !== null
        );
    }

    // A character typed while another control has the keys goes to the field
    // when the program waits for a line.
    document.addEventListener("keydown", (evento) => {
        if (
            consoleEl.dataset.attesa === "riga" &&
            evento.key.length === 1 &&
            evento.key !== " " &&
            !evento.ctrlKey &&
            !evento.altKey &&
            !evento.metaKey &&
            evento.target !== campo &&
            !(
                evento.target instanceof HTMLInputElement ||
                evento.target instanceof HTMLTextAreaElement
            )
        ) {
            campo.focus({ preventScroll: true });
        }
    });

    document.addEventListener(
        "keydown",
        (evento) => {
            if (
                !inPausa() ||
                evento.isComposing ||
                evento.keyCode === 229 ||
                TASTI_DELLA_PAGINA.has(evento.key) ||
                evento.ctrlKey ||
                evento.altKey ||
                evento.metaKey ||
                (eControllo(evento.target) && (evento.key === "Enter" || evento.key === " "))
            ) {
                return;
            }
            // A function key keeps what the browser does with it (F5 reloads).
            if (!/^F\d+$/.test(evento.key)) {
                evento.preventDefault();
            }
            terminaPausa();
        },
        true
    );

    // Phone keyboards say nothing in their key events: what they type ends a
    // pause here, and is taken out of the field again.
    let valorePrimaDellaPausa = "";
    campo.addEventListener("beforeinput", () => {
        valorePrimaDellaPausa = campo.value;
    });
    campo.addEventListener("input", (evento) => {
        if (inPausa() && evento.inputType !== "insertFromPaste") {
            campo.value = valorePrimaDellaPausa;
            terminaPausa();
        }
    });

    // A tap or a click on the dialogue ends a pause and gives the field the
    // keys (inside the tap itself, or a phone keeps its keyboard closed); one
    // that selected text does neither, so that it can be copied.
    document.addEventListener("click", (evento) => {
        if (eControllo(evento.target) || String(window.getSelection()) !== "") {
            return;
        }
        terminaPausa();
        if (consoleEl.contains(evento.target) && consoleEl.dataset.attesa !== "fine") {
            campo.focus({ preventScroll: true });
        }
    });

    // A paste is typed into the field where its caret is: each whole line in it
    // is sent, the rest stays to be edited. During a pause its first character
    // is the key.
    document.addEventListener("paste", (evento) => {
        if (consoleEl.dataset.attesa === "fine" || !evento.clipboardData) {
            return;
        }
        let testo = evento.clipboardData.getData("text/plain").replace(/\r\n?/g, "\n");
        evento.preventDefault();
        if (testo === "") {
            return;
        }
        const pausa = inPausa();
        if (pausa) {
            testo = testo.slice(String.fromCodePoint(testo.codePointAt(0)).length);
        }
        const inizio = campo.selectionStart ?? campo.value.length;
        const dopo = campo.value.slice(campo.selectionEnd ?? campo.value.length);
        const righe = (campo.value.slice(0, inizio) + testo).split("\n");
        const ultima = righe.pop();
        for (const riga of righe) {
            invia(riga + "\n");
        }
        campo.value = ultima + dopo;
        campo.setSelectionRange(ultima.length, ultima.length);
        if (pausa) {
            terminaPausa();
        } else {
            arrivato();
        }
    });

    window.addEventListener("resize", portaInVista);

    // ---- The schema of the memory -------------------------------------------------------------

    // Shown unless the student hid it; the page remembers the choice where the
    // browser lets it keep one.
    const interruttore = elemento("interruttore-schema");
    const sezioneSchema = elemento("schema");
    const CHIAVE_SCHEMA = "lista.schema";
    const NASCOSTO = "nascosto";

    function ricorda(valore) {
        try {
            if (valore === null) {
                localStorage.removeItem(CHIAVE_SCHEMA);
            } else {
                localStorage.setItem(CHIAVE_SCHEMA, valore);
            }
        } catch (errore) {
            // A frame or a setting without storage: the choice lasts for this visit.
        }
    }

    function ricordato() {
        try {
            return localStorage.getItem(CHIAVE_SCHEMA);
        } catch (errore) {
            return null;
        }
    }

    function disegnaSchema() {
        if (!sezioneSchema.hidden) {
            schema.disegna();
            disegnato = performance.now();
        }
    }

    function mostraSchema(visibile) {
        sezioneSchema.hidden = !visibile;
        interruttore.setAttribute("aria-expanded", String(visibile));
        interruttore.textContent = visibile
            ? "Nascondi lo schema della memoria"
            : "Mostra lo schema della memoria";
        disegnaSchema();
    }

    interruttore.addEventListener("click", () => {
        const visibile = sezioneSchema.hidden;
        ricorda(visibile ? null : NASCOSTO);
        mostraSchema(visibile);
    });
    mostraSchema(ricordato() !== NASCOSTO);

    // ---- Saving ------------------------------------------------------------------------------

    elemento("salva").addEventListener("click", () => {
        mostra();
        const file = new Blob([sessione.join("")], { type: "text/plain;charset=utf-8" });
        const collegamento = document.createElement("a");
        collegamento.href = URL.createObjectURL(file);
        collegamento.download = NOME_SESSIONE;
        document.body.appendChild(collegamento);
        collegamento.click();
        collegamento.remove();
        setTimeout(() => URL.revokeObjectURL(collegamento.href), 60000);
        if (consoleEl.dataset.attesa !== "fine") {
            campo.focus({ preventScroll: true });
        }
    });

    // ---- The program ---------------------------------------------------------------------------

    // What the program's console calls.
    const ospite = {
        listaScrivi(fd, byte) {
            const testo = decodificatore.decode(byte, { stream: true });
            if (fd === 1) {
                daMostrare += testo;
            } else {
                console.error(testo);
            }
            return byte.length;
        },
        listaRiga: (n) => attendi("riga", () => prendiRiga(n)),
        listaTasto: () => attendi("tasto", prendiTasto),
        listaMemoria: (indirizzi) => schema.trova(indirizzi),
        listaPulisci() {
            mostra();
            if (schermo !== null && schermo.childNodes.length > 0) {
                schermo = null;
            }
        },
    };

    function finito(stato, testo) {
        mostra();
        disegnaSchema();
        attesa = null;
        coda.length = 0;
        lista.stato = stato;
        segnalaAttesa("fine");
        statoProgramma.textContent = testo;
        fine.hidden = false;
        ricomincia.focus();
    }

    function bloccato(errore) {
        console.error(errore);
        avviso.hidden = false;
        consoleEl.dataset.attesa = "fine";
    }

    // The program's code, compiled once (compila.js started it as soon as the
    // page had read it).
    const compilato = window.listaCompilato;
    // The program's own script, which comes after this one, has run.
    const letta = new Promise((fatto) => {
        if (document.readyState === "loading") {
            document.addEventListener("DOMContentLoaded", fatto);
        } else {
            fatto();
        }
    });

    // Runs the program from the start, in a new instance of its own.
    async function avvia() {
        let codice;
        try {
            codice = await compilato;
            await letta;
        } catch (errore) {
            bloccato(errore);
            return;
        }
        const programma = await creaProgramma(
            Object.assign({}, ospite, {
                instantiateWasm(importati, ricevi) {
                    WebAssembly.instantiate(codice, importati).then(
                        (istanza) => ricevi(istanza, codice),
                        bloccato
                    );
                    return {};
                },
            })
        );
        schema.collega(programma);
        try {
            const stato = await programma.ccall("main", "number", ["number", "number"], [0, 0], {
                async: true,
            });
            finito(stato, TESTO_TERMINATO);
        } catch (errore) {
            if (errore && errore.name === "ExitStatus") {
                finito(errore.status, TESTO_TERMINATO);
            } else {
                console.error(errore);
                finito(134, TESTO_INTERROTTO);
            }
        }
    }

    ricomincia.addEventListener("click", () => {
        fine.hidden = true;
        statoProgramma.textContent = "";
        lista.stato = null;
        schermo = null;
        segnalaAttesa("");
        campo.focus();
        avvia();
    });

    avvia();
})();
