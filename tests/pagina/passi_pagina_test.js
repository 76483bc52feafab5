// The steps (Passo per passo) on the page, in headless Chromium: random
// sessions typed through the page, and after every command its steps, as
// the running program reported them, against a model of the list kept here
// (which steps, in which order, on which fields, from which value to which,
// made by which source line), and the steps replayed from the state before
// the command against the list the page draws from the program's memory.
//
// Usage: node passi_pagina_test.js PATH/lista.html PATH/lista.cpp [NAME...]
// Needs what the page's tests need.
import assert from "node:assert";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import * as c from "./pagina_comune.js";
import { imparaNuovo, NUOVO, passiAttesi } from "../comune/modello_passi.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;
const SORGENTE = fs.readFileSync(process.argv[3], "utf8").split("\n");

// ---- What the page shows -------------------------------------------------------------------

// The steps in #passi, as the contract names them, with the step marked
// and the line marked in #codice, and the state numbers of #schema.
function leggiPassi(pagina) {
    return pagina.evaluate(() => {
        const schema = document.getElementById("schema");
        const passi = Array.from(document.querySelectorAll("#passi .passo"), (e) => ({
            tipo: e.dataset.tipo,
            indirizzo: e.dataset.indirizzo,
            campo: e.dataset.campo || null,
            prima: e.dataset.prima,
            dopo: e.dataset.dopo,
            riga: Number(e.dataset.riga),
            guasto: "guasto" in e.dataset,
            corrente: e.getAttribute("aria-current"),
            testo: e.textContent,
        }));
        const segnata = document.querySelectorAll("#codice .riga[aria-current='true']");
        return {
            passi,
            riga:
                segnata.length === 1 ? Number(segnata[0].dataset.numero) : segnata.length ? -1 : 0,
            passo: Number(schema.dataset.passo),
            numero: Number(schema.dataset.passi),
        };
    });
}

// The drawing: the flag, the handle, the chain and every block drawn off it.
function leggiDisegno(pagina) {
    return pagina.evaluate(() => {
        const sezione = document.getElementById("schema");
        const nodi = (selettore) =>
            Array.from(sezione.querySelectorAll(selettore), (e) => ({
                indirizzo: e.dataset.indirizzo,
                elem: e.dataset.elem,
                pnext: e.dataset.pnext,
            }));
        return {
            celista: sezione.querySelector(".celista").dataset.valore,
            pstart: sezione.querySelector(".pstart").dataset.punta,
            catena: nodi(".catena > .nodo"),
            sciolti: nodi(".sciolti > .nodo"),
        };
    });
}

// ---- The steps replayed, here ----------------------------------------------------------------

// The list's memory as the steps read from the page make it, kept by the
// test: {ceLista, pStart, blocchi: Map from address to {elem, pnext}},
// values as the drawing writes them.
function nuovaMemoria() {
    return { ceLista: "0", pStart: "NULL", blocchi: new Map(), liberati: new Set() };
}

// Applies step `p` to `m`, after checking that its data-prima is what the
// field held and that it writes into no freed block.
function applica(m, p, dove) {
    if (p.tipo === "alloca") {
        assert.ok(!m.blocchi.has(p.indirizzo), dove + ": allocated twice " + p.indirizzo);
        m.blocchi.set(p.indirizzo, { elem: "?", pnext: "?" });
        m.liberati.delete(p.indirizzo);
    } else if (p.tipo === "libera") {
        assert.ok(m.blocchi.has(p.indirizzo), dove + ": freed a block not allocated");
        m.blocchi.delete(p.indirizzo);
        m.liberati.add(p.indirizzo);
    } else if (p.campo === "pStart" || p.campo === "ceLista") {
        assert.strictEqual(p.prima, m[p.campo], dove + ": data-prima of " + p.campo);
        m[p.campo] = p.dopo;
    } else {
        assert.ok(!m.liberati.has(p.indirizzo), dove + ": a write into a freed block");
        const b = m.blocchi.get(p.indirizzo);
        assert.ok(b, dove + ": a write into no block " + p.indirizzo);
        assert.strictEqual(p.prima, b[p.campo], dove + ": data-prima of " + p.campo);
        b[p.campo] = p.dopo;
    }
}

