// What the page hands a course's LMS, under node: the ZIP of a package read
// back by unzip and by Python's zipfile (same names, same bytes, CRC-32
// checked); the page's template of itself filled back to the page; the
// suspend_data there and back, always within 4,096 characters (a long
// exercise included), and refused where it is not this exercise's or is
// damaged; the score, the lesson's status and SCORM 1.2's time span; the
// finding of the API up the frames and the opener, and its calls made safe
// (an LMS that fails or throws, said once; nothing after LMSFinish).
//
// Usage: node scorm_test.js
import assert from "node:assert";
import childProcess from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { test } from "node:test";
import { MISCONCEZIONI } from "../../../web/esercizi/misconcezioni.js";
import { nuovaApi, trovaApi } from "../../../web/scorm/api.js";
import { inXml } from "../../../web/scorm/manifesto.js";
import { BUCO, modelloDi, riempi } from "../../../web/scorm/modello.js";
import { punteggio, statoLezione, tempoScorm } from "../../../web/scorm/resoconto.js";
import * as S from "../../../web/scorm/sospensione.js";
import { crc32, zip } from "../../../web/scorm/zip.js";

// ---- The ZIP ----------------------------------------------------------------------------------

// A few bytes of every value, and more: a pseudo-random run.
function byteCasuali(n, seme) {
    const byte = new Uint8Array(n);
    let x = seme;
    for (let i = 0; i < n; ++i) {
        x = (x * 1103515245 + 12345) >>> 0;
        byte[i] = x >>> 24;
    }
    return byte;
}

test("the CRC-32 is zlib's", () => {
    for (const byte of [
        new Uint8Array(0),
        new TextEncoder().encode("lista"),
        byteCasuali(70001, 3),
    ]) {
        assert.strictEqual(crc32(byte), zlib.crc32(byte));
    }
});

test("a ZIP read back by unzip and by Python's zipfile: the same names and bytes", () => {
    const file = [
        { nome: "imsmanifest.xml", byte: new TextEncoder().encode("<manifest>è</manifest>\n") },
        { nome: "lista.html", byte: byteCasuali(150000, 11) },
        { nome: "vuoto.txt", byte: new Uint8Array(0) },
    ];
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-zip-"));
    try {
        const archivio = path.join(cartella, "pacchetto.zip");
        fs.writeFileSync(archivio, zip(file, new Date(2024, 4, 17, 10, 31, 58)));
        // unzip tests every CRC, then gives each file.
        const prova = childProcess.execFileSync("unzip", ["-t", archivio]).toString();
        assert.match(prova, /No errors detected/);
        for (const { nome, byte } of file) {
            const estratto = childProcess.execFileSync("unzip", ["-p", archivio, nome], {
                maxBuffer: 1 << 24,
            });
            assert.ok(Buffer.from(byte).equals(estratto), nome);
        }
        // Python's reader: the names in order, their sizes, the time, no bad CRC.
        const letto = JSON.parse(
            childProcess
                .execFileSync("python3", [
                    "-c",
                    "import json,sys,zipfile\n" +
                        "z=zipfile.ZipFile(sys.argv[1])\n" +
                        "print(json.dumps({'rotto': z.testzip(), 'voci': [[i.filename, i.file_size, " +
                        "i.compress_type, list(i.date_time)] for i in z.infolist()]}))",
                    archivio,
                ])
                .toString()
        );
        assert.strictEqual(letto.rotto, null);
        assert.deepStrictEqual(
            letto.voci,
            file.map((f) => [f.nome, f.byte.length, 0, [2024, 5, 17, 10, 31, 58]])
        );
    } finally {
        fs.rmSync(cartella, { recursive: true, force: true });
    }
});

test("a file name that is not ASCII is refused", () => {
    assert.throws(() => zip([{ nome: "però.txt", byte: new Uint8Array(1) }]), /ASCII/);
});

// ---- The page's template of itself ----------------------------------------------------------

test("the template cut from a page and filled with its texts gives the page back", () => {
    const pagina =
        '<!doctype html><html><head><style>a{b:c}</style><script>var a="<b>";</script>' +
        '</head><body><p>testo <i>vero</i></p><script type="application/octet-stream" id="x">QUJD</script>' +
        "<SCRIPT>x()</SCRIPT><script>\n</script></body></html>";
    const modello = modelloDi(pagina);
    assert.strictEqual(modello.split(BUCO).length - 1, 5);
    assert.doesNotMatch(modello, /QUJD|x\(\)|b:c/);
    const testi = ["a{b:c}", 'var a="<b>";', "QUJD", "x()", "\n"];
    // The script a page appends at its end is left out.
    assert.strictEqual(riempi(modello, [...testi, "aggiunto()"]), pagina);
    assert.throws(() => riempi(modello, testi.slice(1)), /fewer/);
    assert.throws(() => modelloDi("<script>a<!--b</script>"), /<!--/);
    assert.throws(() => modelloDi("<p>\u0000</p>"), /NUL/);
});

