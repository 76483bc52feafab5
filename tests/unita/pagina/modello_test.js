// The model of the memory under node, on states made up here as the
// drawing takes them (a reading, or a past state from the steps): the
// chain's names, places, states and fields, the fold of a long chain, the
// fields not yet written and the one a step wrote, the blocks off the
// chain, freed or lost, a dangling pStart, and the walk down recorded
// blocks; its words in English and back in Italian, the language changed
// as the page's control changes it.
//
// Usage: node modello_test.js
import assert from "node:assert";
import { test } from "node:test";
import { cambiaLingua } from "../../../web/lingua/lingua.js";
import { catenaDa, percorri } from "../../../web/memoria/catena.js";
import { descriviMemoria, estremi, nomeInCatena } from "../../../web/memoria/modello.js";

const formatta = (v) => v.toFixed(2);
const A = 0x00525f80;
const B = 0x00525f90;
const C = 0x00525fa0;
const D = 0x00525fb0;
const DOVE = { dimensione: 8, posElem: 0, posPnext: 4 };

// A state: the chain `indirizzi` with `elementi`, and what else `altro` says.
function stato(indirizzi, elementi, altro = {}) {
    const { ceLista = 1, pStart = indirizzi[0] || 0, fine = 0, nota = null } = altro;
    return {
        lettura: {
            ceLista,
            pStart,
            catena: { indirizzi, elementi, fine, nota },
            sciolti: altro.sciolti,
            pendente: altro.pendente,
            scritto: altro.scritto,
        },
        fatto: { nuovi: new Set(altro.nuovi || []), liberati: altro.liberati || [] },
        uscita: Boolean(altro.uscita),
        dove: altro.dove,
    };
}

// A node of the model, as [address, name, place/total, state, elem, pnext, written].
const riga = (b) => [
    b.indirizzo,
    b.nome,
    b.posizione + "/" + b.totale,
    b.stato,
    b.testoElem,
    b.pnext,
    b.scritto,
];

test("a chain: each node's name, place, state and fields, in order", () => {
    const m = descriviMemoria(stato([A, B, C], [1.5, -3, 7.25], { nuovi: [B] }), formatta);
    assert.deepStrictEqual(m.catena.map(riga), [
        [A, "Fondo", "1/3", "vivo", "1.50", B, null],
        [B, "", "2/3", "nuovo", "-3.00", C, null],
        [C, "Testa", "3/3", "vivo", "7.25", 0, null],
    ]);
    assert.deepStrictEqual(m.pStart, { valore: A, stato: "valido", scritto: false });
    assert.deepStrictEqual(m.ceLista, { valore: 1, scritto: false });
    assert.deepStrictEqual(m.piega, { primi: 3, nascosti: 0, ultimiDa: 3 });
    assert.ok(m.catena.every((b) => b.gruppo === "nodo" && !b.nascosto));
    assert.deepStrictEqual([...m.blocchi.keys()], [A, B, C]);
    assert.strictEqual(m.nota, null);
    assert.strictEqual(
        m.testo,
        "La lista ha 3 nodi: 1.50, -3.00, 7.25. pStart punta al primo nodo. " +
            "L'ultimo comando ha creato il nodo in posizione 2, con -3.00."
    );
});

test("the names at the ends of a chain", () => {
    const casi = [
        { n: 1, nomi: ["Fondo e Testa"] },
        { n: 2, nomi: ["Fondo", "Testa"] },
        { n: 4, nomi: ["Fondo", "", "", "Testa"] },
    ];
    for (const { n, nomi } of casi) {
        const indirizzi = [A, B, C, D].slice(0, n);
        const m = descriviMemoria(
            stato(
                indirizzi,
                indirizzi.map(() => 1)
            ),
            formatta
        );
        assert.deepStrictEqual(
            m.catena.map((b) => b.nome),
            nomi,
            n + " nodes"
        );
        assert.deepStrictEqual(
            nomi.map((_, i) => estremi(i, n)),
            nomi,
            n + " nodes, by place"
        );
    }
});

