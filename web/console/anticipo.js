// What the student sends before the page's scripts have run: a script of
// its own, in the page's head. The first screen is shown as soon as the page
// is parsed, and the field takes keys at once, but the page's scripts come
// after the program, at the end of the page: until then, what is sent from
// the field (Enter or Invia, a paste, Ctrl-D) is kept here in order, in
// window.listaAnticipo, and invio.js sends it on when it starts, then takes
// the field's events itself (attivo false). Nothing can be at a pause yet:
// the program starts after invio.js.
//
// window.listaAnticipo: voci, {riga: text} for a line sent and {fine: text}
// for Ctrl-D (the text without a line break; an empty one ends the input);
// attivo.
import { eFine, incolla, perIlCampo } from "./campo.js";

const anticipo = { voci: [], attivo: true };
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