// ---- suspend_data -------------------------------------------------------------------------------

const F = S.impronta("lista4.abc");
const esito = (e, m = null, risposta = { tipo: null }) =>
    Object.assign({ esito: e, misconcezione: m }, risposta);
const NODO = 0x00525f80;
const FAI_TU = {
    tipo: "fai-tu",
    azioni: [
        { tipo: "alloca" },
        { tipo: "scrive", indirizzo: NODO, campo: "elem", valore: 7.5 },
        { tipo: "scrive", indirizzo: NODO, campo: "pnext", valore: 0 },
        { tipo: "scrive", indirizzo: 0, campo: "pStart", valore: NODO },
        { tipo: "scrive", indirizzo: 0, campo: "ceLista", valore: 1 },
        { tipo: "libera", indirizzo: NODO },
        { tipo: "mostrami" },
    ],
};
// The outcomes alone, without the answers.
const soli = (esiti) => esiti.map(({ esito: e, misconcezione }) => ({ esito: e, misconcezione }));
const [M0, M1] = MISCONCEZIONI;

test("suspend_data there and back: outcomes in order, beliefs, questions per choice, the name", () => {
    const casi = [
        { esiti: [], domande: new Map(), nome: null, totale: 1 },
        {
            esiti: [
                esito("giusto", null, { tipo: "pstart", valore: "0x00525f80" }),
                esito("giusto", null, FAI_TU),
                esito("giusto"),
                esito("sbagliato", M1, { tipo: "ordine", valore: "0x00525f80.pnext" }),
                esito("saltato", null, { tipo: "liberato", valore: null }),
                esito("saltato", null, { tipo: "fai-tu", azioni: [] }),
                esito("sbagliato", null),
                esito("saltato"),
                esito("senza-domanda"),
                esito("sbagliato", M0),
                esito("sbagliato", M0),
            ],
            domande: new Map([
                [2, 5],
                [7, 3],
            ]),
            nome: 'Ada "<b>" Lovelace',
            totale: 12,
        },
    ];
    for (const { esiti, domande, nome, totale } of casi) {
        const testo = S.codifica({ f: F, esiti, domande, nome });
        assert.deepStrictEqual(S.decodifica(testo, F, totale), { esiti, domande, nome });
    }
    // A run of one outcome is one letter and its length.
    const lunga = Array.from({ length: 500 }, () => esito("giusto"));
    assert.ok(S.codifica({ f: F, esiti: lunga, domande: new Map() }).includes('"g500"'));
});

