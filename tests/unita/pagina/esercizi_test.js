// The exercises' judgement under node, on commands made up here as the
// program's steps report them: what each command is asked, the right
// answer and the belief behind each wrong option (Mettiti alla prova);
// each action of Fai tu judged right, early or wrong, with its belief; the
// same mistake given the same id in both modes; the table of mistakes
// (tests/comune/sbagli.js), each with its id and a sentence that names
// what the student chose, and the guide's copy of that table.
//
// Usage: node esercizi_test.js
import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { analizza } from "../../../web/esercizi/comando.js";
import { cambiaLingua, ITALIANO } from "../../../web/lingua/lingua.js";
import { domanda, tipiPossibili } from "../../../web/esercizi/domande.js";
import { giudica } from "../../../web/esercizi/giudizio.js";
import { comeAtof, MISCONCEZIONI, sbaglio, spiega } from "../../../web/esercizi/misconcezioni.js";
import {
    azionePrevista,
    riscontroAzione,
    riscontroPrevisione,
} from "../../../web/esercizi/riscontro.js";
import { esadecimale } from "../../../web/schema/parole.js";
import { passiAttesi } from "../../comune/modello_passi.js";
import {
    conIndirizzi,
    indirizzoDi,
    leggiAzione,
    righeComando,
    righeGuida,
    SBAGLI,
    valoreOpzione,
} from "../../comune/sbagli.js";

const RADICE = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");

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
    // The old address on one node: the block freed, as at choice 5.
    "6 on one node": { pstart: ["NULL", { "0x00000100": "usa-dopo-libera" }] },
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
    assert.strictEqual(MISCONCEZIONI.length, 9);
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
    // The right field, a value that no belief predicts (nodo-sbagliato before).
    ["2 on three nodes", 1, SCRIVE(N, "elem", 8), "sbagliato", "valore-sbagliato"],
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
    // The right field, a value that no belief predicts (nodo-sbagliato before).
    ["7 at position 2", 0, SCRIVE(A, "pnext", 0), "sbagliato", "valore-sbagliato"],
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

// ---- One mistake, one id ---------------------------------------------------------------------

// Each wrong option of every question is the same mistake as the action
// it predicts in Fai tu, done when it would be the command's next step
// (the linking write of the order's question while the new node's pnext
// is still to be written, the others at the command's last step): same id.
test("one mistake, one id: every wrong answer and the action it predicts", () => {
    for (const [nome, comando] of Object.entries(COMANDI)) {
        const a = analizza(comando);
        for (const tipo of tipiPossibili(a)) {
            const d = domanda(a, tipo);
            for (const o of d.opzioni.filter((x) => x !== d.giusta)) {
                const azione = azionePrevista(a, d, o);
                const fatti =
                    tipo === "ordine"
                        ? comando.passi.indexOf(a.campoNuovo)
                        : comando.passi.length - 1;
                const r = giudica(a, fatti, dopo(comando, fatti), azione);
                assert.deepStrictEqual(
                    r,
                    { esito: "sbagliato", misconcezione: o.misconcezione },
                    nome + ", " + tipo + ", " + o.valore + ": " + JSON.stringify(azione)
                );
            }
        }
    }
});

// ---- The table of mistakes --------------------------------------------------------------------

// The addresses of the table's lists: node K at 0x100 + 0x10 (K - 1), the
// new block at N.
const nodiDi = (n) => Array.from({ length: n }, (_, i) => 0x100 + 0x10 * i);

// The command of row `r` as the program makes it: the steps of the model
// of tests/comune/modello_passi.js, on made-up addresses, elem as atof
// reads the text typed.
function comandoDi(r) {
    const nodi = nodiDi(r.nodi);
    const testo = righeComando(r)[1];
    const valore = r.scelta >= 2 && r.scelta <= 4 ? Math.fround(comeAtof(testo)) : undefined;
    const m = {
        ceLista: 1,
        nodi: nodi.map((x, i) => ({ indirizzo: esadecimale(x), valore: i + 1 })),
        pStart: nodi.length > 0 ? esadecimale(nodi[0]) : "NULL",
    };
    const numero = (v) =>
        v === "?" ? null : v === "NULL" ? 0 : v === "nuovo" ? N : parseInt(v, 16);
    const passi = passiAttesi(m, r.scelta, valore, r.pos).map((p) => {
        if (p.tipo === "alloca") {
            return alloca(N);
        }
        if (p.tipo === "libera") {
            return libera(numero(p.indirizzo));
        }
        if (p.campo === "elem") {
            return scrive(N, "elem", null, bit(valore));
        }
        if (p.campo === "ceLista") {
            return scrive(0, "ceLista", Number(p.prima), Number(p.dopo));
        }
        return scrive(numero(p.indirizzo), p.campo, numero(p.prima), numero(p.dopo));
    });
    return { scelta: r.scelta, prima: memoria(nodi), passi };
}