// The drawing that memory `m` should give: the chain from pStart while the
// list exists, and the blocks off it.
function disegnoAtteso(m) {
    const catena = [];
    const visti = new Set();
    let q = m.pStart;
    while (m.ceLista === "1" && m.blocchi.has(q) && !visti.has(q)) {
        visti.add(q);
        const b = m.blocchi.get(q);
        catena.push({ indirizzo: q, elem: b.elem, pnext: b.pnext });
        q = b.pnext;
    }
    const sciolti = Array.from(m.blocchi)
        .filter(([a]) => !visti.has(a))
        .map(([indirizzo, b]) => ({ indirizzo, elem: b.elem, pnext: b.pnext }));
    return { celista: m.ceLista, pstart: m.pStart, catena, sciolti };
}

// What a source line must say to make a step of this kind on this field.
const FORME = {
    alloca: /= new \(std::nothrow\) NODO;/,
    libera: /^\s*delete \w+;/,
    elem: /->elem = /,
    pnext: /->pnext = /,
    pStart: /^\s*\*pprec = /,
    ceLista: /^\s*ceLista = /,
};

// The steps read against those expected: the new block's address learnt
// from its alloca and put in the model, then each step's kind, block,
// field and values, and the line that made it.
function confronta(letti, attesi, m, dove) {
    const nuovo = letti.find((p) => p.tipo === "alloca");
    const sostituisci = (v) => (v === NUOVO && nuovo ? nuovo.indirizzo : v);
    if (nuovo) {
        imparaNuovo(m, nuovo.indirizzo);
    }
    assert.deepStrictEqual(
        letti.map((p) => [p.tipo, p.indirizzo, p.campo, p.prima, p.dopo]),
        attesi.map((p) => [
            p.tipo,
            sostituisci(p.indirizzo),
            p.campo || null,
            p.prima === undefined ? undefined : sostituisci(p.prima),
            p.dopo === undefined ? undefined : sostituisci(p.dopo),
        ]),
        dove + ": the steps"
    );
    for (const p of letti) {
        const forma = FORME[p.tipo === "scrive" ? p.campo : p.tipo];
        assert.match(
            SORGENTE[p.riga - 1],
            forma,
            dove + ": line " + p.riga + " for " + JSON.stringify(p)
        );
        assert.strictEqual(p.guasto, false, dove + ": a write into a freed block");
    }
}

// Types a random session of `comandi` commands from seed `seme`, checking
// each command's steps at its pause; gives every step of the session.
async function sessione(pagina, seme, comandi) {
    const caso = c.generatore(seme);
    const m = { ceLista: 0, nodi: [], pStart: "NULL" };
    const memoria = nuovaMemoria();
    const tutti = [];
    await c.apri(pagina, INDIRIZZO);
    const fatti = [];
    for (let k = 0; k < comandi; ++k) {
        const { scelta, valore, pos } = await c.comandoCasuale(
            pagina,
            caso,
            k,
            m.nodi.length,
            m.ceLista === 1
        );
        fatti.push(scelta);
        const dove = "seed " + seme + ", commands " + fatti.join(" ");
        const previsti = passiAttesi(m, scelta, valore, pos);
        const letti = await leggiPassi(pagina);
        confronta(letti.passi, previsti, m, dove);
        assert.deepStrictEqual(
            [letti.passo, letti.numero],
            [tutti.length + previsti.length, tutti.length + previsti.length],
            dove + ": data-passo and data-passi at the present"
        );
        // At the present no step is marked; the line is that of the last step.
        assert.ok(
            letti.passi.every((p) => p.corrente === null),
            dove + ": a step marked"
        );
        assert.strictEqual(
            letti.riga,
            letti.passi.length > 0 ? letti.passi[letti.passi.length - 1].riga : 0,
            dove + ": the line marked"
        );
        for (const p of letti.passi) {
            applica(memoria, p, dove);
            tutti.push(p);
        }
        assert.deepStrictEqual(
            await leggiDisegno(pagina),
            disegnoAtteso(memoria),
            dove + ": the steps replayed against the drawing"
        );
        await c.continua(pagina);
    }
    return tutti;
}

