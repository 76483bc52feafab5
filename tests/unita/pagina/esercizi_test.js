// The exercises' judgement under node, on commands made up here as the
// program's steps report them: what each command is asked, the right
// answer and the belief behind each wrong option (Mettiti alla prova); and
// each action of Fai tu judged right, early or wrong, with its belief.
//
// Usage: node esercizi_test.js
import assert from "node:assert";
import { test } from "node:test";
import { analizza } from "../../../web/esercizi/comando.js";
import { domanda, tipiPossibili } from "../../../web/esercizi/domande.js";
import { giudica } from "../../../web/esercizi/giudizio.js";
import { MISCONCEZIONI, spiega } from "../../../web/esercizi/misconcezioni.js";

const A = 0x100;
const B = 0x110;
const C = 0x120;
const N = 0x130; // the block a command allocates

const parola = new DataView(new ArrayBuffer(4));
const bit = (v) => {
    parola.setFloat32(0, v, true);
    return parola.getUint32(0, true);
};

// The memory before a command: the chain `catena` (addresses from pStart).
function memoria(catena, { ceLista = 1, pStart = catena[0] || 0 } = {}) {
    const blocchi = new Map(
        catena.map((a, i) => [
            a,
            { elem: bit(i + 1), pnext: i + 1 < catena.length ? catena[i + 1] : 0 },
        ])
    );
    return { ceLista, pStart, blocchi };
}

const alloca = (indirizzo) => ({ tipo: "alloca", indirizzo, campo: null });
const libera = (indirizzo) => ({ tipo: "libera", indirizzo, campo: null });
const scrive = (indirizzo, campo, prima, dopo) => ({
    tipo: "scrive",
    indirizzo: campo === "pStart" || campo === "ceLista" ? 0 : indirizzo,
    campo,
    prima,
    dopo,
    guasto: false,
});

// Every command with steps, as the program makes them.
const COMANDI = {
    "2 on three nodes": {
        scelta: 2,
        prima: memoria([A, B, C]),
        passi: [
            alloca(N),
            scrive(N, "elem", null, bit(7)),
            scrive(N, "pnext", null, A),
            scrive(0, "pStart", A, N),
        ],
    },
    "2 on an empty list": {
        scelta: 2,
        prima: memoria([]),
        passi: [
            alloca(N),
            scrive(N, "elem", null, bit(7)),
            scrive(N, "pnext", null, 0),
            scrive(0, "pStart", 0, N),
        ],
    },
    "3 on three nodes": {
        scelta: 3,
        prima: memoria([A, B, C]),
        passi: [
            alloca(N),
            scrive(N, "elem", null, bit(7)),
            scrive(N, "pnext", null, 0),
            scrive(C, "pnext", 0, N),
        ],
    },
    "3 on an empty list": {
        scelta: 3,
        prima: memoria([]),
        passi: [
            alloca(N),
            scrive(N, "elem", null, bit(7)),
            scrive(N, "pnext", null, 0),
            scrive(0, "pStart", 0, N),
        ],
    },
    "4 at position 2": {
        scelta: 4,
        prima: memoria([A, B, C]),
        passi: [
            alloca(N),
            scrive(N, "elem", null, bit(7)),
            scrive(N, "pnext", null, B),
            scrive(A, "pnext", B, N),
        ],
    },
    "5 on three nodes": {
        scelta: 5,
        prima: memoria([A, B, C]),
        passi: [scrive(0, "pStart", A, B), libera(A)],
    },
    "5 on one node": {
        scelta: 5,
        prima: memoria([A]),
        passi: [scrive(0, "pStart", A, 0), libera(A)],
    },
    "6 on three nodes": {
        scelta: 6,
        prima: memoria([A, B, C]),
        passi: [libera(C), scrive(B, "pnext", C, 0)],
    },
    "6 on one node": {
        scelta: 6,
        prima: memoria([A]),
        passi: [libera(A), scrive(0, "pStart", A, 0)],
    },
    "7 at position 2": {
        scelta: 7,
        prima: memoria([A, B, C]),
        passi: [scrive(A, "pnext", B, C), libera(B)],
    },
    "9 on two nodes": {
        scelta: 9,
        prima: memoria([A, B]),
        passi: [libera(A), libera(B), scrive(0, "ceLista", 1, 0)],
    },
    "1 at the start": {
        scelta: 1,
        prima: memoria([], { ceLista: 0 }),
        passi: [scrive(0, "pStart", 0, 0), scrive(0, "ceLista", 0, 1)],
    },
    "1 after choice 9": {
        scelta: 1,
        prima: memoria([], { ceLista: 0, pStart: A }),
        passi: [scrive(0, "pStart", A, 0), scrive(0, "ceLista", 0, 1)],
    },
};

