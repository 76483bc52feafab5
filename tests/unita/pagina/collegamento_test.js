// The fragment of a link that replays a session, under node (which has the
// browser's CompressionStream and DecompressionStream): input carried there
// and back whole; damaged, truncated, oversized and foreign fragments
// refused with their reason; the older versions still read; an exercise's
// fragment there and back, refused where it is not what it must be, and
// the items made from a session and its mark; a later version refused as
// newer than the page; a change of one
// character never read as other input; and the size of the link of a long
// session.
//
// Usage: node collegamento_test.js
import assert from "node:assert";
import zlib from "node:zlib";
import { test } from "node:test";
import * as collegamento from "../../../web/condivisione/collegamento.js";
import { dividi } from "../../../web/esercitazione/voci.js";
const { MARCA, MARCA_PEZZI, MARCA_MODI, MARCA_ESERCITAZIONE } = collegamento;
const { ESTRANEO, TROPPO_LUNGO, DANNEGGIATO, PIU_NUOVO } = collegamento;

// A session: create the list, insert three values at the Testa end, print,
// leave; each pause ended by a key, one by a tap (a space), Ctrl-D at the end.
const SESSIONE = [
    "1\n",
    "x",
    "3\n",
    "7.5\n",
    "k",
    "3\n",
    "-2\n",
    " ",
    "8\n",
    "x",
    "0\n",
    "x",
    null,
];

// The input of `comandi` random commands, as the page records it.
function sessioneLunga(comandi, seme = 7) {
    let x = seme;
    const caso = (n) => {
        x = (x * 1103515245 + 12345) % 2147483648;
        return x % n;
    };
    const pezzi = ["1\n", "x"];
    for (let i = 0; i < comandi; ++i) {
        const scelta = [2, 3, 4, 5, 6, 7, 8][caso(7)];
        pezzi.push(scelta + "\n");
        if (scelta === 2 || scelta === 3 || scelta === 4) {
            pezzi.push((caso(200000) / 100 - 1000).toFixed(caso(3)) + "\n");
        }
        if (scelta === 4 || scelta === 6) {
            pezzi.push(String(1 + caso(20)) + "\n");
        }
        pezzi.push("x");
    }
    return pezzi;
}

async function fragmentoDi(pezzi) {
    return collegamento.codifica(pezzi);
}

// The compressed bytes of a fragment of ours.
function byteDi(frammento) {
    return Buffer.from(frammento.slice(MARCA.length), "base64url");
}
function frammentoDaByte(byte, marca = MARCA) {
    return marca + Buffer.from(byte).toString("base64url");
}
// A fragment marked `marca` whose JSON is `dati`, compressed as the page does.
function frammentoDi(marca, dati) {
    return frammentoDaByte(zlib.deflateSync(JSON.stringify(dati)), marca);
}

test("round trips", async () => {
    const tabella = [
        { nome: "a session", pezzi: SESSIONE },
        { nome: "nothing read yet", pezzi: [] },
        { nome: "Ctrl-D in the middle of a line", pezzi: ["1\n", "x", "3\n", "4"] },
        {
            nome: "text that is not input the program expects",
            pezzi: [
                "<script>alert(1)</script>\n",
                "\t \u00e8 \u20ac \ud83d\ude00\n",
                "%41%zz\n",
                '"\\\n',
            ],
        },
        {
            nome: "control characters a paste can hold",
            pezzi: ["\u0001\u0007\u001b[2J\n", "\u007f"],
        },
        { nome: "a long session", pezzi: sessioneLunga(1000) },
    ];
    for (const { nome, pezzi } of tabella) {
        const frammento = await fragmentoDi(pezzi);
        assert.match(frammento, /^lista3\.[A-Za-z0-9_-]+$/, nome + ": not URL-safe");
        for (const dato of [frammento, "#" + frammento]) {
            assert.deepStrictEqual(
                await collegamento.decodifica(dato),
                { pezzi, modi: [], lingua: null },
                nome
            );
        }
        // With an exercise's mode on and the interface's language, both come
        // back with the pieces.
        const conModi = await collegamento.codifica(pezzi, ["prova", "fai-tu"], "en");
        assert.match(conModi, /^lista3\.[A-Za-z0-9_-]+$/, nome + ": with modes");
        assert.deepStrictEqual(
            await collegamento.decodifica(conModi),
            { pezzi, modi: ["prova", "fai-tu"], lingua: "en" },
            nome + ": with modes and a language"
        );
        // The older versions: the pieces alone, and the pieces with the modes.
        assert.deepStrictEqual(
            await collegamento.decodifica(frammentoDi(MARCA_PEZZI, pezzi)),
            { pezzi, modi: [], lingua: null },
            nome + ": " + MARCA_PEZZI
        );
        assert.deepStrictEqual(
            await collegamento.decodifica(frammentoDi(MARCA_MODI, { pezzi, modi: ["prova"] })),
            { pezzi, modi: ["prova"], lingua: null },
            nome + ": " + MARCA_MODI
        );
    }
});

