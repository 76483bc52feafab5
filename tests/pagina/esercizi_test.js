// The exercises on the page, in headless Chromium: random sessions in
// "Mettiti alla prova", each command held to a model of the list and of its
// writes kept here (which question fits it, its right answer, the belief
// behind each wrong option), the state before held until the answer, the
// present after it, the output held back and then shown byte for byte;
// "Fai tu" done through its form by keyboard alone, with the wrong actions
// refused and the early ones told apart; the link that keeps the modes;
// the audit and the fit in both modes.
//
// Usage: node esercizi_test.js PATH/lista.html
// Needs what the page's tests need.
import assert from "node:assert";
import childProcess from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import * as c from "./pagina_comune.js";
import { scegli, tabFino } from "./esercitazione_comune.js";
import { CPR, domandeAttese, LNA, NS, PLL, TEF, UDL } from "../comune/modello_domande.js";
import { imparaNuovo, NUOVO, passiAttesi } from "../comune/modello_passi.js";
import * as T from "../comune/testi.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;
// The same program under node, for the dialogue the page must show.
const NODE = path.join(path.dirname(PAGINA), "lista-node.js");

// ---- Reading the page ------------------------------------------------------------------------

function leggi(pagina) {
    return pagina.evaluate(() => {
        const domanda = document.getElementById("domanda");
        const schema = document.getElementById("schema");
        const riscontro = document.getElementById("riscontro");
        const faiTu = document.getElementById("fai-tu");
        return {
            domanda: domanda.hidden
                ? null
                : {
                      tipo: domanda.dataset.tipo,
                      esito: domanda.dataset.esito || null,
                      opzioni: Array.from(domanda.querySelectorAll(".opzione"), (o) => ({
                          valore: o.dataset.valore,
                          nome: o.textContent,
                          aspetto: o.className + " " + o.getAttributeNames().sort().join(" "),
                      })),
                  },
            faiTu: faiTu.hidden ? null : faiTu.dataset.esito || "",
            riscontro: riscontro.dataset.misconcezione || null,
            punteggio: document.getElementById("punteggio").textContent,
            passo: Number(schema.dataset.passo),
            passi: Number(schema.dataset.passi),
            elencati: Array.from(document.querySelectorAll("#passi .passo"), (p) =>
                [
                    p.dataset.tipo,
                    p.dataset.indirizzo,
                    p.dataset.campo || "",
                    p.dataset.dopo || "",
                ].join(" ")
            ),
            disegnati: Array.from(
                document.querySelectorAll("#schema-disegno .nodo"),
                (e) => e.dataset.indirizzo
            ),
            attesa: document.getElementById("console").dataset.attesa,
            annuncio: document.getElementById("esercizi-annuncio").textContent,
            // Where the keys are: an option of the question, a control of
            // the form, the field, or elsewhere.
            focoSu: document.activeElement.closest("#domanda .opzione")
                ? "opzione"
                : document.activeElement.closest("#fai-tu")
                  ? "fai-tu:" + (document.activeElement.name || document.activeElement.id)
                  : document.activeElement.id || document.activeElement.tagName,
        };
    });
}

// The program's dialogue for the lines typed in `pagina`, under node.
async function dialogoAtteso(pagina) {
    return childProcess
        .execFileSync(process.execPath, [NODE], { input: await c.digitato(pagina) })
        .toString("latin1");
}

// The new block's address, learnt from the steps shown, put in the model.
function impara(m, elencati) {
    const alloca = elencati.find((p) => p.startsWith("alloca "));
    if (alloca) {
        imparaNuovo(m, alloca.split(" ")[1]);
    }
}

// ---- Mettiti alla prova ---------------------------------------------------------------------

