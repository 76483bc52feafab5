// An exercise on the page, in headless Chromium: a teacher's page makes a
// list, marks, types five commands and shares the exercise in each mode,
// with and without a written test and the student's name; a student's page
// opened from each link replays the session to the mark, asks the name if
// set, and gives the items one by one, each asked as a model kept here says
// (which question fits the command, its right answer, the belief behind each
// wrong option), the outcomes listed in order (in a written test only at the
// end), the dialogue byte for byte the program's; a link of a later version
// refused, nothing typed; the audit of the form and of the outcomes; a
// finished exercise handed in (Consegna: the file, and the print).
//
// Usage: node esercitazione_test.js PATH/lista.html
// Needs what the page's tests need.
import assert from "node:assert";
import childProcess from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import * as c from "./pagina_comune.js";
import {
    condividi,
    consegnata,
    controllati,
    fai,
    leggi,
    maestro,
    VOCI,
} from "./esercitazione_comune.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;
// The same program under node, for the dialogue the page must show.
const NODE = path.join(path.dirname(PAGINA), "lista-node.js");

// The program's dialogue for the lines typed in `pagina`, under node.
async function dialogoAtteso(pagina) {
    return childProcess
        .execFileSync(process.execPath, [NODE], { input: await c.digitato(pagina) })
        .toString("latin1");
}

// ---- The student ------------------------------------------------------------------------------

// A student's run of the exercise at `link`, made with `scelte`, the teacher's
// `voci` and `alSegno`; `risposte` says for each item what the student does:
// "giusta", "sbagliata" (in Fai tu: Mostrami for every step) or "salta".
// Gives what each question was ({tipo, valori}) and the page.
async function studente(link, scelte, maestro, risposte) {
    const pagina = await nuovaPagina({ bypassCSP: true });
    await pagina.goto(link);
    if (scelte.nome) {
        await pagina.waitForSelector("#esercitazione[data-stato=nome]");
        await c.aspetta(pagina, "riga");
        // The replay stopped at the mark: the dialogue and the drawing as the teacher's.
        assert.strictEqual(await c.trascrizione(pagina), maestro.alSegno.dialogo);
        assert.deepStrictEqual(await c.disegno(pagina), maestro.alSegno.disegno);
        assert.ok(await pagina.isVisible("#nome-studente"));
        // An empty name is refused with a word; a name starts the items.
        await pagina.keyboard.press("Enter");
        assert.notStrictEqual(await pagina.textContent("#nome-avviso"), "");
        assert.strictEqual((await leggi(pagina)).stato, "nome");
        await pagina.keyboard.type("Ada <b>L</b>");
        await pagina.keyboard.press("Enter");
        assert.match(await pagina.textContent("#esercitazione-studente"), /Ada <b>L<\/b>/);
    } else {
        assert.strictEqual(await pagina.isVisible("#nome-studente"), false);
    }
    const chieste = [];
    const esitiAttesi = [];
    for (let k = 0; k < VOCI.length; ++k) {
        const dove = JSON.stringify(scelte) + ", item " + (k + 1);
        const voce = maestro.voci[k];
        await pagina.waitForFunction(
            (n) =>
                document.getElementById("esercitazione").dataset.domanda === String(n) &&
                document.getElementById("console").dataset.attesa === "tasto",
            k + 1
        );
        let l = await leggi(pagina);
        assert.strictEqual(l.stato, "in-corso", dove);
        assert.strictEqual(l.avanti, false, dove + ": Avanti before the answer");
        if (k === 0) {
            // The field's keys and a tap on the dialogue neither end the pause nor skip.
            await pagina.focus("#riga");
            await pagina.keyboard.press("x");
            await pagina.keyboard.press("Enter");
            await pagina.click("#trascrizione");
            const dopo = await leggi(pagina);
            assert.deepStrictEqual([dopo.attesa, dopo.attese], ["tasto", l.attese], dove);
            assert.strictEqual(dopo.avanti, false, dove);
        }
        const risposta = risposte[k];
        if (scelte.modo === "prova") {
            assert.ok(l.domanda !== null, dove + ": no question");
            assert.ok(l.domanda.tipo in voce.attese, dove + ": kind " + l.domanda.tipo);
            const [giusta, sbagliate] = voce.attese[l.domanda.tipo];
            assert.deepStrictEqual(
                l.domanda.valori,
                [giusta, ...Object.keys(sbagliate)].sort(),
                dove + ": options"
            );
            chieste.push(l.domanda);
            if (risposta === "salta") {
                await pagina.click("#salta");
                esitiAttesi.push({ esito: "saltato", misconcezione: null });
            } else {
                const scelto = risposta === "giusta" ? giusta : Object.keys(sbagliate).sort()[0];
                await pagina.click(`#domanda .opzione[data-valore="${scelto}"]`);
                esitiAttesi.push(
                    risposta === "giusta"
                        ? { esito: "giusto", misconcezione: null }
                        : { esito: "sbagliato", misconcezione: sbagliate[scelto] }
                );
            }
        } else {
            assert.ok(l.faiTu, dove + ": no form");
            chieste.push({ tipo: "fai-tu", valori: voce.previsti.map((p) => p.tipo) });
            if (risposta === "salta") {
                await pagina.focus("#fai-tu [name=azione]");
                await pagina.keyboard.press("Escape");
                esitiAttesi.push({ esito: "saltato", misconcezione: null });
            } else {
                for (const p of voce.previsti) {
                    if (risposta === "giusta") {
                        await fai(pagina, p, voce.nuovo, VOCI[k].valore);
                    } else {
                        await pagina.click("#fai-tu-mostrami");
                    }
                }
                esitiAttesi.push({
                    esito: risposta === "giusta" ? "giusto" : "sbagliato",
                    misconcezione: null,
                });
            }
        }
        l = await leggi(pagina);
        assert.ok(l.avanti, dove + ": no Avanti");
        assert.strictEqual(l.attesa, "tasto", dove + ": the pause ended before Avanti");
        const ultima = k === VOCI.length - 1;
        if (scelte.verifica && !ultima) {
            // No verdict, no sentence, no score, no outcome before the end.
            assert.strictEqual(l.domanda === null || l.domanda.esito === null, true, dove);
            assert.strictEqual(l.riscontro, null, dove);
            assert.doesNotMatch(l.punteggio, /[0-9]/, dove);
            assert.deepStrictEqual(l.esiti, [], dove);
        } else {
            assert.deepStrictEqual(l.esiti, esitiAttesi, dove + ": the outcomes");
        }
        assert.strictEqual(l.stato, ultima ? "finita" : "in-corso", dove);
        await pagina.click("#avanti-esercitazione");
    }
    await c.aspetta(pagina, "riga");
    // The lines typed are the teacher's; the result against the pass mark.
    assert.strictEqual(await c.digitato(pagina), await c.digitato(maestro.pagina));
    const giuste = esitiAttesi.filter((e) => e.esito === "giusto").length;
    const l = await leggi(pagina);
    assert.strictEqual(
        l.risultato,
        scelte.soglia === null ? null : String(100 * giuste >= scelte.soglia * VOCI.length)
    );
    const parole = await pagina.textContent("#esercitazione-risultato");
    assert.strictEqual(/Superata|Non superata/.test(parole), scelte.soglia !== null, parole);
    if (!controllati.has(scelte.modo)) {
        controllati.add(scelte.modo);
        await c.controllaAudit(pagina, "the outcomes of " + scelte.modo);
    }
    // Free practice after the end, outside the score; then the program ends
    // and the dialogue is the program's, byte for byte.
    await c.invia(pagina, "8");
    await c.continua(pagina);
    await c.invia(pagina, "0");
    await c.continua(pagina);
    await c.aspetta(pagina, "fine");
    assert.deepStrictEqual((await leggi(pagina)).esiti, esitiAttesi, "after free practice");
    assert.strictEqual(await c.scritto(pagina), await dialogoAtteso(pagina), "the dialogue");
    await chiudi(pagina);
    return chieste;
}