// An exercise: a list made before the mark, then three commands to ask about.
const ESERCITAZIONE = {
    pezzi: ["1\n", "x", "3\n", "5\n", "x"],
    voci: [
        { righe: ["3\n", "7\n"], tasto: "x" },
        { righe: ["4\n", "2\n", "2\n"], tasto: " " },
        { righe: ["5\n"], tasto: "k" },
    ],
    modo: "prova",
    verifica: true,
    nome: false,
    soglia: 60,
};

test("an exercise there and back", async () => {
    const tabella = [
        ESERCITAZIONE,
        Object.assign({}, ESERCITAZIONE, {
            modo: "fai-tu",
            verifica: false,
            nome: true,
            soglia: 0,
        }),
        Object.assign({}, ESERCITAZIONE, { pezzi: [], soglia: 100 }),
        Object.assign({}, ESERCITAZIONE, { soglia: null }),
    ];
    for (const esercitazione of tabella) {
        const frammento = await collegamento.codificaEsercitazione(esercitazione, "en");
        assert.match(frammento, /^lista4\.[A-Za-z0-9_-]+$/);
        const { pezzi, ...resto } = esercitazione;
        assert.deepStrictEqual(await collegamento.decodifica("#" + frammento), {
            pezzi,
            modi: [],
            lingua: "en",
            esercitazione: resto,
        });
    }
    // Written by hand without a language: none.
    assert.deepStrictEqual(
        (await collegamento.decodifica(frammentoDi(MARCA_ESERCITAZIONE, ESERCITAZIONE))).lingua,
        null
    );
});

test("a session and its mark made into an exercise's items", () => {
    const tabella = [
        {
            nome: "a mark at the menu",
            pezzi: ["1\n", "x", "3\n", "7\n", "k", "5\n", " "],
            segno: 2,
            atteso: {
                pezzi: ["1\n", "x"],
                voci: [
                    { righe: ["3\n", "7\n"], tasto: "k" },
                    { righe: ["5\n"], tasto: " " },
                ],
            },
        },
        {
            nome: "a mark at a pause: its key goes before the mark",
            pezzi: ["1\n", "x", "3\n", "7\n", "k"],
            segno: 1,
            atteso: { pezzi: ["1\n", "x"], voci: [{ righe: ["3\n", "7\n"], tasto: "k" }] },
        },
        {
            nome: "lines after the last pause, and the end of the input, are no item",
            pezzi: ["1\n", "x", "5\n", "x", "3\n", null, "x"],
            segno: 2,
            atteso: { pezzi: ["1\n", "x"], voci: [{ righe: ["5\n"], tasto: "x" }] },
        },
        {
            nome: "a mark before anything was read",
            pezzi: ["1\n", "x"],
            segno: 0,
            atteso: { pezzi: [], voci: [{ righe: ["1\n"], tasto: "x" }] },
        },
        {
            nome: "nothing after the mark",
            pezzi: ["1\n", "x"],
            segno: 2,
            atteso: { pezzi: ["1\n", "x"], voci: [] },
        },
    ];
    for (const { nome, pezzi, segno, atteso } of tabella) {
        assert.deepStrictEqual(dividi(pezzi, segno), atteso, nome);
    }
});

test("exercises refused", async () => {
    const con = (cambio) =>
        frammentoDi(MARCA_ESERCITAZIONE, Object.assign({}, ESERCITAZIONE, cambio));
    const tabella = [
        ["no items", { voci: [] }],
        ["items not a list", { voci: "3\n" }],
        ["an item without lines", { voci: [{ righe: [], tasto: "x" }] }],
        ["an item without its key", { voci: [{ righe: ["3\n", "7\n"] }] }],
        ["a line of the wrong kind", { voci: [{ righe: [3], tasto: "x" }] }],
        ["a mode of another kind", { modo: "libero" }],
        ["no mode", { modo: undefined }],
        ["verifica not a boolean", { verifica: "no" }],
        ["nome not a boolean", { nome: 1 }],
        ["a pass mark below 0", { soglia: -1 }],
        ["a pass mark above 100", { soglia: 101 }],
        ["a pass mark not whole", { soglia: 50.5 }],
        ["a pass mark as text", { soglia: "60" }],
        ["no pieces before the mark", { pezzi: undefined }],
        ["a language of the wrong kind", { lingua: 4 }],
    ];
    for (const [nome, cambio] of tabella) {
        assert.deepStrictEqual(
            await collegamento.decodifica(con(cambio)),
            { motivo: DANNEGGIATO },
            nome
        );
    }
});

