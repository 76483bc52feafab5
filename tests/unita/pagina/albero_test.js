// The items of "Esplora la memoria" under node, from states made up here as
// the drawing takes them: their order, kinds, sets and names in every state
// a block can be in, and why a pointer cannot be followed; their words in
// English, and back in Italian.
//
// Usage: node albero_test.js
import assert from "node:assert";
import { test } from "node:test";
import { perchéNonSegue, vociAlbero } from "../../../web/albero/voci.js";
import { cambiaLingua } from "../../../web/lingua/lingua.js";
import { descriviMemoria } from "../../../web/memoria/modello.js";

const formatta = (v) => v.toFixed(2);
const A = 0x00525f80;
const B = 0x00525f90;
const C = 0x00525fa0;

// A state as the drawing takes it: the chain `indirizzi` with `elementi`,
// and what else `altro` says.
function stato(indirizzi, elementi, altro = {}) {
    const { ceLista = 1, pStart = indirizzi[0] || 0, fine = 0, sciolti, pendente } = altro;
    return {
        lettura: {
            ceLista,
            pStart,
            catena: { indirizzi, elementi, fine, nota: null },
            sciolti,
            pendente,
        },
        fatto: { nuovi: new Set(altro.nuovi || []), liberati: altro.liberati || [] },
        uscita: Boolean(altro.uscita),
    };
}

// The tree's items of the state `s`, the folds `aperte` open, through the
// model of the memory the drawing draws.
const vociDi = (s, aperte) => vociAlbero(descriviMemoria(s, formatta), aperte);

// Each item as [data-voce, posinset/setsize, name], and each block's fields.
function leggi(s) {
    return vociDi(s).voci.map((v) => {
        const riga = [v.voce, v.posizione + "/" + v.totale, v.testo];
        return v.campi.length > 0 ? riga.concat([v.campi.map((f) => [f.voce, f.testo])]) : riga;
    });
}

