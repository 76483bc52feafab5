// A command as the exercises ask about it, from what the running program
// really did: the state of the list's memory before the command and the
// command's steps (passi/registrazione.js), with the choice the program
// read (from its memory). Nothing here models what a list operation should
// do: each answer is read off the steps.
//
// analizza({prima, passi, scelta}) gives:
//   scelta      the choice (1 to 9);
//   catena      the chain before the command, from pStart: its addresses;
//   nuovo       the block the command allocated, or null;
//   liberati    the blocks it freed, in order;
//   pStartDopo  what pStart holds after it;
//   ripuntato   the write that points a field to the new block, or, where
//               none does, the write of NULL into a pointer that held an
//               address (choice 6): {passo, campo, prima, dopo}, or null;
//   campoNuovo  the write of the new block's pnext, or null;
//   passi       the command's steps.
// `prima` is {ceLista, pStart, blocchi: Map from address to {elem, pnext}}.
import { parola } from "../lingua/lingua.js";
import { catenaDa } from "../memoria/catena.js";
import { nomeInCatena } from "../memoria/modello.js";
import { esadecimale } from "../schema/parole.js";
import {
    ALLOCA,
    CE_LISTA,
    ELEM,
    eVariabile,
    LIBERA,
    NULLO,
    P_START,
    PNEXT,
    SCRIVE,
} from "../vocabolario.js";

export const NUOVO = "nuovo";

// `valore` (nomeCampo's or nomePuntatore's: the data of an option) as the
// page shows it, the new block named in the language in force.
export function detto(valore) {
    return valore === NUOVO || valore.startsWith(NUOVO + ".")
        ? parola("esercizi.nuovo") + valore.slice(NUOVO.length)
        : valore;
}

// The words that name a block after its address: the node at `i` of a
// chain of `n` ("nodo 1, Fondo", "nodo 3: il nuovo nodo"), or for a block
// off the chain (`i` -1) "il nuovo nodo" or "non collegato"; "liberato"
// where `liberato`.
export function paroleBlocco(i, n, { nuovo, liberato }) {
    if (liberato) {
        return parola("esercizi.bloccoLiberato");
    }
    if (i < 0) {
        return parola(nuovo ? "esercizi.bloccoNuovo" : "esercizi.bloccoSciolto");
    }
    const nodo = nomeInCatena(i, n);
    return nuovo ? parola("esercizi.nodoNuovo", { nodo }) : nodo;
}

// The command as the exercises ask about it (see the top of this file).
export function analizza({ prima, passi, scelta }) {
    const alloca = passi.find((p) => p.tipo === ALLOCA);
    const nuovo = alloca ? alloca.indirizzo : null;
    const scritture = passi.filter((p) => p.tipo === SCRIVE && !p.guasto);
    let pStartDopo = prima.pStart;
    for (const p of scritture) {
        if (p.campo === P_START) {
            pStartDopo = p.dopo;
        }
    }
    const diNuovo = (p) => nuovo !== null && p.indirizzo === nuovo && p.campo !== P_START;
    let ripuntato =
        nuovo === null
            ? undefined
            : scritture.find((p) => p.dopo === nuovo && !diNuovo(p) && p.campo !== CE_LISTA);
    if (ripuntato === undefined) {
        ripuntato = scritture.find(
            (p) => p.campo !== ELEM && p.campo !== CE_LISTA && p.dopo === NULLO && p.prima !== NULLO
        );
    }
    return {
        scelta,
        catena: catenaDa(prima.pStart, prima.blocchi),
        nuovo,
        liberati: passi.filter((p) => p.tipo === LIBERA).map((p) => p.indirizzo),
        pStartDopo,
        ripuntato: ripuntato || null,
        campoNuovo: scritture.find((p) => diNuovo(p) && p.campo === PNEXT) || null,
        passi,
        prima,
    };
}

// The new block's pnext and the write that links it, in the order the
// program made them.
export function inOrdine(a) {
    return a.passi.indexOf(a.campoNuovo) < a.passi.indexOf(a.ripuntato)
        ? [a.campoNuovo, a.ripuntato]
        : [a.ripuntato, a.campoNuovo];
}

// The name of the field step `p` writes, for the exercises: pStart, ceLista,
// or ADDR.elem and ADDR.pnext, the new block named `nuovo` while
// `nascondiNuovo` (its address is not shown yet).
export function nomeCampo(p, nuovo, nascondiNuovo = true) {
    if (eVariabile(p.campo)) {
        return p.campo;
    }
    const blocco = nascondiNuovo && p.indirizzo === nuovo ? NUOVO : esadecimale(p.indirizzo);
    return blocco + "." + p.campo;
}

// A pointer's value for the exercises: an address, `nuovo` or NULL.
export function nomePuntatore(valore, nuovo, nascondiNuovo = true) {
    if (nascondiNuovo && nuovo !== null && valore === nuovo) {
        return NUOVO;
    }
    return esadecimale(valore);
}
