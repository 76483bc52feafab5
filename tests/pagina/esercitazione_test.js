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
import { domandeAttese } from "../comune/modello_domande.js";
import { imparaNuovo, NUOVO, passiAttesi } from "../comune/modello_passi.js";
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

// The steps of the last command, as the page lists them.
function elencati(pagina) {
    return pagina.evaluate(() =>
        Array.from(document.querySelectorAll("#passi .passo"), (p) => ({
            tipo: p.dataset.tipo,
            indirizzo: p.dataset.indirizzo,
        }))
    );
}

// What the exercise's parts show.
function leggi(pagina) {
    return pagina.evaluate(() => {
        const sezione = document.getElementById("esercitazione");
        const domanda = document.getElementById("domanda");
        return {
            stato: sezione.dataset.stato || null,
            numero: Number(sezione.dataset.domanda || 0),
            domanda: domanda.hidden
                ? null
                : {
                      tipo: domanda.dataset.tipo,
                      esito: domanda.dataset.esito || null,
                      valori: Array.from(
                          domanda.querySelectorAll(".opzione"),
                          (o) => o.dataset.valore
                      ).sort(),
                  },
            faiTu: !document.getElementById("fai-tu").hidden,
            riscontro: document.getElementById("riscontro").dataset.misconcezione || null,
            punteggio: document.getElementById("punteggio").textContent,
            esiti: Array.from(document.querySelectorAll("#esercitazione-esiti li"), (li) => ({
                esito: li.dataset.esito,
                misconcezione: li.dataset.misconcezione || null,
            })),
            risultato: document.getElementById("esercitazione-risultato").dataset.superata || null,
            avanti: !document.getElementById("avanti-esercitazione").hidden,
            attesa: document.getElementById("console").dataset.attesa,
            attese: Number(document.getElementById("console").dataset.attese),
        };
    });
}

// ---- Mettiti alla prova ---------------------------------------------------------------------

// ---- Fai tu's form, by keyboard ---------------------------------------------------------------

// Moves the keys by Tab to the element `selettore`.
async function tabFino(pagina, selettore) {
    for (let i = 0; i < 120; ++i) {
        if (
            await pagina.evaluate(
                (s) => document.activeElement === document.querySelector(s),
                selettore
            )
        ) {
            return;
        }
        await pagina.keyboard.press("Tab");
    }
    throw new Error("Tab never reached " + selettore);
}

// Chooses `valore` in the select `selettore` by keyboard.
async function scegli(pagina, selettore, valore) {
    await tabFino(pagina, selettore);
    const indice = await pagina.evaluate(
        ([s, v]) => [...document.querySelector(s).options].findIndex((o) => o.value === v),
        [selettore, valore]
    );
    assert.ok(indice >= 0, valore + " is not an option of " + selettore);
    await pagina.keyboard.press("Home");
    for (let i = 0; i < indice; ++i) {
        await pagina.keyboard.press("ArrowDown");
    }
}

// Does the model's step `p` through the form (the new block at `nuovo`,
// the value typed `valore`).
async function fai(pagina, p, nuovo, valore) {
    const sostituisci = (v) => (v === NUOVO ? nuovo : v);
    await pagina.focus("#modo-fai-tu");
    await scegli(pagina, "#fai-tu [name=azione]", p.tipo);
    if (p.tipo === "scrive") {
        const campo =
            p.campo === "pStart" || p.campo === "ceLista"
                ? p.campo
                : sostituisci(p.indirizzo) + "." + p.campo;
        await scegli(pagina, "#fai-tu [name=campo]", campo);
        if (p.campo === "elem") {
            await tabFino(pagina, "#fai-tu [name=valore]");
            await pagina.keyboard.type(String(valore));
        } else {
            await scegli(pagina, "#fai-tu [name=valore]", sostituisci(p.dopo));
        }
    } else if (p.tipo === "libera") {
        await scegli(pagina, "#fai-tu [name=blocco]", sostituisci(p.indirizzo));
    }
    await tabFino(pagina, "#fai-tu button[type=submit]");
    await pagina.keyboard.press("Enter");
}

// ---- The teacher ------------------------------------------------------------------------------

// The commands before the mark (create, then 5 and 9 at the Testa end) and
// the five after it: insert at the Testa end and at the Fondo end, insert at
// position 2, delete at position 3, take from the Fondo end.
const PRIMA = [
    { righe: ["1"] },
    { righe: ["3", "5"], valore: 5 },
    { righe: ["3", "9"], valore: 9 },
];
const VOCI = [
    { righe: ["3", "7"], scelta: 3, valore: 7 },
    { righe: ["2", "4"], scelta: 2, valore: 4 },
    { righe: ["4", "8", "2"], scelta: 4, valore: 8, pos: 2 },
    { righe: ["7", "3"], scelta: 7, pos: 3 },
    { righe: ["5"], scelta: 5 },
];