const TABELLA = [
    {
        nome: "no list yet",
        stato: stato([], [], { ceLista: 0 }),
        voci: [
            ["ceLista", "1/2", "ceLista vale 0: la lista non esiste"],
            ["pStart", "2/2", "pStart vale NULL"],
        ],
    },
    {
        nome: "an empty list",
        stato: stato([], []),
        voci: [
            ["ceLista", "1/2", "ceLista vale 1: la lista esiste"],
            ["pStart", "2/2", "pStart vale NULL: la lista è vuota"],
        ],
    },
    {
        nome: "three nodes, the middle one new",
        stato: stato([A, B, C], [1.5, -3, 7.5], { nuovi: [B] }),
        voci: [
            ["ceLista", "1/2", "ceLista vale 1: la lista esiste"],
            ["pStart", "2/2", "pStart vale 0x00525f80: punta al nodo 1 (Fondo)"],
            [
                "nodo",
                "1/3",
                "Nodo 1 di 3, Fondo, indirizzo 0x00525f80, elem 1.50, pnext 0x00525f90 (nodo 2)",
                [
                    ["elem", "elem 1.50"],
                    ["pnext", "pnext 0x00525f90 (nodo 2)"],
                ],
            ],
            [
                "nodo",
                "2/3",
                "Nodo 2 di 3, nuovo, indirizzo 0x00525f90, elem -3.00, pnext 0x00525fa0 (nodo 3, Testa)",
                [
                    ["elem", "elem -3.00"],
                    ["pnext", "pnext 0x00525fa0 (nodo 3, Testa)"],
                ],
            ],
            [
                "nodo",
                "3/3",
                "Nodo 3 di 3, Testa, indirizzo 0x00525fa0, elem 7.50, pnext NULL",
                [
                    ["elem", "elem 7.50"],
                    ["pnext", "pnext NULL"],
                ],
            ],
        ],
    },
    {
        nome: "one node, both ends",
        stato: stato([A], [12]),
        voci: [
            ["ceLista", "1/2", "ceLista vale 1: la lista esiste"],
            ["pStart", "2/2", "pStart vale 0x00525f80: punta al nodo 1 (Fondo e Testa)"],
            [
                "nodo",
                "1/1",
                "Nodo 1 di 1, Fondo e Testa, indirizzo 0x00525f80, elem 12.00, pnext NULL",
                [
                    ["elem", "elem 12.00"],
                    ["pnext", "pnext NULL"],
                ],
            ],
        ],
    },
    {
        nome: "after choice 9: pStart dangles, the nodes freed",
        stato: stato([], [], {
            ceLista: 0,
            pStart: A,
            liberati: [
                { indirizzo: A, elem: 1, pnext: B },
                { indirizzo: B, elem: 2, pnext: 0 },
            ],
        }),
        voci: [
            ["ceLista", "1/2", "ceLista vale 0: la lista non esiste"],
            [
                "pStart",
                "2/2",
                "pStart vale 0x00525f80: punta a memoria liberata (puntatore pendente)",
            ],
            [
                "liberato",
                "1/2",
                "Liberato 1 di 2, indirizzo 0x00525f80, elem 1.00, pnext 0x00525f90 (liberato)",
                [
                    ["elem", "elem 1.00"],
                    ["pnext", "pnext 0x00525f90 (liberato)"],
                ],
            ],
            [
                "liberato",
                "2/2",
                "Liberato 2 di 2, indirizzo 0x00525f90, elem 2.00, pnext NULL",
                [
                    ["elem", "elem 2.00"],
                    ["pnext", "pnext NULL"],
                ],
            ],
        ],
    },
    {
        nome: "a block the command is building, not yet written nor linked",
        stato: stato([A], [4], {
            sciolti: [{ indirizzo: B, elem: null, pnext: null }],
            nuovi: [B],
        }),
        voci: [
            ["ceLista", "1/2", "ceLista vale 1: la lista esiste"],
            ["pStart", "2/2", "pStart vale 0x00525f80: punta al nodo 1 (Fondo e Testa)"],
            [
                "nodo",
                "1/1",
                "Nodo 1 di 1, Fondo e Testa, indirizzo 0x00525f80, elem 4.00, pnext NULL",
                [
                    ["elem", "elem 4.00"],
                    ["pnext", "pnext NULL"],
                ],
            ],
            [
                "nuovo",
                "1/1",
                "Blocco nuovo, non ancora collegato, indirizzo 0x00525f90, elem ? (non ancora scritto), pnext ? (non ancora scritto)",
                [
                    ["elem", "elem ? (non ancora scritto)"],
                    ["pnext", "pnext ? (non ancora scritto)"],
                ],
            ],
        ],
    },
    {
        nome: "a new block that already points into the chain",
        stato: stato([A, B], [1, 2], {
            sciolti: [{ indirizzo: C, elem: 9.5, pnext: B }],
            nuovi: [C],
        }),
        voci: [
            ["ceLista", "1/2", "ceLista vale 1: la lista esiste"],
            ["pStart", "2/2", "pStart vale 0x00525f80: punta al nodo 1 (Fondo)"],
            [
                "nodo",
                "1/2",
                "Nodo 1 di 2, Fondo, indirizzo 0x00525f80, elem 1.00, pnext 0x00525f90 (nodo 2, Testa)",
                [
                    ["elem", "elem 1.00"],
                    ["pnext", "pnext 0x00525f90 (nodo 2, Testa)"],
                ],
            ],
            [
                "nodo",
                "2/2",
                "Nodo 2 di 2, Testa, indirizzo 0x00525f90, elem 2.00, pnext NULL",
                [
                    ["elem", "elem 2.00"],
                    ["pnext", "pnext NULL"],
                ],
            ],
            [
                "nuovo",
                "1/1",
                "Blocco nuovo, non ancora collegato, indirizzo 0x00525fa0, elem 9.50, pnext 0x00525f90 (nodo 2, Testa)",
                [
                    ["elem", "elem 9.50"],
                    ["pnext", "pnext 0x00525f90 (nodo 2, Testa)"],
                ],
            ],
        ],
    },
    {
        // A block allocated earlier that no pointer reaches is lost, the one
        // the command allocated is being built, though the lost one points to it.
        nome: "off the chain, a block lost and the one being built",
        stato: stato([A], [4], {
            sciolti: [
                { indirizzo: C, elem: 2, pnext: B },
                { indirizzo: B, elem: 9.5, pnext: A },
            ],
            nuovi: [B],
        }),
        voci: [
            ["ceLista", "1/2", "ceLista vale 1: la lista esiste"],
            ["pStart", "2/2", "pStart vale 0x00525f80: punta al nodo 1 (Fondo e Testa)"],
            [
                "nodo",
                "1/1",
                "Nodo 1 di 1, Fondo e Testa, indirizzo 0x00525f80, elem 4.00, pnext NULL",
                [
                    ["elem", "elem 4.00"],
                    ["pnext", "pnext NULL"],
                ],
            ],
            [
                "nuovo",
                "1/1",
                "Blocco nuovo, non ancora collegato, indirizzo 0x00525f90, elem 9.50, pnext 0x00525f80 (nodo 1, Fondo e Testa)",
                [
                    ["elem", "elem 9.50"],
                    ["pnext", "pnext 0x00525f80 (nodo 1, Fondo e Testa)"],
                ],
            ],
            [
                "irraggiungibile",
                "1/1",
                "Irraggiungibile 1 di 1, indirizzo 0x00525fa0, elem 2.00, pnext 0x00525f90 (blocco nuovo)",
                [
                    ["elem", "elem 2.00"],
                    ["pnext", "pnext 0x00525f90 (blocco nuovo)"],
                ],
            ],
        ],
    },
    {
        nome: "at the exit, the nodes abandoned",
        stato: stato([A, B], [1, 2], { uscita: true, nuovi: [B] }),
        voci: [
            ["ceLista", "1/2", "ceLista vale 1: la lista esiste"],
            ["pStart", "2/2", "pStart vale 0x00525f80: punta al nodo 1 (Fondo)"],
            [
                "nodo",
                "1/2",
                "Nodo 1 di 2, Fondo, abbandonato, indirizzo 0x00525f80, elem 1.00, pnext 0x00525f90 (nodo 2, Testa)",
                [
                    ["elem", "elem 1.00"],
                    ["pnext", "pnext 0x00525f90 (nodo 2, Testa)"],
                ],
            ],
            [
                "nodo",
                "2/2",
                "Nodo 2 di 2, Testa, abbandonato, indirizzo 0x00525f90, elem 2.00, pnext NULL",
                [
                    ["elem", "elem 2.00"],
                    ["pnext", "pnext NULL"],
                ],
            ],
        ],
    },
];