test("random sessions: each command's steps are its writes, and replayed give the drawing", async () => {
    const pagina = await nuovaPagina();
    let totale = 0;
    for (let seme = 1; seme <= 10; ++seme) {
        totale += (await sessione(pagina, seme, 40)).length;
        await c.invia(pagina, "0");
        await c.continua(pagina);
        await c.aspetta(pagina, "fine");
    }
    assert.ok(totale > 200, "few steps: " + totale);
    await chiudi(pagina);
});

// Checks the page at step `k` of `tutti`: the state drawn is the one the
// steps give, the step marked is step k, in its command's list, and the
// line marked is its line.
async function controllaPasso(pagina, tutti, k, dove) {
    const memoria = nuovaMemoria();
    for (let i = 0; i < k; ++i) {
        applica(memoria, tutti[i], dove);
    }
    const letti = await leggiPassi(pagina);
    assert.deepStrictEqual([letti.passo, letti.numero], [k, tutti.length], dove + ": data-passo");
    assert.deepStrictEqual(
        await leggiDisegno(pagina),
        disegnoAtteso(memoria),
        dove + ": the state"
    );
    if (k === 0) {
        assert.deepStrictEqual(
            [letti.passi.length, letti.riga],
            [0, 0],
            dove + ": before the first"
        );
        return;
    }
    const segnati = letti.passi.filter((p) => p.corrente === "step");
    assert.strictEqual(segnati.length, 1, dove + ": one step marked");
    const { corrente, testo, ...passo } = segnati[0];
    const { corrente: _c, testo: _t, ...atteso } = tutti[k - 1];
    assert.deepStrictEqual(passo, atteso, dove + ": the step marked");
    assert.strictEqual(letti.riga, passo.riga, dove + ": the line marked");
    assert.match(
        SORGENTE[passo.riga - 1],
        FORME[passo.tipo === "scrive" ? passo.campo : passo.tipo]
    );
}

test("back step by step to the start and forward again: each state as the steps give it", async () => {
    const pagina = await nuovaPagina();
    for (const seme of [3, 7]) {
        const tutti = await sessione(pagina, seme, 25);
        await c.stampa(pagina);
        const dove = "seed " + seme;
        for (let k = tutti.length - 1; k >= 0; --k) {
            await pagina.click("#passo-indietro");
            await controllaPasso(pagina, tutti, k, dove + ", back to step " + k);
        }
        // Nothing before the start.
        await pagina.click("#passo-indietro", { force: true });
        await controllaPasso(pagina, tutti, 0, dove + ", still at the start");
        for (let k = 1; k <= tutti.length; ++k) {
            await pagina.click("#passo-avanti");
            if (k < tutti.length) {
                await controllaPasso(pagina, tutti, k, dove + ", forward to step " + k);
            }
        }
        const presente = await leggiPassi(pagina);
        assert.strictEqual(presente.passo, tutti.length);
        // From the past, Torna al presente; and the program never stopped waiting.
        await pagina.click("#passo-indietro");
        await pagina.click("#passo-indietro");
        await pagina.click("#passo-presente");
        assert.strictEqual((await leggiPassi(pagina)).passo, tutti.length);
        assert.strictEqual((await c.stato(pagina)).attesa, "tasto");
        await c.continua(pagina);
        await c.invia(pagina, "0");
        await c.continua(pagina);
    }
    await chiudi(pagina);
});

