// "Fai tu": an action of the student judged against the command's real
// steps. The next action must be the program's next step as it really
// happened; a later step of the same command is early ("presto"), unless it
// is one of the mistakes that a belief explains; any other action is wrong,
// with the belief that explains it (misconcezioni.js), the same as the
// answer that predicts it in "Mettiti alla prova" gets, or, for a field
// the command writes given a value that no belief predicts,
// valore-sbagliato.
//
// giudica(a, fatti, stato, azione): `a` is the command's analysis
// (comando.js), `fatti` how many of its steps are done, `stato` the memory
// after them ({ceLista, pStart, blocchi}: fields not yet written are null),
// `azione` {tipo: "alloca"}, {tipo: "scrive", indirizzo, campo, valore}
// (indirizzo 0 for pStart and ceLista; valore an address, 0 for NULL, a
// number for elem, 0 or 1 for ceLista) or {tipo: "libera", indirizzo}.
// It gives {esito: "giusto" | "presto" | "sbagliato", misconcezione}.
import { catenaDa } from "../memoria/catena.js";
import { reale } from "../passi/frasi.js";
import {
    ALLOCA,
    CE_LISTA,
    ELEM,
    eVariabile,
    ignoto,
    LIBERA,
    NULLO,
    P_START,
    PNEXT,
    SCELTE,
    SCRIVE,
} from "../vocabolario.js";
import * as M from "./misconcezioni.js";

export const GIUSTO = "giusto";
export const PRESTO = "presto";
export const SBAGLIATO = "sbagliato";

const stessa = (x, y) => x !== null && y !== null && x >>> 0 === y >>> 0;

// True when `azione` is step `p`, as the program made it.
function eIlPasso(p, azione) {
    if (p.tipo !== azione.tipo) {
        return false;
    }
    if (p.tipo === ALLOCA) {
        return true;
    }
    if (!stessa(p.indirizzo, azione.indirizzo) && !eVariabile(p.campo)) {
        return false;
    }
    if (p.tipo === LIBERA) {
        return true;
    }
    if (p.campo !== azione.campo) {
        return false;
    }
    if (p.campo === ELEM) {
        return reale(p.dopo) === Math.fround(azione.valore);
    }
    if (p.campo === CE_LISTA) {
        return (p.dopo | 0) === (azione.valore | 0);
    }
    return stessa(p.dopo, azione.valore);
}

// The block that `azione` touches (an address), or null for pStart,
// ceLista and an allocation.
const blocco = (azione) =>
    azione.tipo === ALLOCA || eVariabile(azione.campo) ? null : azione.indirizzo;

// True when `azione` works on the end of the list that the command does not:
// the last node at choices 2 and 5 (which work on the first), pStart or the
// first node at choices 3 and 6 (which work on the last).
function altroEstremo(a, azione) {
    const n = a.catena.length;
    const b = blocco(azione);
    const primo = a.catena[0];
    const ultimo = a.catena[n - 1];
    const scrivePstart = azione.tipo === SCRIVE && azione.campo === P_START;
    switch (a.scelta) {
        case SCELTE.INSERISCI_FONDO:
            return n > 0 && b === ultimo;
        case SCELTE.INSERISCI_TESTA:
            return (n > 0 && scrivePstart) || (n > 1 && b === primo);
        case SCELTE.PRELEVA_FONDO:
            return n > 1 && b === ultimo;
        case SCELTE.PRELEVA_TESTA:
            return n > 1 && (scrivePstart || (b === primo && (azione.tipo === LIBERA || n > 2)));
        case SCELTE.USCITA:
        case SCELTE.CREA:
        case SCELTE.INSERISCI_POSIZIONE:
        case SCELTE.PRELEVA_POSIZIONE:
        case SCELTE.STAMPA:
        case SCELTE.DEALLOCA:
            return false;
        default:
            return ignoto("choice", a.scelta);
    }
}