// Types command `comando` on the teacher's page, ends its pause, and moves
// the model `m` on: what the model expects of it ({questions, steps, the
// new block's address}).
async function comandoMaestro(pagina, m, comando) {
    const prima = { catena: m.nodi.map((x) => x.indirizzo), pStart: m.pStart };
    const scelta = Number(comando.righe[0]);
    const previsti = passiAttesi(m, scelta, comando.valore, comando.pos);
    for (const riga of comando.righe) {
        await c.invia(pagina, riga);
    }
    await c.aspetta(pagina, "tasto");
    const alloca = (await elencati(pagina)).find((p) => p.tipo === "alloca");
    if (alloca) {
        imparaNuovo(m, alloca.indirizzo);
    }
    await c.continua(pagina);
    return {
        attese: domandeAttese(prima, scelta, comando.pos, previsti),
        previsti,
        nuovo: alloca ? alloca.indirizzo : null,
    };
}

// The teacher's session: the list made, the mark, the five commands; it
// gives the page, what the model expects of each item, and the dialogue and
// drawing at the mark.
async function maestro() {
    const pagina = await nuovaPagina({ bypassCSP: true });
    await c.apri(pagina, INDIRIZZO);
    const m = { ceLista: 0, nodi: [], pStart: "NULL" };
    for (const comando of PRIMA) {
        await comandoMaestro(pagina, m, comando);
    }
    // Without a mark there is nothing to share.
    await pagina.click("#condividi-esercitazione");
    assert.ok(await pagina.isHidden("#modulo-esercitazione"));
    assert.match(await pagina.textContent("#stato-segno"), /Segna prima/);
    await pagina.click("#segna-esercitazione");
    const alSegno = { dialogo: await c.trascrizione(pagina), disegno: await c.disegno(pagina) };
    const voci = [];
    for (const comando of VOCI) {
        voci.push(await comandoMaestro(pagina, m, comando));
    }
    return { pagina, voci, alSegno };
}