test("suspend_data stays within 4,096 characters however long the exercise", () => {
    const codici = ["giusto", "saltato", "senza-domanda", "sbagliato"];
    for (const voci of [1000, 3000, 5000, 40000]) {
        const esiti = [];
        let x = voci;
        for (let i = 0; i < voci; ++i) {
            x = (x * 1103515245 + 12345) >>> 0;
            const e = codici[(x >>> 16) % 4];
            esiti.push(esito(e, e === "sbagliato" ? MISCONCEZIONI[(x >>> 8) % 3] : null));
        }
        const domande = new Map([0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map((s) => [s, 99]));
        const nome = "\u0001".repeat(80);
        const testo = S.codifica({ f: F, esiti, domande, nome });
        assert.ok(testo.length <= S.LIMITE, voci + " items: " + testo.length);
        const letto = S.decodifica(testo, F, voci + 1);
        assert.ok(letto !== null, voci + " items");
        assert.strictEqual(letto.esiti.length, voci);
        assert.deepStrictEqual(letto.domande, domande);
        const conta = (lista, e) => lista.filter((v) => v.esito === e).length;
        for (const e of codici) {
            assert.strictEqual(conta(letto.esiti, e), conta(esiti, e), voci + " items, " + e);
        }
        // The order and the beliefs kept while they fit.
        if (voci <= 3000) {
            assert.deepStrictEqual(soli(letto.esiti), soli(esiti), voci + " items");
        }
    }
});

test("the answers give way first where they do not fit, the outcomes kept", () => {
    const esiti = Array.from({ length: 60 }, (_, i) =>
        esito(i % 2 ? "giusto" : "sbagliato", i % 2 ? null : M0, FAI_TU)
    );
    const testo = S.codifica({ f: F, esiti, domande: new Map() });
    assert.ok(testo.length <= S.LIMITE, String(testo.length));
    const letto = S.decodifica(testo, F, 61);
    assert.deepStrictEqual(letto.esiti, soli(esiti));
    // Where they fit, they come back.
    const poche = esiti.slice(0, 4);
    const ripreso = S.decodifica(S.codifica({ f: F, esiti: poche, domande: new Map() }), F, 5);
    assert.deepStrictEqual(ripreso.esiti, poche);
});

test("suspend_data not ours, of another exercise or damaged is refused, never thrown", () => {
    const buona = JSON.parse(S.codifica({ f: F, esiti: [esito("giusto")], domande: { 2: 1 } }));
    const con = (modifica) => JSON.stringify(Object.assign({}, buona, modifica));
    const casi = [
        ["empty", ""],
        ["not JSON", "{v:1"],
        ["a number", "12"],
        ["null", "null"],
        ["another version", con({ v: 2 })],
        ["another exercise", con({ f: S.impronta("lista4.abd") })],
        ["an unknown letter", con({ e: "x" })],
        ["a belief past the table", con({ e: String.fromCharCode(65 + MISCONCEZIONI.length) })],
        ["a run of one with its length", con({ e: "g1" })],
        ["a run of naught", con({ e: "g0" })],
        ["as many outcomes as items", con({ e: "g3" })],
        ["outcomes as a list", con({ e: ["g"] })],
        ["both outcomes and counts", con({ c: { g: 1, s: 0, k: 0, n: 0 } })],
        ["counts short of a kind", JSON.stringify({ v: 1, f: F, c: { g: 1 }, d: {} })],
        ["a choice that is no number", con({ d: { x: 1 } })],
        ["more questions than items", con({ d: { 2: 3 } })],
        ["questions as text", con({ d: { 2: "1" } })],
        ["an empty name", con({ n: "  " })],
        ["a name too long", con({ n: "a".repeat(81) })],
        ["too long", con({ n: "a" }) + " ".repeat(S.LIMITE)],
        ["answers short of the outcomes", con({ r: [] })],
        [
            "answers without outcomes",
            JSON.stringify({ v: 1, f: F, c: { g: 1, s: 0, k: 0, n: 0 }, r: [0], d: {} }),
        ],
        ["an answer of no kind", con({ r: [["x", "NULL"]] })],
        ["an answer's value not text", con({ r: [["pstart", 5]] })],
        ["an action out of shape", con({ r: [["fai-tu", [["e", -1, 3]]]] })],
        ["an action of no field", con({ r: [["fai-tu", [["q", 8, 3]]]] })],
    ];
    assert.notStrictEqual(S.decodifica(JSON.stringify(buona), F, 3), null);
    for (const [nome, testo] of casi) {
        assert.strictEqual(S.decodifica(testo, F, 3), null, nome);
    }
    assert.strictEqual(S.decodifica(undefined, F, 3), null);
});

// ---- What is reported ---------------------------------------------------------------------------

test("the score and the lesson's status, item by item, against the pass mark", () => {
    const g = esito("giusto");
    const s = esito("sbagliato");
    const n = esito("senza-domanda");
    const casi = [
        // esiti, totale, soglia: punteggio, stato
        [[], 4, 60, 0, "incomplete"],
        [[g], 4, 60, 25, "incomplete"],
        [[g, n], 4, 60, 33, "incomplete"],
        [[g, n, g, s], 4, 60, 66, "passed"],
        [[g, s, s], 3, 34, 33, "failed"],
        [[g, s, s], 3, 33, 33, "passed"],
        [[s], 1, 0, 0, "passed"],
        [[n, n], 2, 100, 100, "passed"],
        [[g, s], 2, null, 50, "completed"],
        [[g, s], 3, null, 33, "incomplete"],
    ];
    for (const [esiti, totale, soglia, atteso, stato] of casi) {
        const dove = JSON.stringify([esiti.map((e) => e.esito), totale, soglia]);
        assert.strictEqual(punteggio(esiti, totale), atteso, dove);
        assert.strictEqual(statoLezione(esiti, totale, soglia), stato, dove);
    }
});

test("SCORM 1.2's time span, HHHH:MM:SS.SS", () => {
    const casi = [
        [0, "0000:00:00.00"],
        [9, "0000:00:00.00"],
        [1234, "0000:00:01.23"],
        [61999, "0000:01:01.99"],
        [(25 * 3600 + 7 * 60 + 5) * 1000 + 70, "0025:07:05.07"],
        [-5, "0000:00:00.00"],
        [1e15, "9999:59:59.99"],
    ];
    for (const [ms, atteso] of casi) {
        assert.strictEqual(tempoScorm(ms), atteso, String(ms));
        assert.match(atteso, /^[0-9]{4}:[0-5][0-9]:[0-5][0-9]\.[0-9]{2}$/);
    }
});

test("the manifest's text escapes markup", () => {
    assert.strictEqual(inXml(`a<b>&"c'`), "a&lt;b&gt;&amp;&quot;c&apos;");
});

// ---- The API ---------------------------------------------------------------------------------

// A chain of windows, the first the page's: each the parent of the one
// before; `api` in the one at `dove` (or none).
function finestre(quante, dove, api) {
    const catena = Array.from({ length: quante }, () => ({}));
    catena.forEach((w, i) => {
        w.parent = catena[i + 1] || w;
    });
    if (dove !== null) {
        catena[dove].API = api;
    }
    return catena;
}

test("the API is found up the frames, within seven levels, then up the opener", () => {
    const api = { LMSInitialize() {} };
    for (const [quante, dove, trovata] of [
        [1, 0, true],
        [3, 2, true],
        [8, 7, true],
        [9, 8, false],
        [4, null, false],
    ]) {
        assert.strictEqual(
            trovaApi(finestre(quante, dove, api)[0]) === api,
            trovata,
            quante + "/" + dove
        );
    }
    const pagina = finestre(2, null)[0];
    pagina.opener = finestre(3, 2, api)[0];
    assert.strictEqual(trovaApi(pagina), api);
    // A window of another origin, which throws when read, ends the search.
    const estranea = finestre(2, null)[0];
    Object.defineProperty(estranea.parent, "API", {
        get() {
            throw new Error("SecurityError");
        },
    });
    estranea.opener = null;
    assert.strictEqual(trovaApi(estranea), null);
});

// An LMS's API that records its calls; `risposte[nome]` gives its answer,
// a function that may throw.
function lmsFinto(risposte = {}) {
    const chiamate = [];
    const api = {};
    for (const nome of ["LMSInitialize", "LMSGetValue", "LMSSetValue", "LMSCommit", "LMSFinish"]) {
        api[nome] = (...argomenti) => {
            chiamate.push([nome, ...argomenti]);
            return risposte[nome]
                ? risposte[nome](...argomenti)
                : nome === "LMSGetValue"
                  ? ""
                  : "true";
        };
    }
    return { api, chiamate };
}

test("an LMS that fails or throws: every call answered, the failure said once, nothing after the end", () => {
    let volte = 0;
    const { api, chiamate } = lmsFinto({
        LMSSetValue: (elemento) => {
            if (elemento === "cmi.core.score.raw") {
                throw new Error("broken");
            }
            return elemento === "cmi.core.lesson_status" ? "false" : true;
        },
        LMSGetValue: (elemento) => (elemento === "cmi.core.entry" ? undefined : "Ada"),
    });
    const lms = nuovaApi(api, () => ++volte);
    assert.strictEqual(lms.inizia(), true);
    assert.strictEqual(lms.leggi("cmi.core.student_name"), "Ada");
    assert.strictEqual(volte, 0);
    assert.strictEqual(lms.scrivi("cmi.core.score.min", "0"), true);
    assert.strictEqual(lms.scrivi("cmi.core.score.raw", "50"), false);
    assert.strictEqual(lms.scrivi("cmi.core.lesson_status", "passed"), false);
    assert.strictEqual(lms.leggi("cmi.core.entry"), null);
    assert.strictEqual(volte, 1);
    assert.strictEqual(lms.salva(), true);
    assert.strictEqual(lms.finisci(), true);
    const fatte = chiamate.length;
    assert.strictEqual(lms.finisci(), false);
    assert.strictEqual(lms.scrivi("cmi.core.exit", "suspend"), false);
    assert.strictEqual(lms.salva(), false);
    assert.strictEqual(lms.leggi("cmi.core.entry"), null);
    assert.strictEqual(chiamate.length, fatte, "a call after LMSFinish");
    assert.deepStrictEqual(
        chiamate.filter((c) => c[0] === "LMSFinish"),
        [["LMSFinish", ""]]
    );
    assert.strictEqual(volte, 1);
});

test("an LMS whose LMSInitialize fails or throws is not called again", () => {
    for (const risposta of [
        () => "false",
        () => {
            throw new Error("no");
        },
    ]) {
        let volte = 0;
        const { api, chiamate } = lmsFinto({ LMSInitialize: risposta });
        const lms = nuovaApi(api, () => ++volte);
        assert.strictEqual(lms.inizia(), false);
        lms.scrivi("cmi.core.lesson_status", "incomplete");
        lms.salva();
        lms.finisci();
        assert.deepStrictEqual(chiamate, [["LMSInitialize", ""]]);
        assert.strictEqual(volte, 1);
    }
});