test("a long chain and a long list of freed nodes: folded, the nodes hidden known", () => {
    const casi = [
        { n: 200, primi: 200, nascosti: 0 },
        { n: 201, primi: 100, nascosti: 51 },
        { n: 1000, primi: 100, nascosti: 850 },
    ];
    for (const { n, primi, nascosti } of casi) {
        const indirizzi = Array.from({ length: n }, (_, i) => 0x1000 + 16 * i);
        const liberati = indirizzi.map((x, i) => ({ indirizzo: x + 0x100000, elem: i, pnext: 0 }));
        const m = descriviMemoria(
            stato(
                indirizzi,
                indirizzi.map((_, i) => i),
                { liberati }
            ),
            formatta
        );
        const attesa = { primi, nascosti, ultimiDa: primi + nascosti };
        assert.deepStrictEqual(m.piega, attesa, n + " nodes");
        assert.deepStrictEqual(m.piegaLiberati, attesa, n + " freed");
        assert.strictEqual(m.catena.length, n);
        for (const elenco of [m.catena, m.liberati]) {
            const nascosti = elenco.filter((b) => b.nascosto).map((b) => b.posizione);
            assert.deepStrictEqual(
                nascosti,
                Array.from({ length: attesa.nascosti }, (_, i) => primi + 1 + i),
                n + " nodes: the ones hidden"
            );
        }
        assert.strictEqual(m.catena[n - 1].nome, "Testa");
        assert.strictEqual(m.catena[n - 1].posizione, n);
        assert.strictEqual(m.blocchi.size, 2 * n);
    }
});

test("a past state: fields not yet written, and the field the step wrote", () => {
    const sciolti = [{ indirizzo: C, elem: null, pnext: null }];
    const casi = [
        {
            scritto: { indirizzo: B, campo: "pnext" },
            nodi: [null, "pnext"],
            variabili: [false, false],
        },
        {
            scritto: { indirizzo: 0, campo: "pStart" },
            nodi: [null, null],
            variabili: [false, true],
        },
        {
            scritto: { indirizzo: 0, campo: "ceLista" },
            nodi: [null, null],
            variabili: [true, false],
        },
        { scritto: null, nodi: [null, null], variabili: [false, false] },
    ];
    for (const { scritto, nodi, variabili } of casi) {
        const m = descriviMemoria(
            stato([A, B], [2, null], { fine: null, sciolti, nuovi: [C], scritto }),
            formatta
        );
        const nome = JSON.stringify(scritto);
        assert.deepStrictEqual(
            m.catena.map((b) => b.scritto),
            nodi,
            nome
        );
        assert.deepStrictEqual([m.ceLista.scritto, m.pStart.scritto], variabili, nome);
        assert.deepStrictEqual(
            m.catena.map((b) => [b.elem, b.testoElem, b.pnext]),
            [
                [2, "2.00", B],
                [null, "?", null],
            ],
            nome
        );
        assert.deepStrictEqual(
            m.sciolti.map((b) => [b.gruppo, b.stato, b.testoElem, b.pnext]),
            [["nuovo", "nuovo", "?", null]],
            nome
        );
    }
    // The field written on a block off the chain is marked there.
    const m = descriviMemoria(
        stato([A], [1], { sciolti, nuovi: [C], scritto: { indirizzo: C, campo: "elem" } }),
        formatta
    );
    assert.deepStrictEqual([m.catena[0].scritto, m.sciolti[0].scritto], [null, "elem"]);
});