// Each question's kind and options, as sets, for comparing two students.
const insiemi = (chieste) => chieste.map((d) => d.tipo + ": " + d.valori.join(" "));

test("an exercise shared in each mode, with and without a test and a name, run by students", async () => {
    const m = await maestro();
    const casi = [
        {
            scelte: { modo: "prova", verifica: false, nome: true, soglia: 60 },
            risposte: ["giusta", "sbagliata", "salta", "giusta", "sbagliata"],
        },
        {
            scelte: { modo: "prova", verifica: true, nome: false, soglia: 40 },
            risposte: ["sbagliata", "giusta", "giusta", "salta", "sbagliata"],
        },
        {
            scelte: { modo: "fai-tu", verifica: true, nome: true, soglia: 0 },
            risposte: ["giusta", "salta", "sbagliata", "giusta", "giusta"],
        },
        {
            scelte: { modo: "fai-tu", verifica: false, nome: false, soglia: 100 },
            risposte: ["sbagliata", "giusta", "salta", "giusta", "giusta"],
        },
        {
            scelte: { modo: "prova", verifica: false, nome: false, soglia: null },
            risposte: ["sbagliata", "giusta", "salta", "giusta", "giusta"],
        },
    ];
    for (const { scelte, risposte } of casi) {
        const link = await condividi(m.pagina, scelte);
        const primo = await studente(link, scelte, m, risposte);
        if (scelte.modo === "prova" && !scelte.verifica) {
            // A second student: the same items, each with the same options.
            const secondo = await studente(link, scelte, m, [...risposte].reverse());
            assert.deepStrictEqual(insiemi(secondo), insiemi(primo));
        }
    }
    await chiudi(m.pagina);
});

