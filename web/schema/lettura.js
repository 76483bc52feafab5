// Reading the list in the program's memory: the created flag, the handle
// and the current choice at the addresses the program gave, and the chain
// of nodes walked from the handle. A reading costs a constant per node and
// allocates nothing per node.

// Why a walk stopped before NULL: an address that cannot be a node's, a
// node already met, a chain too long to be one.
export const NOTE = Object.freeze({ INDIRIZZO: "indirizzo", CICLO: "ciclo", LUNGA: "lunga" });

// A walk longer than this is taken for a broken chain.
const PASSI_MASSIMI = 1 << 24;
// The alignment of a node's address: a node holds a float and a pointer.
const ALLINEAMENTO = 4;

// Where a walk keeps what it reads: the nodes' addresses and elements in
// typed arrays that grow as needed and are used again by the next walk
// into the same place, so that a reading allocates nothing per node.
export function nuovoPosto() {
    return { indirizzi: new Uint32Array(64), elementi: new Float32Array(64) };
}

function cresci(posto) {
    const indirizzi = new Uint32Array(posto.indirizzi.length * 2);
    const elementi = new Float32Array(posto.elementi.length * 2);
    indirizzi.set(posto.indirizzi);
    elementi.set(posto.elementi);
    posto.indirizzi = indirizzi;
    posto.elementi = elementi;
}

// One bit for each aligned address of the memory, set while a walk has met
// the node there; each walk clears the bits it set before it returns.
let incontrati = new Uint32Array(0);

function bitIncontrati(byteMemoria) {
    const parole = Math.ceil(byteMemoria / ALLINEAMENTO / 32);
    if (incontrati.length < parole) {
        incontrati = new Uint32Array(parole);
    }
    return incontrati;
}

// Walks the chain that starts at `inizio` in `vista` (a DataView of the
// program's memory), nodes laid out as `forma` says ({dimensione, posElem,
// posPnext}). Gives the nodes' addresses and elements in chain order, the
// next pointer of the last one read (`fine`: 0 when the chain ends at NULL),
// and a note when the walk stopped before NULL: an address that cannot be a
// node's, a node already met, or a chain too long to be one. Read into
// `posto` (nuovoPosto), the addresses and elements are views of its typed
// arrays, valid until the next walk into it; without it, plain arrays.
export function leggiCatena(vista, inizio, forma, posto) {
    const dove = posto || nuovoPosto();
    const bit = bitIncontrati(vista.byteLength);
    let n = 0;
    let p = inizio >>> 0;
    let nota = null;
    while (p !== 0) {
        if (p % ALLINEAMENTO !== 0 || p + forma.dimensione > vista.byteLength) {
            nota = { tipo: NOTE.INDIRIZZO, indirizzo: p };
            break;
        }
        const parola = p >>> 7;
        const maschera = 1 << ((p >>> 2) & 31);
        if ((bit[parola] & maschera) !== 0) {
            nota = { tipo: NOTE.CICLO, indirizzo: p };
            break;
        }
        if (n >= PASSI_MASSIMI) {
            nota = { tipo: NOTE.LUNGA, indirizzo: p };
            break;
        }
        bit[parola] |= maschera;
        if (n === dove.indirizzi.length) {
            cresci(dove);
        }
        dove.indirizzi[n] = p;
        dove.elementi[n] = vista.getFloat32(p + forma.posElem, true);
        ++n;
        p = vista.getUint32(p + forma.posPnext, true);
    }
    for (let i = 0; i < n; ++i) {
        const a = dove.indirizzi[i];
        bit[a >>> 7] &= ~(1 << ((a >>> 2) & 31));
    }
    const indirizzi = dove.indirizzi.subarray(0, n);
    const elementi = dove.elementi.subarray(0, n);
    return posto
        ? { indirizzi, elementi, fine: p, nota }
        : { indirizzi: Array.from(indirizzi), elementi: Array.from(elementi), fine: p, nota };
}

// Reads the program's state at the addresses it gave (`dove`: pStart,
// scelta, ceLista and the node's layout), the chain into `posto` if given
// (as leggiCatena). The chain is walked only while the list exists: after
// a deallocation the handle points to freed memory.
export function leggiStato(vista, dove, posto) {
    const ceLista = vista.getInt32(dove.ceLista, true);
    const pStart = vista.getUint32(dove.pStart, true);
    const scelta = vista.getInt32(dove.scelta, true);
    const catena =
        ceLista === 1
            ? leggiCatena(vista, pStart, dove, posto)
            : { indirizzi: [], elementi: [], fine: 0, nota: null };
    return { ceLista, pStart, scelta, catena };
}