test("random sessions in Mettiti alla prova: every command asked, judged and shown as the program did it", async () => {
    const pagina = await nuovaPagina();
    const tipiVisti = new Set();
    for (let seme = 1; seme <= 5; ++seme) {
        // The score is the page's: it starts again with the page.
        let giuste = 0;
        let risposte = 0;
        let saltate = 0;
        const caso = c.generatore(seme * 104729);
        const m = { ceLista: 0, nodi: [], pStart: "NULL" };
        await c.apri(pagina, INDIRIZZO);
        assert.strictEqual(await pagina.getAttribute("#modo-prova", "aria-pressed"), "false");
        await pagina.click("#modo-prova");
        assert.strictEqual(await pagina.getAttribute("#modo-prova", "aria-pressed"), "true");
        await pagina.focus("#riga");
        let tutti = 0;
        const comandi = [];
        for (let k = 0; k < 24; ++k) {
            const prima = { catena: m.nodi.map((x) => x.indirizzo), pStart: m.pStart };
            const { scelta, valore, pos } = await c.comandoCasuale(
                pagina,
                caso,
                k,
                m.nodi.length,
                m.ceLista === 1
            );
            comandi.push(scelta);
            const dove = "seed " + seme + ", commands " + comandi.join(" ");
            const previsti = passiAttesi(m, scelta, valore, pos);
            const l = await leggi(pagina);
            if (previsti.length === 0) {
                assert.strictEqual(
                    l.domanda,
                    null,
                    dove + ": a question for a command without steps"
                );
                assert.ok((await c.scritto(pagina)).endsWith(T.PAUSA), dove);
                await c.continua(pagina);
                continue;
            }
            // The state before the command, its output held back, the program at its pause.
            assert.ok(l.domanda !== null, dove + ": no question");
            assert.strictEqual(l.attesa, "tasto", dove);
            assert.deepStrictEqual([l.passo, l.passi], [tutti, tutti + previsti.length], dove);
            assert.deepStrictEqual(l.elencati, [], dove + ": steps listed before the answer");
            assert.ok(
                l.disegnati.every((a) => prima.catena.includes(a)),
                dove + ": a block the command allocates is drawn"
            );
            assert.ok(!(await c.scritto(pagina)).endsWith(T.PAUSA), dove + ": the output shown");
            // The question: a kind that fits, its options those the beliefs predict.
            const attese = domandeAttese(prima, scelta, pos, previsti);
            assert.ok(l.domanda.tipo in attese, dove + ": a question of kind " + l.domanda.tipo);
            tipiVisti.add(l.domanda.tipo);
            const [giusta, sbagliate] = attese[l.domanda.tipo];
            assert.deepStrictEqual(
                l.domanda.opzioni.map((o) => o.valore).sort(),
                [giusta, ...Object.keys(sbagliate)].sort(),
                dove + ": the options"
            );
            assert.strictEqual(
                new Set(l.domanda.opzioni.map((o) => o.aspetto)).size,
                1,
                dove + ": the options look different before the answer"
            );
            // The question has the keys.
            assert.strictEqual(l.focoSu, "opzione", dove + ": the keys are not on the question");
            if (k % 5 === 4) {
                // No answer: a key typed to the field goes on, or Salta, or
                // Escape, and then a key; the output shown first, then the
                // next menu. A skip is counted.
                const modo = ["campo", "salta", "esc"][Math.floor(k / 5) % 3];
                if (modo === "salta") {
                    await pagina.click("#salta");
                } else if (modo === "esc") {
                    await pagina.keyboard.press("Escape");
                }
                saltate += 1;
                if (modo !== "campo") {
                    const saltata = await leggi(pagina);
                    assert.strictEqual(saltata.domanda, null, dove + ": " + modo);
                    assert.strictEqual(saltata.attesa, "tasto", dove + ": " + modo);
                    assert.ok((await c.scritto(pagina)).endsWith(T.PAUSA), dove + ": " + modo);
                    assert.ok(saltata.annuncio.startsWith("Domanda saltata"), dove);
                }
                await pagina.focus("#riga");
                await c.continua(pagina);
                const dopo = await leggi(pagina);
                assert.strictEqual(dopo.domanda, null, dove);
                assert.strictEqual(dopo.passo, dopo.passi, dove + ": not at the present");
                assert.ok(dopo.punteggio.endsWith("Domande saltate: " + saltate + "."), dove);
                impara(m, (await leggi(pagina)).elencati);
                tutti += previsti.length;
                continue;
            }
            const scelte = [giusta, ...Object.keys(sbagliate)];
            const scelto = scelte[k % scelte.length];
            await pagina.click('#domanda .opzione[data-valore="' + scelto + '"]');
            const d = await leggi(pagina);
            risposte += 1;
            giuste += scelto === giusta ? 1 : 0;
            assert.strictEqual(d.domanda.esito, scelto === giusta ? "giusto" : "sbagliato", dove);
            assert.strictEqual(d.riscontro, scelto === giusta ? null : sbagliate[scelto], dove);
            // The present: the command's steps listed, its output shown.
            assert.deepStrictEqual(
                [d.passo, d.passi],
                [tutti + previsti.length, tutti + previsti.length],
                dove
            );
            assert.strictEqual(d.elencati.length, previsti.length, dove);
            assert.ok((await c.scritto(pagina)).endsWith(T.PAUSA), dove + ": the output held back");
            assert.strictEqual(d.attesa, "tasto", dove);
            assert.strictEqual(
                d.punteggio.slice(0, d.punteggio.indexOf(".")),
                "Previsioni giuste: " + giuste + " di " + risposte
            );
            impara(m, d.elencati);
            tutti += previsti.length;
            await pagina.focus("#riga");
            await c.continua(pagina);
        }
        await c.invia(pagina, "0");
        await c.continua(pagina);
        await c.aspetta(pagina, "fine");
        assert.strictEqual(
            await c.scritto(pagina),
            await dialogoAtteso(pagina),
            "seed " + seme + ": the dialogue"
        );
    }
    assert.deepStrictEqual([...tipiVisti].sort(), ["liberato", "ordine", "pstart", "ripuntato"]);
    await chiudi(pagina);
});