test("blocks off the chain: being built, lost, freed; each in its group", () => {
    const sciolti = [
        { indirizzo: C, elem: 9, pnext: 0 },
        { indirizzo: D, elem: null, pnext: A },
        { indirizzo: 0x600, elem: 4, pnext: 0 },
    ];
    const liberati = [
        { indirizzo: 0x700, elem: 5, pnext: 0x710 },
        { indirizzo: 0x710, elem: 6, pnext: 0 },
    ];
    const m = descriviMemoria(
        stato([A], [1], { sciolti, liberati, nuovi: [D], dove: DOVE }),
        formatta
    );
    const gruppo = (elenco) =>
        elenco.map((b) => [b.indirizzo, b.gruppo, b.posizione + "/" + b.totale, b.stato]);
    assert.deepStrictEqual(gruppo(m.sciolti), [
        [C, "irraggiungibile", "1/2", "vivo"],
        [D, "nuovo", "1/1", "nuovo"],
        [0x600, "irraggiungibile", "2/2", "vivo"],
    ]);
    assert.deepStrictEqual(
        m.inCostruzione.map((b) => b.indirizzo),
        [D]
    );
    assert.deepStrictEqual(
        m.irraggiungibili.map((b) => b.indirizzo),
        [C, 0x600]
    );
    assert.deepStrictEqual(gruppo(m.liberati), [
        [0x700, "liberato", "1/2", "liberato"],
        [0x710, "liberato", "2/2", "liberato"],
    ]);
    assert.deepStrictEqual(
        m.liberati.map((b) => [b.testoElem, b.pnext, b.nome]),
        [
            ["5.00", 0x710, ""],
            ["6.00", 0, ""],
        ]
    );
    assert.deepStrictEqual([...m.blocchi.keys()], [A, 0x700, 0x710, C, D, 0x600]);
    assert.strictEqual(m.dimensione, "Ogni nodo occupa 8 byte: elem a +0, pnext a +4.");
    assert.ok(
        m.testo.includes(
            "Allocati e non collegati alla catena: 0x00525fa0, 0x00525fb0, 0x00000600."
        ),
        m.testo
    );
    // The new block is told among those off the chain, not as a node of it.
    assert.ok(!m.testo.includes("ha creato il nodo"), m.testo);
});

test("a block both on the chain and freed is known as the chain's node", () => {
    const m = descriviMemoria(
        stato([A, B], [1, 2], { liberati: [{ indirizzo: B, elem: 8, pnext: 0 }] }),
        formatta
    );
    assert.strictEqual(m.blocchi.get(B).gruppo, "nodo");
    assert.strictEqual(m.liberati[0].gruppo, "liberato");
});

test("pStart: valid, NULL, or dangling", () => {
    const casi = [
        { nome: "a list", s: stato([A], [1]), atteso: "valido" },
        { nome: "an empty list", s: stato([], []), atteso: "nullo" },
        { nome: "no list, NULL", s: stato([], [], { ceLista: 0 }), atteso: "nullo" },
        {
            nome: "no list, freed memory",
            s: stato([], [], { ceLista: 0, pStart: A }),
            atteso: "pendente",
        },
        {
            nome: "a step that freed the first node",
            s: stato([], [], { pStart: A, pendente: true }),
            atteso: "pendente",
        },
    ];
    for (const { nome, s, atteso } of casi) {
        const m = descriviMemoria(s, formatta);
        assert.strictEqual(m.pStart.stato, atteso, nome);
        assert.strictEqual(m.pStart.valore, s.lettura.pStart, nome);
    }
    const pendente = descriviMemoria(stato([], [], { ceLista: 0, pStart: A }), formatta);
    assert.strictEqual(pendente.catena.length, 0);
    assert.ok(pendente.testo.includes("punta a memoria già liberata"), pendente.testo);
});

test("leaving: every node abandoned; a walk that stopped: its note", () => {
    const uscita = descriviMemoria(stato([A, B], [1, 2], { uscita: true, nuovi: [B] }), formatta);
    assert.deepStrictEqual(
        uscita.catena.map((b) => b.stato),
        ["abbandonato", "abbandonato"]
    );
    const ciclo = descriviMemoria(
        stato([A, B], [1, 2], { fine: A, nota: { tipo: "ciclo", indirizzo: A } }),
        formatta
    );
    assert.strictEqual(ciclo.catena[1].pnext, A);
    assert.deepStrictEqual(ciclo.nota, {
        tipo: "ciclo",
        indirizzo: A,
        testo: "La catena torna su un nodo già incontrato (0x00525f80): il disegno si ferma qui.",
    });
    assert.strictEqual(ciclo.dimensione, "");
    assert.throws(
        () => descriviMemoria(stato([A], [1], { nota: { tipo: "altro", indirizzo: A } }), formatta),
        /unknown/
    );
});

