// The drawing itself: the list as it lies in memory, drawn into the page's
// #schema-disegno, with its text alternative beside it.
import { descrivi, testoNota } from "./descrizione.js";
import { esadecimale, nodi, NON_SCRITTO, piega } from "./parole.js";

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

const NOMI_STATO = {
    nuovo: "nuovo",
    liberato: "liberato",
    abbandonato: "abbandonato",
    pendente: "pendente",
};

// One node: its name at the ends, its address, its element and its next
// pointer (each field's element with its data-campo, and in `campi` the
// field it draws), and its state in words as well as in its look.
function disegnaNodo(campi, indirizzo, elem, pnext, stato, nome, scritto) {
    const nodo = crea("li", "nodo");
    if (scritto) {
        nodo.dataset.scritto = scritto;
    }
    nodo.dataset.indirizzo = esadecimale(indirizzo);
    nodo.dataset.elem = elem;
    nodo.dataset.pnext = esadecimale(pnext);
    nodo.dataset.stato = stato;
    const testa = crea("div", "nodo-testa");
    if (nome) {
        testa.appendChild(crea("span", "nome", nome));
    }
    testa.appendChild(crea("span", "indirizzo", esadecimale(indirizzo)));
    if (NOMI_STATO[stato]) {
        testa.appendChild(crea("span", "etichetta", NOMI_STATO[stato]));
    }
    const riga = crea("div", "campi");
    for (const [campo, testo] of [
        ["elem", "elem " + elem],
        ["pnext", "pnext " + esadecimale(pnext)],
    ]) {
        const e = crea("span", "campo campo-" + campo, testo);
        e.dataset.campo = campo;
        campi.set(e, { indirizzo, campo });
        riga.appendChild(e);
    }
    const riquadro = crea("div", "riquadro");
    riquadro.append(testa, riga);
    nodo.appendChild(riquadro);
    return nodo;
}

// `n` nodes in a list of class `classe`, a long chain folded; `voce(i)`
// gives the i-th ({indirizzo, elem, pnext, stato, nome}), asked only of
// those shown; `campi` learns each field drawn.
function disegnaElenco(campi, classe, n, voce) {
    const elenco = crea("ol", classe);
    const aggiungi = (i) => {
        const v = voce(i);
        elenco.appendChild(
            disegnaNodo(campi, v.indirizzo, v.elem, v.pnext, v.stato, v.nome, v.scritto)
        );
    };
    const { primi, nascosti, ultimiDa } = piega(n);
    for (let i = 0; i < primi; ++i) {
        aggiungi(i);
    }
    if (nascosti > 0) {
        const segno = crea("li", "piega", "… " + nodi(nascosti) + " non mostrati …");
        segno.dataset.nascosti = String(nascosti);
        elenco.appendChild(segno);
    }
    for (let i = ultimiDa; i < n; ++i) {
        aggiungi(i);
    }
    return elenco;
}

