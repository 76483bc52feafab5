// What the drawing writes of what it shows, shared by every part that
// writes about the list's memory: an address, a number of nodes, a field
// not yet written, and how a long chain is folded, for the page and the
// picture saved alike. Its words are the catalogue's (schema section), in
// the language in force.
import { parola } from "../lingua/lingua.js";
import { NULLO, TESTO_NON_SCRITTO, TESTO_NULLO } from "../vocabolario.js";

// Where pStart points when it is valid: the program's own name for that end.
export const VERSO_FONDO = " \u2192 Fondo";
// Up to this many nodes every one is shown; past it, the first PRIMI and
// the last ULTIMI, with a fold between (piega).
export const TUTTI_FINO_A = 200;
export const PRIMI = 100;
export const ULTIMI = 50;

// An address as the drawing writes it: 0x and 8 lowercase hex digits, NULL
// for 0, "?" for null (a pointer not yet written).
export function esadecimale(indirizzo) {
    if (indirizzo === null) {
        return TESTO_NON_SCRITTO;
    }
    return indirizzo === NULLO
        ? TESTO_NULLO
        : "0x" + (indirizzo >>> 0).toString(16).padStart(8, "0");
}

// "1 nodo", "2 nodi" ("1 node", "2 nodes").
export function nodi(n) {
    return parola("schema.nodi", { n });
}

// The words in place of `n` nodes a fold hides.
export function testoPiega(n) {
    return parola("schema.piega", { n });
}

// The fold of a long chain of `n` items, for the text and the drawing
// alike: the items 0 to `primi` - 1 are shown before the fold, those from
// `ultimiDa` on after it, and the fold hides `nascosti` (0 when there is
// none, and nothing after it).
export function piega(n) {
    if (n <= TUTTI_FINO_A) {
        return { primi: n, nascosti: 0, ultimiDa: n };
    }
    return { primi: PRIMI, nascosti: n - PRIMI - ULTIMI, ultimiDa: n - ULTIMI };
}