// The cases named: the swapped end, the block one place off, NULL for
// pStart after choice 9, and the re-pointing before the new node's pnext.
// A command is given again until the page asks the kind wanted (the kinds
// take turns), and the option of the belief is chosen.
test("Mettiti alla prova: each belief named is told by its id", async () => {
    const pagina = await nuovaPagina();
    await c.conLista(pagina, INDIRIZZO, [1, 2, 3, 4, 5, 6]);
    await pagina.click("#modo-prova");
    await pagina.focus("#riga");
    const casi = [
        {
            righe: ["5"],
            tipo: "liberato",
            scegli: (o) => o.nome.includes("Testa"),
            id: TEF,
            rimetti: ["2", "1"],
        },
        {
            righe: ["7", "2"],
            tipo: "liberato",
            scegli: (o) => o.nome.includes("(nodo 1,"),
            id: NS,
            rimetti: ["4", "2", "2"],
        },
        {
            righe: ["4", "8", "2"],
            tipo: "ordine",
            scegli: (o) => /^0x.*\.pnext$/.test(o.valore),
            id: PLL,
            rimetti: ["7", "2"],
        },
        { righe: ["9"], tipo: "pstart", scegli: (o) => o.valore === "NULL", id: LNA, rimetti: [] },
    ];
    for (const { righe, tipo, scegli, id, rimetti } of casi) {
        let l = null;
        for (let volta = 0; volta < 4; ++volta) {
            for (const r of righe) {
                await c.invia(pagina, r);
            }
            await c.aspetta(pagina, "tasto");
            l = await leggi(pagina);
            if (l.domanda.tipo === tipo) {
                break;
            }
            // Another kind: the command undone, and given again.
            await pagina.click("#domanda .opzione >> nth=0");
            await pagina.focus("#riga");
            await c.continua(pagina);
            for (const r of rimetti) {
                await c.invia(pagina, r);
            }
            if (rimetti.length > 0) {
                await c.aspetta(pagina, "tasto");
                if ((await leggi(pagina)).domanda !== null) {
                    await pagina.click("#domanda .opzione >> nth=0");
                }
                await pagina.focus("#riga");
                await c.continua(pagina);
            }
        }
        assert.strictEqual(l.domanda.tipo, tipo, righe.join(" ") + ": never asked " + tipo);
        const opzione = l.domanda.opzioni.find(scegli);
        assert.ok(
            opzione,
            righe.join(" ") + ": no option for " + id + " in " + JSON.stringify(l.domanda)
        );
        await pagina.click('#domanda .opzione[data-valore="' + opzione.valore + '"]');
        const d = await leggi(pagina);
        assert.deepStrictEqual([d.domanda.esito, d.riscontro], ["sbagliato", id], righe.join(" "));
        await pagina.focus("#riga");
        await c.continua(pagina);
    }
    await chiudi(pagina);
});

test("Mettiti alla prova: Salva la sessione and the mode turned off show the output held back", async () => {
    const pagina = await nuovaPagina({ acceptDownloads: true });
    await c.conLista(pagina, INDIRIZZO, [1]);
    await pagina.click("#modo-prova");
    await pagina.focus("#riga");
    await c.invia(pagina, "2");
    await c.invia(pagina, "5");
    await c.aspetta(pagina, "tasto");
    assert.ok(!(await c.scritto(pagina)).endsWith(T.PAUSA), "the output is not held back");
    const [scaricato] = await Promise.all([
        pagina.waitForEvent("download"),
        pagina.click("#salva"),
    ]);
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-esercizi-"));
    await scaricato.saveAs(path.join(cartella, "sessione.txt"));
    const salvato = fs.readFileSync(path.join(cartella, "sessione.txt"), "utf8");
    fs.rmSync(cartella, { recursive: true });
    assert.ok(salvato.endsWith(T.PAUSA), "the saved session lacks the output held back");
    assert.ok((await c.scritto(pagina)).endsWith(T.PAUSA), "saving did not show it");
    // Saving closes the question, as turning the mode off does, uncounted.
    const salvata = await leggi(pagina);
    assert.strictEqual(salvata.attesa, "tasto");
    assert.strictEqual(salvata.domanda, null, "saving left the question open");
    assert.strictEqual(await pagina.isHidden("#salta"), true);
    assert.strictEqual(
        salvata.punteggio,
        "Previsioni giuste: 0 di 0. Passi fatti da te: 0 di 0. Domande saltate: 0."
    );
    await pagina.focus("#riga");
    await c.continua(pagina);
    await c.invia(pagina, "6");
    await c.aspetta(pagina, "tasto");
    assert.notStrictEqual((await leggi(pagina)).domanda, null);
    await pagina.click("#modo-prova");
    const l = await leggi(pagina);
    assert.strictEqual(l.domanda, null);
    assert.strictEqual(l.passo, l.passi);
    assert.ok(
        (await c.scritto(pagina)).endsWith(
            "Il valore prelevato dal fondo della lista e'  1.00" + T.PAUSA
        ),
        "turning the mode off did not show the output"
    );
    assert.strictEqual(await pagina.getAttribute("#modo-prova", "aria-pressed"), "false");
    await chiudi(pagina);
});

