// Benchmark of the correction of a class's hand-ins, in headless Chromium:
// a teacher's exercise of ten items (some choices asked more than once, so
// that the kinds of question take turns), three students who answer it
// differently and hand it in, and thirty hand-ins (each of the three under
// ten names) corrected at once on a page opened at #correggi: the time from
// the files given to the last row of the register, each hand-in replayed
// in a run of its own. Every row must be "ok" with its file's score.
//
// Usage: node bench/correzione_bench.js PATH/lista.html [--runs N] [--max S]
//   (fails when the median of the N runs, 3 by default, passes S seconds,
//   10 by default)
// Needs playwright-core (NODE_PATH) and Chromium, as the page's tests do.
import assert from "node:assert";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import * as c from "../tests/pagina/pagina_comune.js";
import { condividi, corretti } from "../tests/pagina/esercitazione_comune.js";
import { intervallo, mediana } from "./cifre.js";

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;
const argomento = (nome, solito) =>
    Number((process.argv.join(" ").match(new RegExp("--" + nome + " (\\d+)")) || [0, solito])[1]);
const GIRI = argomento("runs", 3);
const MASSIMO_S = argomento("max", 10);
const STUDENTI = 3;
const COPIE = 10;

// Before the mark: the list made, with two nodes.
const PRIMA = [["1"], ["3", "5"], ["3", "9"]];
// The ten items.
const VOCI = [
    ["3", "7"],
    ["2", "4"],
    ["3", "8"],
    ["2", "1"],
    ["4", "6", "2"],
    ["7", "2"],
    ["5"],
    ["3", "2"],
    ["6"],
    ["2", "5"],
];

// Types command `righe` on `pagina` and ends its pause.
async function comando(pagina, righe) {
    for (const riga of righe) {
        await c.invia(pagina, riga);
    }
    await c.aspetta(pagina, "tasto");
    await c.continua(pagina);
}

// The teacher's link, in Mettiti alla prova with the name asked.
async function esercitazione() {
    const pagina = await c.nuovaPagina({ bypassCSP: true });
    await c.apri(pagina, INDIRIZZO);
    for (const righe of PRIMA) {
        await comando(pagina, righe);
    }
    await pagina.click("#segna-esercitazione");
    for (const righe of VOCI) {
        await comando(pagina, righe);
    }
    const link = await condividi(pagina, {
        modo: "prova",
        verifica: false,
        nome: true,
        soglia: 60,
    });
    await c.chiudi(pagina);
    return link;
}

// Student `s`'s hand-in of the exercise at `link`: at each question the
// option s places from the first (of those shown, in turn), or a skip.
async function consegna(link, s) {
    const pagina = await c.nuovaPagina({ bypassCSP: true });
    await pagina.goto(link);
    await pagina.waitForSelector("#esercitazione[data-stato=nome]");
    await pagina.fill("#nome-studente", "Studente " + s);
    await pagina.keyboard.press("Enter");
    for (let k = 0; k < VOCI.length; ++k) {
        await pagina.waitForFunction(
            (n) =>
                document.getElementById("esercitazione").dataset.domanda === String(n) &&
                document.getElementById("console").dataset.attesa === "tasto" &&
                !document.getElementById("avanti-esercitazione").hidden ===
                    document.getElementById("domanda").hidden,
            k + 1
        );
        if (await pagina.isVisible("#domanda")) {
            const opzioni = await pagina.$$("#domanda .opzione");
            const scelta = (s + k) % (opzioni.length + 1);
            await (scelta === opzioni.length ? pagina.click("#salta") : opzioni[scelta].click());
        }
        if (k < VOCI.length - 1) {
            await pagina.click("#avanti-esercitazione");
        }
    }
    await pagina.waitForSelector("#consegna:not([hidden])");
    const [scaricato] = await Promise.all([
        pagina.waitForEvent("download"),
        pagina.click("#consegna"),
    ]);
    const testo = fs.readFileSync(await scaricato.path(), "utf8");
    await c.chiudi(pagina);
    return JSON.parse(testo);
}

c.conBrowser();

test("thirty hand-ins of ten items corrected", { timeout: 600000 }, async () => {
    const link = await esercitazione();
    const consegne = [];
    for (let s = 0; s < STUDENTI; ++s) {
        consegne.push(await consegna(link, s));
    }
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-correzione-bench-"));
    const file = [];
    for (let i = 0; i < STUDENTI * COPIE; ++i) {
        const h = Object.assign({}, consegne[i % STUDENTI], { nome: "Studente " + (i + 1) });
        const dove = path.join(cartella, "consegna-" + (i + 1) + ".json");
        fs.writeFileSync(dove, JSON.stringify(h, null, 2));
        file.push({ dove, h });
    }

    const tempi = [];
    for (let giro = 0; giro < GIRI; ++giro) {
        const pagina = await c.nuovaPagina();
        await c.apri(pagina, INDIRIZZO + "#correggi");
        const inizio = Date.now();
        await pagina.setInputFiles(
            "#consegne",
            file.map((f) => f.dove)
        );
        await corretti(pagina, file.length, 120000);
        tempi.push((Date.now() - inizio) / 1000);
        const righe = await pagina.$$eval("#registro-classe tbody tr", (tr) =>
            tr.map((r) => ({
                verifica: r.dataset.verifica,
                punteggio: r.querySelector('td[data-colonna="punteggio"]').textContent,
            }))
        );
        righe.forEach((r, i) => {
            const { h } = file[i];
            const chieste = h.risposte.filter((x) => x.esito !== "senza-domanda").length;
            assert.deepStrictEqual(
                r,
                { verifica: "ok", punteggio: h.punteggio.giuste + " di " + chieste },
                "hand-in " + (i + 1)
            );
        });
        await c.chiudi(pagina);
    }
    fs.rmSync(cartella, { recursive: true });

    const domande = consegne[0].risposte.filter((r) => r.tipo !== null).length;
    console.log(
        file.length +
            " hand-ins of " +
            VOCI.length +
            " items (" +
            domande +
            " asked) corrected in " +
            intervallo(tempi, 2, " s") +
            " over " +
            GIRI +
            " runs; " +
            ((1000 * mediana(tempi)) / file.length).toFixed(0) +
            " ms a hand-in"
    );
    assert.ok(mediana(tempi) <= MASSIMO_S, "slower than " + MASSIMO_S + " s");
});