// The mistakes a belief explains even where the action is a step the
// program makes later: a field linked to the new block before the block is
// filled, a block freed while a later step still copies its pnext, NULL
// written into pStart at choice 9. Null for none of them.
function errore(a, fatti, stato, azione) {
    const restanti = a.passi.slice(fatti);
    if (
        azione.tipo === SCRIVE &&
        a.nuovo !== null &&
        a.ripuntato !== null &&
        stessa(azione.valore, a.nuovo) &&
        azione.campo === a.ripuntato.campo &&
        (eVariabile(azione.campo) || stessa(azione.indirizzo, a.ripuntato.indirizzo))
    ) {
        const nuovo = stato.blocchi.get(a.nuovo);
        if (nuovo !== undefined && nuovo.pnext === null) {
            const vecchio =
                azione.campo === P_START
                    ? stato.pStart
                    : stato.blocchi.has(azione.indirizzo)
                      ? stato.blocchi.get(azione.indirizzo).pnext
                      : null;
            return vecchio === NULLO || vecchio === null
                ? M.COLLEGA_PRIMA_DI_RIEMPIRE
                : M.PERDE_LA_LISTA;
        }
        if (nuovo !== undefined && nuovo.elem === null) {
            return M.COLLEGA_PRIMA_DI_RIEMPIRE;
        }
    }
    if (azione.tipo === LIBERA && stato.blocchi.has(azione.indirizzo)) {
        const pnext = stato.blocchi.get(azione.indirizzo).pnext;
        const suo = restanti.findIndex(
            (p) => p.tipo === LIBERA && stessa(p.indirizzo, azione.indirizzo)
        );
        const copia = restanti.findIndex(
            (p) =>
                p.tipo === SCRIVE &&
                p.campo !== ELEM &&
                p.campo !== CE_LISTA &&
                stessa(p.dopo, pnext)
        );
        if (copia >= 0 && (suo < 0 || copia < suo)) {
            return M.USA_DOPO_LIBERA;
        }
    }
    if (a.scelta === SCELTE.DEALLOCA && azione.tipo === SCRIVE && azione.campo === P_START) {
        return M.LIBERA_NON_AZZERA;
    }
    return null;
}