// Where `selettore` lies on the screen: whole in view, its top in view, or out.
function dove(pagina, selettore) {
    return pagina.evaluate((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        const alto = window.innerHeight;
        if (r.top >= 0 && r.bottom <= alto) {
            return "in vista";
        }
        return r.top >= 0 && r.top < alto ? "in cima" : "fuori";
    }, selettore);
}

// The hint under the transcript, as it reads now.
function suggerimento(pagina) {
    return pagina.evaluate(() =>
        Array.from(document.querySelectorAll("#suggerimento > span"), (e) =>
            e.hidden ? "" : e.textContent
        )
            .join("")
            .replace(/\s+/g, " ")
    );
}

test("a question or the form waits for its answer: it has the keys and the view, a tap brings it back and does not end the pause", async () => {
    const schermi = [
        { nome: "320 px", viewport: { width: 320, height: 640 }, isMobile: true, hasTouch: true },
        { nome: "360 px", viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true },
        { nome: "desktop", viewport: { width: 1280, height: 800 } },
    ];
    for (const { nome, ...opzioni } of schermi) {
        const pagina = await nuovaPagina(opzioni);
        await c.conLista(pagina, INDIRIZZO, [1, 2, 3]);
        const generico = await suggerimento(pagina);
        await pagina.click("#modo-prova");
        await pagina.focus("#riga");
        for (const { modo, righe, fuoco, riquadro } of [
            { modo: null, righe: ["5"], fuoco: "opzione", riquadro: "#domanda" },
            {
                modo: "#modo-fai-tu",
                righe: ["2", "4"],
                fuoco: "fai-tu:azione",
                riquadro: "#fai-tu",
            },
        ]) {
            const quando = nome + ", " + riquadro;
            if (modo !== null) {
                await pagina.click(modo);
                await pagina.focus("#riga");
            }
            for (const r of righe) {
                await c.invia(pagina, r);
            }
            const prima = await c.aspetta(pagina, "tasto");
            const scritto = await c.scritto(pagina);
            assert.strictEqual((await leggi(pagina)).focoSu, fuoco, quando);
            assert.notStrictEqual(await dove(pagina, riquadro), "fuori", quando + ": not in view");
            assert.strictEqual(await pagina.isVisible("#salta"), true, quando);
            const detto = await suggerimento(pagina);
            assert.notStrictEqual(detto, generico, quando + ": the hint says to press a key");
            assert.ok(detto.includes("Salta"), quando + ": " + detto);
            // Out of view, a tap on the dialogue brings it back; the pause goes on.
            await pagina.evaluate(() => {
                window.getSelection().removeAllRanges();
                window.scrollTo(0, 0);
            });
            if (opzioni.hasTouch) {
                await pagina.tap("#trascrizione");
            } else {
                await pagina.click("#trascrizione");
            }
            assert.deepStrictEqual(
                await c.stato(pagina),
                prima,
                quando + ": the tap ended the pause"
            );
            assert.strictEqual(await c.scritto(pagina), scritto, quando);
            assert.notStrictEqual(
                await dove(pagina, riquadro),
                "fuori",
                quando + ": not brought back "
            );
            assert.strictEqual(await pagina.isVisible(riquadro), true, quando + ": taken away");
            assert.strictEqual((await leggi(pagina)).focoSu, fuoco, quando + ": the keys not back");
            // Skipped: the hint is the plain one again, and a key goes on.
            await pagina.click("#salta");
            assert.strictEqual(await suggerimento(pagina), generico, quando);
            assert.strictEqual(await pagina.isHidden("#salta"), true, quando);
            await c.continua(pagina);
        }
        await chiudi(pagina);
    }
});

