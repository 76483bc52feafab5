// The words of the page's template, in the language in force: the text of
// each element marked data-parola="chiave", the aria-label of each marked
// data-parola-etichetta="chiave", <html lang>, and the words the style
// sheet shows (its custom properties --parola-...). The build writes them
// in Italian (strumenti/componi_pagina.js); these are written again at each
// change of language. An element whose words a script writes is that
// script's, and carries no such mark.
import { allaLingua, linguaInForza, parola } from "./lingua.js";

// The style sheet's words: each custom property, and the key of its words.
const PAROLE_DELLO_STILE = {
    "--parola-giusta": "esercizi.giusta",
    "--parola-esplorato": "schema.esplorato",
};

// `testo` as a CSS string.
function stringaCss(testo) {
    return '"' + testo.replace(/[\\"]/g, "\\$&").replace(/\n/g, "\\a ") + '"';
}

// Writes the template's words of `documento` in the language in force.
function scrivi(documento) {
    const radice = documento.documentElement;
    radice.lang = linguaInForza();
    for (const e of documento.querySelectorAll("[data-parola]")) {
        e.textContent = parola(e.dataset.parola);
    }
    for (const e of documento.querySelectorAll("[data-parola-etichetta]")) {
        e.setAttribute("aria-label", parola(e.dataset.parolaEtichetta));
    }
    for (const [proprieta, chiave] of Object.entries(PAROLE_DELLO_STILE)) {
        radice.style.setProperty(proprieta, stringaCss(parola(chiave)));
    }
}

// Writes the template's words of `documento` now, and at each change of
// language.
export function nuoviTesti(documento) {
    scrivi(documento);
    allaLingua(() => scrivi(documento));
}
