// The items of "Esplora la memoria": what the memory drawing draws, as a
// tree of items a keyboard and a screen reader can walk. Level 1: ceLista,
// pStart, each node of the chain from pStart, then the blocks off the
// chain (freed, then the one the command in progress is building, then
// those no pointer reaches); level 2, under each block: its elem and its
// pnext. Each item's text is its name, in Italian: the address, the
// value, where a pointer points, the place in the chain and the state.
//
// Where the drawing folds a long list of nodes (the chain, the nodes freed)
// the tree has one item in place of those it hides, data-voce "piega",
// saying how many; opened, they follow it.
//
// vociAlbero(stato, formatta, aperte) takes the state the drawing drew
// ({lettura, fatto, uscita}, as the drawing takes them), and the keys of
// the folds open, and gives {voci, blocchi}: voci, the level-1 items in
// order; blocchi, a Map from each block's address to what the tree says of
// it ({voce, posizione, totale, piega: the key of the fold that hides it,
// if one does}). An item is {chiave, voce, indirizzo, testo, posizione,
// totale, campi, punta}: chiave names it across states (a block by its
// address), voce is its data-voce, campi are a block's two fields (items
// of their own, with the same keys, and blocco, their block's address),
// and punta, for pStart and a pnext, is where it points (an address, 0
// for NULL, null when not written).
// `formatta` writes a value as the program prints it.
import { esadecimale, nodi, NON_SCRITTO, piega } from "../schema/parole.js";

export const CE_LISTA = "ceLista";
export const P_START = "pStart";
export const NODO = "nodo";
export const LIBERATO = "liberato";
export const NUOVO = "nuovo";
export const IRRAGGIUNGIBILE = "irraggiungibile";
export const ELEM = "elem";
export const PNEXT = "pnext";
export const PIEGA = "piega";

// The key of the block at `indirizzo`: the same in every state it is in.
export const chiaveBlocco = (indirizzo) => NODO + ":" + esadecimale(indirizzo);

// The ends of the chain, as the drawing names them.
function estremi(i, n) {
    return [i === 0 ? "Fondo" : "", i === n - 1 ? "Testa" : ""].filter(Boolean).join(" e ");
}

// Which block drawn `indirizzo` is, in words: "nodo 3, Testa", "liberato",
// "blocco nuovo", "irraggiungibile"; "" for none of them.
function quale(blocchi, indirizzo) {
    const blocco = blocchi.get(indirizzo);
    if (blocco === undefined) {
        return "";
    }
    if (blocco.voce === NODO) {
        const fine = estremi(blocco.posizione - 1, blocco.totale);
        return "nodo " + blocco.posizione + (fine ? ", " + fine : "");
    }
    return blocco.voce === NUOVO ? "blocco nuovo" : blocco.voce;
}

// A pointer's value in words: its address and which block that is, NULL, or
// not written yet.
function puntatore(blocchi, indirizzo) {
    if (indirizzo === null) {
        return NON_SCRITTO + " (non ancora scritto)";
    }
    const blocco = indirizzo === 0 ? "" : quale(blocchi, indirizzo);
    return esadecimale(indirizzo) + (blocco ? " (" + blocco + ")" : "");
}

