// What the student sends before the page's scripts have run. The first
// screen is shown as soon as the page is parsed, and the field takes keys at
// once, but the scripts come after the program, at the end of the page:
// until then, what is sent from the field (Enter or Invia, a paste, Ctrl-D)
// is kept here in order, in window.listaAnticipo, and invio.js sends it on
// when it starts, then takes the field's events itself (attivo false).
// Nothing can be at a pause yet: the program starts after invio.js.
//
// window.listaAnticipo: voci, {riga: text} for a line sent and {fine:
// text} for Ctrl-D (the text without a line break; an empty one ends the
// input); attivo; and three rules invio.js uses too: incolla(campo, testo),
// a paste; perIlCampo(evento, campo), a key that goes to the field; and
// eFine(evento), Ctrl-D.
(function () {
    "use strict";

    // Puts `testo` into `campo` at its caret, its line breaks made plain, as
    // a paste does (invio.js does the same): the whole lines it then holds
    // are taken out and given back, the rest stays to be edited.
    function incolla(campo, testo) {
        const inizio = campo.selectionStart ?? campo.value.length;
        const dopo = campo.value.slice(campo.selectionEnd ?? campo.value.length);
        const righe = (campo.value.slice(0, inizio) + testo.replace(/\r\n?/g, "\n")).split("\n");
        const ultima = righe.pop();
        campo.value = ultima + dopo;
        campo.setSelectionRange(ultima.length, ultima.length);
        return righe;
    }

    // True when the key of `evento` is a character for the field, typed while
    // the keys are on something else that does not take text (invio.js asks
    // the same).
    function perIlCampo(evento, campo) {
        const bersaglio = evento.target;
        return (
            typeof evento.key === "string" &&
            evento.key.length === 1 &&
            evento.key !== " " &&
            !evento.ctrlKey &&
            !evento.altKey &&
            !evento.metaKey &&
            bersaglio !== campo &&
            !(
                (bersaglio instanceof HTMLInputElement ||
                    bersaglio instanceof HTMLTextAreaElement) &&
                !bersaglio.readOnly
            )
        );
    }

    // True when the key of `evento` is Ctrl-D: the line sent without its
    // line break, as a terminal does; on an empty field, the end of the input.
    function eFine(evento) {
        return (
            String(evento.key).toLowerCase() === "d" &&
            evento.ctrlKey &&
            !evento.altKey &&
            !evento.metaKey
        );
    }

    const anticipo = { voci: [], attivo: true, incolla, perIlCampo, eFine };
    window.listaAnticipo = anticipo;

    const campo = () => document.getElementById("riga");

    document.addEventListener(
        "submit",
        (evento) => {
            if (anticipo.attivo && evento.target.id === "modulo-riga") {
                evento.preventDefault();
                anticipo.voci.push({ riga: campo().value });
                campo().value = "";
            }
        },
        true
    );

    // Characters typed anywhere go to the field, as once the page runs.
    document.addEventListener(
        "keydown",
        (evento) => {
            const c = campo();
            if (anticipo.attivo && c !== null && perIlCampo(evento, c)) {
                c.focus({ preventScroll: true });
            }
        },
        true
    );

    document.addEventListener(
        "keydown",
        (evento) => {
            if (anticipo.attivo && evento.target.id === "riga" && eFine(evento)) {
                evento.preventDefault();
                anticipo.voci.push({ fine: campo().value });
                campo().value = "";
            }
        },
        true
    );

    // A paste goes into the field at its caret; each whole line in it is sent.
    document.addEventListener(
        "paste",
        (evento) => {
            const c = campo();
            if (!anticipo.attivo || c === null || !evento.clipboardData) {
                return;
            }
            evento.preventDefault();
            for (const riga of incolla(c, evento.clipboardData.getData("text/plain"))) {
                anticipo.voci.push({ riga });
            }
        },
        true
    );
})();