test("the walk down recorded blocks: where it stops, and why", () => {
    const blocchi = new Map([
        [A, { elem: 1, pnext: B }],
        [B, { elem: 2, pnext: C }],
        [C, { elem: 3, pnext: 0 }],
        [D, { elem: 4, pnext: D }],
    ]);
    const casi = [
        { nome: "to NULL", pStart: A, indirizzi: [A, B, C], fine: 0 },
        { nome: "from the middle", pStart: B, indirizzi: [B, C], fine: 0 },
        { nome: "a loop", pStart: D, indirizzi: [D], fine: D },
        { nome: "NULL", pStart: 0, indirizzi: [], fine: 0 },
        { nome: "not written", pStart: null, indirizzi: [], fine: null },
        { nome: "not a block", pStart: 0x40, indirizzi: [], fine: 0x40 },
    ];
    for (const { nome, pStart, indirizzi, fine } of casi) {
        assert.deepStrictEqual(percorri(pStart, blocchi), { indirizzi, fine }, nome);
        assert.deepStrictEqual(catenaDa(pStart, blocchi), indirizzi, nome);
    }
    const rotta = new Map(blocchi).set(B, { elem: 2, pnext: null });
    assert.deepStrictEqual(percorri(A, rotta), { indirizzi: [A, B], fine: null });
});

// The model's words in each language: the text alternative of states that
// use every sentence, the names at the ends of the chain, the node's layout.
const LINGUE = [
    {
        nome: "three nodes, the middle one new",
        stato: stato([A, B, C], [1.5, -3, 7.25], { nuovi: [B], dove: DOVE }),
        it:
            "La lista ha 3 nodi: 1.50, -3.00, 7.25. pStart punta al primo nodo. " +
            "L'ultimo comando ha creato il nodo in posizione 2, con -3.00.",
        en:
            "The list has 3 nodes: 1.50, -3.00, 7.25. pStart points to the first node. " +
            "The last command created the node at position 2, holding -3.00.",
    },
    {
        nome: "one node, one freed, one off the chain",
        stato: stato([A], [4], {
            liberati: [{ indirizzo: B, elem: 9, pnext: 0 }],
            sciolti: [{ indirizzo: C, elem: null, pnext: null }],
        }),
        it:
            "La lista ha 1 nodo: 4.00. pStart punta al primo nodo. " +
            "Allocati e non collegati alla catena: 0x00525fa0. " +
            "L'ultimo comando ha liberato 1 nodo: 9.00.",
        en:
            "The list has 1 node: 4.00. pStart points to the first node. " +
            "Allocated and not linked to the chain: 0x00525fa0. " +
            "The last command freed 1 node: 9.00.",
    },
    {
        nome: "the list deallocated, pStart dangling",
        stato: stato([], [], { ceLista: 0, pStart: A }),
        it:
            "La lista non esiste (ceLista vale 0). pStart vale ancora 0x00525f80: punta a " +
            "memoria già liberata (puntatore pendente).",
        en:
            "The list does not exist (ceLista is 0). pStart is still 0x00525f80: it points " +
            "to memory already freed (a dangling pointer).",
    },
    {
        nome: "no list, pStart NULL",
        stato: stato([], [], { ceLista: 0 }),
        it: "La lista non esiste (ceLista vale 0). pStart vale NULL.",
        en: "The list does not exist (ceLista is 0). pStart is NULL.",
    },
    {
        nome: "an empty list",
        stato: stato([], []),
        it: "La lista è vuota (ceLista vale 1). pStart vale NULL.",
        en: "The list is empty (ceLista is 1). pStart is NULL.",
    },
    {
        nome: "leaving with two nodes",
        stato: stato([A, B], [1, 2], { uscita: true }),
        it:
            "La lista ha 2 nodi: 1.00, 2.00. pStart punta al primo nodo. Il programma " +
            "termina lasciando 2 nodi al sistema operativo: nodi abbandonati, mai liberati.",
        en:
            "The list has 2 nodes: 1.00, 2.00. pStart points to the first node. The program " +
            "ends leaving 2 nodes to the operating system: abandoned nodes, never freed.",
    },
    {
        nome: "a loop",
        stato: stato([A, B], [1, 2], { fine: A, nota: { tipo: "ciclo", indirizzo: A } }),
        it:
            "La lista ha 2 nodi: 1.00, 2.00. pStart punta al primo nodo. La catena torna su " +
            "un nodo già incontrato (0x00525f80): il disegno si ferma qui.",
        en:
            "The list has 2 nodes: 1.00, 2.00. pStart points to the first node. The chain " +
            "comes back to a node already met (0x00525f80): the diagram stops here.",
    },
    {
        nome: "a bad address",
        stato: stato([A], [1], { fine: 3, nota: { tipo: "indirizzo", indirizzo: 3 } }),
        it:
            "La lista ha 1 nodo: 1.00. pStart punta al primo nodo. La catena si interrompe: " +
            "0x00000003 non può essere l'indirizzo di un nodo.",
        en:
            "The list has 1 node: 1.00. pStart points to the first node. The chain breaks " +
            "off: 0x00000003 cannot be the address of a node.",
    },
    {
        nome: "a chain too long",
        stato: stato([A], [1], { fine: B, nota: { tipo: "lunga", indirizzo: B } }),
        it:
            "La lista ha 1 nodo: 1.00. pStart punta al primo nodo. La catena è troppo " +
            "lunga per essere disegnata: il disegno si ferma qui.",
        en:
            "The list has 1 node: 1.00. pStart points to the first node. The chain is too " +
            "long to be drawn: the diagram stops here.",
    },
];