test("fragments refused", async () => {
    const buono = await fragmentoDi(SESSIONE);
    const byte = byteDi(buono);
    const grande = collegamento.FRAMMENTO_MASSIMO;
    // Input that unpacks to more than the cap: a long run of one character
    // compresses to about a thousandth of its size.
    const bomba = await fragmentoDi(["x".repeat(collegamento.TESTO_MASSIMO)]);
    assert.ok(bomba.length < grande, "the test's fragment would be refused for its length");
    // The same bytes written with the unused bits of the last character set,
    // in a fragment whose last character has some.
    let corto = buono;
    for (const pezzi = SESSIONE.slice(); (corto.length - MARCA.length) % 4 === 0; pezzi.push("x")) {
        corto = await fragmentoDi(pezzi);
    }
    const corpo = corto.slice(MARCA.length);
    const ALFABETO = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const altraScrittura = [...ALFABETO]
        .map((c) => corpo.slice(0, -1) + c)
        .find((t) => t !== corpo && Buffer.from(t, "base64url").equals(byteDi(corto)));
    assert.ok(altraScrittura, "the test's fragment has no unused bits");
    const tabella = [
        { nome: "unused bits set", frammento: MARCA + altraScrittura, motivo: DANNEGGIATO },
        { nome: "empty", frammento: "", esito: null },
        { nome: "a bare #", frammento: "#", esito: null },
        { nome: "a page's anchor", frammento: "#inizio", motivo: ESTRANEO },
        {
            nome: "a session's body marked as an exercise",
            frammento: "#lista4." + buono.slice(MARCA.length),
            motivo: DANNEGGIATO,
        },
        {
            nome: "a later version",
            frammento: "#lista5." + buono.slice(MARCA.length),
            motivo: PIU_NUOVO,
        },
        { nome: "a much later version", frammento: "lista12.AAAA", motivo: PIU_NUOVO },
        { nome: "a later version, no body", frammento: "#lista9.", motivo: PIU_NUOVO },
        {
            nome: "a version that never was",
            frammento: "#lista0." + buono.slice(MARCA.length),
            motivo: ESTRANEO,
        },
        {
            nome: "pieces alone, marked as with modes",
            frammento: "#" + frammentoDi(MARCA_MODI, SESSIONE),
            motivo: DANNEGGIATO,
        },
        {
            nome: "pieces alone, marked as the version written",
            frammento: frammentoDi(MARCA, SESSIONE),
            motivo: DANNEGGIATO,
        },
        {
            nome: "an object, marked as the pieces alone",
            frammento: frammentoDi(MARCA_PEZZI, { pezzi: SESSIONE, modi: [] }),
            motivo: DANNEGGIATO,
        },
        {
            nome: "modes of the wrong kind",
            frammento: frammentoDi(MARCA_MODI, { pezzi: ["1\n"], modi: [1] }),
            motivo: DANNEGGIATO,
        },
        {
            nome: "with modes, no pieces",
            frammento: frammentoDi(MARCA_MODI, { modi: ["prova"] }),
            motivo: DANNEGGIATO,
        },
        {
            nome: "a language of the wrong kind",
            frammento: frammentoDi(MARCA, { pezzi: ["1\n"], modi: [], lingua: ["en"] }),
            motivo: DANNEGGIATO,
        },
        {
            nome: "a language, no modes",
            frammento: frammentoDi(MARCA, { pezzi: ["1\n"], lingua: "en" }),
            motivo: DANNEGGIATO,
        },
        {
            nome: "a language, no pieces",
            frammento: frammentoDi(MARCA, { modi: [], lingua: "en" }),
            motivo: DANNEGGIATO,
        },
        {
            nome: "null",
            frammento: frammentoDi(MARCA, null),
            motivo: DANNEGGIATO,
        },
        {
            nome: "percent-encoded ours",
            frammento: "#lista3%2E" + buono.slice(MARCA.length),
            motivo: ESTRANEO,
        },
        { nome: "a broken escape", frammento: "#lista3.%E0%A4%A", motivo: DANNEGGIATO },
        { nome: "only the mark", frammento: MARCA, motivo: DANNEGGIATO },
        {
            nome: "truncated by a few characters",
            frammento: buono.slice(0, -3),
            motivo: DANNEGGIATO,
        },
        {
            nome: "truncated to half",
            frammento: buono.slice(0, (MARCA.length + buono.length) >> 1),
            motivo: DANNEGGIATO,
        },
        {
            nome: "the checksum cut off",
            frammento: frammentoDaByte(byte.subarray(0, byte.length - 4)),
            motivo: DANNEGGIATO,
        },
        {
            nome: "a length base64 cannot have",
            frammento: buono + "A".repeat((5 - ((buono.length - MARCA.length) % 4)) % 4 || 4),
            motivo: DANNEGGIATO,
        },
        {
            nome: "not compressed",
            frammento: frammentoDaByte(Buffer.from(JSON.stringify(SESSIONE))),
            motivo: DANNEGGIATO,
        },
        {
            nome: "gzip, not deflate",
            frammento: frammentoDaByte(zlib.gzipSync(JSON.stringify(SESSIONE))),
            motivo: DANNEGGIATO,
        },
        {
            nome: "deflate of something not JSON",
            frammento: frammentoDaByte(zlib.deflateSync("1\nx\n")),
            motivo: DANNEGGIATO,
        },
        {
            nome: "JSON that is not pieces",
            frammento: frammentoDaByte(zlib.deflateSync('{"a":1}')),
            motivo: DANNEGGIATO,
        },
        {
            nome: "pieces of the wrong kind",
            frammento: frammentoDaByte(zlib.deflateSync('["1\\n",3]')),
            motivo: DANNEGGIATO,
        },
        {
            nome: "UTF-8 that is not",
            frammento: frammentoDaByte(
                zlib.deflateSync(Buffer.from([0x5b, 0x22, 0xff, 0x22, 0x5d]))
            ),
            motivo: DANNEGGIATO,
        },
        {
            nome: "one character too long",
            frammento: "#" + MARCA + "A".repeat(grande - MARCA.length + 1),
            motivo: TROPPO_LUNGO,
        },
        {
            nome: "too long and not ours",
            frammento: "#" + "%".repeat(grande + 1),
            motivo: TROPPO_LUNGO,
        },
        { nome: "unpacks past the cap", frammento: bomba, motivo: TROPPO_LUNGO },
    ];
    for (const voce of tabella) {
        const esito = await collegamento.decodifica(voce.frammento);
        if (voce.esito === null) {
            assert.strictEqual(esito, null, voce.nome);
        } else {
            assert.deepStrictEqual(esito, { motivo: voce.motivo }, voce.nome);
        }
    }
    // Just under the cap, the length alone does not refuse it.
    const lungo = await fragmentoDi(["y".repeat(collegamento.TESTO_MASSIMO - 40)]);
    assert.deepStrictEqual(
        (await collegamento.decodifica(lungo)).pezzi[0].length,
        collegamento.TESTO_MASSIMO - 40
    );
});