test("a paste with a mode on skips the questions of the commands it runs through, counted; Ricomincia starts the score again", async () => {
    const pagina = await nuovaPagina();
    await c.conLista(pagina, INDIRIZZO, [1, 2]);
    await pagina.click("#modo-prova");
    await pagina.focus("#riga");
    // 2, 3 and 4 have steps, 8 has none; the last, 5, waits with its question.
    await c.incollaTesto(pagina, "2\n5\nx3\n6\nx4\n9\n2\nx8\nx5\n");
    await c.aspetta(pagina, "tasto");
    let l = await leggi(pagina);
    assert.strictEqual(
        l.punteggio,
        "Previsioni giuste: 0 di 0. Passi fatti da te: 0 di 0. Domande saltate: 3."
    );
    // A key typed to the field skips the last one too.
    await pagina.focus("#riga");
    await c.continua(pagina);
    l = await leggi(pagina);
    assert.ok(l.punteggio.endsWith("Domande saltate: 4."), l.punteggio);
    assert.strictEqual(l.riscontro, null);
    assert.ok(l.annuncio.startsWith("Domanda saltata"), l.annuncio);
    // An answer: its words stay while the menu waits, and go with the next command.
    await c.invia(pagina, "6");
    await c.aspetta(pagina, "tasto");
    await pagina.click("#domanda .opzione >> nth=0");
    assert.notStrictEqual(await pagina.textContent("#riscontro"), "");
    await c.continua(pagina);
    assert.notStrictEqual(
        await pagina.textContent("#riscontro"),
        "",
        "emptied before the next command"
    );
    await c.invia(pagina, "8");
    assert.strictEqual(await pagina.textContent("#riscontro"), "", "kept through the next command");
    assert.strictEqual((await leggi(pagina)).riscontro, null);
    await c.continua(pagina);
    // Ricomincia: the score and the words start again, the mode stays.
    await c.invia(pagina, "9");
    await pagina.focus("#riga");
    await c.continua(pagina);
    await c.invia(pagina, "0");
    await c.continua(pagina);
    await c.aspetta(pagina, "fine");
    await pagina.click("#ricomincia");
    await c.aspetta(pagina, "riga");
    l = await leggi(pagina);
    assert.strictEqual(
        l.punteggio,
        "Previsioni giuste: 0 di 0. Passi fatti da te: 0 di 0. Domande saltate: 0."
    );
    assert.strictEqual(await pagina.textContent("#riscontro"), "");
    assert.strictEqual(await pagina.getAttribute("#modo-prova", "aria-pressed"), "true");
    await chiudi(pagina);
});

// ---- Fai tu -----------------------------------------------------------------------------------

// Does `azione` ({tipo, campo: "pStart" | "ceLista" | "ADDR.elem" | "ADDR.pnext",
// valore, blocco}) through the form, by keyboard alone, then gives the page.
async function fai(pagina, azione) {
    await pagina.focus("#modo-fai-tu");
    await scegli(pagina, "#fai-tu [name=azione]", azione.tipo);
    if (azione.tipo === "scrive") {
        await scegli(pagina, "#fai-tu [name=campo]", azione.campo);
        if (azione.campo.endsWith(".elem")) {
            await tabFino(pagina, "#fai-tu [name=valore]");
            await pagina.keyboard.type(azione.valore);
        } else {
            await scegli(pagina, "#fai-tu [name=valore]", azione.valore);
        }
    } else if (azione.tipo === "libera") {
        await scegli(pagina, "#fai-tu [name=blocco]", azione.blocco);
    }
    await tabFino(pagina, "#fai-tu button[type=submit]");
    await pagina.keyboard.press("Enter");
    return leggi(pagina);
}

// The action that makes step `p` (as the model writes it, the new block at `nuovo`).
function azioneDi(p, nuovo, valore) {
    const sostituisci = (v) => (v === NUOVO ? nuovo : v);
    if (p.tipo === "alloca") {
        return { tipo: "alloca" };
    }
    if (p.tipo === "libera") {
        return { tipo: "libera", blocco: sostituisci(p.indirizzo) };
    }
    const campo =
        p.campo === "pStart" || p.campo === "ceLista"
            ? p.campo
            : sostituisci(p.indirizzo) + "." + p.campo;
    return {
        tipo: "scrive",
        campo,
        valore: p.campo === "elem" ? String(valore) : sostituisci(p.dopo),
    };
}

