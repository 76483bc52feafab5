// "Esplora la memoria": the memory the drawing draws, as a tree that a
// keyboard and a screen reader can walk, node by node, pointer by pointer
// (#albero-memoria, role="tree"; its items come from voci.js). It follows
// the drawing: each time the drawing is drawn, the present or a state of
// the past, the tree is made again from the same state, and its roving item
// stays on the same block while that block exists.
//
// Keys, as the WAI-ARIA tree pattern has them: Down and Up, the next and
// previous item shown; Right opens a block, or goes to its first field;
// Left goes back from a field to its block, or closes it; Home and End;
// Enter follows pStart or a pnext to the node it points to (or says, in
// #lettura-annuncio, why it cannot; a fold that hides that node opens), and
// opens or closes a block or a fold;
// Backspace goes back to where the last Enter came from. The tree's keys
// are its own (data-tasti-propri): none reaches the program or ends a
// pause. The item with the focus marks its block in the drawing
// (.nodo[data-esplorato]); a click on a .nodo puts the focus on its item.
// #esplora-memoria moves the focus into the tree.
//
// What tests read: #albero-memoria's [role=treeitem] items, with data-voce
// (ceLista, pStart, nodo, liberato, nuovo: a block the command in progress
// is building, irraggiungibile; elem and pnext under
// an open block; piega where the drawing folds a list), data-indirizzo on
// the blocks, aria-level, aria-setsize,
// aria-posinset, aria-expanded on the blocks, and tabindex (0 on one item
// only); .nodo[data-esplorato] in the drawing; #lettura-annuncio.
//
// nuovoAlbero(documento, {alCampo, segna}) gives aggiorna(modello): the
// drawing has drawn `modello` (memoria/modello.js's model of the memory);
// and vaiAlBlocco(indirizzo): a click on that block's node in the drawing,
// which puts the focus on its item. alCampo(indirizzo, campo), if given,
// is asked first at each Enter on a field: a block's elem or pnext
// (indirizzo the block's address), or pStart or ceLista (indirizzo 0);
// when it answers true, that Enter does nothing else. segna(indirizzo)
// marks that block in the drawing, null for none. Its words are those of
// the language in force: the drawing, drawn again after a change, makes the
// tree again in the new one, and what was announced was said, and goes.
import { allaLingua } from "../lingua/lingua.js";
import { CE_LISTA, ELEM, P_START, PNEXT } from "../vocabolario.js";
import { esadecimale } from "../schema/parole.js";
import { chiaveBlocco, PIEGA, perchéNonSegue, vociAlbero } from "./voci.js";

// True for an item that opens: a block, into its fields; a fold, into the
// nodes it hides.
const apribile = (voce) => voce.campi.length > 0 || voce.voce === PIEGA;

const TASTI = new Set(["ArrowDown", "ArrowUp", "ArrowRight", "ArrowLeft", "Home", "End", "Enter"]);
const TORNA = "Backspace";
// The key, among an element's writes, of its text.
const TESTO = "#testo";

// The fields whose Enter alCampo is asked about first.
const CAMPI = new Set([ELEM, PNEXT, P_START, CE_LISTA]);

