// What the student sends: the lines typed, tapped or pasted into #riga go
// into a queue that the program reads from; keys, taps and phone input end
// a pause. At a start from a link, the link's pieces are read first, each
// in its turn (registro.js). Whatever the program reads is recorded there.
// What was sent before this script ran (anticipo.js) comes first.
//
// ListaPagina.invio:
//   prendiRiga(n)   the next bytes of the first line sent, at most `n`,
//                   echoed as the line starts; no bytes at the end of the
//                   input; undefined when nothing was sent;
//   prendiTasto()   takes the key for a pause: the first character sent
//                   ahead, or else the first one typed ahead in the field
//                   (as a terminal does); true, or undefined when there is
//                   none;
//   svuota()        forgets whatever was sent and not read.
(function () {
    "use strict";

    const P = window.ListaPagina;
    const { attesa, registro } = P;

    const consoleEl = P.elemento("console");
    const modulo = P.elemento("modulo-riga");
    const campo = P.elemento("riga");
    const anticipo = window.listaAnticipo;

    // ---- The queue -----------------------------------------------------------------------

    // The lines sent and not yet read by the program, as bytes; INPUT_CHIUSO
    // for the end of the input (Ctrl-D on an empty field), which stays.
    const INPUT_CHIUSO = null;
    const coda = [];
    // The piece of a link being replayed, ahead of the queue.
    const ripresa = [];
    const codificatore = new TextEncoder();
    const decodificatore = new TextDecoder();
    // What a tap, or a key that is not a character, gives for a pause.
    const TOCCO = " ";

    const voce = (testo) => ({ byte: codificatore.encode(testo), mostrata: false });

    function invia(testo) {
        coda.push(voce(testo));
    }

    // The queue the program reads from now: the link's next piece while one is
    // left to replay, otherwise what the student sent.
    function fonte() {
        if (ripresa.length === 0) {
            const pezzo = registro.prossimo();
            if (pezzo !== undefined) {
                ripresa.push(pezzo === null ? INPUT_CHIUSO : voce(pezzo));
            }
        }
        return ripresa.length > 0 ? ripresa : coda;
    }

    function prendiRiga(n) {
        const lista = fonte();
        if (lista.length === 0) {
            return undefined;
        }
        const riga = lista[0];
        if (riga === INPUT_CHIUSO) {
            // The end of the input stays, as when it was typed.
            if (lista === ripresa) {
                ripresa.shift();
                coda.unshift(INPUT_CHIUSO);
            }
            registro.fine();
            return new Uint8Array(0);
        }
        if (!riga.mostrata) {
            P.trascrizione.eco(decodificatore.decode(riga.byte));
            riga.mostrata = true;
        }
        const parte = riga.byte.slice(0, n);
        riga.byte = riga.byte.subarray(parte.length);
        if (riga.byte.length === 0) {
            lista.shift();
        }
        registro.riga(riga, parte);
        return parte;
    }

    // The number of bytes of the UTF-8 character that starts with `primo`.
    function lunghezzaCarattere(primo) {
        return primo >= 0xf0 ? 4 : primo >= 0xe0 ? 3 : primo >= 0xc0 ? 2 : 1;
    }

    function prendiTasto() {
        const lista = fonte();
        if (lista.length > 0 && lista[0] !== INPUT_CHIUSO) {
            const riga = lista[0];
            const lunghezza = lunghezzaCarattere(riga.byte[0]);
            registro.tasto(decodificatore.decode(riga.byte.subarray(0, lunghezza)));
            riga.byte = riga.byte.subarray(lunghezza);
            if (riga.byte.length === 0) {
                lista.shift();
            }
            return true;
        }
        if (lista === ripresa || campo.value === "") {
            return undefined;
        }
        // Typed ahead into the field: its first character is the key, the rest
        // stays where it is.
        const tasto = String.fromCodePoint(campo.value.codePointAt(0));
        const cursore = campo.selectionStart ?? campo.value.length;
        campo.value = campo.value.slice(tasto.length);
        campo.setSelectionRange(
            Math.max(0, cursore - tasto.length),
            Math.max(0, cursore - tasto.length)
        );
        registro.tasto(tasto);
        return true;
    }

    // A key, a tap or a click ends the pause the program is at, if it is at
    // one: `tasto` is the character typed, if any.
    function premi(tasto) {
        if (attesa.inPausa()) {
            registro.tasto(tasto !== undefined && [...tasto].length === 1 ? tasto : TOCCO);
            attesa.terminaPausa();
        }
    }

    function svuota() {
        coda.length = 0;
        ripresa.length = 0;
    }

    // ---- Keys, taps and pastes -----------------------------------------------------------

    modulo.addEventListener("submit", (evento) => {
        evento.preventDefault();
        if (attesa.terminato()) {
            return;
        }
        if (attesa.inPausa()) {
            // The Invia button, tapped during a pause.
            premi();
        } else {
            invia(campo.value + "\n");
            campo.value = "";
            attesa.arrivato();
        }
        // The keys go back to the field, not to the button that was pressed.
        campo.focus({ preventScroll: true });
    });

    // Ctrl-D sends the line without its line break, as a terminal does; on an
    // empty field it ends the input.
    function finisci(testo) {
        if (testo === "") {
            coda.push(INPUT_CHIUSO);
        } else {
            invia(testo);
        }
    }

    campo.addEventListener("keydown", (evento) => {
        if (!anticipo.eFine(evento)) {
            return;
        }
        evento.preventDefault();
        if (attesa.inPausa() || attesa.terminato()) {
            return;
        }
        finisci(campo.value);
        campo.value = "";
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

    // A character typed while another control has the keys goes to the field,
    // unless the program is at a pause or has ended: before it starts and
    // while it runs it is typed ahead.
    document.addEventListener("keydown", (evento) => {
        if (!attesa.inPausa() && !attesa.terminato() && anticipo.perIlCampo(evento, campo)) {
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
            premi(evento.key);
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
            premi(evento.data ? String.fromCodePoint(evento.data.codePointAt(0)) : undefined);
        }
    });

    // A tap or a click on the dialogue ends a pause and gives the field the
    // keys (inside the tap itself, or a phone keeps its keyboard closed); one
    // that selected text does neither, so that it can be copied.
    document.addEventListener("click", (evento) => {
        if (eControllo(evento.target) || String(window.getSelection()) !== "") {
            return;
        }
        premi();
        if (consoleEl.contains(evento.target)) {
            P.ridaiTasti();
        }
    });

    // Types `testo` into the field at its caret, as a paste does: each whole
    // line in it is sent, the rest stays to be edited; during a pause its
    // first character is the key.
    function digita(testo) {
        if (testo === "" || attesa.terminato()) {
            return;
        }
        for (const riga of anticipo.incolla(campo, testo)) {
            invia(riga + "\n");
        }
        attesa.arrivato();
    }

    // A paste is typed into the field.
    document.addEventListener("paste", (evento) => {
        if (attesa.terminato() || !evento.clipboardData) {
            return;
        }
        evento.preventDefault();
        digita(evento.clipboardData.getData("text/plain"));
    });

    // What was sent before this script ran, in order; from now on the field's
    // events are this script's.
    anticipo.attivo = false;
    for (const inviato of anticipo.voci) {
        if ("riga" in inviato) {
            invia(inviato.riga + "\n");
        } else {
            finisci(inviato.fine);
        }
    }

    P.invio = { prendiRiga, prendiTasto, svuota };
})();