test("Fai tu by keyboard alone: every write done, the wrong ones refused with their belief, the early ones told", async () => {
    const pagina = await nuovaPagina({ viewport: { width: 1100, height: 900 } });
    await c.apri(pagina, INDIRIZZO);
    await pagina.click("#modo-fai-tu");
    await pagina.focus("#riga");
    const m = { ceLista: 0, nodi: [], pStart: "NULL" };
    // Each command, with the wrong and early actions tried before its step `k`.
    const sessione = [
        { righe: ["1"] },
        { righe: ["3", "1.5"] },
        {
            righe: ["3", "-3"],
            prima: {
                2: [
                    {
                        tipo: "scrive",
                        campo: "VECCHIO.pnext",
                        valore: "NUOVO",
                        esito: "sbagliato",
                        id: CPR,
                    },
                ],
            },
        },
        { righe: ["3", "7.25"] },
        {
            righe: ["2", "9"],
            prima: {
                1: [
                    {
                        tipo: "scrive",
                        campo: "pStart",
                        valore: "NUOVO",
                        esito: "sbagliato",
                        id: PLL,
                    },
                    { tipo: "scrive", campo: "NUOVO.pnext", valore: "PRIMO", esito: "presto" },
                    {
                        tipo: "scrive",
                        campo: "VECCHIO.pnext",
                        valore: "NUOVO",
                        esito: "sbagliato",
                        id: TEF,
                    },
                ],
            },
        },
        { righe: ["4", "4", "2"], mostrami: 3 },
        { righe: ["7", "3"] },
        {
            righe: ["5"],
            prima: { 0: [{ tipo: "libera", blocco: "PRIMO", esito: "sbagliato", id: UDL }] },
        },
        {
            righe: ["6"],
            prima: { 0: [{ tipo: "libera", blocco: "PRIMO", esito: "sbagliato", id: TEF }] },
        },
        {
            righe: ["9"],
            prima: {
                0: [
                    {
                        tipo: "scrive",
                        campo: "pStart",
                        valore: "NULL",
                        esito: "sbagliato",
                        id: LNA,
                    },
                ],
            },
        },
    ];
    let fatti = 0;
    let totale = 0;
    let tutti = 0;
    for (const { righe, prima = {}, mostrami = -1 } of sessione) {
        const primo = m.nodi.length > 0 ? m.nodi[0].indirizzo : "NULL";
        const vecchio = m.nodi.length > 0 ? m.nodi[m.nodi.length - 1].indirizzo : "NULL";
        const scelta = Number(righe[0]);
        const valore = scelta >= 2 && scelta <= 4 ? Number(righe[1]) : undefined;
        const pos = Number(righe[scelta === 7 ? 1 : 2]);
        for (const r of righe) {
            await c.invia(pagina, r);
        }
        await c.aspetta(pagina, "tasto");
        const { attese } = await c.stato(pagina);
        const previsti = passiAttesi(m, scelta, valore, pos);
        totale += previsti.length;
        let nuovo = null;
        for (let k = 0; k < previsti.length; ++k) {
            const dove = "command " + righe.join(" ") + ", step " + (k + 1);
            const l = await leggi(pagina);
            assert.strictEqual(l.passo, tutti + k, dove);
            // The steps' words say which memory is drawn: after those shown.
            const detto = await pagina.textContent("#passo-stato");
            const atteso =
                k === 0
                    ? "nessuno è ancora mostrato: la memoria com'era prima del comando."
                    : k === 1
                      ? "ne è mostrato 1: la memoria com'era dopo di esso."
                      : "ne sono mostrati " + k + ": la memoria com'era dopo di loro.";
            assert.ok(detto.endsWith(atteso), dove + ": " + detto);
            for (const modello of prima[k] || []) {
                const sbaglio = JSON.parse(
                    JSON.stringify(modello)
                        .replace(/NUOVO/g, nuovo)
                        .replace(/PRIMO/g, primo)
                        .replace(/VECCHIO/g, vecchio)
                );
                const trascrizione = await c.scritto(pagina);
                const r = await fai(pagina, sbaglio);
                assert.strictEqual(r.faiTu, sbaglio.esito, dove + ": " + JSON.stringify(sbaglio));
                assert.strictEqual(r.riscontro, sbaglio.id || null, dove);
                assert.deepStrictEqual(
                    [r.passo, r.elencati, r.disegnati],
                    [l.passo, l.elencati, l.disegnati],
                    dove + ": something changed"
                );
                assert.strictEqual(await c.scritto(pagina), trascrizione, dove);
            }
            let r;
            if (k === mostrami) {
                await tabFino(pagina, "#fai-tu-mostrami");
                await pagina.keyboard.press("Enter");
                r = await leggi(pagina);
            } else {
                r = await fai(pagina, azioneDi(previsti[k], nuovo, valore));
                assert.strictEqual(r.faiTu === null ? "giusto" : r.faiTu, "giusto", dove);
                fatti += 1;
            }
            assert.strictEqual(r.passo, tutti + k + 1, dove + ": not one step further");
            assert.strictEqual(r.elencati.length, k + 1, dove);
            if (previsti[k].tipo === "alloca") {
                nuovo = r.elencati[0].split(" ")[1];
                assert.ok(r.disegnati.includes(nuovo), dove + ": the block allocated is not drawn");
            }
            assert.strictEqual(
                r.punteggio.slice(r.punteggio.indexOf("Passi")),
                "Passi fatti da te: " + fatti + " di " + totale + ". Domande saltate: 0."
            );
        }
        // The last step done: the present, and the output.
        const l = await leggi(pagina);
        assert.strictEqual(l.passo, l.passi, righe.join(" ") + ": not at the present");
        assert.strictEqual(l.faiTu, null, righe.join(" ") + ": the form stays");
        assert.ok((await c.scritto(pagina)).endsWith(T.PAUSA), righe.join(" "));
        assert.deepStrictEqual(
            await c.stato(pagina),
            { attesa: "tasto", attese },
            "a key reached the program"
        );
        impara(m, l.elencati);
        tutti += previsti.length;
        await pagina.focus("#riga");
        await c.continua(pagina);
    }
    // A next answer typed before the last step shows the rest and goes on.
    await c.invia(pagina, "1");
    await c.aspetta(pagina, "tasto");
    assert.notStrictEqual((await leggi(pagina)).faiTu, null);
    await pagina.focus("#riga");
    await c.continua(pagina);
    const l = await leggi(pagina);
    assert.strictEqual(l.passo, l.passi);
    assert.strictEqual(l.faiTu, null);
    await c.invia(pagina, "0");
    await c.continua(pagina);
    await c.aspetta(pagina, "fine");
    assert.strictEqual(await c.scritto(pagina), await dialogoAtteso(pagina), "the dialogue");
    await chiudi(pagina);
});

