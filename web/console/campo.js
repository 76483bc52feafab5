// The field's rules, the same before the page's scripts run (anticipo.js)
// and after (invio.js): a paste into the field, a key that belongs to the
// field, Ctrl-D, and the parts of the page whose keys are their own.

// True when `nodo` lies in a part of the page whose keys, clicks and pastes
// are its own ([data-tasti-propri]: the memory's tree, the exercises): none
// of them reaches the program or ends a pause.
export function eProprio(nodo) {
    return nodo instanceof Element && nodo.closest("[data-tasti-propri]") !== null;
}

// Puts `testo` into `campo` at its caret, its line breaks made plain, as a
// paste does: the whole lines it then holds are taken out and given back,
// the rest stays to be edited.
export function incolla(campo, testo) {
    const inizio = campo.selectionStart ?? campo.value.length;
    const dopo = campo.value.slice(campo.selectionEnd ?? campo.value.length);
    const righe = (campo.value.slice(0, inizio) + testo.replace(/\r\n?/g, "\n")).split("\n");
    const ultima = righe.pop();
    campo.value = ultima + dopo;
    campo.setSelectionRange(ultima.length, ultima.length);
    return righe;
}

// True when the key of `evento` is a character for the field, typed while
// the keys are on something else that does not take text.
export function perIlCampo(evento, campo) {
    const bersaglio = evento.target;
    return (
        typeof evento.key === "string" &&
        evento.key.length === 1 &&
        evento.key !== " " &&
        !evento.ctrlKey &&
        !evento.altKey &&
        !evento.metaKey &&
        bersaglio !== campo &&
        !eProprio(bersaglio) &&
        !(
            (bersaglio instanceof HTMLInputElement || bersaglio instanceof HTMLTextAreaElement) &&
            !bersaglio.readOnly
        )
    );
}

// True when the key of `evento` is Ctrl-D: the line sent without its line
// break, as a terminal does; on an empty field, the end of the input.
export function eFine(evento) {
    return (
        String(evento.key).toLowerCase() === "d" &&
        evento.ctrlKey &&
        !evento.altKey &&
        !evento.metaKey
    );
}