// ---- Mettiti alla prova ------------------------------------------------------------------

// For each command: the kinds asked, and for each kind its right answer and
// the belief behind each wrong option.
const DOMANDE = {
    "2 on three nodes": {
        pstart: ["nuovo", { "0x00000100": "testa-e-fondo" }],
        ripuntato: ["pStart", { "0x00000120.pnext": "testa-e-fondo" }],
        ordine: ["nuovo.pnext", { pStart: "perde-la-lista" }],
    },
    "2 on an empty list": {
        pstart: ["nuovo", { NULL: "pstart-e-un-nodo" }],
        ordine: ["nuovo.pnext", { pStart: "collega-prima-di-riempire" }],
    },
    "3 on three nodes": {
        pstart: ["0x00000100", { nuovo: "testa-e-fondo" }],
        ripuntato: [
            "0x00000120.pnext",
            { pStart: "testa-e-fondo", "0x00000110.pnext": "nodo-sbagliato" },
        ],
        ordine: ["nuovo.pnext", { "0x00000120.pnext": "collega-prima-di-riempire" }],
    },
    "3 on an empty list": {
        pstart: ["nuovo", { NULL: "pstart-e-un-nodo" }],
        ordine: ["nuovo.pnext", { pStart: "collega-prima-di-riempire" }],
    },
    "4 at position 2": {
        ripuntato: [
            "0x00000100.pnext",
            { "0x00000110.pnext": "nodo-sbagliato", pStart: "nodo-sbagliato" },
        ],
        ordine: ["nuovo.pnext", { "0x00000100.pnext": "perde-la-lista" }],
    },
    "5 on three nodes": {
        pstart: ["0x00000110", { "0x00000100": "testa-e-fondo" }],
        liberato: ["0x00000100", { "0x00000120": "testa-e-fondo" }],
    },
    "5 on one node": { pstart: ["NULL", { "0x00000100": "usa-dopo-libera" }] },
    "6 on three nodes": {
        pstart: ["0x00000100", { "0x00000110": "testa-e-fondo" }],
        liberato: ["0x00000120", { "0x00000100": "testa-e-fondo" }],
        ripuntato: [
            "0x00000110.pnext",
            { pStart: "testa-e-fondo", "0x00000120.pnext": "usa-dopo-libera" },
        ],
    },
    "6 on one node": { pstart: ["NULL", { "0x00000100": "libera-non-azzera" }] },
    "7 at position 2": {
        liberato: [
            "0x00000110",
            { "0x00000100": "nodo-sbagliato", "0x00000120": "nodo-sbagliato" },
        ],
    },
    "9 on two nodes": { pstart: ["0x00000100", { NULL: "libera-non-azzera" }] },
    "1 at the start": { pstart: ["NULL", { nuovo: "pstart-e-un-nodo" }] },
    "1 after choice 9": {
        pstart: ["NULL", { nuovo: "pstart-e-un-nodo", "0x00000100": "libera-non-azzera" }],
    },
};

