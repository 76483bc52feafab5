// The steps' recorder (web/passi.js) under node, on reports made up here:
// what it keeps and what it drops, a field not yet written, a write into a
// freed block until its memory is handed out again, stepping back and
// forth across commands, and the sentences.
//
// Usage: node passi_test.js
import assert from "node:assert";
import { test } from "node:test";
import { frase, valore } from "../../../web/passi/frasi.js";
import { NON_SCRITTO, nuovaRegistrazione } from "../../../web/passi/registrazione.js";

const DOVE = {
    pStart: 0x100,
    ceLista: 0x104,
    scelta: 0x108,
    dimensione: 8,
    posElem: 0,
    posPnext: 4,
};
const A = 0x2000;
const B = 0x2010;
const bit = (x) => {
    const v = new DataView(new ArrayBuffer(4));
    v.setFloat32(0, x, true);
    return v.getUint32(0, true);
};

// A recording whose memory holds `ceLista` and `pStart` at the start.
function nuova(ceLista = 0, pStart = 0) {
    const memoria = new DataView(new ArrayBuffer(0x200));
    memoria.setInt32(DOVE.ceLista, ceLista, true);
    memoria.setUint32(DOVE.pStart, pStart, true);
    const r = nuovaRegistrazione();
    r.collega(DOVE, memoria);
    return r;
}