// The tree of `documento`, made again at each aggiorna(); `alCampo` (see
// the top of this file) may take a field's Enter.
export function nuovoAlbero(documento, { alCampo = null, segna = () => {} } = {}) {
    const albero = documento.getElementById("albero-memoria");
    const esplora = documento.getElementById("esplora-memoria");
    const annuncio = documento.getElementById("lettura-annuncio");

    let blocchi = new Map(); // address -> the block's item
    let perChiave = new Map(); // key -> the item's element
    let vociPerChiave = new Map(); // key -> the item
    const chiavi = new WeakMap(); // an item's element -> its key
    const aperti = new Set(); // the keys of the blocks opened
    let corrente = null; // the key of the roving item
    const storia = []; // the keys that each Enter followed from
    let ultimoModello = null;

    // What was last written into each item's element, by attribute (and
    // "testo" for its text): a write that changes nothing is not made.
    const scritti = new WeakMap();

    // Sets attribute `nome` of `e` to `valore`, unless it was written so already.
    function imposta(e, nome, valore) {
        const giaScritto = scritti.get(e);
        if (giaScritto[nome] !== String(valore)) {
            giaScritto[nome] = String(valore);
            if (nome === TESTO) {
                e.lastChild.data = valore;
            } else {
                e.setAttribute(nome, String(valore));
            }
        }
    }

    // The element of item `voce` at `livello`, place `posizione` of a set of
    // `totale`: the one it had in `vecchi` (the elements by key of the
    // tree before), brought up to date where it changed, or a new one. Its
    // name is its text; a block's item shows whether it is open with a mark
    // that is not read.
    function elementoVoce(voce, livello, posizione, totale, vecchi = new Map()) {
        let e = vecchi.get(voce.chiave);
        if (e === undefined) {
            e = documento.createElement("li");
            e.setAttribute("role", "treeitem");
            e.tabIndex = -1;
            e.dataset.chiave = voce.chiave;
            chiavi.set(e, voce.chiave);
            if (apribile(voce)) {
                const segno = documento.createElement("span");
                segno.className = "segno";
                segno.setAttribute("aria-hidden", "true");
                e.appendChild(segno);
            }
            e.append(voce.testo);
            scritti.set(e, { [TESTO]: voce.testo });
        }
        imposta(e, TESTO, voce.testo);
        imposta(e, "aria-level", livello);
        imposta(e, "aria-setsize", totale);
        imposta(e, "aria-posinset", posizione);
        imposta(e, "data-voce", voce.voce);
        if (voce.indirizzo !== undefined) {
            imposta(e, "data-indirizzo", esadecimale(voce.indirizzo));
        }
        perChiave.set(voce.chiave, e);
        vociPerChiave.set(voce.chiave, voce);
        return e;
    }

    // The elements of the fields of block `voce`, at level 2.
    function elementiCampi(voce, vecchi) {
        return voce.campi.map((campo, i) => {
            const c = elementoVoce(campo, 2, i + 1, voce.campi.length, vecchi);
            c.dataset.blocco = voce.chiave;
            return c;
        });
    }

    // The address of the block of item `voce` (the block's, or its field's
    // block's); undefined for the others.
    const bloccoDi = (voce) =>
        voce === undefined ? undefined : voce.blocco !== undefined ? voce.blocco : voce.indirizzo;

    // Shows a block's fields right after its item, or takes them away. The
    // tree is flat: each item's level, place and set are its own attributes,
    // so that a block's name is its text alone.
    function mostraCampi(e, voce, aperto) {
        e.setAttribute("aria-expanded", String(aperto));
        for (const campo of voce.campi) {
            const c = perChiave.get(campo.chiave);
            if (c !== undefined) {
                c.remove();
                perChiave.delete(campo.chiave);
            }
        }
        if (aperto) {
            e.after(...elementiCampi(voce));
        }
    }

    // The tree made again from the last state drawn: each item keeps its
    // element where it had one, and only what changed is written, so that a
    // step on a long list costs what it changed.
    function rifai() {
        const conFuoco = albero.contains(documento.activeElement);
        const bloccoCorrente = bloccoDi(vociPerChiave.get(corrente));
        const { voci, blocchi: nuovi } = vociAlbero(ultimoModello, aperti);
        blocchi = nuovi;
        const vecchi = perChiave;
        perChiave = new Map();
        vociPerChiave = new Map();
        const elementi = [];
        for (const voce of voci) {
            const e = elementoVoce(voce, 1, voce.posizione, voce.totale, vecchi);
            elementi.push(e);
            if (apribile(voce)) {
                const aperto = aperti.has(voce.chiave);
                imposta(e, "aria-expanded", aperto);
                if (aperto && voce.campi.length > 0) {
                    elementi.push(...elementiCampi(voce, vecchi));
                }
            }
        }
        for (const chiave of aperti) {
            if (!perChiave.has(chiave)) {
                aperti.delete(chiave);
            }
        }
        for (const [chiave, e] of vecchi) {
            if (perChiave.get(chiave) !== e) {
                e.remove();
            }
        }
        let dopo = albero.firstElementChild;
        for (const e of elementi) {
            if (dopo === e) {
                dopo = dopo.nextElementSibling;
            } else {
                albero.insertBefore(e, dopo);
            }
        }
        if (corrente === null || !perChiave.has(corrente)) {
            // A field of a block gone: its block, if still there, or the fold
            // that hides it; else the first item.
            const blocco = bloccoCorrente === undefined ? null : chiaveBlocco(bloccoCorrente);
            const nascosto = bloccoCorrente === undefined ? null : blocchi.get(bloccoCorrente);
            corrente =
                blocco && perChiave.has(blocco)
                    ? blocco
                    : nascosto && nascosto.piega && perChiave.has(nascosto.piega)
                      ? nascosto.piega
                      : voci[0].chiave;
        }
        scegli(corrente, conFuoco && documento.activeElement !== perChiave.get(corrente));
    }

    // ---- The roving item and the focus ------------------------------------------------

    // Makes `chiave` the one item reached by Tab; gives it the focus if asked.
    function scegli(chiave, fuoco) {
        const prima = albero.querySelector("[role=treeitem][tabindex='0']");
        if (prima !== null) {
            prima.tabIndex = -1;
        }
        corrente = chiave;
        const e = perChiave.get(chiave);
        e.tabIndex = 0;
        if (fuoco) {
            e.focus({ preventScroll: true });
            e.scrollIntoView({ block: "nearest" });
        }
        segnaDisegno();
    }

    // The block whose item, or one of whose fields, has the focus: marked in
    // the drawing, where it is drawn.
    function segnaDisegno() {
        const blocco =
            albero.contains(documento.activeElement) && corrente !== null
                ? bloccoDi(vociPerChiave.get(corrente))
                : undefined;
        segna(blocco === undefined ? null : blocco);
    }

    // Says `testo` in #lettura-annuncio, once, unless the language changes first.
    let daDire = null;
    function dici(testo) {
        annuncio.textContent = "";
        daDire = testo;
        // A new text each time, so that the same words are said again.
        requestAnimationFrame(() => {
            if (daDire !== null) {
                annuncio.textContent = daDire;
                daDire = null;
            }
        });
    }

    allaLingua(() => {
        daDire = null;
        annuncio.textContent = "";
    });

    // ---- Keys -------------------------------------------------------------------------

    const mostrate = () => Array.from(albero.querySelectorAll("[role=treeitem]"));

    // Moves the keys to the item `chiave`, if the tree has it.
    function vaiA(chiave) {
        if (chiave !== null && perChiave.has(chiave)) {
            scegli(chiave, true);
        }
    }

    // Follows the pointer of `voce` to the node it points to, or says why not.
    function segui(voce) {
        const motivo = perchéNonSegue(blocchi, voce.punta, voce.voce);
        if (motivo !== null) {
            dici(motivo);
            return;
        }
        storia.push(corrente);
        const { piega } = blocchi.get(voce.punta);
        if (piega && !aperti.has(piega)) {
            aperti.add(piega);
            rifai();
        }
        vaiA(chiaveBlocco(voce.punta));
    }

    // Opens or closes the block `chiave`, its item keeping the keys.
    function apri(chiave, aperto) {
        const voce = vociPerChiave.get(chiave);
        if (aperto) {
            aperti.add(chiave);
        } else {
            aperti.delete(chiave);
        }
        if (voce.voce === PIEGA) {
            rifai();
        } else {
            mostraCampi(perChiave.get(chiave), voce, aperto);
        }
        scegli(chiave, true);
    }

    albero.addEventListener("keydown", (evento) => {
        if (evento.altKey || evento.ctrlKey || evento.metaKey) {
            return;
        }
        if (!TASTI.has(evento.key) && evento.key !== TORNA) {
            return;
        }
        evento.preventDefault();
        evento.stopPropagation();
        const voci = mostrate();
        const e = perChiave.get(corrente);
        const i = voci.indexOf(e);
        const voce = vociPerChiave.get(corrente);
        const blocco = apribile(voce);
        const aperto = blocco && aperti.has(corrente);
        const padre = voce.blocco !== undefined ? chiaveBlocco(voce.blocco) : null;
        switch (evento.key) {
            case "ArrowDown":
                if (i + 1 < voci.length) {
                    vaiA(chiavi.get(voci[i + 1]));
                }
                break;
            case "ArrowUp":
                if (i > 0) {
                    vaiA(chiavi.get(voci[i - 1]));
                }
                break;
            case "ArrowRight":
                if (blocco && !aperto) {
                    apri(corrente, true);
                } else if (aperto && voce.campi.length > 0) {
                    vaiA(voce.campi[0].chiave);
                } else if (aperto && i + 1 < voci.length) {
                    vaiA(chiavi.get(voci[i + 1]));
                }
                break;
            case "ArrowLeft":
                if (padre !== null) {
                    vaiA(padre);
                } else if (aperto) {
                    apri(corrente, false);
                }
                break;
            case "Home":
                vaiA(chiavi.get(voci[0]));
                break;
            case "End":
                vaiA(chiavi.get(voci[voci.length - 1]));
                break;
            case "Enter":
                if (
                    alCampo !== null &&
                    CAMPI.has(voce.voce) &&
                    alCampo(voce.blocco === undefined ? 0 : voce.blocco, voce.voce) === true
                ) {
                    break;
                }
                if (voce.voce === P_START || voce.voce === PNEXT) {
                    segui(voce);
                } else if (blocco) {
                    apri(corrente, !aperto);
                }
                break;
            case TORNA:
                while (storia.length > 0) {
                    const da = storia.pop();
                    if (perChiave.has(da)) {
                        vaiA(da);
                        break;
                    }
                }
                break;
        }
    });

    // ---- Pointer and focus ------------------------------------------------------------

    albero.addEventListener("click", (evento) => {
        const e = evento.target.closest("[role=treeitem]");
        if (e !== null && albero.contains(e)) {
            vaiA(chiavi.get(e));
        }
    });
    albero.addEventListener("focusin", (evento) => {
        const e = evento.target.closest("[role=treeitem]");
        if (e !== null && chiavi.has(e) && chiavi.get(e) !== corrente) {
            scegli(chiavi.get(e), false);
        } else {
            segnaDisegno();
        }
    });
    albero.addEventListener("focusout", (evento) => {
        if (!albero.contains(evento.relatedTarget)) {
            segna(null);
        }
    });
    esplora.addEventListener("click", () => {
        if (corrente !== null) {
            scegli(corrente, true);
        }
    });

    return {
        aggiorna(modello) {
            ultimoModello = modello;
            rifai();
        },
        // A click on the node of block `indirizzo` in the drawing goes to its item.
        vaiAlBlocco(indirizzo) {
            vaiA(chiaveBlocco(indirizzo));
        },
    };
}
