// The drawing's words for what it shows, shared by every part that writes
// about the list's memory: an address, a number of nodes, a field not yet
// written, and how a long chain is folded; the drawing's own words, for the
// page and the picture saved alike.
import { NULLO, TESTO_NON_SCRITTO, TESTO_NULLO } from "../vocabolario.js";

export const TITOLO = "Schema della memoria";
export const TITOLO_SCIOLTI = "Allocati, non collegati alla catena";
export const TITOLO_LIBERATI = "Liberati dall'ultimo comando";
export const VERSO_FONDO = " \u2192 Fondo";
export const PENDENTE = "pendente: memoria liberata";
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

// "1 nodo", "2 nodi".
export function nodi(n) {
    return n === 1 ? "1 nodo" : n + " nodi";
}

// The words in place of `n` nodes a fold hides.
export function testoPiega(n) {
    return "\u2026 " + nodi(n) + " non mostrati \u2026";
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
