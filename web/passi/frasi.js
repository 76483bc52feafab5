// A step's words: a field's value as the drawing writes it, and the
// sentence that says what a step did.
import { esadecimale } from "../schema/parole.js";
import {
    ALLOCA,
    CE_LISTA,
    ELEM,
    eVariabile,
    LIBERA,
    NON_SCRITTO,
    TESTO_NON_SCRITTO as NON_SCRITTO_TESTO,
} from "../vocabolario.js";
import { parola } from "../lingua/lingua.js";

const cella = new DataView(new ArrayBuffer(4));
// The float whose bits are `bit`; a field not written stays so.
export function reale(bit) {
    if (bit === NON_SCRITTO) {
        return NON_SCRITTO;
    }
    cella.setUint32(0, bit >>> 0, true);
    return cella.getFloat32(0, true);
}

// A field's value as the drawing writes it: `formatta` gives a float as
// the program prints it.
export function valore(campo, bit, formatta) {
    if (bit === NON_SCRITTO) {
        return NON_SCRITTO_TESTO;
    }
    if (campo === ELEM) {
        return formatta(reale(bit));
    }
    if (campo === CE_LISTA) {
        return String(bit | 0);
    }
    return esadecimale(bit);
}

// The step's sentence, in the language in force: what the line `codice`
// (its source text) did to which field of which block.
export function frase(p, codice, formatta) {
    const istruzione = codice.trim().replace(/;$/, "");
    const nodo = esadecimale(p.indirizzo);
    if (p.tipo === ALLOCA || p.tipo === LIBERA) {
        return parola(p.tipo === ALLOCA ? "passi.alloca" : "passi.libera", { istruzione, nodo });
    }
    return parola("passi.scrive", {
        istruzione,
        cosa: eVariabile(p.campo)
            ? p.campo
            : parola("passi.campoDelNodo", { campo: p.campo, nodo }),
        prima: valore(p.campo, p.prima, formatta),
        dopo: valore(p.campo, p.dopo, formatta),
        guasto: Boolean(p.guasto),
    });
}
