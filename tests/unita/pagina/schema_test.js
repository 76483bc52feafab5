// The walk of the memory drawing, under node, on memory made up here: chains
// that end at NULL, and chains that a bad address or a loop breaks, which
// stop the walk with a note and never hang or throw; what a command did,
// from two readings; and the text that says it all in words.
//
// Usage: node schema_test.js
import assert from "node:assert";
import { test } from "node:test";
import { descrivi } from "../../../web/schema/descrizione.js";
import { effetto } from "../../../web/schema/effetto.js";
import { leggiCatena, leggiStato } from "../../../web/schema/lettura.js";
import { PRIMI, TUTTI_FINO_A, ULTIMI } from "../../../web/schema/parole.js";

// A node as the program lays it out: elem at +0, pnext at +4, 8 bytes.
const FORMA = {
    dimensione: 8,
    posElem: 0,
    posPnext: 4,
};
const MEMORIA = 4096;

// Memory holding `nodi` ({a: address, elem, pnext}) and, at 16, 20 and 24,
// pStart, the current choice and ceLista.
function memoria(nodi, { pStart = 0, scelta = 8, ceLista = 1 } = {}) {
    const vista = new DataView(new ArrayBuffer(MEMORIA));
    for (const { a, elem, pnext } of nodi) {
        vista.setFloat32(a + FORMA.posElem, elem, true);
        vista.setUint32(a + FORMA.posPnext, pnext, true);
    }
    vista.setUint32(16, pStart, true);
    vista.setInt32(20, scelta, true);
    vista.setInt32(24, ceLista, true);
    return vista;
}
const DOVE = Object.assign({ pStart: 16, scelta: 20, ceLista: 24 }, FORMA);

const catena = [
    { a: 0x100, elem: 1.5, pnext: 0x200 },
    { a: 0x200, elem: -3, pnext: 0x180 },
    { a: 0x180, elem: 7.25, pnext: 0 },
];

const formatta = (v) => v.toFixed(2);

test("walks", () => {
    const tabella = [
        { nome: "an empty list", nodi: [], inizio: 0, indirizzi: [], fine: 0, nota: null },
        {
            nome: "a chain to NULL",
            nodi: catena,
            inizio: 0x100,
            indirizzi: [0x100, 0x200, 0x180],
            fine: 0,
            nota: null,
        },
        {
            nome: "a loop back to the first node",
            nodi: [catena[0], catena[1], Object.assign({}, catena[2], { pnext: 0x100 })],
            inizio: 0x100,
            indirizzi: [0x100, 0x200, 0x180],
            fine: 0x100,
            nota: { tipo: "ciclo", indirizzo: 0x100 },
        },
        {
            nome: "a node pointing to itself",
            nodi: [{ a: 0x40, elem: 2, pnext: 0x40 }],
            inizio: 0x40,
            indirizzi: [0x40],
            fine: 0x40,
            nota: { tipo: "ciclo", indirizzo: 0x40 },
        },
        {
            nome: "an address not aligned",
            nodi: [{ a: 0x40, elem: 2, pnext: 0x43 }],
            inizio: 0x40,
            indirizzi: [0x40],
            fine: 0x43,
            nota: { tipo: "indirizzo", indirizzo: 0x43 },
        },
        {
            nome: "an address past the memory",
            nodi: [{ a: 0x40, elem: 2, pnext: 0xfffffff0 }],
            inizio: 0x40,
            indirizzi: [0x40],
            fine: 0xfffffff0,
            nota: { tipo: "indirizzo", indirizzo: 0xfffffff0 },
        },
        {
            nome: "a node that would cross the end of the memory",
            nodi: [],
            inizio: MEMORIA - 4,
            indirizzi: [],
            fine: MEMORIA - 4,
            nota: { tipo: "indirizzo", indirizzo: MEMORIA - 4 },
        },
    ];
    for (const t of tabella) {
        const letto = leggiCatena(memoria(t.nodi), t.inizio, FORMA);
        assert.deepStrictEqual(letto.indirizzi, t.indirizzi, t.nome);
        assert.strictEqual(letto.fine, t.fine, t.nome);
        assert.deepStrictEqual(letto.nota, t.nota, t.nome);
        const attesi = t.indirizzi.map((a) => t.nodi.find((n) => n.a === a).elem);
        assert.deepStrictEqual(letto.elementi, attesi, t.nome);
    }
});

test("the chain is walked only while the list exists", () => {
    const viva = leggiStato(memoria(catena, { pStart: 0x100 }), DOVE);
    assert.deepStrictEqual(viva.catena.indirizzi, [0x100, 0x200, 0x180]);
    assert.strictEqual(viva.scelta, 8);
    // After a deallocation the handle still points to the freed first node.
    const liberata = leggiStato(memoria(catena, { pStart: 0x100, ceLista: 0 }), DOVE);
    assert.strictEqual(liberata.pStart, 0x100);
    assert.deepStrictEqual(liberata.catena.indirizzi, []);
});