const indirizziDi = (r) => ({ nodi: nodiDi(r.nodi), nuovo: N, nullo: 0 });

// The action of row `r` as giudizio.js takes it.
function azioneDi(r) {
    const z = leggiAzione(r.fai.azione);
    const indirizzi = indirizziDi(r);
    if (z.tipo === "alloca") {
        return { tipo: "alloca" };
    }
    if (z.tipo === "libera") {
        return { tipo: "libera", indirizzo: indirizzoDi(z.blocco, indirizzi) };
    }
    const indirizzo = z.blocco === null ? 0 : indirizzoDi(z.blocco, indirizzi);
    if (z.campo === "elem") {
        return {
            tipo: "scrive",
            indirizzo,
            campo: "elem",
            valore: Number(z.valore.replace(",", ".")),
            testo: z.valore,
        };
    }
    if (z.campo === "ceLista") {
        return { tipo: "scrive", indirizzo, campo: "ceLista", valore: Number(z.valore) };
    }
    return { tipo: "scrive", indirizzo, campo: z.campo, valore: indirizzoDi(z.valore, indirizzi) };
}

// Checks that `testo`, the sentence of row `r` in `lingua`, names what it
// must and nothing it must not: the row's nomina and tace in Italian, its
// inglese's in English.
function controllaFrase(r, testo, dove, lingua) {
    const { nomina, tace } = lingua === ITALIANO ? r : r.inglese;
    const indirizzi = indirizziDi(r);
    const nome = (b) => esadecimale(indirizzoDi(b, indirizzi));
    for (const parole of nomina) {
        const attese = conIndirizzi(parole, nome);
        assert.ok(testo.includes(attese), dove + ": «" + attese + "» not in: " + testo);
    }
    for (const parole of tace) {
        assert.ok(!testo.includes(parole), dove + ": «" + parole + "» in: " + testo);
    }
}

// Runs fai() with `lingua` in force, then Italian again.
function inLingua(lingua, fai) {
    cambiaLingua(lingua);
    try {
        fai();
    } finally {
        cambiaLingua(ITALIANO);
    }
}

for (const [lingua, detta] of [
    ["it", ""],
    ["en", ", in English"],
])
    for (const r of SBAGLI) {
        if (r.fai) {
            test("the table, Fai tu" + detta + ": " + r.sbaglio, () =>
                inLingua(lingua, () => {
                    const comando = comandoDi(r);
                    const a = analizza(comando);
                    const stato = dopo(comando, r.fai.dopo);
                    const esito = riscontroAzione(a, r.fai.dopo, stato, azioneDi(r));
                    assert.deepStrictEqual([esito.esito, esito.misconcezione], ["sbagliato", r.id]);
                    controllaFrase(r, esito.testo, "Fai tu", lingua);
                })
            );
        }
        if (r.prova) {
            test("the table, Mettiti alla prova" + detta + ": " + r.sbaglio, () =>
                inLingua(lingua, () => {
                    const a = analizza(comandoDi(r));
                    assert.ok(tipiPossibili(a).includes(r.prova.domanda), r.prova.domanda);
                    const d = domanda(a, r.prova.domanda);
                    const indirizzi = indirizziDi(r);
                    const valore = valoreOpzione(r.prova.opzione, (b) =>
                        b.nuovo ? "nuovo" : esadecimale(indirizzoDi(b, indirizzi))
                    );
                    const o = d.opzioni.find((x) => x.valore === valore);
                    assert.ok(o, valore + " is not an option: " + d.opzioni.map((x) => x.valore));
                    const esito = riscontroPrevisione(a, d, o);
                    assert.deepStrictEqual([esito.esito, esito.misconcezione], ["sbagliato", r.id]);
                    controllaFrase(r, esito.testo, "Mettiti alla prova", lingua);
                })
            );
        }
    }

test("the table: every id is a belief's, and every belief has a row", () => {
    for (const r of SBAGLI) {
        assert.ok(MISCONCEZIONI.includes(r.id), r.id);
        assert.ok(r.fai || r.prova, r.sbaglio);
    }
    assert.deepStrictEqual([...new Set(SBAGLI.map((r) => r.id))].sort(), [...MISCONCEZIONI].sort());
});