// The options of the list `selettore`, as "value = words".
function opzioniDi(pagina, selettore) {
    return pagina.$$eval(selettore + " option", (o) => o.map((x) => x.value + " = " + x.text));
}

test("Fai tu in a few keys: the lists name each block in words, Enter in a list does Fai, a field clicked in the drawing goes into the form", async () => {
    const pagina = await nuovaPagina({ viewport: { width: 1100, height: 900 } });
    await c.conLista(pagina, INDIRIZZO, [1, 2, 3]);
    const [a, b, cc] = (await leggi(pagina)).disegnati;
    await pagina.click("#modo-fai-tu");
    await pagina.focus("#riga");
    await c.invia(pagina, "3");
    await c.invia(pagina, "4");
    await c.aspetta(pagina, "tasto");
    const nomi = [a + " (nodo 1, Fondo)", b + " (nodo 2)", cc + " (nodo 3, Testa)"];
    assert.deepStrictEqual(
        await opzioniDi(pagina, "#fai-tu [name=blocco]"),
        [a, b, cc].map((x, i) => x + " = " + nomi[i])
    );
    // Enter in the first list does Fai: the allocation, the program's first step.
    assert.strictEqual((await leggi(pagina)).focoSu, "fai-tu:azione");
    await pagina.keyboard.press("Enter");
    let l = await leggi(pagina);
    assert.strictEqual(l.passo, l.passi - 3, "Enter in a list did not do Fai");
    const nuovo = l.elencati[0].split(" ")[1];
    const campi = await opzioniDi(pagina, "#fai-tu [name=campo]");
    assert.deepStrictEqual(campi.slice(0, 4), [
        nuovo + ".elem = " + nuovo + ".elem (il nuovo nodo)",
        nuovo + ".pnext = " + nuovo + ".pnext (il nuovo nodo)",
        "pStart = pStart",
        "ceLista = ceLista",
    ]);
    assert.ok(campi.includes(cc + ".pnext = " + cc + ".pnext (nodo 3, Testa)"), campi.join("; "));
    // The Testa's pnext clicked in the drawing: a write of it, its value to choose.
    await pagina.click('#schema-disegno .nodo[data-indirizzo="' + cc + '"] [data-campo="pnext"]');
    assert.strictEqual(await pagina.inputValue("#fai-tu [name=azione]"), "scrive");
    assert.strictEqual(await pagina.inputValue("#fai-tu [name=campo]"), cc + ".pnext");
    assert.strictEqual((await leggi(pagina)).focoSu, "fai-tu:valore");
    assert.deepStrictEqual(await opzioniDi(pagina, "#fai-tu [name=valore]"), [
        "NULL = NULL",
        ...[a, b, cc].map((x, i) => x + " = " + nomi[i]),
        nuovo + " = " + nuovo + " (il nuovo nodo)",
    ]);
    // Enter on the value: Fai, a step the program makes later.
    await pagina.selectOption("#fai-tu [name=valore]", nuovo);
    await pagina.focus("#fai-tu [name=valore]");
    await pagina.keyboard.press("Enter");
    l = await leggi(pagina);
    assert.strictEqual(l.faiTu, "sbagliato", "linking before filling is not refused");
    assert.strictEqual(l.passo, l.passi - 3);
    // The new node's elem clicked, its value typed, Enter.
    await pagina.click('#schema-disegno .nodo[data-indirizzo="' + nuovo + '"] [data-campo="elem"]');
    assert.strictEqual(await pagina.inputValue("#fai-tu [name=campo]"), nuovo + ".elem");
    await pagina.keyboard.type("4");
    await pagina.keyboard.press("Enter");
    l = await leggi(pagina);
    assert.strictEqual(l.passo, l.passi - 2);
    // After a write the keys are on the list of fields, for the next one.
    assert.strictEqual(l.focoSu, "fai-tu:campo");
    // Enter on the new block's pnext in the memory's tree puts it in the form.
    await pagina.click('#albero-memoria [role=treeitem][data-indirizzo="' + nuovo + '"]');
    await pagina.keyboard.press("ArrowRight");
    await pagina.keyboard.press("ArrowRight");
    await pagina.keyboard.press("ArrowDown");
    await pagina.keyboard.press("Enter");
    assert.strictEqual(await pagina.inputValue("#fai-tu [name=campo]"), nuovo + ".pnext");
    assert.strictEqual((await leggi(pagina)).focoSu, "fai-tu:valore");
    await pagina.selectOption("#fai-tu [name=valore]", "NULL");
    await pagina.keyboard.press("Enter");
    l = await leggi(pagina);
    assert.strictEqual(l.passo, l.passi - 1, "the step chosen in the tree was not done");
    await chiudi(pagina);
});