test("what the last command created and freed", () => {
    const leggi = (nodi, pStart, ceLista = 1) =>
        leggiStato(memoria(nodi, { pStart, ceLista }), DOVE);
    const tre = leggi(catena, 0x100);
    // The middle node taken out: the first now points to the last.
    const senzaMezzo = leggi([Object.assign({}, catena[0], { pnext: 0x180 }), catena[2]], 0x100);
    let fatto = effetto(tre, senzaMezzo);
    assert.deepStrictEqual([...fatto.nuovi], []);
    assert.deepStrictEqual(fatto.liberati, [{ indirizzo: 0x200, elem: -3, pnext: 0x180 }]);
    // Put back at another address.
    const rimesso = leggi(
        [
            Object.assign({}, catena[0], { pnext: 0x300 }),
            { a: 0x300, elem: 4, pnext: 0x180 },
            catena[2],
        ],
        0x100
    );
    fatto = effetto(senzaMezzo, rimesso);
    assert.deepStrictEqual([...fatto.nuovi], [0x300]);
    assert.deepStrictEqual(fatto.liberati, []);
    // Everything freed: the last freed node pointed to NULL.
    fatto = effetto(tre, leggi(catena, 0x100, 0));
    assert.deepStrictEqual(
        fatto.liberati.map((l) => [l.indirizzo, l.pnext]),
        [
            [0x100, 0x200],
            [0x200, 0x180],
            [0x180, 0],
        ]
    );
});

test("the text says what the drawing shows", () => {
    const nessuno = { nuovi: new Set(), liberati: [] };
    const leggi = (nodi, opzioni) => leggiStato(memoria(nodi, opzioni), DOVE);
    const tabella = [
        {
            nome: "three nodes",
            stato: leggi(catena, { pStart: 0x100 }),
            fatto: nessuno,
            testo: "La lista ha 3 nodi: 1.50, -3.00, 7.25. pStart punta al primo nodo.",
        },
        {
            nome: "a new node",
            stato: leggi(catena, { pStart: 0x100 }),
            fatto: { nuovi: new Set([0x200]), liberati: [] },
            testo:
                "La lista ha 3 nodi: 1.50, -3.00, 7.25. pStart punta al primo nodo. " +
                "L'ultimo comando ha creato il nodo in posizione 2, con -3.00.",
        },
        {
            nome: "empty",
            stato: leggi([], {}),
            fatto: nessuno,
            testo: "La lista è vuota (ceLista vale 1). pStart vale NULL.",
        },
        {
            nome: "never created",
            stato: leggi([], { ceLista: 0 }),
            fatto: nessuno,
            testo: "La lista non esiste (ceLista vale 0). pStart vale NULL.",
        },
        {
            nome: "freed, the handle dangling",
            stato: leggi([], { pStart: 0x100, ceLista: 0 }),
            fatto: { nuovi: new Set(), liberati: [{ indirizzo: 0x100, elem: 1.5, pnext: 0 }] },
            testo:
                "La lista non esiste (ceLista vale 0). pStart vale ancora 0x00000100: punta a " +
                "memoria già liberata (puntatore pendente). L'ultimo comando ha liberato " +
                "1 nodo: 1.50.",
        },
        {
            nome: "left at the exit",
            stato: leggi(catena.slice(2), { pStart: 0x180, scelta: 0 }),
            fatto: nessuno,
            uscita: true,
            testo:
                "La lista ha 1 nodo: 7.25. pStart punta al primo nodo. Il programma termina " +
                "lasciando 1 nodo al sistema operativo: nodi abbandonati, mai liberati.",
        },
        {
            nome: "a loop",
            stato: leggi([Object.assign({}, catena[2], { pnext: 0x180 })], { pStart: 0x180 }),
            fatto: nessuno,
            testo:
                "La lista ha 1 nodo: 7.25. pStart punta al primo nodo. La catena torna su un " +
                "nodo già incontrato (0x00000180): il disegno si ferma qui.",
        },
    ];
    for (const t of tabella) {
        assert.strictEqual(
            descrivi(t.stato, t.fatto, Boolean(t.uscita), formatta),
            t.testo,
            t.nome
        );
    }
});

test("a long chain is told by its count and its two ends", () => {
    const n = TUTTI_FINO_A + 1;
    // Past the three variables, one node after another.
    const indirizzo = (i) => 64 + FORMA.dimensione * i;
    const nodi = Array.from({ length: n }, (_, i) => ({
        a: indirizzo(i),
        elem: i,
        pnext: i + 1 < n ? indirizzo(i + 1) : 0,
    }));
    const testo = descrivi(
        leggiStato(memoria(nodi, { pStart: indirizzo(0) }), DOVE),
        { nuovi: new Set(), liberati: [] },
        false,
        formatta
    );
    const nascosti = n - PRIMI - ULTIMI;
    assert.ok(
        testo.startsWith("La lista ha " + n + " nodi: i primi " + PRIMI + ": 0.00, "),
        testo.slice(0, 80)
    );
    assert.ok(
        testo.includes(
            PRIMI -
                1 +
                ".00; poi " +
                nascosti +
                " nodi non mostrati; " +
                "gli ultimi " +
                ULTIMI +
                ": " +
                (n - ULTIMI) +
                ".00, "
        )
    );
    assert.ok(testo.includes(", " + (n - 1) + ".00. pStart punta al primo nodo."));
});