for (const { nome, stato: s, voci } of TABELLA) {
    test("items: " + nome, () => {
        assert.deepStrictEqual(leggi(s), voci);
    });
}

test("a block's key is its address, the same in every state", () => {
    const prima = vociDi(stato([A, B], [1, 2])).voci;
    const dopo = vociDi(stato([C, A, B], [0, 1, 2], { nuovi: [C] })).voci;
    const chiavi = (voci) => voci.map((v) => v.chiave);
    assert.deepStrictEqual(chiavi(prima), [
        "ceLista",
        "pStart",
        "nodo:0x00525f80",
        "nodo:0x00525f90",
    ]);
    assert.deepStrictEqual(chiavi(dopo).slice(3), chiavi(prima).slice(2));
    assert.deepStrictEqual(
        dopo[3].campi.map((f) => f.chiave),
        ["nodo:0x00525f80:elem", "nodo:0x00525f80:pnext"]
    );
});

test("a thousand nodes: folded as the drawing folds them, one set of a thousand", () => {
    const n = 1000;
    const indirizzi = Array.from({ length: n }, (_, i) => 0x1000 + 16 * i);
    const s = stato(
        indirizzi,
        indirizzi.map((_, i) => i)
    );
    const piegato = vociDi(s);
    const nodi = piegato.voci.filter((v) => v.voce === "nodo");
    assert.deepStrictEqual(
        nodi.map((v) => v.posizione),
        [...Array(100).keys(), ...Array.from({ length: 50 }, (_, i) => 950 + i)].map((i) => i + 1)
    );
    assert.ok(nodi.every((v) => v.totale === n));
    const [piega] = piegato.voci.filter((v) => v.voce === "piega");
    assert.strictEqual(piega.testo, "… 850 nodi non mostrati, dal 101 al 950 …");
    assert.strictEqual(piegato.voci.indexOf(piega), 2 + 100, "the fold is not after node 100");
    // Every block is known, the hidden ones with their fold.
    assert.strictEqual(piegato.blocchi.size, n);
    assert.strictEqual(piegato.blocchi.get(indirizzi[500]).piega, "piega:catena");
    assert.strictEqual(piegato.blocchi.get(indirizzi[99]).piega, undefined);
    // Opened, the fold is followed by all it hid.
    const aperto = vociDi(s, new Set(["piega:catena"]));
    const tutti = aperto.voci.filter((v) => v.voce === "nodo");
    assert.strictEqual(tutti.length, n);
    assert.ok(tutti.every((v, i) => v.totale === n && v.posizione === i + 1));
    assert.ok(tutti[499].testo.startsWith("Nodo 500 di 1000, indirizzo 0x00002f30, elem 499.00"));
    assert.strictEqual(
        aperto.voci.find((v) => v.voce === "piega").testo,
        "… 850 nodi mostrati qui sotto, dal 101 al 950 …"
    );
});