for (const [nome, comando] of Object.entries(COMANDI)) {
    test("questions: " + nome, () => {
        const a = analizza(comando);
        const attese = DOMANDE[nome];
        assert.deepStrictEqual(tipiPossibili(a).sort(), Object.keys(attese).sort());
        for (const [tipo, [giusta, sbagliate]] of Object.entries(attese)) {
            const d = domanda(a, tipo);
            assert.strictEqual(d.tipo, tipo);
            assert.strictEqual(d.giusta.valore, giusta, tipo);
            assert.deepStrictEqual(
                Object.fromEntries(
                    d.opzioni.filter((o) => o !== d.giusta).map((o) => [o.valore, o.misconcezione])
                ),
                sbagliate,
                tipo
            );
            assert.strictEqual(new Set(d.opzioni.map((o) => o.valore)).size, d.opzioni.length);
            assert.ok(
                d.opzioni.every((o) => o.nome.includes(o.valore.replace(/\.pnext$/, ""))),
                tipo
            );
        }
    });
}

test("every belief has its sentence, with the student's own addresses", () => {
    const a = analizza(COMANDI["2 on three nodes"]);
    assert.strictEqual(MISCONCEZIONI.length, 8);
    for (const id of MISCONCEZIONI) {
        assert.ok(spiega(id, a).length > 40, id);
    }
    assert.ok(spiega("testa-e-fondo", a).includes("0x00000100"));
    assert.ok(spiega("testa-e-fondo", a).includes("0x00000120"));
    assert.ok(
        spiega("libera-non-azzera", analizza(COMANDI["9 on two nodes"])).includes("0x00000100")
    );
    assert.ok(
        spiega("nodo-sbagliato", analizza(COMANDI["7 at position 2"])).includes("posizione 2")
    );
});

// ---- Fai tu ----------------------------------------------------------------------------------

// The memory after the first `fatti` steps of `comando`.
function dopo(comando, fatti) {
    const s = memoria([...comando.prima.blocchi.keys()], comando.prima);
    s.pStart = comando.prima.pStart;
    for (const p of comando.passi.slice(0, fatti)) {
        if (p.tipo === "alloca") {
            s.blocchi.set(p.indirizzo, { elem: null, pnext: null });
        } else if (p.tipo === "libera") {
            s.blocchi.delete(p.indirizzo);
        } else if (p.campo === "pStart" || p.campo === "ceLista") {
            s[p.campo] = p.dopo;
        } else {
            s.blocchi.get(p.indirizzo)[p.campo] = p.dopo;
        }
    }
    return s;
}

const ALLOCA = { tipo: "alloca" };
const SCRIVE = (indirizzo, campo, valore) => ({ tipo: "scrive", indirizzo, campo, valore });
const LIBERA = (indirizzo) => ({ tipo: "libera", indirizzo });