// The state after each step of an insertion at position 2 of three nodes.
test("an inner insertion writes the new node's pnext before its predecessor's", async () => {
    const pagina = await nuovaPagina();
    await c.conLista(pagina, INDIRIZZO, [1, 2, 3]);
    await c.invia(pagina, "4");
    await c.invia(pagina, "9.5");
    await c.invia(pagina, "2");
    await c.aspetta(pagina, "tasto");
    const { passi } = await leggiPassi(pagina);
    assert.deepStrictEqual(
        passi.map((p) => [p.tipo, p.campo]),
        [
            ["alloca", null],
            ["scrive", "elem"],
            ["scrive", "pnext"],
            ["scrive", "pnext"],
        ]
    );
    const nuovo = passi[0].indirizzo;
    await pagina.click("#passo-indietro");
    // Its pnext already points to the node that will follow it; the chain is still 1, 2, 3.
    const d = await leggiDisegno(pagina);
    assert.deepStrictEqual(
        d.catena.map((x) => x.elem),
        ["1.00", "2.00", "3.00"]
    );
    assert.deepStrictEqual(d.sciolti, [
        { indirizzo: nuovo, elem: "9.50", pnext: d.catena[1].indirizzo },
    ]);
    assert.strictEqual(
        await pagina.evaluate(
            () => document.querySelector("#schema .sciolti .nodo").dataset.scritto
        ),
        "pnext"
    );
    // "Salva lo schema" saves the state shown: the block off the chain, its field framed.
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-passo-"));
    const { "lista-schema.svg": file } = await c.salvaSchema(pagina, cartella);
    const salvato = fs.readFileSync(file, "utf8");
    fs.rmSync(cartella, { recursive: true });
    assert.ok(salvato.includes(">Allocati, non collegati alla catena<"), "no block off the chain");
    assert.ok(salvato.includes(">" + nuovo + "<"), "the new block is not drawn");
    assert.strictEqual(
        (salvato.match(/<rect [^>]*fill="none" stroke="#ffcc4d" stroke-width="2"/g) || []).length,
        1,
        "the field written is not framed once"
    );
    await pagina.click("#passo-avanti");
    assert.deepStrictEqual(
        (await leggiDisegno(pagina)).catena.map((x) => x.elem),
        ["1.00", "9.50", "2.00", "3.00"]
    );
    await chiudi(pagina);
});

// The program never writes into a freed block; the page's report of one is
// tried here with a write handed to it as the program's console would hand it.
test("a write into a freed block is shown as a fault, in red and in words", async () => {
    const pagina = await nuovaPagina();
    await c.conModulo(pagina);
    await c.conLista(pagina, INDIRIZZO, [1, 2]);
    await c.invia(pagina, "5");
    await c.aspetta(pagina, "tasto");
    const liberato = (await leggiPassi(pagina)).passi.find((p) => p.tipo === "libera");
    assert.ok(liberato, "choice 5 frees a node");
    await c.continua(pagina);
    await c.aspetta(pagina, "riga");
    // 2.0 as a float's bits, into the freed node's elem.
    await pagina.evaluate(
        (indirizzo) => window.listaModuli[0].listaPasso("scrive", indirizzo, 1, 0, 0x40000000),
        parseInt(liberato.indirizzo, 16)
    );
    await c.stampa(pagina);
    const { passi } = await leggiPassi(pagina);
    assert.deepStrictEqual(
        passi.map((p) => [p.tipo, p.indirizzo, p.campo, p.guasto]),
        [["scrive", liberato.indirizzo, "elem", true]]
    );
    assert.ok(passi[0].testo.includes("ERRORE, il nodo è già stato liberato"), passi[0].testo);
    const [r, g, b] = await pagina.evaluate(() =>
        getComputedStyle(document.querySelector("#passi .passo[data-guasto]"))
            .color.match(/\d+/g)
            .map(Number)
    );
    assert.ok(r > g && r > b, "the fault is shown in red: " + [r, g, b]);
    await chiudi(pagina);
});

