// The words every part of the page shares about the program and its list,
// each spelled here once: the menu's choices, the kinds of step the list
// code makes, the fields of the list's memory, NULL and a field not yet
// written.

// The menu's choices, as the program reads them.
export const SCELTE = Object.freeze({
    USCITA: 0,
    CREA: 1,
    INSERISCI_FONDO: 2,
    INSERISCI_TESTA: 3,
    INSERISCI_POSIZIONE: 4,
    PRELEVA_FONDO: 5,
    PRELEVA_TESTA: 6,
    PRELEVA_POSIZIONE: 7,
    STAMPA: 8,
    DEALLOCA: 9,
});

// The kinds of step: a block allocated, a word written, a block freed.
export const ALLOCA = "alloca";
export const SCRIVE = "scrive";
export const LIBERA = "libera";

// The fields of the list's memory: the two variables, and a node's two.
export const P_START = "pStart";
export const CE_LISTA = "ceLista";
export const ELEM = "elem";
export const PNEXT = "pnext";

// True for the list's two variables (pStart, ceLista), false for a node's fields.
export const eVariabile = (campo) => campo === P_START || campo === CE_LISTA;

// The null pointer, and how the page writes it.
export const NULLO = 0;
export const TESTO_NULLO = "NULL";
// A field not written since its block was allocated, and how the page writes it.
export const NON_SCRITTO = null;
export const TESTO_NON_SCRITTO = "?";

// Throws for a kind that a switch over `genere` does not know: a new kind
// must be named where kinds are told apart.
export function ignoto(genere, valore) {
    throw new Error("unknown " + genere + ": " + String(valore));
}
