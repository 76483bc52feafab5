// What the student sends: the lines typed, tapped or pasted into #riga go
// into the queue that the program reads from (coda.js); keys, taps and phone
// input end a pause. What was sent before the page's scripts ran
// (anticipo.js) comes first.
//
// avviaInvio(documento, {attesa, coda, registro, anticipo, ridaiTasti,
// tocco, trattiene}): the field's, the keys' and the page's events, from now on; a key
// that ends a pause is recorded in `registro`; `anticipo` is what was sent
// before (window.listaAnticipo); ridaiTasti() gives the field the keys;
// tocco() is asked first at a tap on the dialogue during a pause: true
// when the page has taken it (a question waits), and the pause goes on;
// while trattiene() is true the page itself types (an exercise's items):
// the field sends nothing and no key, tap or paste ends a pause.
import { eFine, eProprio, incolla, perIlCampo } from "./campo.js";

// What a tap, or a key that is not a character, gives for a pause.
const TOCCO = " ";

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

// Takes the events of the field, the keys and the page (see the top of this file).
export function avviaInvio(documento, parti) {
    const { attesa, coda, registro, anticipo, ridaiTasti, tocco = () => false } = parti;
    const { trattiene = () => false } = parti;
    const consoleEl = documento.getElementById("console");
    const modulo = documento.getElementById("modulo-riga");
    const campo = documento.getElementById("riga");

    // A key, a tap or a click ends the pause the program is at, if it is at
    // one: `tasto` is the character typed, if any.
    function premi(tasto) {
        if (attesa.inPausa() && !trattiene()) {
            registro.tasto(tasto !== undefined && [...tasto].length === 1 ? tasto : TOCCO);
            attesa.terminaPausa();
        }
    }

    modulo.addEventListener("submit", (evento) => {
        evento.preventDefault();
        if (attesa.terminato() || trattiene()) {
            return;
        }
        if (attesa.inPausa()) {
            // The Invia button, tapped during a pause.
            premi();
        } else {
            coda.invia(campo.value + "\n");
            campo.value = "";
            attesa.arrivato();
        }
        // The keys go back to the field, not to the button that was pressed.
        campo.focus({ preventScroll: true });
    });

    // Ctrl-D sends the line without its line break, as a terminal does; on an
    // empty field it ends the input.
    campo.addEventListener("keydown", (evento) => {
        if (!eFine(evento)) {
            return;
        }
        evento.preventDefault();
        if (attesa.inPausa() || attesa.terminato() || trattiene()) {
            return;
        }
        coda.finisci(campo.value);
        campo.value = "";
        attesa.arrivato();
    });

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
    documento.addEventListener("keydown", (evento) => {
        if (!attesa.inPausa() && !attesa.terminato() && perIlCampo(evento, campo)) {
            campo.focus({ preventScroll: true });
        }
    });

    // During a pause, a key ends it.
    documento.addEventListener(
        "keydown",
        (evento) => {
            if (
                !attesa.inPausa() ||
                eProprio(evento.target) ||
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
    // that selected text does neither, so that it can be copied, nor does
    // one on a part whose clicks are its own or on a node of the drawing,
    // nor one that the page takes while a question waits for its answer.
    documento.addEventListener("click", (evento) => {
        if (
            eControllo(evento.target) ||
            eProprio(evento.target) ||
            (evento.target instanceof Element && evento.target.closest(".nodo") !== null) ||
            String(window.getSelection()) !== "" ||
            (attesa.inPausa() && tocco())
        ) {
            return;
        }
        premi();
        if (consoleEl.contains(evento.target)) {
            ridaiTasti();
        }
    });

    // Types `testo` into the field at its caret, as a paste does: each whole
    // line in it is sent, the rest stays to be edited; during a pause its
    // first character is the key.
    function digita(testo) {
        if (testo === "" || attesa.terminato() || trattiene()) {
            return;
        }
        for (const riga of incolla(campo, testo)) {
            coda.invia(riga + "\n");
        }
        attesa.arrivato();
    }

    // A paste is typed into the field.
    documento.addEventListener("paste", (evento) => {
        if (attesa.terminato() || !evento.clipboardData || eProprio(evento.target)) {
            return;
        }
        evento.preventDefault();
        digita(evento.clipboardData.getData("text/plain"));
    });

    // What was sent before the page's scripts ran, in order; from now on the
    // field's events are these.
    anticipo.attivo = false;
    for (const inviato of anticipo.voci) {
        if ("riga" in inviato) {
            coda.invia(inviato.riga + "\n");
        } else {
            coda.finisci(inviato.fine);
        }
    }
}