// Fills `contenitore` with the drawing of `lettura` (a reading, as
// leggiStato gives it) and `descrizione` with its text: `fatto` is what the
// last command did, `uscita` true at the pause of leaving, `dove` the
// node's layout, `formatta` the program's way of printing a value.
// Between two steps `lettura` may also hold null elements (not yet
// written), `sciolti` (blocks off the chain: {indirizzo, elem, pnext}),
// `pendente` (pStart points to a freed block) and `scritto` (the field
// the step wrote: {indirizzo, campo}, indirizzo 0 for pStart and ceLista).
// `campi`, if given, a WeakMap, learns the field each field's element
// draws ({indirizzo, campo}, indirizzo 0 for pStart and ceLista).
export function disegna(stato) {
    const { contenitore, descrizione, lettura, fatto, uscita, dove } = stato;
    const campi = stato.campi || new WeakMap();
    const formatta = (v) => (v === null ? NON_SCRITTO : stato.formatta(v));
    const { catena } = lettura;
    const n = catena.indirizzi.length;
    const scritto = lettura.scritto || { indirizzo: -1, campo: null };
    const segnato = (indirizzo) => (scritto.indirizzo === indirizzo ? scritto.campo : null);
    const disegno = document.createDocumentFragment();

    const variabili = crea("div", "variabili");
    const celista = crea("p", "celista");
    celista.dataset.valore = String(lettura.ceLista);
    if (scritto.campo === "ceLista") {
        celista.dataset.scritto = "ceLista";
    }
    celista.appendChild(crea("span", "variabile", "ceLista"));
    campi.set(celista, { indirizzo: 0, campo: "ceLista" });
    celista.appendChild(document.createTextNode(" = " + lettura.ceLista));
    variabili.appendChild(celista);
    const pstart = crea("p", "pstart");
    pstart.dataset.punta = esadecimale(lettura.pStart);
    pstart.dataset.stato =
        lettura.pStart === 0
            ? "nullo"
            : lettura.ceLista === 1 && !lettura.pendente
              ? "valido"
              : "pendente";
    if (scritto.campo === "pStart") {
        pstart.dataset.scritto = "pStart";
    }
    pstart.appendChild(crea("span", "variabile", "pStart"));
    campi.set(pstart, { indirizzo: 0, campo: "pStart" });
    pstart.appendChild(document.createTextNode(" = "));
    pstart.appendChild(crea("span", "valore", esadecimale(lettura.pStart)));
    if (pstart.dataset.stato === "valido") {
        pstart.appendChild(document.createTextNode(" \u2192 Fondo"));
    } else if (pstart.dataset.stato === "pendente") {
        pstart.appendChild(crea("span", "etichetta", "pendente: memoria liberata"));
    }
    variabili.appendChild(pstart);
    disegno.appendChild(variabili);

    const voce = (i) => ({
        indirizzo: catena.indirizzi[i],
        elem: formatta(catena.elementi[i]),
        pnext: i + 1 < n ? catena.indirizzi[i + 1] : catena.fine,
        stato: uscita ? "abbandonato" : fatto.nuovi.has(catena.indirizzi[i]) ? "nuovo" : "vivo",
        nome: [i === 0 ? "Fondo" : "", i === n - 1 ? "Testa" : ""].filter(Boolean).join(" e "),
        scritto: segnato(catena.indirizzi[i]),
    });
    disegno.appendChild(disegnaElenco(campi, "catena", n, voce));
    if (catena.nota !== null) {
        disegno.appendChild(crea("p", "nota", testoNota(catena.nota)));
    }
    const sciolti = lettura.sciolti || [];
    if (sciolti.length > 0) {
        disegno.appendChild(crea("h3", "titolo-sciolti", "Allocati, non collegati alla catena"));
        const elenco = crea("ol", "sciolti");
        for (const b of sciolti) {
            elenco.appendChild(
                disegnaNodo(
                    campi,
                    b.indirizzo,
                    formatta(b.elem),
                    b.pnext,
                    fatto.nuovi.has(b.indirizzo) ? "nuovo" : "vivo",
                    "",
                    segnato(b.indirizzo)
                )
            );
        }
        disegno.appendChild(elenco);
    }
    if (fatto.liberati.length > 0) {
        disegno.appendChild(crea("h3", "titolo-liberati", "Liberati dall'ultimo comando"));
        disegno.appendChild(
            disegnaElenco(campi, "liberati", fatto.liberati.length, (i) => ({
                indirizzo: fatto.liberati[i].indirizzo,
                elem: formatta(fatto.liberati[i].elem),
                pnext: fatto.liberati[i].pnext,
                stato: "liberato",
            }))
        );
    }
    disegno.appendChild(
        crea(
            "p",
            "dimensione",
            "Ogni nodo occupa " +
                dove.dimensione +
                " byte: elem a +" +
                dove.posElem +
                ", pnext a +" +
                dove.posPnext +
                "."
        )
    );
    contenitore.replaceChildren(disegno);
    descrizione.textContent = descrivi(lettura, fatto, uscita, formatta);
}
