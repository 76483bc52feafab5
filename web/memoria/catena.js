// The walk down the chain of a memory kept as blocks (the steps' state,
// the exercises' memory before a command), rather than read from the
// program: each part that needs the chain of such a memory walks it here.
import { NON_SCRITTO, NULLO } from "../vocabolario.js";

// The chain from `pStart` through `blocchi` (a Map from address to {elem,
// pnext}), as addresses in order, and `fine`, the pointer that ended it:
// NULL, a pointer not yet written, a block already met, or an address that
// is not a live block.
export function percorri(pStart, blocchi) {
    const indirizzi = [];
    const visti = new Set();
    let p = pStart;
    while (p !== NULLO && p !== NON_SCRITTO && blocchi.has(p) && !visti.has(p)) {
        visti.add(p);
        indirizzi.push(p);
        p = blocchi.get(p).pnext;
    }
    return { indirizzi, fine: p };
}

// The chain from `pStart` through `blocchi`, as addresses (see percorri).
export const catenaDa = (pStart, blocchi) => percorri(pStart, blocchi).indirizzi;