test("two hundred nodes are all shown, with no fold", () => {
    const indirizzi = Array.from({ length: 200 }, (_, i) => 0x1000 + 16 * i);
    const { voci } = vociDi(
        stato(
            indirizzi,
            indirizzi.map(() => 1)
        )
    );
    assert.strictEqual(voci.filter((v) => v.voce === "nodo").length, 200);
    assert.ok(!voci.some((v) => v.voce === "piega"));
});

const PUNTATORI = [
    { nome: "NULL in a pnext", punta: 0, voce: "pnext", motivo: "NULL: la lista finisce qui" },
    {
        nome: "NULL in pStart",
        punta: 0,
        voce: "pStart",
        motivo: "NULL: pStart non punta a nessun nodo",
    },
    {
        nome: "not written yet",
        punta: null,
        voce: "pnext",
        motivo: "pnext non è ancora scritto: non punta a nulla",
    },
    {
        nome: "a freed block",
        punta: B,
        voce: "pnext",
        motivo: "memoria liberata: il blocco 0x00525f90 è stato liberato",
    },
    {
        nome: "memory no longer drawn",
        punta: C,
        voce: "pStart",
        motivo: "memoria liberata: il blocco 0x00525fa0 è stato liberato",
    },
    { nome: "a live node", punta: A, voce: "pStart", motivo: null },
];
for (const { nome, punta, voce, motivo } of PUNTATORI) {
    test("following a pointer: " + nome, () => {
        const { blocchi } = vociDi(
            stato([A], [1], { liberati: [{ indirizzo: B, elem: 2, pnext: 0 }] })
        );
        assert.strictEqual(perchéNonSegue(blocchi, punta, voce), motivo);
    });
}