// The text between the guide's markers `nome`.
function traMarcatori(testo, nome) {
    const inizio = "<!-- " + nome + ": inizio -->";
    const fine = "<!-- " + nome + ": fine -->";
    assert.ok(testo.includes(inizio) && testo.includes(fine), "no markers " + nome);
    return testo.slice(testo.indexOf(inizio) + inizio.length, testo.indexOf(fine));
}

test("the guide shows the table of mistakes as the tests run it, and the beliefs in order", () => {
    const guida = fs.readFileSync(path.join(RADICE, "docs/guide.md"), "utf8");
    const righe = traMarcatori(guida, "sbagli")
        .split("\n")
        .map((x) => x.trim())
        .filter(Boolean);
    assert.deepStrictEqual(righe, righeGuida());
    const credenze = traMarcatori(guida, "credenze")
        .split("\n")
        .filter((x) => /^\| `/.test(x))
        .map((x) => /^\| `([^`]+)`/.exec(x)[1]);
    assert.deepStrictEqual(credenze, MISCONCEZIONI);
});

// ---- Wording --------------------------------------------------------------------------------

test("the words: the order's question, the names of choices 5 and 6, one node's ends", () => {
    const ordine = domanda(analizza(COMANDI["2 on three nodes"]), "ordine");
    assert.ok(ordine.testo.endsWith("quale dei due viene scritto per primo?"), ordine.testo);
    for (const nome of ["5 on three nodes", "6 on three nodes"]) {
        const testo = spiega("testa-e-fondo", analizza(COMANDI[nome]));
        assert.ok(!/Prelevare in/.test(testo), testo);
        assert.ok(/Prelevare (dal fondo|dalla testa)/.test(testo), testo);
    }
    const uno = {
        scelta: 3,
        prima: memoria([A]),
        passi: [
            alloca(N),
            scrive(N, "elem", null, bit(7)),
            scrive(N, "pnext", null, 0),
            scrive(A, "pnext", 0, N),
        ],
    };
    const testo = spiega("testa-e-fondo", analizza(uno));
    assert.ok(testo.includes("il Fondo e la Testa sono lo stesso nodo (0x00000100)"), testo);
    assert.strictEqual(testo.split("0x00000100").length, 2, testo);
});

// A comma typed in the form is a decimal point for the verdict: the value
// the program stored, from "7.5" at the console, is 7.5, right; from "7,5"
// (atof: 7), 7.00, and "7,5" is wrong, told as atof reads it.
test("Fai tu: a decimal comma judged on the number the program stored", () => {
    for (const [console, esito] of [
        ["7.5", "giusto"],
        ["7,5", "sbagliato"],
    ]) {
        const r = { scelta: 2, nodi: 1, valore: console };
        const comando = comandoDi(r);
        const a = analizza(comando);
        const azione = { tipo: "scrive", indirizzo: N, campo: "elem", valore: 7.5, testo: "7,5" };
        const risposta = riscontroAzione(a, 1, dopo(comando, 1), azione);
        assert.strictEqual(risposta.esito, esito, console);
        if (esito === "sbagliato") {
            assert.strictEqual(risposta.misconcezione, "valore-sbagliato");
            assert.ok(risposta.testo.includes("atof"), risposta.testo);
        }
    }
    // A wrong number with a comma that atof does not explain: no word of atof.
    const comando = comandoDi({ scelta: 2, nodi: 1, valore: "7.5" });
    const azione = { tipo: "scrive", indirizzo: N, campo: "elem", valore: 8.5, testo: "8,5" };
    const risposta = riscontroAzione(analizza(comando), 1, dopo(comando, 1), azione);
    assert.strictEqual(risposta.misconcezione, "valore-sbagliato");
    assert.ok(!risposta.testo.includes("atof"), risposta.testo);
    assert.ok(risposta.testo.includes("7.50"), risposta.testo);
});

// Every action Fai tu's form offers on the blocks `blocchi` but ceLista's:
// an allocation, each block freed, its elem written and its pnext pointed
// at NULL or at each block, and pStart pointed the same ways.
function azioniSu(blocchi) {
    const azioni = [{ tipo: "alloca" }];
    for (const b of blocchi) {
        azioni.push({ tipo: "libera", indirizzo: b });
        azioni.push({ tipo: "scrive", indirizzo: b, campo: "elem", valore: 9, testo: "9" });
        for (const v of [0, ...blocchi]) {
            azioni.push({ tipo: "scrive", indirizzo: b, campo: "pnext", valore: v });
        }
    }
    for (const v of [0, ...blocchi]) {
        azioni.push({ tipo: "scrive", indirizzo: 0, campo: "pStart", valore: v });
    }
    return azioni;
}

// No sentence of a wrong action speaks of positions where the choice has
// none, nor of the last but one where there is none: every action the
// form offers, on every command, after every number of steps.
test("Fai tu: no sentence of positions outside choices 4 and 7, none of a last but one that is not there", () => {
    for (const [nome, comando] of Object.entries(COMANDI)) {
        const a = analizza(comando);
        for (let fatti = 0; fatti < comando.passi.length; ++fatti) {
            const stato = dopo(comando, fatti);
            const blocchi = [
                ...new Set([
                    ...comando.prima.blocchi.keys(),
                    ...(a.nuovo && fatti > 0 ? [a.nuovo] : []),
                ]),
            ];
            const azioni = azioniSu(blocchi);
            azioni.push({ tipo: "scrive", indirizzo: 0, campo: "ceLista", valore: 0 });
            azioni.push({ tipo: "scrive", indirizzo: 0, campo: "ceLista", valore: 1 });
            for (const azione of azioni) {
                const r = riscontroAzione(a, fatti, stato, azione);
                const dove =
                    nome + ", after " + fatti + ", " + JSON.stringify(azione) + ": " + r.testo;
                if (r.esito !== "sbagliato") {
                    continue;
                }
                if (a.scelta !== 4 && a.scelta !== 7) {
                    assert.ok(!r.testo.includes("posizion"), dove);
                }
                if (a.catena.length < 2) {
                    assert.ok(!r.testo.includes("penultimo"), dove);
                }
                assert.ok(!r.testo.includes("undefined") && !r.testo.includes("NaN"), dove);
                const s = sbaglio(a, { modo: "fai-tu", azione, fatti, stato });
                assert.ok(
                    s.catena.every((x) => stato.blocchi.has(x)),
                    dove
                );
            }
        }
    }
});

// The same sweep in English: each wrong action's verdict and belief the
// same as in Italian, its sentence another, with no word of positions
// outside choices 4 and 7, none of a last but one where there is none,
// and none of the Italian sentence's own.
test("Fai tu in English: the same verdicts, sentences of their own, no position nor last but one where there is none", () => {
    for (const [nome, comando] of Object.entries(COMANDI)) {
        const a = analizza(comando);
        for (let fatti = 0; fatti < comando.passi.length; ++fatti) {
            const stato = dopo(comando, fatti);
            const blocchi = [...comando.prima.blocchi.keys(), ...(a.nuovo && fatti > 0 ? [N] : [])];
            const azioni = azioniSu(blocchi);
            for (const azione of azioni) {
                const it = riscontroAzione(a, fatti, stato, azione);
                let en = null;
                inLingua("en", () => (en = riscontroAzione(a, fatti, stato, azione)));
                const dove =
                    nome + ", after " + fatti + ", " + JSON.stringify(azione) + ": " + en.testo;
                assert.deepStrictEqual(
                    [en.esito, en.misconcezione],
                    [it.esito, it.misconcezione],
                    dove
                );
                assert.notStrictEqual(en.testo, it.testo, dove);
                assert.doesNotMatch(
                    en.testo,
                    /\b(nodo|il|del|non|è|questo|campo)\b|undefined|NaN/,
                    dove
                );
                if (a.scelta !== 4 && a.scelta !== 7) {
                    assert.ok(!en.testo.includes("position"), dove);
                }
                if (a.catena.length < 2) {
                    assert.ok(!en.testo.includes("last but one"), dove);
                }
            }
        }
    }
});

// The questions in English: their words, and their options' words,
// another language's, their data (data-valore) and beliefs the same.
test("the questions in English: the same options and beliefs, in other words", () => {
    for (const [nome, comando] of Object.entries(COMANDI)) {
        const a = analizza(comando);
        for (const tipo of tipiPossibili(a)) {
            const it = domanda(a, tipo);
            let en = null;
            inLingua("en", () => (en = domanda(a, tipo)));
            const dati = (d) => d.opzioni.map((o) => [o.valore, o.misconcezione]);
            assert.deepStrictEqual(dati(en), dati(it), nome + ", " + tipo);
            assert.notStrictEqual(en.testo, it.testo, nome + ", " + tipo);
            for (const testo of [en.testo, ...en.opzioni.map((o) => o.nome)]) {
                assert.doesNotMatch(
                    testo,
                    /\b(nodo|nuovo|il|del|dove|quale)\b/i,
                    nome + ": " + testo
                );
            }
        }
    }
});
