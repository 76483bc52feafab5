// The catalogues of the page's words, one per language, and how a key is
// looked up in one. A key is "sezione.nome": the section of the part that
// shows the words, then the words' name in it.
import en from "./en.js";
import it from "./it.js";

export const ITALIANO = "it";
export const INGLESE = "en";
export const CATALOGHI = { [ITALIANO]: it, [INGLESE]: en };
export const LINGUE = Object.keys(CATALOGHI);

// The value of `chiave` in the catalogue of `lingua` (a text or a
// function), or undefined where it has none.
export function voce(lingua, chiave) {
    const catalogo = CATALOGHI[lingua];
    const punto = chiave.indexOf(".");
    const sezione = catalogo && punto > 0 ? catalogo[chiave.slice(0, punto)] : undefined;
    return sezione !== undefined && Object.hasOwn(sezione, chiave.slice(punto + 1))
        ? sezione[chiave.slice(punto + 1)]
        : undefined;
}

// The words of `chiave` in `lingua`, with `parametri` for a sentence that
// takes some; Italian's where that language has none, and the key itself
// where no catalogue has it.
export function testo(lingua, chiave, parametri = {}) {
    const valore = voce(lingua, chiave) ?? voce(ITALIANO, chiave);
    if (valore === undefined) {
        return chiave;
    }
    return typeof valore === "function" ? valore(parametri) : valore;
}
