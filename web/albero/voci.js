// The items of "Esplora la memoria": what the memory drawing draws, as a
// tree of items a keyboard and a screen reader can walk. Level 1: ceLista,
// pStart, each node of the chain from pStart, then the blocks off the
// chain (freed, then the one the command in progress is building, then
// those no pointer reaches); level 2, under each block: its elem and its
// pnext. Each item's text is its name, in the language in force: the
// address, the value, where a pointer points, the place in the chain and
// the state.
//
// Where the drawing folds a long list of nodes (the chain, the nodes freed)
// the tree has one item in place of those it hides, data-voce "piega",
// saying how many; opened, they follow it.
//
// vociAlbero(modello, aperte) takes the model of the memory the drawing
// drew (memoria/modello.js's descriviMemoria), and the keys of the folds
// open, and gives {voci, blocchi}: voci, the level-1 items in
// order; blocchi, a Map from each block's address to what the tree says of
// it ({voce, posizione, totale, piega: the key of the fold that hides it,
// if one does}). An item is {chiave, voce, indirizzo, testo, posizione,
// totale, campi, punta}: chiave names it across states (a block by its
// address), voce is its data-voce, campi are a block's two fields (items
// of their own, with the same keys, and blocco, their block's address),
// and punta, for pStart and a pnext, is where it points (an address, 0
// for NULL, null when not written).
import { IRRAGGIUNGIBILE, LIBERATO, NODO, nomeInCatena, NUOVO } from "../memoria/modello.js";
import { parola } from "../lingua/lingua.js";
import { esadecimale } from "../schema/parole.js";
import {
    CE_LISTA,
    ELEM,
    ignoto,
    NON_SCRITTO,
    NULLO,
    P_START,
    PNEXT,
    TESTO_NON_SCRITTO,
} from "../vocabolario.js";

export { CE_LISTA, ELEM, IRRAGGIUNGIBILE, LIBERATO, NODO, NUOVO, P_START, PNEXT };
export const PIEGA = "piega";

// The key of the block at `indirizzo`: the same in every state it is in.
export const chiaveBlocco = (indirizzo) => NODO + ":" + esadecimale(indirizzo);
// The key of a field of the block at `indirizzo`.
const chiaveCampo = (indirizzo, campo) => chiaveBlocco(indirizzo) + ":" + campo;
const PIEGA_CATENA = PIEGA + ":catena";
const PIEGA_LIBERATI = PIEGA + ":liberati";

// A field not written yet, in words: "? (non ancora scritto)".
const nonAncora = () => parola("albero.nonAncora", { valore: TESTO_NON_SCRITTO });

// Which block of the model `indirizzo` is, in words: "nodo 3, Testa",
// "liberato", "blocco nuovo", "irraggiungibile"; "" for none of them.
function quale(blocchi, indirizzo) {
    const blocco = blocchi.get(indirizzo);
    if (blocco === undefined) {
        return "";
    }
    switch (blocco.gruppo) {
        case NODO:
            return nomeInCatena(blocco.posizione - 1, blocco.totale);
        case NUOVO:
            return parola("albero.qualeNuovo");
        case LIBERATO:
            return parola("albero.qualeLiberato");
        case IRRAGGIUNGIBILE:
            return parola("albero.qualeIrraggiungibile");
        default:
            return ignoto("gruppo", blocco.gruppo);
    }
}

// A pointer's value in words: its address and which block that is, NULL, or
// not written yet.
function puntatore(blocchi, indirizzo) {
    if (indirizzo === NON_SCRITTO) {
        return nonAncora();
    }
    const blocco = indirizzo === NULLO ? "" : quale(blocchi, indirizzo);
    return esadecimale(indirizzo) + (blocco ? " (" + blocco + ")" : "");
}