test("a finished exercise handed in: its file, and its print", async () => {
    const m = await maestro();
    const casi = [
        {
            scelte: { modo: "prova", verifica: false, nome: true, soglia: 60 },
            risposte: ["giusta", "sbagliata", "salta", "giusta", "giusta"],
            nomeFile: "Ada-b-L-b",
            nome: "Ada <b>L</b>",
        },
        {
            scelte: { modo: "fai-tu", verifica: false, nome: false, soglia: 60 },
            risposte: ["sbagliata", "mostrami", "salta", "giusta", "salta"],
            nomeFile: "senza-nome",
            nome: null,
        },
    ];
    for (const { scelte, risposte, nomeFile, nome } of casi) {
        const dove = scelte.modo;
        const link = await condividi(m.pagina, scelte);
        const { pagina, voci, stampate, durata } = await consegnata(link, scelte, m, risposte);
        assert.ok(await pagina.isVisible("#consegna"), dove + ": no Consegna at the end");
        const [scaricato] = await Promise.all([
            pagina.waitForEvent("download"),
            pagina.click("#consegna"),
        ]);
        const oggi = new Date();
        const due = (n) => String(n).padStart(2, "0");
        const data =
            oggi.getFullYear() + "-" + due(oggi.getMonth() + 1) + "-" + due(oggi.getDate());
        assert.strictEqual(
            scaricato.suggestedFilename(),
            "lista-consegna-" + nomeFile + "-" + data + ".json",
            dove
        );
        const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-consegna-"));
        await scaricato.saveAs(path.join(cartella, "consegna.json"));
        const file = JSON.parse(fs.readFileSync(path.join(cartella, "consegna.json"), "utf8"));
        fs.rmSync(cartella, { recursive: true });
        const giuste = risposte.filter((r) => r === "giusta").length;
        assert.ok(Number.isInteger(file.durata_s), dove + ": durata_s " + file.durata_s);
        assert.ok(file.durata_s >= 0 && file.durata_s <= Math.ceil(durata), dove + ": durata_s");
        assert.deepStrictEqual(
            file,
            {
                formato: "lista-consegna",
                versione: 1,
                nome,
                esercitazione: link.slice(link.indexOf("#") + 1),
                risposte: voci,
                punteggio: { giuste, voci: VOCI.length },
                durata_s: file.durata_s,
            },
            dove
        );
        // The print: the name, the score, each item's question and answers, no control.
        await pagina.emulateMedia({ media: "print" });
        const stampa = await pagina.evaluate(() => ({
            testo: document.body.innerText,
            voci: Array.from(document.querySelectorAll("#consegna-risposte li"), (li) =>
                li.checkVisibility() ? li.innerText : null
            ),
            controlli: Array.from(document.querySelectorAll("button, input, select, textarea"))
                .filter((e) => e.checkVisibility())
                .map((e) => e.id || e.outerHTML),
        }));
        assert.deepStrictEqual(stampa.controlli, [], dove + ": controls in print");
        if (nome !== null) {
            assert.ok(stampa.testo.includes("Studente: " + nome), dove + ": no name in print");
        }
        assert.match(stampa.testo, new RegExp("Risposte giuste: " + giuste + " di 5"), dove);
        assert.strictEqual(stampa.voci.length, VOCI.length, dove + ": items in print");
        stampate.forEach((s, k) => {
            const voce = stampa.voci[k];
            const riga = (inizio) => voce.split("\n").find((r) => r.startsWith(inizio)) || "";
            const d = dove + ", item " + (k + 1) + ": " + voce;
            assert.ok(voce !== null && voce.includes(s.testo), d);
            for (const data of [].concat(s.data)) {
                assert.ok(riga("Risposta data: ").includes(data), d + " lacks " + data);
            }
            for (const giusta of [].concat(s.giusta)) {
                assert.ok(riga("Risposta giusta: ").includes(giusta), d + " lacks " + giusta);
            }
        });
        await pagina.emulateMedia({ media: "screen" });
        assert.ok(
            await pagina.isHidden("#consegna-risposte"),
            dove + ": the print's list on screen"
        );
        await chiudi(pagina);
    }
    await chiudi(m.pagina);
});

test("a link of a later version is refused with its word, and nothing is typed", async () => {
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO + "#lista9.eJyrVkrLz1eyUkpKLFKqBQAdygQ4");
    assert.strictEqual(
        await pagina.getAttribute("#avviso-collegamento", "data-motivo"),
        "piu-nuovo"
    );
    assert.match(await pagina.textContent("#avviso-collegamento"), /più vecchia/);
    assert.ok(await pagina.isVisible("#avviso-collegamento"));
    assert.strictEqual(await c.digitato(pagina), "");
    assert.ok(await pagina.isHidden("#esercitazione"));
    await chiudi(pagina);
});
