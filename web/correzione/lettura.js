// A hand-in's file read back (its format: docs/internals.md, "La consegna:
// il file"): the text parsed and its shape checked, never trusted further;
// what it says is judged again elsewhere (verifica.js).
//
// leggiConsegna(testo) gives {consegna} for a file of ours, or {motivo}:
//   ESTRANEO    not a hand-in (another file, another format);
//   DANNEGGIATA it says it is one but is cut short or not well formed;
//   PIU_NUOVA   a hand-in of a later version than this page reads.
import { FORMATO, VERSIONE } from "../esercitazione/consegna.js";

export const ESTRANEO = "estraneo";
export const DANNEGGIATA = "danneggiata";
export const PIU_NUOVA = "piu-nuova";

const intero = (x) => Number.isInteger(x) && x >= 0;
const oggetto = (x) => x !== null && typeof x === "object" && !Array.isArray(x);

// The hand-in in `testo` (see the top of this file).
export function leggiConsegna(testo) {
    let dati;
    try {
        dati = JSON.parse(testo);
    } catch (errore) {
        // Cut short, or edited out of shape, if it names our format.
        return { motivo: testo.includes('"' + FORMATO + '"') ? DANNEGGIATA : ESTRANEO };
    }
    if (!oggetto(dati) || dati.formato !== FORMATO) {
        return { motivo: ESTRANEO };
    }
    if (intero(dati.versione) && dati.versione > VERSIONE) {
        return { motivo: PIU_NUOVA };
    }
    const { nome, esercitazione, risposte, punteggio } = dati;
    const bene =
        dati.versione === VERSIONE &&
        (nome === null || typeof nome === "string") &&
        typeof esercitazione === "string" &&
        Array.isArray(risposte) &&
        risposte.every(oggetto) &&
        oggetto(punteggio) &&
        intero(punteggio.giuste) &&
        intero(punteggio.voci);
    return bene ? { consegna: dati } : { motivo: DANNEGGIATA };
}