// The items of the model `modello` (see the top of this file).
export function vociAlbero(modello, aperte = new Set()) {
    const valore = (b) => (b.elem === NON_SCRITTO ? nonAncora() : b.testoElem);
    const n = modello.catena.length;
    const voci = [];
    const pieghe = [
        [PIEGA_CATENA, modello.piega],
        [PIEGA_LIBERATI, modello.piegaLiberati],
    ].map(([chiave, p]) => Object.assign({ chiave, aperta: aperte.has(chiave) }, p));
    // What the tree says of each block: its kind, place, and the fold that
    // hides it, if one does.
    const blocchi = new Map();
    for (const [indirizzo, b] of modello.blocchi) {
        blocchi.set(indirizzo, {
            voce: b.gruppo,
            posizione: b.posizione,
            totale: b.totale,
            piega: !b.nascosto ? undefined : b.gruppo === NODO ? PIEGA_CATENA : PIEGA_LIBERATI,
        });
    }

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
    const ceLista = modello.ceLista.valore;
    voci.push(
        variabile(
            CE_LISTA,
            1,
            parola(ceLista === 1 ? "albero.celistaEsiste" : "albero.celistaNonEsiste", {
                valore: ceLista,
            })
        )
    );
    const pStart = modello.pStart.valore;
    const primo = modello.blocchi.get(pStart);
    const indirizzo = esadecimale(pStart);
    let testoPstart = parola("albero.pstart", { indirizzo });
    if (pStart === NULLO) {
        if (ceLista === 1) {
            testoPstart = parola("albero.pstartVuota", { indirizzo });
        }
    } else if (modello.pStart.stato === "pendente" || (primo && primo.gruppo === LIBERATO)) {
        testoPstart = parola("albero.pstartPendente", { indirizzo });
    } else if (primo && primo.gruppo === NODO) {
        testoPstart = parola("albero.pstartNodo", {
            indirizzo,
            posizione: primo.posizione,
            nome: primo.nome,
        });
    }
    voci.push(variabile(P_START, 2, testoPstart, pStart));

    // A block and its two fields.
    const blocco = (b, nome) => {
        const elem = ELEM + " " + valore(b);
        const pnext = PNEXT + " " + puntatore(modello.blocchi, b.pnext);
        return {
            chiave: chiaveBlocco(b.indirizzo),
            voce: b.gruppo,
            indirizzo: b.indirizzo,
            testo: parola("albero.blocco", {
                nome,
                indirizzo: esadecimale(b.indirizzo),
                elem,
                pnext,
            }),
            posizione: b.posizione,
            totale: b.totale,
            campi: [
                {
                    chiave: chiaveCampo(b.indirizzo, ELEM),
                    voce: ELEM,
                    blocco: b.indirizzo,
                    testo: elem,
                    campi: [],
                },
                {
                    chiave: chiaveCampo(b.indirizzo, PNEXT),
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
                    testo: parola(aperta ? "albero.piegaAperta" : "albero.piegaChiusa", {
                        n: nascosti,
                        da: primi + 1,
                        a: ultimiDa,
                    }),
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
    // The words of a node's state, looked up once for the whole chain.
    const statoNodo = {
        abbandonato: ", " + parola("schema.abbandonato"),
        nuovo: ", " + parola("schema.nuovo"),
    };
    piegato(
        modello.catena,
        pieghe[0],
        (b) =>
            parola("albero.nodo", { posizione: b.posizione, totale: n }) +
            (b.nome ? ", " + b.nome : "") +
            (statoNodo[b.stato] ?? "")
    );
    piegato(modello.liberati, pieghe[1], (b) =>
        parola("albero.liberato", { posizione: b.posizione, totale: b.totale })
    );
    for (const b of modello.inCostruzione) {
        voci.push(blocco(b, parola("albero.nuovo")));
    }
    for (const b of modello.irraggiungibili) {
        voci.push(
            blocco(
                b,
                parola("albero.irraggiungibile", { posizione: b.posizione, totale: b.totale })
            )
        );
    }
    return { voci, blocchi };
}

// Why a pointer with value `punta` cannot be followed, in words (in the
// language in force), or null
// when it points to a block of `blocchi` that is not freed.
export function perchéNonSegue(blocchi, punta, voce) {
    if (punta === NON_SCRITTO || punta === undefined) {
        return parola("albero.nonScritto", { campo: voce });
    }
    if (punta === NULLO) {
        return parola(voce === P_START ? "albero.nulloPstart" : "albero.nulloFine");
    }
    const blocco = blocchi.get(punta);
    if (blocco === undefined || blocco.voce === LIBERATO) {
        return parola("albero.liberata", { indirizzo: esadecimale(punta) });
    }
    return null;
}