// Shares the exercise from the teacher's page with `scelte` ({modo,
// verifica, nome, soglia}) through the form, by keyboard: the link.
async function condividi(pagina, scelte) {
    await pagina.click("#condividi-esercitazione");
    assert.ok(await pagina.isVisible("#modulo-esercitazione"));
    if (!controllati.has("modulo")) {
        controllati.add("modulo");
        await c.controllaAudit(pagina, "the form open");
    }
    await pagina.check(`#modulo-esercitazione input[name=modo][value="${scelte.modo}"]`);
    await pagina.setChecked("#esercitazione-verifica", scelte.verifica);
    await pagina.setChecked("#esercitazione-nome", scelte.nome);
    // A pass mark out of range is refused, the form kept.
    await pagina.fill("#esercitazione-soglia", "101");
    await pagina.focus("#esercitazione-soglia");
    await pagina.keyboard.press("Enter");
    assert.ok(await pagina.isVisible("#modulo-esercitazione"));
    assert.match(await pagina.textContent("#stato-segno"), /da 0 a 100/);
    await pagina.fill("#esercitazione-soglia", String(scelte.soglia));
    await pagina.keyboard.press("Enter");
    await pagina.waitForFunction(() => document.getElementById("collegamento").value !== "");
    const link = await pagina.inputValue("#collegamento");
    assert.match(link, /#lista4\.[A-Za-z0-9_-]+$/);
    await pagina.evaluate(() => {
        document.getElementById("collegamento").value = "";
    });
    return link;
}

// The parts the audit has seen.
const controllati = new Set();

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
    assert.strictEqual(l.risultato, String(100 * giuste >= scelte.soglia * VOCI.length));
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

// ---- Handing in --------------------------------------------------------------------------------

// A step of the model, or the form's action for it, as the file lists an
// action: addresses as numbers (0 for NULL, pStart and ceLista), the new
// block at `nuovo`, an elem's value `valore`.
function comeAzione(p, nuovo, valore) {
    const numero = (x) => (x === "NULL" ? 0 : parseInt(x === NUOVO ? nuovo : x, 16));
    if (p.tipo === "alloca") {
        return { tipo: "alloca" };
    }
    const variabile = p.campo === "pStart" || p.campo === "ceLista";
    const indirizzo = variabile ? 0 : numero(p.indirizzo);
    if (p.tipo === "libera") {
        return { tipo: "libera", indirizzo };
    }
    const v = p.campo === "elem" ? valore : p.campo === "ceLista" ? Number(p.dopo) : numero(p.dopo);
    return { tipo: "scrive", indirizzo, campo: p.campo, valore: v };
}

// A field a step writes, as the page names it: pStart, ceLista or ADDR.campo.
const campoScritto = (p, nuovo) =>
    p.campo === "pStart" || p.campo === "ceLista"
        ? p.campo
        : (p.indirizzo === NUOVO ? nuovo : p.indirizzo) + "." + p.campo;

// The wrong action of Fai tu's first item (an insertion at the Fondo end of
// a list of two): pStart made NULL, which the command never writes.
const AZIONE_SBAGLIATA = { tipo: "scrive", indirizzo: "pStart", campo: "pStart", dopo: "NULL" };

// A student's run of the exercise at `link` (made with `scelte`) that ends
// handed in: `risposte[k]` is what is done at item k ("giusta", "sbagliata",
// "salta"; in Fai tu, "sbagliata" is AZIONE_SBAGLIATA then the steps, and
// "mostrami" Mostrami at every step). Gives the page, the items the file
// must hold ({voce, tipo, valore or azioni, esito, misconcezione}) and what
// the print must show of each ({testo, data, giusta}: words the item must
// show), and the time the run took, in seconds.
async function consegnata(link, scelte, m, risposte) {
    const pagina = await nuovaPagina({ bypassCSP: true });
    const partita = Date.now();
    await pagina.goto(link);
    if (scelte.nome) {
        await pagina.waitForSelector("#esercitazione[data-stato=nome]");
        await pagina.fill("#nome-studente", "Ada <b>L</b>");
        await pagina.keyboard.press("Enter");
    }
    const voci = [];
    const stampate = [];
    for (let k = 0; k < VOCI.length; ++k) {
        const voce = m.voci[k];
        await pagina.waitForFunction(
            (n) =>
                document.getElementById("esercitazione").dataset.domanda === String(n) &&
                document.getElementById("console").dataset.attesa === "tasto",
            k + 1
        );
        assert.ok(await pagina.isHidden("#consegna"), "Consegna before the end");
        const l = await leggi(pagina);
        const risposta = risposte[k];
        if (scelte.modo === "prova") {
            const [giusta, sbagliate] = voce.attese[l.domanda.tipo];
            const nome = (v) => pagina.textContent(`#domanda .opzione[data-valore="${v}"]`);
            const scelto =
                risposta === "salta"
                    ? null
                    : risposta === "giusta"
                      ? giusta
                      : Object.keys(sbagliate).sort()[0];
            stampate.push({
                testo: await pagina.textContent("#domanda-testo"),
                data: scelto === null ? "nessuna" : await nome(scelto),
                giusta: await nome(giusta),
            });
            await pagina.click(
                scelto === null ? "#salta" : `#domanda .opzione[data-valore="${scelto}"]`
            );
            voci.push({
                voce: k + 1,
                tipo: l.domanda.tipo,
                valore: scelto,
                esito: { giusta: "giusto", sbagliata: "sbagliato", salta: "saltato" }[risposta],
                misconcezione: risposta === "sbagliata" ? sbagliate[scelto] : null,
            });
        } else {
            const fatte = [];
            if (risposta === "salta") {
                await pagina.focus("#fai-tu [name=azione]");
                await pagina.keyboard.press("Escape");
            } else if (risposta === "mostrami") {
                for (let i = 0; i < voce.previsti.length; ++i) {
                    await pagina.click("#fai-tu-mostrami");
                    fatte.push({ tipo: "mostrami" });
                }
            } else {
                const azioni = [
                    ...(risposta === "sbagliata" ? [AZIONE_SBAGLIATA] : []),
                    ...voce.previsti,
                ];
                for (const p of azioni) {
                    await fai(pagina, p, voce.nuovo, VOCI[k].valore);
                    fatte.push(comeAzione(p, voce.nuovo, VOCI[k].valore));
                }
            }
            const scritti = voce.previsti
                .filter((p) => p.tipo === "scrive")
                .map((p) => campoScritto(p, voce.nuovo));
            stampate.push({
                testo: "i passi del comando: " + voce.previsti.length + ".",
                data: {
                    sbagliata: ["pStart = NULL", ...scritti],
                    mostrami: ["Mostrami"],
                    giusta: scritti,
                    salta: ["nessuna"],
                }[risposta],
                giusta: scritti,
            });
            // The belief behind a wrong action is the page's own, tested above.
            await pagina.waitForSelector(`#esercitazione-esiti li:nth-child(${k + 1})`);
            const li = await pagina.$(`#esercitazione-esiti li:nth-child(${k + 1})`);
            voci.push({
                voce: k + 1,
                tipo: "fai-tu",
                azioni: fatte,
                esito: {
                    giusta: "giusto",
                    sbagliata: "sbagliato",
                    mostrami: "sbagliato",
                    salta: "saltato",
                }[risposta],
                misconcezione: await li.getAttribute("data-misconcezione"),
            });
        }
        if (k < VOCI.length - 1) {
            await pagina.click("#avanti-esercitazione");
        }
    }
    await pagina.waitForSelector("#esercitazione[data-stato=finita]");
    return { pagina, voci, stampate, durata: (Date.now() - partita) / 1000 };
}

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