// The tree's words in English: every kind of item, a fold shut and open,
// and why a pointer cannot be followed; back in Italian, the same items as
// before the change.
test("the tree's words in English, and back in Italian", () => {
    const D = 0x00525fb0;
    const E = 0x00525fc0;
    const misto = stato([A, B], [1.5, -3], {
        nuovi: [B, D],
        liberati: [{ indirizzo: C, elem: 9, pnext: 0 }],
        sciolti: [
            { indirizzo: D, elem: null, pnext: null },
            { indirizzo: E, elem: 4, pnext: D },
        ],
    });
    const pendente = stato([], [], {
        ceLista: 0,
        pStart: A,
        liberati: [{ indirizzo: A, elem: 1, pnext: 0 }],
    });
    const n = 1000;
    const indirizzi = Array.from({ length: n }, (_, i) => 0x1000 + 16 * i);
    const lunga = stato(indirizzi, new Array(n).fill(1), { uscita: true });
    const piega = (aperte) => vociDi(lunga, aperte).voci.find((v) => v.voce === "piega").testo;
    const prima = [leggi(misto), leggi(pendente), leggi(stato([], [], { ceLista: 0 }))];
    try {
        cambiaLingua("en");
        assert.deepStrictEqual(leggi(misto), [
            ["ceLista", "1/2", "ceLista is 1: the list exists"],
            ["pStart", "2/2", "pStart is 0x00525f80: it points to node 1 (Fondo)"],
            [
                "nodo",
                "1/2",
                "Node 1 of 2, Fondo, address 0x00525f80, elem 1.50, pnext 0x00525f90 (node 2, Testa)",
                [
                    ["elem", "elem 1.50"],
                    ["pnext", "pnext 0x00525f90 (node 2, Testa)"],
                ],
            ],
            [
                "nodo",
                "2/2",
                "Node 2 of 2, Testa, new, address 0x00525f90, elem -3.00, pnext NULL",
                [
                    ["elem", "elem -3.00"],
                    ["pnext", "pnext NULL"],
                ],
            ],
            [
                "liberato",
                "1/1",
                "Freed block 1 of 1, address 0x00525fa0, elem 9.00, pnext NULL",
                [
                    ["elem", "elem 9.00"],
                    ["pnext", "pnext NULL"],
                ],
            ],
            [
                "nuovo",
                "1/1",
                "New block, not linked yet, address 0x00525fb0, elem ? (not written yet), " +
                    "pnext ? (not written yet)",
                [
                    ["elem", "elem ? (not written yet)"],
                    ["pnext", "pnext ? (not written yet)"],
                ],
            ],
            [
                "irraggiungibile",
                "1/1",
                "Unreachable block 1 of 1, address 0x00525fc0, elem 4.00, " +
                    "pnext 0x00525fb0 (new block)",
                [
                    ["elem", "elem 4.00"],
                    ["pnext", "pnext 0x00525fb0 (new block)"],
                ],
            ],
        ]);
        assert.deepStrictEqual(leggi(pendente).slice(0, 2), [
            ["ceLista", "1/2", "ceLista is 0: the list does not exist"],
            [
                "pStart",
                "2/2",
                "pStart is 0x00525f80: it points to freed memory (a dangling pointer)",
            ],
        ]);
        assert.strictEqual(leggi(pendente)[2][2].split(",")[0], "Freed block 1 of 1");
        assert.deepStrictEqual(leggi(stato([], [])).slice(1), [
            ["pStart", "2/2", "pStart is NULL: the list is empty"],
        ]);
        assert.strictEqual(leggi(stato([], [], { ceLista: 0 }))[1][2], "pStart is NULL");
        assert.strictEqual(
            leggi(stato([A], [1]))[1][2],
            "pStart is 0x00525f80: it points to node 1 (Fondo and Testa)"
        );
        assert.strictEqual(piega(), "… 850 nodes not shown, from 101 to 950 …");
        assert.strictEqual(
            piega(new Set(["piega:catena"])),
            "… 850 nodes shown below, from 101 to 950 …"
        );
        assert.ok(
            vociDi(lunga).voci[2].testo.startsWith("Node 1 of 1000, Fondo, abandoned, address "),
            vociDi(lunga).voci[2].testo
        );
        const { blocchi } = vociDi(
            stato([A], [1], { liberati: [{ indirizzo: B, elem: 2, pnext: 0 }] })
        );
        assert.deepStrictEqual(
            [
                [0, "pnext"],
                [0, "pStart"],
                [null, "pnext"],
                [B, "pnext"],
                [A, "pStart"],
            ].map(([punta, voce]) => perchéNonSegue(blocchi, punta, voce)),
            [
                "NULL: the list ends here",
                "NULL: pStart points to no node",
                "pnext is not written yet: it points to nothing",
                "freed memory: the block 0x00525f90 has been freed",
                null,
            ]
        );
        cambiaLingua("it");
        assert.deepStrictEqual(
            [leggi(misto), leggi(pendente), leggi(stato([], [], { ceLista: 0 }))],
            prima
        );
        assert.strictEqual(piega(), "… 850 nodi non mostrati, dal 101 al 950 …");
    } finally {
        cambiaLingua("it");
    }
});