// [command, steps done, action, verdict, belief].
const AZIONI = [
    ["2 on three nodes", 0, ALLOCA, "giusto", null],
    ["2 on three nodes", 1, SCRIVE(0, "pStart", N), "sbagliato", "perde-la-lista"],
    ["2 on three nodes", 1, SCRIVE(N, "pnext", A), "presto", null],
    ["2 on three nodes", 1, SCRIVE(N, "elem", 7), "giusto", null],
    ["2 on three nodes", 1, SCRIVE(N, "elem", 8), "sbagliato", "nodo-sbagliato"],
    ["2 on three nodes", 1, SCRIVE(C, "pnext", N), "sbagliato", "testa-e-fondo"],
    ["2 on three nodes", 1, ALLOCA, "sbagliato", "perdita"],
    ["2 on three nodes", 2, SCRIVE(N, "pnext", 0), "sbagliato", "perde-la-lista"],
    ["2 on three nodes", 2, SCRIVE(A, "elem", 7), "sbagliato", "pstart-e-un-nodo"],
    ["2 on three nodes", 3, SCRIVE(0, "pStart", N), "giusto", null],
    ["2 on an empty list", 1, SCRIVE(0, "pStart", N), "sbagliato", "collega-prima-di-riempire"],
    ["3 on three nodes", 1, SCRIVE(C, "pnext", N), "sbagliato", "collega-prima-di-riempire"],
    ["3 on three nodes", 1, SCRIVE(0, "pStart", N), "sbagliato", "testa-e-fondo"],
    ["3 on three nodes", 3, SCRIVE(C, "pnext", N), "giusto", null],
    ["4 at position 2", 1, SCRIVE(A, "pnext", N), "sbagliato", "perde-la-lista"],
    ["4 at position 2", 3, SCRIVE(B, "pnext", N), "sbagliato", "nodo-sbagliato"],
    ["4 at position 2", 3, SCRIVE(A, "pnext", N), "giusto", null],
    ["5 on three nodes", 0, LIBERA(A), "sbagliato", "usa-dopo-libera"],
    ["5 on three nodes", 0, LIBERA(C), "sbagliato", "testa-e-fondo"],
    ["5 on three nodes", 0, SCRIVE(0, "pStart", B), "giusto", null],
    ["5 on one node", 0, LIBERA(A), "sbagliato", "usa-dopo-libera"],
    ["6 on three nodes", 0, SCRIVE(B, "pnext", 0), "presto", null],
    ["6 on three nodes", 0, LIBERA(C), "giusto", null],
    ["6 on three nodes", 0, LIBERA(A), "sbagliato", "testa-e-fondo"],
    ["6 on three nodes", 0, SCRIVE(0, "pStart", 0), "sbagliato", "testa-e-fondo"],
    ["6 on three nodes", 1, SCRIVE(C, "pnext", 0), "sbagliato", "usa-dopo-libera"],
    ["7 at position 2", 0, LIBERA(B), "sbagliato", "usa-dopo-libera"],
    ["7 at position 2", 0, LIBERA(C), "sbagliato", "nodo-sbagliato"],
    ["7 at position 2", 0, SCRIVE(A, "pnext", C), "giusto", null],
    ["7 at position 2", 0, SCRIVE(A, "pnext", 0), "sbagliato", "nodo-sbagliato"],
    ["9 on two nodes", 0, SCRIVE(0, "pStart", 0), "sbagliato", "libera-non-azzera"],
    ["9 on two nodes", 0, SCRIVE(0, "ceLista", 0), "presto", null],
    ["9 on two nodes", 0, LIBERA(B), "presto", null],
    ["9 on two nodes", 0, LIBERA(A), "giusto", null],
    ["9 on two nodes", 1, SCRIVE(A, "pnext", 0), "sbagliato", "usa-dopo-libera"],
    ["1 at the start", 0, ALLOCA, "sbagliato", "pstart-e-un-nodo"],
    ["1 at the start", 0, SCRIVE(0, "ceLista", 1), "presto", null],
];

for (const [nome, fatti, azione, esito, misconcezione] of AZIONI) {
    test("Fai tu: " + nome + ", after " + fatti + " steps, " + JSON.stringify(azione), () => {
        const comando = COMANDI[nome];
        assert.deepStrictEqual(giudica(analizza(comando), fatti, dopo(comando, fatti), azione), {
            esito,
            misconcezione,
        });
    });
}

test("Fai tu: every command done step by step, each step right in turn", () => {
    for (const [nome, comando] of Object.entries(COMANDI)) {
        const a = analizza(comando);
        comando.passi.forEach((p, fatti) => {
            const azione =
                p.tipo === "alloca"
                    ? ALLOCA
                    : p.tipo === "libera"
                      ? LIBERA(p.indirizzo)
                      : SCRIVE(p.indirizzo, p.campo, p.campo === "elem" ? 7 : p.dopo);
            const stato = dopo(comando, fatti);
            assert.strictEqual(
                giudica(a, fatti, stato, azione).esito,
                "giusto",
                nome + ", step " + fatti
            );
        });
    }
});
