// What the student sends: the lines typed, tapped or pasted into #riga go
// into a queue that the program reads from; keys, taps and phone input end
// a pause.
//
// ListaPagina.invio:
//   prendiRiga(n)   the next bytes of the first line sent, at most `n`,
//                   echoed as the line starts; no bytes at the end of the
//                   input; undefined when nothing was sent;
//   prendiTasto()   takes the first character sent ahead, as the key for a
//                   pause: true, or undefined when there is none;
//   digita(testo)   types `testo` into the field at its caret, as a paste
//                   does: each whole line in it is sent, the rest stays to
//                   be edited; during a pause its first character is the key;
//   svuota()        forgets whatever was sent and not read.
(function () {
    "use strict";

    const P = window.ListaPagina;
    const attesa = P.attesa;

    const consoleEl = P.elemento("console");
    const modulo = P.elemento("modulo-riga");
    const campo = P.elemento("riga");

    // ---- The queue -----------------------------------------------------------------------

    // The lines sent and not yet read by the program, as bytes; INPUT_CHIUSO
    // for the end of the input (Ctrl-D on an empty field), which stays.
    const INPUT_CHIUSO = null;
    const coda = [];
    const codificatore = new TextEncoder();
    const decodificatore = new TextDecoder();

    function invia(testo) {
        coda.push({ byte: codificatore.encode(testo), mostrata: false });
    }

    function prendiRiga(n) {
        if (coda.length === 0) {
            return undefined;
        }
        const riga = coda[0];
        if (riga === INPUT_CHIUSO) {
            return new Uint8Array(0);
        }
        if (!riga.mostrata) {
            P.trascrizione.eco(decodificatore.decode(riga.byte));
            riga.mostrata = true;
        }
        const parte = riga.byte.slice(0, n);
        riga.byte = riga.byte.subarray(parte.length);
        if (riga.byte.length === 0) {
            coda.shift();
        }
        return parte;
    }

    // The number of bytes of the UTF-8 character that starts with `primo`.
    function lunghezzaCarattere(primo) {
        return primo >= 0xf0 ? 4 : primo >= 0xe0 ? 3 : primo >= 0xc0 ? 2 : 1;
    }

    function prendiTasto() {
        if (coda.length === 0 || coda[0] === INPUT_CHIUSO) {
            return undefined;
        }
        const riga = coda[0];
        riga.byte = riga.byte.subarray(lunghezzaCarattere(riga.byte[0]));
        if (riga.byte.length === 0) {
            coda.shift();
        }
        return true;
    }

    function svuota() {
        coda.length = 0;
    }

    // ---- Keys, taps and pastes -----------------------------------------------------------

    modulo.addEventListener("submit", (evento) => {
        evento.preventDefault();
        if (attesa.inPausa()) {
            // The Invia button, tapped during a pause.
            attesa.terminaPausa();
            return;
        }
        if (attesa.terminato()) {
            return;
        }
        invia(campo.value + "\n");
        campo.value = "";
        attesa.arrivato();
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
        if (attesa.inPausa() || attesa.terminato()) {
            return;
        }
        if (campo.value === "") {
            coda.push(INPUT_CHIUSO);
        } else {
            invia(campo.value);
            campo.value = "";
        }
        attesa.arrivato();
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

    // True for a control of the page other than the field.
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
            attesa.tipo() === attesa.RIGA &&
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

    // During a pause, a key ends it.
    document.addEventListener(
        "keydown",
        (evento) => {
            if (
                !attesa.inPausa() ||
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
            attesa.terminaPausa();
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
        if (attesa.inPausa() && evento.inputType !== "insertFromPaste") {
            campo.value = valorePrimaDellaPausa;
            attesa.terminaPausa();
        }
    });

    // A tap or a click on the dialogue ends a pause and gives the field the
    // keys (inside the tap itself, or a phone keeps its keyboard closed); one
    // that selected text does neither, so that it can be copied.
    document.addEventListener("click", (evento) => {
        if (eControllo(evento.target) || String(window.getSelection()) !== "") {
            return;
        }
        attesa.terminaPausa();
        if (consoleEl.contains(evento.target) && !attesa.terminato()) {
            campo.focus({ preventScroll: true });
        }
    });

    function digita(testo) {
        if (testo === "" || attesa.terminato()) {
            return;
        }
        const pausa = attesa.inPausa();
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
            attesa.terminaPausa();
        } else {
            attesa.arrivato();
        }
    }

    // A paste is typed into the field, its line breaks made plain.
    document.addEventListener("paste", (evento) => {
        if (attesa.terminato() || !evento.clipboardData) {
            return;
        }
        const testo = evento.clipboardData.getData("text/plain").replace(/\r\n?/g, "\n");
        evento.preventDefault();
        digita(testo);
    });

    P.invio = { prendiRiga, prendiTasto, digita, svuota };
})();
