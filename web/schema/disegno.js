// The drawing itself: the list as it lies in memory, as the model of the
// memory (memoria/modello.js) describes it, drawn into the page's
// #schema-disegno, with its text alternative beside it. Its words are
// those of the language in force: drawn again, it speaks the new one.
import { parola } from "../lingua/lingua.js";
import { CE_LISTA, ELEM, P_START, PNEXT } from "../vocabolario.js";
import { esadecimale, testoPiega, VERSO_FONDO } from "./parole.js";

// A new element `etichetta`, of class `classe`, holding `testo`.
function crea(etichetta, classe, testo) {
    const e = document.createElement(etichetta);
    if (classe) {
        e.className = classe;
    }
    if (testo !== undefined) {
        e.textContent = testo;
    }
    return e;
}

// The word each state of a node shows, in the language in force (a state
// without one, vivo, shows none); looked up once for each drawing.
function nomiStato() {
    return {
        nuovo: parola("schema.nuovo"),
        liberato: parola("schema.liberato"),
        abbandonato: parola("schema.abbandonato"),
    };
}

// One node of the model (memoria/modello.js): its name at the ends, its
// address, its element and its next pointer (each field's element with its
// data-campo, and in `segni.campi` the field it draws), and its state in
// words as well as in its look; `segni.nodi` learns the element of each
// address (the first drawn), `segni.blocchi` the address of each element.
function disegnaNodo(segni, b) {
    const nodo = crea("li", "nodo");
    if (b.scritto) {
        nodo.dataset.scritto = b.scritto;
    }
    nodo.dataset.indirizzo = esadecimale(b.indirizzo);
    nodo.dataset.elem = b.testoElem;
    nodo.dataset.pnext = esadecimale(b.pnext);
    nodo.dataset.stato = b.stato;
    const testa = crea("div", "nodo-testa");
    if (b.nome) {
        testa.appendChild(crea("span", "nome", b.nome));
    }
    testa.appendChild(crea("span", "indirizzo", esadecimale(b.indirizzo)));
    const stato = segni.nomiStato[b.stato];
    if (stato) {
        testa.appendChild(crea("span", "etichetta", stato));
    }
    const riga = crea("div", "campi");
    for (const [campo, testo] of [
        [ELEM, ELEM + " " + b.testoElem],
        [PNEXT, PNEXT + " " + esadecimale(b.pnext)],
    ]) {
        const e = crea("span", "campo campo-" + campo, testo);
        e.dataset.campo = campo;
        segni.campi.set(e, { indirizzo: b.indirizzo, campo });
        riga.appendChild(e);
    }
    const riquadro = crea("div", "riquadro");
    riquadro.append(testa, riga);
    nodo.appendChild(riquadro);
    if (!segni.nodi.has(b.indirizzo)) {
        segni.nodi.set(b.indirizzo, nodo);
    }
    segni.blocchi.set(nodo, b.indirizzo);
    return nodo;
}

// The nodes `elenco` in a list of class `classe`, folded as `p` says.
function disegnaElenco(segni, classe, elenco, p) {
    const ol = crea("ol", classe);
    for (let i = 0; i < p.primi; ++i) {
        ol.appendChild(disegnaNodo(segni, elenco[i]));
    }
    if (p.nascosti > 0) {
        const segno = crea("li", "piega", testoPiega(p.nascosti));
        segno.dataset.nascosti = String(p.nascosti);
        ol.appendChild(segno);
    }
    for (let i = p.ultimiDa; i < elenco.length; ++i) {
        ol.appendChild(disegnaNodo(segni, elenco[i]));
    }
    return ol;
}

// A variable of the list (ceLista, pStart) as a line of class `classe`.
function disegnaVariabile(segni, classe, campo, scritto) {
    const e = crea("p", classe);
    if (scritto) {
        e.dataset.scritto = campo;
    }
    e.appendChild(crea("span", "variabile", campo));
    segni.campi.set(e, { indirizzo: 0, campo });
    return e;
}

// Fills `contenitore` with the drawing of `modello` (descriviMemoria's)
// and `descrizione` with its text. `segni` ({campi, nodi, blocchi}), if
// given, learns what each element draws: campi (a WeakMap) the field of
// each field's element ({indirizzo, campo}, indirizzo 0 for pStart and
// ceLista), nodi (a Map) the element of each block's address, blocchi (a
// WeakMap) the address of each node's element.
export function disegna({ contenitore, descrizione, modello, segni }) {
    const s = Object.assign(
        { campi: new WeakMap(), nodi: new Map(), blocchi: new WeakMap() },
        segni
    );
    s.nomiStato = nomiStato();
    const disegno = document.createDocumentFragment();

    const variabili = crea("div", "variabili");
    const celista = disegnaVariabile(s, "celista", CE_LISTA, modello.ceLista.scritto);
    celista.dataset.valore = String(modello.ceLista.valore);
    celista.appendChild(document.createTextNode(" = " + modello.ceLista.valore));
    variabili.appendChild(celista);
    const { valore, stato } = modello.pStart;
    const pstart = disegnaVariabile(s, "pstart", P_START, modello.pStart.scritto);
    pstart.dataset.punta = esadecimale(valore);
    pstart.dataset.stato = stato;
    pstart.appendChild(document.createTextNode(" = "));
    pstart.appendChild(crea("span", "valore", esadecimale(valore)));
    if (stato === "valido") {
        pstart.appendChild(document.createTextNode(VERSO_FONDO));
    } else if (stato === "pendente") {
        pstart.appendChild(crea("span", "etichetta", parola("schema.pendente")));
    }
    variabili.appendChild(pstart);
    disegno.appendChild(variabili);

    disegno.appendChild(disegnaElenco(s, "catena", modello.catena, modello.piega));
    if (modello.nota !== null) {
        disegno.appendChild(crea("p", "nota", modello.nota.testo));
    }
    if (modello.sciolti.length > 0) {
        disegno.appendChild(crea("h3", "titolo-sciolti", parola("schema.sciolti")));
        const elenco = crea("ol", "sciolti");
        for (const b of modello.sciolti) {
            elenco.appendChild(disegnaNodo(s, b));
        }
        disegno.appendChild(elenco);
    }
    if (modello.liberati.length > 0) {
        disegno.appendChild(crea("h3", "titolo-liberati", parola("schema.liberati")));
        disegno.appendChild(disegnaElenco(s, "liberati", modello.liberati, modello.piegaLiberati));
    }
    disegno.appendChild(crea("p", "dimensione", modello.dimensione));
    contenitore.replaceChildren(disegno);
    descrizione.textContent = modello.testo;
}
