// "Passo per passo": every change that the list code makes to the list's
// memory, as the running program reports it (src/web/passi_web.cpp: a node
// allocated, a word written with what it held before and after, a node
// freed, each with its source line), kept as a list of changes for the
// whole session, and the state of the list after any one of them.
//
// Data flow: the program calls evento() as it runs; the page calls
// collega() once the program says where its list lies, comando() at each
// pause (a command ends there), and vai() to choose the step shown, whose
// state stato() gives. Nothing here reads the program's memory but the
// created flag and the handle at the start, before any step: the rest is
// what the program reported.

import {
    ALLOCA,
    CE_LISTA,
    ELEM,
    eVariabile,
    LIBERA,
    NON_SCRITTO,
    P_START,
    PNEXT,
} from "../vocabolario.js";

// A field not written since its block was allocated.
export { NON_SCRITTO };

// A copy of the state `stato` (as stato() gives it, which the next vai()
// changes), to keep.
export function copiaStato(stato) {
    return {
        ceLista: stato.ceLista,
        pStart: stato.pStart,
        blocchi: new Map(Array.from(stato.blocchi, ([k, b]) => [k, Object.assign({}, b)])),
    };
}

// ---- One session's steps ---------------------------------------------------------------

// A step: {tipo: "alloca" | "scrive" | "libera", indirizzo (the block's
// address, or 0 for pStart and ceLista), campo ("elem", "pnext",
// "pStart" or "ceLista"; null for alloca and libera), prima and dopo (the
// word before and after; prima NON_SCRITTO when the field had not been
// written), riga, guasto (true for a write into a freed block), and for
// libera the fields the block held (to step back over it)}.
export function nuovaRegistrazione() {
    let dove = null; // {pStart, ceLista, dimensione, posElem, posPnext}
    const passi = [];
    const fineComandi = []; // for each command, the number of steps up to its end
    // The state after the step `cursore` steps from the start (cursore
    // 0: before the first). Each block knows the step that allocated it.
    let stato = { ceLista: 0, pStart: 0, blocchi: new Map() };
    let cursore = 0;
    // Freed blocks, until the allocator hands their memory out again
    // (only at the present).
    const liberati = new Set();

    // The block at the present that holds `indirizzo`, from `blocchi`.
    function bloccoDi(blocchi, indirizzo) {
        for (let scarto = 0; scarto < dove.dimensione; scarto += 4) {
            if (blocchi.has(indirizzo - scarto)) {
                return indirizzo - scarto;
            }
        }
        return -1;
    }

    function nomeCampo(scarto) {
        return scarto === dove.posElem ? ELEM : scarto === dove.posPnext ? PNEXT : null;
    }

    // Applies step `p` to the state, forwards (avanti) or backwards.
    function applica(p, avanti) {
        const { blocchi } = stato;
        if (p.tipo === ALLOCA) {
            if (avanti) {
                blocchi.set(p.indirizzo, {
                    elem: NON_SCRITTO,
                    pnext: NON_SCRITTO,
                    nato: p.nato,
                });
            } else {
                blocchi.delete(p.indirizzo);
            }
        } else if (p.tipo === LIBERA) {
            if (avanti) {
                blocchi.delete(p.indirizzo);
            } else {
                blocchi.set(p.indirizzo, Object.assign({}, p.campi));
            }
        } else if (!p.guasto) {
            const valore = avanti ? p.dopo : p.prima;
            if (eVariabile(p.campo)) {
                stato[p.campo] =
                    p.campo === CE_LISTA && valore !== NON_SCRITTO ? valore | 0 : valore;
            } else {
                blocchi.get(p.indirizzo)[p.campo] = valore;
            }
        }
    }

    // Shows the state after `k` steps (0 to the number of steps).
    function vai(k) {
        k = Math.max(0, Math.min(k, passi.length));
        while (cursore < k) {
            applica(passi[cursore++], true);
        }
        while (cursore > k) {
            applica(passi[--cursore], false);
        }
        return cursore;
    }

    function aggiungi(p) {
        vai(passi.length);
        p.comando = fineComandi.length;
        passi.push(p);
        applica(p, true);
        ++cursore;
    }

    return {
        // The program's list lies where `indirizzi` says; `vista` (a
        // DataView of its memory) holds the flag and the handle as they
        // are before any command.
        collega(indirizzi, vista) {
            dove = indirizzi;
            stato = {
                ceLista: vista.getInt32(dove.ceLista, true),
                pStart: vista.getUint32(dove.pStart, true),
                blocchi: new Map(),
            };
        },

        // What the program reported (Module.listaPasso): kept when it
        // touches the list, otherwise dropped at once.
        evento(tipo, indirizzo, riga, prima, dopo) {
            if (dove === null) {
                return;
            }
            if (tipo === ALLOCA) {
                if (indirizzo === 0) {
                    return; // the allocation failed: no block
                }
                // Blocks lie on words: those that overlap this one start
                // less than a block away.
                for (let scarto = 4 - dove.dimensione; scarto < dove.dimensione; scarto += 4) {
                    liberati.delete(indirizzo + scarto);
                }
                aggiungi({ tipo, indirizzo, campo: null, riga, nato: passi.length });
                return;
            }
            vai(passi.length);
            if (tipo === LIBERA) {
                const campi = stato.blocchi.get(indirizzo);
                if (campi === undefined) {
                    return;
                }
                liberati.add(indirizzo);
                aggiungi({
                    tipo,
                    indirizzo,
                    campo: null,
                    riga,
                    campi: Object.assign({}, campi),
                });
                return;
            }
            let campo = null;
            let blocco = 0;
            let guasto = false;
            let primaNota = prima;
            if (indirizzo === dove.pStart) {
                campo = P_START;
            } else if (indirizzo === dove.ceLista) {
                campo = CE_LISTA;
            } else if ((blocco = bloccoDi(stato.blocchi, indirizzo)) >= 0) {
                campo = nomeCampo(indirizzo - blocco);
                primaNota = stato.blocchi.get(blocco)[campo];
                primaNota = primaNota === NON_SCRITTO ? NON_SCRITTO : prima;
            } else if ((blocco = bloccoDi(liberati, indirizzo)) >= 0) {
                campo = nomeCampo(indirizzo - blocco);
                guasto = true;
            }
            if (campo === null) {
                return; // not the list's memory: the caller's own variables
            }
            aggiungi({ tipo, indirizzo: blocco, campo, prima: primaNota, dopo, riga, guasto });
        },

        // A pause: the command that ran since the last one ends here.
        comando() {
            fineComandi.push(passi.length);
        },

        vai,
        // The number of steps so far, and the step chosen.
        get numero() {
            return passi.length;
        },
        get cursore() {
            return cursore;
        },
        // Step `i` (0 is the first).
        passo: (i) => passi[i],
        // The steps of command `c`: {da, a}, step indexes from da to a - 1.
        comandoDi(c) {
            const da = c === 0 ? 0 : fineComandi[c - 1];
            const a = c < fineComandi.length ? fineComandi[c] : passi.length;
            return { da, a };
        },
        get comandi() {
            return fineComandi.length;
        },
        // The state shown: {ceLista, pStart, blocchi: Map from address to
        // {elem, pnext, nato (the index of the step that allocated it)}},
        // words as numbers, NON_SCRITTO for a field not written; read it,
        // do not keep it (the next vai() changes it).
        stato: () => stato,
    };
}