const casi = [
    [
        "kept and dropped: the program's other words, a failed allocation, an unknown free",
        () => {
            const r = nuova();
            r.evento("scrive", 0x5000, 87, 1, 2); // a local of the caller
            r.evento("alloca", 0, 116, 0, 0); // no memory
            r.evento("libera", 0x7000, 155, 0, 0); // not a node
            assert.strictEqual(r.numero, 0);
            r.evento("scrive", DOVE.pStart, 108, 0, 0);
            r.evento("scrive", DOVE.ceLista, 109, 0, 1);
            assert.deepStrictEqual(
                [r.passo(0).campo, r.passo(1).campo, r.stato().ceLista],
                ["pStart", "ceLista", 1]
            );
        },
    ],
    [
        "a field not written is ?, written it holds what the program wrote",
        () => {
            const r = nuova(1, 0);
            r.evento("alloca", A, 116, 0, 0);
            r.evento("scrive", A + 0, 121, 0xdead, bit(2.5));
            assert.deepStrictEqual(
                [r.stato().blocchi.get(A).elem, r.stato().blocchi.get(A).pnext],
                [bit(2.5), NON_SCRITTO]
            );
            assert.strictEqual(r.passo(1).prima, NON_SCRITTO);
            r.evento("scrive", A + 0, 121, bit(2.5), bit(3));
            assert.strictEqual(r.passo(2).prima, bit(2.5));
            r.evento("scrive", A + 4, 122, 0xbeef, 0);
            assert.deepStrictEqual(
                [valore("pnext", r.passo(3).prima), valore("pnext", r.passo(3).dopo)],
                ["?", "NULL"]
            );
        },
    ],
    [
        "a write into a freed block is a fault, until the allocator hands it out again",
        () => {
            const r = nuova(1, 0);
            r.evento("alloca", A, 116, 0, 0);
            r.evento("libera", A, 155, 0, 0);
            r.evento("scrive", A + 4, 172, 0, 0);
            assert.strictEqual(r.passo(2).guasto, true);
            assert.ok(frase(r.passo(2), "pPrev->pnext = nullptr;", String).includes("ERRORE"));
            assert.strictEqual(r.stato().blocchi.size, 0);
            r.evento("alloca", A, 116, 0, 0);
            r.evento("scrive", A + 4, 122, 0, 0);
            assert.strictEqual(r.passo(4).guasto, false);
        },
    ],
    [
        "memory handed out again over part of a freed block ends its fault; next to it, not",
        () => {
            // Where the new block starts, against the freed one at A (a
            // block is 8 bytes), and whether a write into A + 4 is then a fault.
            for (const [scarto, guasto] of [
                [-4, false],
                [4, false],
                [-8, true],
                [8, true],
            ]) {
                const r = nuova(1, 0);
                r.evento("alloca", A, 116, 0, 0);
                r.evento("libera", A, 155, 0, 0);
                r.evento("alloca", A + scarto, 116, 0, 0);
                r.evento("scrive", A + 4, 172, 0, 0);
                const ultimo = r.passo(r.numero - 1);
                assert.strictEqual(ultimo.guasto === true, guasto, "a block at A " + scarto);
            }
        },
    ],
    [
        "back and forth across commands gives each state again; a freed block comes back whole",
        () => {
            const r = nuova(0, 0);
            const attesi = [];
            const fotografa = () => {
                const s = r.stato();
                return JSON.stringify([s.ceLista, s.pStart, Array.from(s.blocchi).sort()]);
            };
            attesi.push(fotografa());
            const eventi = [
                ["scrive", DOVE.pStart, 108, 0, 0],
                ["scrive", DOVE.ceLista, 109, 0, 1],
                null,
                ["alloca", A, 116, 0, 0],
                ["scrive", A, 121, 7, bit(1)],
                ["scrive", A + 4, 122, 7, 0],
                ["scrive", DOVE.pStart, 123, 0, A],
                null,
                ["alloca", B, 116, 0, 0],
                ["scrive", B, 121, 7, bit(2)],
                ["scrive", B + 4, 122, 7, A],
                ["scrive", DOVE.pStart, 123, A, B],
                null,
                ["libera", B, 244, 0, 0],
                ["libera", A, 244, 0, 0],
                ["scrive", DOVE.ceLista, 247, 1, 0],
                null,
            ];
            for (const e of eventi) {
                if (e === null) {
                    r.comando();
                } else {
                    r.evento(...e);
                    attesi.push(fotografa());
                }
            }
            assert.deepStrictEqual([r.numero, r.comandi], [13, 4]);
            assert.deepStrictEqual(r.comandoDi(3), { da: 10, a: 13 });
            for (let k = r.numero; k >= 0; --k) {
                r.vai(k);
                assert.strictEqual(fotografa(), attesi[k], "back to step " + k);
            }
            for (let k = 0; k <= r.numero; ++k) {
                r.vai(k);
                assert.strictEqual(fotografa(), attesi[k], "forward to step " + k);
            }
            // A report while the past is shown lands at the present.
            r.vai(2);
            r.evento("scrive", DOVE.pStart, 108, B, 0);
            assert.deepStrictEqual([r.cursore, r.numero, r.stato().pStart], [14, 14, 0]);
        },
    ],
    [
        "sentences: the statement, then the field, the block and both values",
        () => {
            const r = nuova(1, 0);
            r.evento("alloca", 0x12a40, 192, 0, 0);
            r.evento("scrive", 0x12a44, 198, 0, 0x12a30);
            r.evento("scrive", DOVE.ceLista, 247, 1, 0);
            const formatta = (v) => v.toFixed(2);
            assert.deepStrictEqual(
                [0, 1, 2].map((i) =>
                    frase(
                        r.passo(i),
                        [
                            "    NODO *pNew = new (std::nothrow) NODO;",
                            "    pNew->pnext = pCur;",
                            "    ceLista = 0;",
                        ][i],
                        formatta
                    )
                ),
                [
                    "NODO *pNew = new (std::nothrow) NODO: allocato il nodo 0x00012a40: i suoi campi non sono ancora scritti",
                    "pNew->pnext = pCur: il campo pnext del nodo 0x00012a40 passa da ? a 0x00012a30",
                    "ceLista = 0: ceLista passa da 1 a 0",
                ]
            );
        },
    ],
];

for (const [nome, prova] of casi) {
    test(nome, prova);
}