// Pastes `testo` on the element `selettore`, as the browser hands a paste.
function incollaSu(pagina, selettore, testo) {
    return pagina.evaluate(
        ([s, t]) => {
            const dati = new DataTransfer();
            dati.setData("text/plain", t);
            document.querySelector(s).dispatchEvent(
                new ClipboardEvent("paste", {
                    clipboardData: dati,
                    bubbles: true,
                    cancelable: true,
                })
            );
        },
        [selettore, testo]
    );
}

test("keys, clicks and pastes in the exercises' controls never reach the program or end its pause", async () => {
    const pagina = await nuovaPagina();
    await c.conLista(pagina, INDIRIZZO, [1, 2]);
    await pagina.click("#modo-prova");
    await pagina.focus("#riga");
    await c.invia(pagina, "6");
    const prima = await c.aspetta(pagina, "tasto");
    const scritto = await c.scritto(pagina);
    const fermo = async (quando) => {
        assert.deepStrictEqual(await c.stato(pagina), prima, quando + ": the pause ended");
        assert.strictEqual(await c.scritto(pagina), scritto, quando + ": the program went on");
        assert.strictEqual(await pagina.inputValue("#riga"), "", quando + ": typed into the field");
    };
    await pagina.focus("#domanda .opzione >> nth=0");
    await pagina.keyboard.press("k");
    await pagina.keyboard.press("ArrowDown");
    await fermo("keys on an option");
    await pagina.click("#domanda-testo");
    await pagina.click("#punteggio");
    await fermo("clicks in the question");
    await incollaSu(pagina, "#domanda .opzione", "8\n");
    await fermo("a paste on an option");
    // Fai tu: a value typed and pasted into its field, Enter in a list.
    await pagina.click("#modo-fai-tu");
    await pagina.focus("#riga");
    await c.continua(pagina);
    await c.invia(pagina, "3");
    await c.invia(pagina, "4");
    const dopo = await c.aspetta(pagina, "tasto");
    const scrittoDopo = await c.scritto(pagina);
    await pagina.selectOption("#fai-tu [name=azione]", "scrive");
    const campi = await pagina.evaluate(() =>
        [...document.querySelectorAll("#fai-tu [name=campo] option")].map((o) => o.value)
    );
    await pagina.selectOption(
        "#fai-tu [name=campo]",
        campi.find((v) => v.endsWith(".elem"))
    );
    await pagina.focus("#fai-tu [name=valore]");
    await pagina.keyboard.type("12x");
    await incollaSu(pagina, "#fai-tu [name=valore]", "5\n6\n");
    await pagina.focus("#fai-tu [name=azione]");
    await pagina.keyboard.press("Enter");
    await pagina.keyboard.press("x");
    assert.deepStrictEqual(await c.stato(pagina), dopo, "Fai tu: the pause ended");
    assert.strictEqual(await c.scritto(pagina), scrittoDopo, "Fai tu: the program went on");
    assert.strictEqual(await pagina.inputValue("#riga"), "", "Fai tu: typed into the field");
    await chiudi(pagina);
});

// ---- The link ------------------------------------------------------------------------------

test("the link of Condividi keeps the mode: opened, it replays the session and asks again", async () => {
    const pagina = await nuovaPagina();
    await pagina.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await c.conLista(pagina, INDIRIZZO, [1, 2]);
    await pagina.click("#modo-prova");
    await pagina.click("#condividi");
    const link = await pagina.inputValue("#collegamento");
    assert.ok(link.includes("#lista3."), link.slice(0, 80));
    const altra = await nuovaPagina();
    await altra.goto(link);
    await c.aspetta(altra, "riga");
    assert.strictEqual(await altra.getAttribute("#modo-prova", "aria-pressed"), "true");
    assert.strictEqual(await altra.getAttribute("#modo-fai-tu", "aria-pressed"), "false");
    assert.deepStrictEqual(await c.disegno(altra), await c.disegno(pagina));
    await c.invia(altra, "5");
    await c.aspetta(altra, "tasto");
    assert.notStrictEqual((await leggi(altra)).domanda, null, "no question after the replay");
    await chiudi(altra);
    await chiudi(pagina);
});

// ---- For every reader, on every screen ---------------------------------------------------------

test("the audit finds nothing and the page fits, in both modes", async () => {
    for (const { nome, ...opzioni } of c.SCHERMI_STRETTI) {
        const pagina = await nuovaPagina(Object.assign({ bypassCSP: true }, opzioni));
        await c.conLista(pagina, INDIRIZZO, [1.5, -3, 7.25]);
        await c.auditEsercizi(pagina, nome);
        await c.controllaAudit(pagina, nome + ", Fai tu");
        await c.controllaLarghezza(pagina, nome);
        await chiudi(pagina);
    }
});
