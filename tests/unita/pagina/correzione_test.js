// The correction's pure parts under node: a hand-in's file read back, or
// refused with its reason; the class's register as a CSV file (the byte-order
// mark, ";" between fields, quotes and formulas made safe); the chart's
// count of students, not of answers, per belief.
//
// Usage: node correzione_test.js
import assert from "node:assert";
import { test } from "node:test";
import { cambiaLingua, ITALIANO } from "../../../web/lingua/lingua.js";
import { studentiPerMisconcezione } from "../../../web/correzione/grafico.js";
import {
    DANNEGGIATA,
    ESTRANEO,
    leggiConsegna,
    PIU_NUOVA,
} from "../../../web/correzione/lettura.js";
import { csv } from "../../../web/correzione/tabella.js";

cambiaLingua(ITALIANO);

const CONSEGNA = {
    formato: "lista-consegna",
    versione: 1,
    nome: "Ada",
    esercitazione: "lista4.abc",
    risposte: [{ voce: 1, tipo: "pstart", valore: "NULL", esito: "giusto", misconcezione: null }],
    punteggio: { giuste: 1, voci: 1 },
    durata_s: 12,
};
const testo = (o) => JSON.stringify(o);
const con = (cambi) => testo(Object.assign({}, CONSEGNA, cambi));

test("a hand-in's file read back, or refused with its reason", () => {
    const casi = [
        ["a hand-in", testo(CONSEGNA), null],
        ["without a name", con({ nome: null }), null],
        ["not JSON", "\x89PNG\r\n", ESTRANEO],
        ["another JSON", testo({ formato: "altro" }), ESTRANEO],
        ["an array", "[1, 2]", ESTRANEO],
        ["null", "null", ESTRANEO],
        ["cut short", testo(CONSEGNA).slice(0, 60), DANNEGGIATA],
        ["a later version", con({ versione: 2 }), PIU_NUOVA],
        [
            "a later version of another shape",
            testo({ formato: "lista-consegna", versione: 7 }),
            PIU_NUOVA,
        ],
        ["version 0", con({ versione: 0 }), DANNEGGIATA],
        ["no answers", con({ risposte: undefined }), DANNEGGIATA],
        ["an answer not an object", con({ risposte: [3] }), DANNEGGIATA],
        ["a name of another type", con({ nome: 5 }), DANNEGGIATA],
        ["no exercise", con({ esercitazione: null }), DANNEGGIATA],
        ["a score not counted", con({ punteggio: { giuste: -1, voci: 1 } }), DANNEGGIATA],
    ];
    for (const [nome, dato, motivo] of casi) {
        const letta = leggiConsegna(dato);
        if (motivo === null) {
            assert.deepStrictEqual(letta, { consegna: JSON.parse(dato) }, nome);
        } else {
            assert.deepStrictEqual(letta, { motivo }, nome);
        }
    }
});

// A row of the register, as the correction keeps it.
const riga = (nome, esiti, cambi = {}) =>
    Object.assign(
        {
            file: "f.json",
            nome,
            verifica: "ok",
            motivo: null,
            esiti,
            conto: esiti && {
                giuste: esiti.filter((e) => e.esito === "giusto").length,
                chieste: esiti.length,
            },
        },
        cambi
    );
const giusto = { esito: "giusto", misconcezione: null };
const perdita = { esito: "sbagliato", misconcezione: "perdita" };
const testaFondo = { esito: "sbagliato", misconcezione: "testa-e-fondo" };

test("the register as CSV: a mark, a header, ';' between fields, quotes and formulas safe", () => {
    const righe = [
        riga("Ada", [giusto, perdita, perdita]),
        riga('Rossi; "Bea"', [testaFondo]),
        riga("=HYPERLINK(1)", [giusto]),
        riga(null, null, {
            file: "x.png",
            verifica: "illeggibile",
            motivo: "estraneo",
            conto: null,
        }),
    ];
    const file = csv(righe);
    assert.ok(file.startsWith("\uFEFF"));
    const linee = file.slice(1).split("\r\n");
    assert.strictEqual(linee.pop(), "");
    assert.strictEqual(linee.length, 5);
    const intestazione = linee[0].split(";");
    assert.deepStrictEqual(intestazione.slice(0, 4), ["Studente", "Verifica", "Punteggio", "Nota"]);
    assert.strictEqual(intestazione.length, 4 + 9);
    const perditaA = intestazione.indexOf("Perdita di memoria");
    assert.ok(perditaA > 3);
    const ada = linee[1].split(";");
    assert.deepStrictEqual(ada.slice(0, 4), ["Ada", "verificata", "1 di 3", ""]);
    assert.strictEqual(ada[perditaA], "2");
    assert.ok(linee[2].startsWith('"Rossi; ""Bea""";verificata;0 di 1;;'), linee[2]);
    assert.ok(linee[3].startsWith("'=HYPERLINK(1);"), linee[3]);
    const illeggibile = linee[4].split(";");
    assert.deepStrictEqual(illeggibile.slice(0, 3), ["x.png", "illeggibile", ""]);
    assert.match(illeggibile[3], /non è una consegna/);
    assert.deepStrictEqual(illeggibile.slice(4), Array(9).fill(""));
});

test("the chart counts students, not answers, and leaves out unreadable files", () => {
    const righe = [
        riga("Ada", [perdita, perdita, testaFondo]),
        riga("Bea", [perdita]),
        riga("Cleo", [giusto]),
        riga(null, null, { verifica: "illeggibile", motivo: "estraneo", conto: null }),
    ];
    const conti = Object.fromEntries(
        studentiPerMisconcezione(righe).map(({ id, studenti }) => [id, studenti])
    );
    assert.strictEqual(conti.perdita, 2);
    assert.strictEqual(conti["testa-e-fondo"], 1);
    assert.strictEqual(conti["usa-dopo-libera"], 0);
    assert.strictEqual(Object.keys(conti).length, 9);
});