// The belief behind an action that is no step of the command. The same
// mistake gets the same id as the answer that predicts it in "Mettiti alla
// prova" (domande.js); a field the program writes, given a value that no
// belief predicts, is VALORE_SBAGLIATO.
function perché(a, fatti, stato, azione) {
    const n = a.catena.length;
    const b = blocco(azione);
    const scrive = azione.tipo === SCRIVE;
    const suPstart = scrive && azione.campo === P_START;
    const sulNuovoPnext =
        scrive && a.nuovo !== null && stessa(b, a.nuovo) && azione.campo === PNEXT;
    const v = azione.valore;
    // pStart at choice 9, or left at the blocks freed before choice 1.
    if (a.scelta === SCELTE.DEALLOCA && suPstart) {
        return M.LIBERA_NON_AZZERA;
    }
    if (a.scelta === SCELTE.CREA && suPstart && v !== NULLO && stessa(v, a.prima.pStart)) {
        return M.LIBERA_NON_AZZERA;
    }
    // Choice 3: the walk stopped at the last but one; the new node's pnext
    // pointed to the first node, as inserting at Fondo does.
    if (
        a.scelta === SCELTE.INSERISCI_TESTA &&
        scrive &&
        azione.campo === PNEXT &&
        n > 1 &&
        stessa(b, a.catena[n - 2]) &&
        stessa(v, a.nuovo)
    ) {
        return M.NODO_SBAGLIATO;
    }
    if (a.scelta === SCELTE.INSERISCI_TESTA && sulNuovoPnext && n > 0 && stessa(v, a.catena[0])) {
        return M.TESTA_E_FONDO;
    }
    // pStart left where it was: at choice 2, as if the new node went to the
    // other end; at choice 5, as if the last went; on one node, at 5 and 6,
    // the address of the node freed.
    if (suPstart && n > 0 && stessa(v, a.catena[0])) {
        if (a.scelta === SCELTE.INSERISCI_FONDO || (a.scelta === SCELTE.PRELEVA_FONDO && n > 1)) {
            return M.TESTA_E_FONDO;
        }
        if (n === 1 && (a.scelta === SCELTE.PRELEVA_FONDO || a.scelta === SCELTE.PRELEVA_TESTA)) {
            return M.USA_DOPO_LIBERA;
        }
    }
    if (altroEstremo(a, azione)) {
        return M.TESTA_E_FONDO;
    }
    if (b !== null && !stato.blocchi.has(b)) {
        return M.USA_DOPO_LIBERA;
    }
    if (azione.tipo === ALLOCA) {
        return a.scelta === SCELTE.CREA ? M.PSTART_E_UN_NODO : M.PERDITA;
    }
    // Choice 6: a field of the node it frees.
    if (
        a.scelta === SCELTE.PRELEVA_TESTA &&
        scrive &&
        azione.campo === PNEXT &&
        n > 0 &&
        stessa(b, a.catena[n - 1])
    ) {
        return M.USA_DOPO_LIBERA;
    }
    // NULL for pStart, on an empty list, at an insertion.
    if (
        suPstart &&
        n === 0 &&
        (a.scelta === SCELTE.INSERISCI_FONDO || a.scelta === SCELTE.INSERISCI_TESTA) &&
        v === NULLO
    ) {
        return M.PSTART_E_UN_NODO;
    }
    // The new node's pnext: one off at choice 4, or not keeping the rest.
    if (sulNuovoPnext && a.campoNuovo !== null && !stessa(v, a.campoNuovo.dopo)) {
        if (a.scelta === SCELTE.INSERISCI_POSIZIONE) {
            const j = a.catena.indexOf(a.campoNuovo.dopo);
            if (j >= 0 && (stessa(v, a.catena[j - 1]) || stessa(v, a.catena[j + 1]))) {
                return M.NODO_SBAGLIATO;
            }
        }
        return a.campoNuovo.dopo === NULLO ? M.VALORE_SBAGLIATO : M.PERDE_LA_LISTA;
    }
    // A field the program writes, with another value.
    const suo = M.passoDelCampo(a, azione);
    if (suo !== null && suo.indice >= fatti) {
        return M.VALORE_SBAGLIATO;
    }
    // Choices 4 and 7: another node's pnext, or at choice 7 another node
    // freed, one off.
    if (a.scelta === SCELTE.INSERISCI_POSIZIONE || a.scelta === SCELTE.PRELEVA_POSIZIONE) {
        const suUnNodo =
            (scrive && azione.campo === PNEXT) ||
            (a.scelta === SCELTE.PRELEVA_POSIZIONE && azione.tipo === LIBERA);
        if (suUnNodo && a.catena.includes(b)) {
            return M.NODO_SBAGLIATO;
        }
        // pStart for the pnext of node 1: position 1, one off.
        const ripunta = a.passi.find(
            (p) => p.tipo === SCRIVE && p.campo === PNEXT && !stessa(p.indirizzo, a.nuovo)
        );
        if (suPstart && ripunta !== undefined && stessa(ripunta.indirizzo, a.catena[0])) {
            return M.NODO_SBAGLIATO;
        }
    }
    if (azione.tipo === LIBERA) {
        return a.scelta === SCELTE.PRELEVA_TESTA && a.catena.includes(b)
            ? M.NODO_SBAGLIATO
            : M.USA_DOPO_LIBERA;
    }
    if (azione.campo === CE_LISTA) {
        return azione.valore === 0 && n > 0 ? M.PERDITA : M.NODO_SBAGLIATO;
    }
    if (azione.campo === ELEM) {
        return stessa(b, stato.pStart) && suo === null ? M.PSTART_E_UN_NODO : M.NODO_SBAGLIATO;
    }
    // A pointer that leaves a live block out of the list.
    const prima = new Set(catenaDa(stato.pStart, stato.blocchi));
    const blocchi = new Map(stato.blocchi);
    let pStart = stato.pStart;
    if (suPstart) {
        pStart = azione.valore;
    } else if (blocchi.has(b)) {
        blocchi.set(b, Object.assign({}, blocchi.get(b), { pnext: azione.valore }));
    }
    const dopo = new Set(catenaDa(pStart, blocchi));
    if ([...prima].some((x) => !dopo.has(x) && !a.liberati.includes(x))) {
        return M.PERDITA;
    }
    return M.NODO_SBAGLIATO;
}

// The verdict on `azione` (see the top of this file).
export function giudica(a, fatti, stato, azione) {
    const prossimo = a.passi[fatti];
    if (prossimo !== undefined && eIlPasso(prossimo, azione)) {
        return { esito: GIUSTO, misconcezione: null };
    }
    const id = errore(a, fatti, stato, azione);
    if (id !== null) {
        return { esito: SBAGLIATO, misconcezione: id };
    }
    if (a.passi.slice(fatti + 1).some((p) => eIlPasso(p, azione))) {
        return { esito: PRESTO, misconcezione: null };
    }
    return { esito: SBAGLIATO, misconcezione: perché(a, fatti, stato, azione) };
}
