// A step's words: a field's value as the drawing writes it, and the
// sentence that says what a step did.
import { esadecimale, NON_SCRITTO as NON_SCRITTO_TESTO } from "../schema/parole.js";
import { NON_SCRITTO } from "./registrazione.js";

const parola = new DataView(new ArrayBuffer(4));
// The float whose bits are `bit`; a field not written stays so.
export function reale(bit) {
    if (bit === NON_SCRITTO) {
        return NON_SCRITTO;
    }
    parola.setUint32(0, bit >>> 0, true);
    return parola.getFloat32(0, true);
}

// A field's value as the drawing writes it: `formatta` gives a float as
// the program prints it.
export function valore(campo, bit, formatta) {
    if (bit === NON_SCRITTO) {
        return NON_SCRITTO_TESTO;
    }
    if (campo === "elem") {
        return formatta(reale(bit));
    }
    if (campo === "ceLista") {
        return String(bit | 0);
    }
    return esadecimale(bit);
}

// The step's sentence, in Italian: what the line `codice` (its source
// text) did to which field of which block.
export function frase(p, codice, formatta) {
    const istruzione = codice.trim().replace(/;$/, "");
    const nodo = "il nodo " + esadecimale(p.indirizzo);
    let resto;
    if (p.tipo === "alloca") {
        resto = "allocato " + nodo + ": i suoi campi non sono ancora scritti";
    } else if (p.tipo === "libera") {
        resto = "liberato " + nodo + ": la sua memoria torna all'allocatore";
    } else {
        const prima = valore(p.campo, p.prima, formatta);
        const dopo = valore(p.campo, p.dopo, formatta);
        const cosa =
            p.campo === "pStart" || p.campo === "ceLista"
                ? p.campo
                : "il campo " + p.campo + " del nodo " + esadecimale(p.indirizzo);
        resto = cosa + " passa da " + prima + " a " + dopo;
        if (p.guasto) {
            resto += ": ERRORE, il nodo è già stato liberato";
        }
    }
    return istruzione + ": " + resto;
}