test("the buttons: by Tab, Enter and Space step without reaching the program; a click ends no pause; Ricomincia starts at 0", async () => {
    const pagina = await nuovaPagina();
    await c.conLista(pagina, INDIRIZZO, [1, 2]);
    await c.invia(pagina, "5");
    await c.aspetta(pagina, "tasto");
    const prima = await c.trascrizione(pagina);
    const { numero } = await leggiPassi(pagina);
    await pagina.click("#passo-indietro");
    assert.strictEqual((await leggiPassi(pagina)).passo, numero - 1);
    assert.strictEqual((await c.stato(pagina)).attesa, "tasto", "a click ended the pause");
    // Tab goes from one button to the next; Enter and Space operate them only.
    await pagina.keyboard.press("Tab");
    assert.strictEqual(await pagina.evaluate(() => document.activeElement.id), "passo-avanti");
    await pagina.keyboard.press("Enter");
    assert.strictEqual((await leggiPassi(pagina)).passo, numero);
    await pagina.keyboard.press("Shift+Tab");
    await pagina.keyboard.press(" ");
    assert.strictEqual((await leggiPassi(pagina)).passo, numero - 1);
    assert.strictEqual(
        (await c.stato(pagina)).attesa,
        "tasto",
        "a key on a button ended the pause"
    );
    assert.strictEqual(await c.trascrizione(pagina), prima, "a key reached the program");
    // The step chosen is said once, in a polite live region.
    const annuncio = await pagina.evaluate(() => {
        const e = document.getElementById("passo-annuncio");
        return [e.getAttribute("aria-live"), e.textContent];
    });
    assert.strictEqual(annuncio[0], "polite");
    assert.match(
        annuncio[1],
        /^Passo \d+\. \*pprec = pCur->pnext: pStart passa da 0x[0-9a-f]{8} a 0x[0-9a-f]{8}$/
    );
    assert.match(
        await pagina.evaluate(() => document.getElementById("passo-stato").textContent),
        new RegExp("^Stai guardando il passo " + (numero - 1) + " di " + numero)
    );
    // The pause ends on a key in the console, and the next answer brings the present back.
    await pagina.focus("#riga");
    await c.continua(pagina);
    await c.stampa(pagina);
    assert.deepStrictEqual(
        await leggiPassi(pagina).then((l) => [l.passo, l.numero, l.passi.length]),
        [numero, numero, 0]
    );
    await c.continua(pagina);
    await c.invia(pagina, "0");
    await c.continua(pagina);
    await c.aspetta(pagina, "fine");
    await pagina.click("#ricomincia");
    await c.aspetta(pagina, "riga");
    assert.deepStrictEqual(
        await leggiPassi(pagina).then((l) => [l.passo, l.numero, l.passi.length, l.riga]),
        [0, 0, 0, 0]
    );
    await chiudi(pagina);
});

test("fits a phone and a desktop with steps shown, in the past; the audit finds nothing", async () => {
    const schermi = [
        {
            nome: "telefono",
            viewport: { width: 320, height: 640 },
            isMobile: true,
            hasTouch: true,
            deviceScaleFactor: 2,
        },
        { nome: "desktop", viewport: { width: 1920, height: 1080 } },
        // 1280x720 at 400% zoom, and the size of a course page's frame.
        { nome: "zoom-400", viewport: { width: 320, height: 180 }, deviceScaleFactor: 4 },
        { nome: "cornice", viewport: { width: 800, height: 500 } },
    ];
    for (const { nome, ...opzioni } of schermi) {
        const pagina = await nuovaPagina(Object.assign({ bypassCSP: true }, opzioni));
        await c.conLista(pagina, INDIRIZZO, [1.5, -3, 7.25]);
        await c.invia(pagina, "4");
        await c.invia(pagina, "42");
        await c.invia(pagina, "2");
        await c.aspetta(pagina, "tasto");
        await c.controllaAudit(pagina, nome + ", at the present");
        await pagina.click("#passo-indietro");
        await pagina.click("#passo-indietro");
        await c.controllaAudit(pagina, nome + ", in the past");
        const misura = await pagina.evaluate(() => {
            const radice = document.documentElement;
            return { largo: radice.scrollWidth, vista: radice.clientWidth };
        });
        assert.ok(
            misura.largo <= misura.vista,
            nome + ": the page scrolls sideways " + JSON.stringify(misura)
        );
        await pagina.locator("#passo-passo").scrollIntoViewIfNeeded();
        await pagina.screenshot({
            path: path.join(path.dirname(PAGINA), "passi-" + nome + ".png"),
        });
        await chiudi(pagina);
    }
});

test("the page, with the instrumented list code, within its size", async () => {
    const dimensione = fs.statSync(PAGINA).size;
    assert.ok(dimensione <= c.DIMENSIONE_MASSIMA, "the page is " + dimensione + " bytes");
});