// Every character of a fragment changed to each other one of the alphabet:
// the checksum refuses it, or it reads back the same input (a change in the
// bits that end the compressed stream, which nothing reads).
test("a change of one character", async () => {
    const frammento = await fragmentoDi(SESSIONE);
    const ALFABETO = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    let rifiutati = 0;
    let uguali = 0;
    for (let i = MARCA.length; i < frammento.length; ++i) {
        for (const c of ALFABETO) {
            if (c === frammento[i]) {
                continue;
            }
            const cambiato = frammento.slice(0, i) + c + frammento.slice(i + 1);
            const esito = await collegamento.decodifica(cambiato);
            if (esito.motivo) {
                assert.strictEqual(esito.motivo, DANNEGGIATO, "position " + i);
                ++rifiutati;
            } else {
                assert.deepStrictEqual(
                    esito.pezzi,
                    SESSIONE,
                    "position " + i + ", " + c + ": read as other input"
                );
                ++uguali;
            }
        }
    }
    // The unused bits of the stream's end lie in a character or two.
    assert.ok(uguali <= 2 * ALFABETO.length, uguali + " changes read back the same input");
    assert.ok(rifiutati > 0);
});

// A session of 1,000 commands fits in a link of 32 KiB with room to spare.
test("the link of 1,000 commands", async () => {
    const INDIRIZZO = "file:///home/studente/Scaricati/lista.html#";
    const lunghezze = [];
    for (const seme of [1, 2, 3, 4, 5]) {
        lunghezze.push((INDIRIZZO + (await fragmentoDi(sessioneLunga(1000, seme)))).length);
    }
    console.log("link of 1,000 commands: %s characters", lunghezze.join(", "));
    assert.ok(Math.max(...lunghezze) <= 32 * 1024, lunghezze.join(", "));
});