test("the model's words in English, and back in Italian", () => {
    try {
        for (const lingua of ["en", "it", "en"]) {
            cambiaLingua(lingua);
            for (const caso of LINGUE) {
                const m = descriviMemoria(caso.stato, formatta);
                assert.strictEqual(m.testo, caso[lingua], lingua + ": " + caso.nome);
            }
            const ends = lingua === "en" ? "Fondo and Testa" : "Fondo e Testa";
            assert.deepStrictEqual(
                [estremi(0, 1), estremi(0, 3), estremi(1, 3), estremi(2, 3)],
                [ends, "Fondo", "", "Testa"],
                lingua
            );
            const nodo = lingua === "en" ? "node" : "nodo";
            assert.deepStrictEqual(
                [nomeInCatena(0, 1), nomeInCatena(1, 3), nomeInCatena(2, 3)],
                [nodo + " 1, " + ends, nodo + " 2", nodo + " 3, Testa"],
                lingua
            );
            assert.strictEqual(
                descriviMemoria(LINGUE[0].stato, formatta).dimensione,
                lingua === "en"
                    ? "Each node takes 8 bytes: elem at +0, pnext at +4."
                    : "Ogni nodo occupa 8 byte: elem a +0, pnext a +4.",
                lingua
            );
        }
        // A long chain, its values folded in the text.
        const n = 260;
        const indirizzi = Array.from({ length: n }, (_, i) => A + 16 * i);
        const lunga = descriviMemoria(stato(indirizzi, new Array(n).fill(1)), formatta);
        const uno = (k) => new Array(k).fill("1.00").join(", ");
        assert.strictEqual(
            lunga.testo,
            "The list has 260 nodes: the first 100: " +
                uno(100) +
                "; then 110 nodes not shown; the last 50: " +
                uno(50) +
                ". pStart points to the first node."
        );
    } finally {
        cambiaLingua("it");
    }
});