// The items of the state `stato` (see the top of this file).
export function vociAlbero({ lettura, fatto, uscita }, formatta, aperte = new Set()) {
    const valore = (v) => (v === null ? NON_SCRITTO + " (non ancora scritto)" : formatta(v));
    const { catena } = lettura;
    const n = catena.indirizzi.length;
    const blocchi = new Map();
    const voci = [];

    // The blocks first, so that every pointer can say where it points.
    const nodiCatena = [];
    for (let i = 0; i < n; ++i) {
        const indirizzo = catena.indirizzi[i];
        const nodo = {
            voce: NODO,
            indirizzo,
            posizione: i + 1,
            totale: n,
            elem: catena.elementi[i],
            pnext: i + 1 < n ? catena.indirizzi[i + 1] : catena.fine,
        };
        nodiCatena.push(nodo);
        blocchi.set(indirizzo, nodo);
    }
    const fuori = (voce, elenco) =>
        elenco.map((b, k) => {
            const blocco = {
                voce,
                indirizzo: b.indirizzo,
                posizione: k + 1,
                totale: elenco.length,
                elem: b.elem,
                pnext: b.pnext,
            };
            if (!blocchi.has(b.indirizzo)) {
                blocchi.set(b.indirizzo, blocco);
            }
            return blocco;
        });
    const liberati = fuori(LIBERATO, fatto.liberati);
    // Off the chain, a block the command in progress allocated is one it
    // is building; any other is lost.
    const staccati = lettura.sciolti || [];
    const inCostruzione = fuori(
        NUOVO,
        staccati.filter((b) => fatto.nuovi.has(b.indirizzo))
    );
    const sciolti = fuori(
        IRRAGGIUNGIBILE,
        staccati.filter((b) => !fatto.nuovi.has(b.indirizzo))
    );
    // The folds, where the drawing has them: each block it hides knows it.
    const pieghe = [
        [PIEGA + ":catena", nodiCatena],
        [PIEGA + ":liberati", liberati],
    ].map(([chiave, elenco]) => {
        const { primi, nascosti, ultimiDa } = piega(elenco.length);
        for (let i = primi; i < ultimiDa; ++i) {
            elenco[i].piega = chiave;
        }
        return { chiave, primi, nascosti, ultimiDa, aperta: aperte.has(chiave) };
    });

    // ceLista and pStart, a set of two.
    const variabile = (voce, posizione, testo, punta) => ({
        chiave: voce,
        voce,
        testo,
        posizione,
        totale: 2,
        campi: [],
        punta,
    });
    voci.push(
        variabile(
            CE_LISTA,
            1,
            "ceLista vale " +
                lettura.ceLista +
                (lettura.ceLista === 1 ? ": la lista esiste" : ": la lista non esiste")
        )
    );
    const primo = blocchi.get(lettura.pStart);
    let testoPstart = "pStart vale " + esadecimale(lettura.pStart);
    if (lettura.pStart === 0) {
        testoPstart += lettura.ceLista === 1 ? ": la lista è vuota" : "";
    } else if (lettura.ceLista !== 1 || lettura.pendente || (primo && primo.voce === LIBERATO)) {
        testoPstart += ": punta a memoria liberata (puntatore pendente)";
    } else if (primo && primo.voce === NODO) {
        const fine = estremi(primo.posizione - 1, primo.totale);
        testoPstart += ": punta al nodo " + primo.posizione + (fine ? " (" + fine + ")" : "");
    }
    voci.push(variabile(P_START, 2, testoPstart, lettura.pStart));

    // A block and its two fields.
    const blocco = (b, nome) => {
        const chiave = chiaveBlocco(b.indirizzo);
        const elem = ELEM + " " + valore(b.elem);
        const pnext = PNEXT + " " + puntatore(blocchi, b.pnext);
        return {
            chiave,
            voce: b.voce,
            indirizzo: b.indirizzo,
            testo: nome + ", indirizzo " + esadecimale(b.indirizzo) + ", " + elem + ", " + pnext,
            posizione: b.posizione,
            totale: b.totale,
            campi: [
                {
                    chiave: chiave + ":" + ELEM,
                    voce: ELEM,
                    blocco: b.indirizzo,
                    testo: elem,
                    campi: [],
                },
                {
                    chiave: chiave + ":" + PNEXT,
                    voce: PNEXT,
                    blocco: b.indirizzo,
                    testo: pnext,
                    campi: [],
                    punta: b.pnext,
                },
            ],
        };
    };
    // A list of blocks, folded as the drawing folds it: its items are made
    // only for the blocks shown.
    const piegato = (elenco, { chiave, primi, nascosti, ultimiDa, aperta }, nome) => {
        elenco.forEach((b, i) => {
            if (i === primi && nascosti > 0) {
                voci.push({
                    chiave,
                    voce: PIEGA,
                    testo:
                        "… " +
                        nodi(nascosti) +
                        (aperta ? " mostrati qui sotto" : " non mostrati") +
                        ", dal " +
                        (primi + 1) +
                        " al " +
                        ultimiDa +
                        " …",
                    posizione: 1,
                    totale: 1,
                    campi: [],
                    aperta,
                });
            }
            if (i < primi || i >= ultimiDa || aperta) {
                voci.push(blocco(b, nome(b)));
            }
        });
    };
    piegato(nodiCatena, pieghe[0], (b) => {
        const fine = estremi(b.posizione - 1, n);
        let nome = "Nodo " + b.posizione + " di " + n + (fine ? ", " + fine : "");
        if (uscita) {
            nome += ", abbandonato";
        } else if (fatto.nuovi.has(b.indirizzo)) {
            nome += ", nuovo";
        }
        return nome;
    });
    piegato(liberati, pieghe[1], (b) => "Liberato " + b.posizione + " di " + b.totale);
    for (const b of inCostruzione) {
        voci.push(blocco(b, "Blocco nuovo, non ancora collegato"));
    }
    for (const b of sciolti) {
        voci.push(blocco(b, "Irraggiungibile " + b.posizione + " di " + b.totale));
    }
    return { voci, blocchi };
}

// Why a pointer with value `punta` cannot be followed, in words, or null
// when it points to a block of `blocchi` that is not freed.
export function perchéNonSegue(blocchi, punta, voce) {
    if (punta === null || punta === undefined) {
        return voce + " non è ancora scritto: non punta a nulla";
    }
    if (punta === 0) {
        return voce === P_START
            ? "NULL: pStart non punta a nessun nodo"
            : "NULL: la lista finisce qui";
    }
    const blocco = blocchi.get(punta);
    if (blocco === undefined || blocco.voce === LIBERATO) {
        return "memoria liberata: il blocco " + esadecimale(punta) + " è stato liberato";
    }
    return null;
}
