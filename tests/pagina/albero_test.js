// "Esplora la memoria" on the page, in headless Chromium: random sessions,
// the tree read after every command against a model of the list kept here;
// every key of the tree pattern, Enter along the whole chain and Backspace
// back, none of them reaching the program; the tree and the drawing in
// step both ways, at the present and in the past; what a screen reader
// hears, from Chromium's accessibility tree; the list code line by line;
// the audit and the fit with the tree open; the Enter on a field offered
// first to whoever made the tree (alCampo), on a tree of its own.
//
// Usage: node albero_test.js PATH/lista.html
// Needs what the page's tests need.
import assert from "node:assert";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { test } from "node:test";
import * as c from "./pagina_comune.js";
import { applica, formatta, nuovoModello } from "../comune/modello.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;
const INDIRIZZO_VALIDO = /^0x[0-9a-f]{8}$/;

// ---- Reading the tree ------------------------------------------------------------------------

// Every item of the tree as the page has it: its data- attributes, its ARIA
// states, and its text, which is its name.
function leggiAlbero(pagina) {
    return pagina.evaluate(() =>
        Array.from(document.querySelectorAll("#albero-memoria [role=treeitem]"), (e) => ({
            voce: e.dataset.voce,
            indirizzo: e.dataset.indirizzo,
            livello: Number(e.getAttribute("aria-level")),
            posizione: Number(e.getAttribute("aria-posinset")),
            totale: Number(e.getAttribute("aria-setsize")),
            aperto: e.getAttribute("aria-expanded"),
            tabindex: e.getAttribute("tabindex"),
            nome: e.textContent,
        }))
    );
}

// Where the focus is: the tree item's key and kind, or another element's id.
function fuoco(pagina) {
    return pagina.evaluate(() => {
        const e = document.activeElement;
        return e.getAttribute("role") === "treeitem"
            ? { voce: e.dataset.voce, chiave: e.dataset.chiave, nome: e.textContent }
            : { id: e.id };
    });
}

// The addresses of the nodes the drawing marks as explored.
function esplorati(pagina) {
    return pagina.evaluate(() =>
        Array.from(
            document.querySelectorAll("#schema-disegno .nodo[data-esplorato]"),
            (e) => e.dataset.indirizzo
        )
    );
}

// ---- The tree against the model ----------------------------------------------------------------

// The ends' words, as the tree says them.
function estremi(i, n) {
    return [i === 0 ? "Fondo" : "", i === n - 1 ? "Testa" : ""].filter(Boolean).join(" e ");
}

// What the tree must hold for the model `m` after a command (`uscita` at
// the exit's pause, `successori` the address each freed node pointed to):
// the items in order, with their sets and names.
function attesi(m, uscita, successori) {
    const n = m.valori.length;
    const nodo = (indirizzo) => {
        const i = m.indirizzi.indexOf(indirizzo);
        if (i >= 0) {
            const fine = estremi(i, n);
            return " (nodo " + (i + 1) + (fine ? ", " + fine : "") + ")";
        }
        return m.liberati.some((l) => l.indirizzo === indirizzo) ? " (liberato)" : "";
    };
    const pnext = (indirizzo) => (indirizzo === 0 ? "NULL" : indirizzo + nodo(indirizzo));
    let pstart = "pStart vale ";
    if (m.ceLista === 1 && n > 0) {
        const fine = estremi(0, n);
        pstart += m.indirizzi[0] + ": punta al nodo 1 (" + fine + ")";
    } else if (m.pendente !== null) {
        pstart += m.pendente + ": punta a memoria liberata (puntatore pendente)";
    } else {
        pstart += "NULL" + (m.ceLista === 1 ? ": la lista è vuota" : "");
    }
    const voci = [
        {
            voce: "ceLista",
            posizione: 1,
            totale: 2,
            nome:
                "ceLista vale " +
                m.ceLista +
                (m.ceLista === 1 ? ": la lista esiste" : ": la lista non esiste"),
        },
        { voce: "pStart", posizione: 2, totale: 2, nome: pstart },
    ];
    m.valori.forEach((v, i) => {
        const fine = estremi(i, n);
        const stato = uscita ? ", abbandonato" : i === m.nuovo ? ", nuovo" : "";
        voci.push({
            voce: "nodo",
            indirizzo: m.indirizzi[i],
            posizione: i + 1,
            totale: n,
            nome:
                "Nodo " +
                (i + 1) +
                " di " +
                n +
                (fine ? ", " + fine : "") +
                stato +
                ", indirizzo " +
                m.indirizzi[i] +
                ", elem " +
                formatta(v) +
                ", pnext " +
                pnext(i + 1 < n ? m.indirizzi[i + 1] : 0),
        });
    });
    m.liberati.forEach((l, k) => {
        voci.push({
            voce: "liberato",
            indirizzo: l.indirizzo,
            posizione: k + 1,
            totale: m.liberati.length,
            nome:
                "Liberato " +
                (k + 1) +
                " di " +
                m.liberati.length +
                ", indirizzo " +
                l.indirizzo +
                ", elem " +
                formatta(l.valore) +
                ", pnext " +
                pnext(successori.get(l.indirizzo)),
        });
    });
    return voci;
}

// Holds the tree `voci` to the model, learning the new nodes' addresses.
function confronta(voci, m, uscita, successori, dove) {
    voci.forEach((v, i) => {
        const nodo = i - 2;
        if (v.voce === "nodo" && nodo < m.indirizzi.length && m.indirizzi[nodo] === null) {
            assert.match(v.indirizzo, INDIRIZZO_VALIDO, dove);
            m.indirizzi[nodo] = v.indirizzo;
        }
    });
    const letti = voci.map(({ voce, indirizzo, livello, posizione, totale, nome }) => {
        assert.strictEqual(livello, 1, dove + ": " + nome);
        return indirizzo === undefined
            ? { voce, posizione, totale, nome }
            : { voce, indirizzo, posizione, totale, nome };
    });
    assert.deepStrictEqual(letti, attesi(m, uscita, successori), dove);
    assert.strictEqual(
        voci.filter((v) => v.tabindex === "0").length,
        1,
        dove + ": not one item with tabindex 0"
    );
    assert.ok(
        voci.every((v) => v.tabindex === "0" || v.tabindex === "-1"),
        dove + ": an item out of the roving tabindex"
    );
}

test("random sessions: after every command the tree is the list", async () => {
    const pagina = await nuovaPagina();
    for (let seme = 1; seme <= 8; ++seme) {
        const caso = c.generatore(seme * 7919);
        const m = nuovoModello();
        await c.apri(pagina, INDIRIZZO);
        const comandi = [];
        for (let passo = 0; passo < 25; ++passo) {
            const prima = m.indirizzi.slice();
            const { scelta, valore, pos } = await c.comandoCasuale(
                pagina,
                caso,
                passo,
                m.valori.length,
                m.ceLista === 1
            );
            comandi.push(scelta);
            applica(m, scelta, valore, pos);
            // Where each node the command freed pointed: the node after it, as it was.
            const successori = new Map(
                m.liberati.map((l) => {
                    const i = prima.indexOf(l.indirizzo);
                    return [l.indirizzo, i + 1 < prima.length ? prima[i + 1] : 0];
                })
            );
            const dove = "seed " + seme + ", commands " + comandi.join(" ");
            confronta(await leggiAlbero(pagina), m, false, successori, dove);
            if (scelta === 9 && m.pendente !== null && m.liberati.length > 0) {
                const [, pstart] = await leggiAlbero(pagina);
                assert.ok(pstart.nome.includes("puntatore pendente"), dove + ": " + pstart.nome);
            }
            await c.continua(pagina);
        }
        await c.invia(pagina, "0");
        await c.aspetta(pagina, "tasto");
        applica(m, 0);
        confronta(await leggiAlbero(pagina), m, true, new Map(), "seed " + seme + ", at the exit");
        await c.continua(pagina);
        await c.aspetta(pagina, "fine");
    }
    await chiudi(pagina);
});

// ---- Keys -----------------------------------------------------------------------------------

// A list of three nodes printed, its pause waiting; the tree entered by its button.
async function treNodi(opzioni) {
    const pagina = await nuovaPagina(opzioni);
    await c.conLista(pagina, INDIRIZZO, [1.5, -3, 7.5]);
    await c.stampa(pagina);
    await pagina.click("#esplora-memoria");
    return pagina;
}

// Presses `tasto` and gives where the focus went.
async function premi(pagina, tasto) {
    await pagina.keyboard.press(tasto);
    return fuoco(pagina);
}

test("every key of the tree, none reaching the program or ending the pause", async () => {
    const pagina = await treNodi();
    const prima = { trascrizione: await c.trascrizione(pagina), stato: await c.stato(pagina) };
    assert.deepStrictEqual((await fuoco(pagina)).voce, "ceLista", "the button enters the tree");
    const chiavi = (await leggiAlbero(pagina)).map((v) => v.voce);
    assert.deepStrictEqual(chiavi, ["ceLista", "pStart", "nodo", "nodo", "nodo"]);
    // Down to the last item, then Up back to the first.
    const giu = [];
    for (let i = 0; i < 6; ++i) {
        giu.push((await premi(pagina, "ArrowDown")).voce);
    }
    assert.deepStrictEqual(giu, ["pStart", "nodo", "nodo", "nodo", "nodo", "nodo"]);
    const su = [];
    for (let i = 0; i < 5; ++i) {
        su.push((await premi(pagina, "ArrowUp")).voce);
    }
    assert.deepStrictEqual(su, ["nodo", "nodo", "pStart", "ceLista", "ceLista"]);
    // End and Home; Right on a leaf does nothing.
    assert.strictEqual((await premi(pagina, "End")).chiave.startsWith("nodo:"), true);
    const ultimo = (await fuoco(pagina)).chiave;
    assert.strictEqual((await premi(pagina, "Home")).voce, "ceLista");
    assert.strictEqual((await premi(pagina, "ArrowRight")).voce, "ceLista");
    // Right opens a node, then goes to its first field; Down to its second;
    // Left back to the node; Left again closes it.
    await premi(pagina, "End");
    assert.strictEqual((await premi(pagina, "ArrowRight")).chiave, ultimo);
    let albero = await leggiAlbero(pagina);
    assert.deepStrictEqual(
        albero.slice(-3).map((v) => [v.voce, v.livello, v.posizione, v.totale, v.aperto]),
        [
            ["nodo", 1, 3, 3, "true"],
            ["elem", 2, 1, 2, null],
            ["pnext", 2, 2, 2, null],
        ]
    );
    assert.strictEqual((await premi(pagina, "ArrowRight")).voce, "elem");
    assert.strictEqual((await premi(pagina, "ArrowDown")).voce, "pnext");
    assert.strictEqual((await premi(pagina, "End")).voce, "pnext", "End: the last item shown");
    assert.strictEqual((await premi(pagina, "ArrowLeft")).chiave, ultimo);
    assert.strictEqual((await premi(pagina, "ArrowLeft")).chiave, ultimo);
    albero = await leggiAlbero(pagina);
    assert.strictEqual(albero.length, 5, "Left did not close the node");
    assert.strictEqual(albero[4].aperto, "false");
    // Enter on pStart and on each pnext follows the chain to NULL.
    await premi(pagina, "Home");
    await premi(pagina, "ArrowDown");
    const seguiti = [];
    for (let i = 0; i < 3; ++i) {
        const arrivo = await premi(pagina, "Enter");
        seguiti.push(arrivo.chiave);
        await premi(pagina, "ArrowRight");
        await premi(pagina, "ArrowRight");
        await premi(pagina, "ArrowDown");
    }
    const indirizzi = albero.filter((v) => v.voce === "nodo").map((v) => "nodo:" + v.indirizzo);
    assert.deepStrictEqual(seguiti, indirizzi);
    const suNull = (await fuoco(pagina)).chiave;
    assert.strictEqual((await premi(pagina, "Enter")).chiave, suNull, "Enter on NULL moved");
    await pagina.waitForFunction(
        () => document.getElementById("lettura-annuncio").textContent !== ""
    );
    assert.strictEqual(await pagina.textContent("#lettura-annuncio"), "NULL: la lista finisce qui");
    // Backspace goes back to where each Enter came from, the last first.
    const indietro = [];
    for (let i = 0; i < 3; ++i) {
        indietro.push((await premi(pagina, "Backspace")).chiave);
    }
    assert.deepStrictEqual(indietro, [indirizzi[1] + ":pnext", indirizzi[0] + ":pnext", "pStart"]);
    // Tab leaves the tree, Shift+Tab comes back to the item left.
    await pagina.keyboard.press("Tab");
    assert.notStrictEqual((await fuoco(pagina)).voce, "pStart");
    await pagina.keyboard.press("Shift+Tab");
    assert.strictEqual((await fuoco(pagina)).voce, "pStart");
    // Letters too stay in the tree.
    await pagina.keyboard.press("k");
    assert.strictEqual((await fuoco(pagina)).voce, "pStart");
    assert.deepStrictEqual(
        { trascrizione: await c.trascrizione(pagina), stato: await c.stato(pagina) },
        prima,
        "a key of the tree reached the program"
    );
    await chiudi(pagina);
});

test("a dangling pStart and a freed block are not followed, and say why", async () => {
    const pagina = await nuovaPagina();
    await c.conLista(pagina, INDIRIZZO, [1, 2]);
    await c.invia(pagina, "9");
    await c.aspetta(pagina, "tasto");
    await pagina.click("#esplora-memoria");
    const albero = await leggiAlbero(pagina);
    assert.deepStrictEqual(
        albero.map((v) => v.voce),
        ["ceLista", "pStart", "liberato", "liberato"]
    );
    await premi(pagina, "ArrowDown");
    assert.strictEqual((await premi(pagina, "Enter")).voce, "pStart");
    await pagina.waitForFunction(
        () => document.getElementById("lettura-annuncio").textContent !== ""
    );
    assert.strictEqual(
        await pagina.textContent("#lettura-annuncio"),
        "memoria liberata: il blocco " + albero[2].indirizzo + " è stato liberato"
    );
    assert.strictEqual((await c.stato(pagina)).attesa, "tasto");
    await chiudi(pagina);
});

test("a long chain folded as the drawing folds it; Enter along the chain opens the fold", async () => {
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO);
    const righe = ["1", "x"];
    for (let i = 0; i < 250; ++i) {
        righe.push("3", String(i), "x");
    }
    await c.incolla(pagina, righe);
    await pagina.waitForFunction(
        () => document.querySelectorAll("#schema .catena > .nodo").length === 150,
        null,
        { timeout: c.ATTESA }
    );
    let albero = await leggiAlbero(pagina);
    const nodi = albero.filter((v) => v.voce === "nodo");
    assert.strictEqual(nodi.length, 150);
    assert.ok(nodi.every((v) => v.totale === 250));
    const piega = albero.find((v) => v.voce === "piega");
    assert.deepStrictEqual(
        [piega.nome, piega.aperto],
        ["… 100 nodi non mostrati, dal 101 al 200 …", "false"]
    );
    // From node 100's pnext, Enter goes to node 101, which the fold hid.
    await pagina.click("#esplora-memoria");
    await pagina.focus('#albero-memoria [aria-posinset="100"][data-voce="nodo"]');
    await premi(pagina, "ArrowRight");
    await premi(pagina, "ArrowRight");
    await premi(pagina, "ArrowDown");
    const arrivo = await premi(pagina, "Enter");
    albero = await leggiAlbero(pagina);
    assert.strictEqual(albero.find((v) => v.voce === "piega").aperto, "true");
    assert.strictEqual(albero.filter((v) => v.voce === "nodo").length, 250);
    assert.ok(arrivo.nome.startsWith("Nodo 101 di 250,"), arrivo.nome);
    // Left on the fold closes it again; the keys stay on it.
    await pagina.focus('#albero-memoria [data-voce="piega"]');
    assert.strictEqual((await premi(pagina, "ArrowLeft")).voce, "piega");
    assert.strictEqual((await leggiAlbero(pagina)).filter((v) => v.voce === "nodo").length, 150);
    await chiudi(pagina);
});

// ---- The tree and the drawing ---------------------------------------------------------------

test("the tree and the drawing in step both ways, at the present and in the past", async () => {
    const pagina = await treNodi();
    const { attese } = await c.stato(pagina);
    const nodi = (await leggiAlbero(pagina)).filter((v) => v.voce === "nodo");
    assert.deepStrictEqual(await esplorati(pagina), [], "ceLista marks no node");
    await premi(pagina, "ArrowDown");
    await premi(pagina, "ArrowDown");
    assert.deepStrictEqual(await esplorati(pagina), [nodi[0].indirizzo]);
    await premi(pagina, "ArrowRight");
    await premi(pagina, "ArrowRight");
    assert.deepStrictEqual(await esplorati(pagina), [nodi[0].indirizzo], "a field marks its node");
    await premi(pagina, "ArrowLeft");
    await premi(pagina, "ArrowLeft");
    await premi(pagina, "End");
    assert.deepStrictEqual(await esplorati(pagina), [nodi[2].indirizzo]);
    await pagina.focus("#riga");
    assert.deepStrictEqual(await esplorati(pagina), [], "the focus left the tree");
    // A click on a node of the drawing goes to its item, and ends no pause.
    await pagina.click('#schema-disegno .nodo[data-indirizzo="' + nodi[1].indirizzo + '"]');
    assert.strictEqual((await fuoco(pagina)).chiave, "nodo:" + nodi[1].indirizzo);
    assert.deepStrictEqual(await esplorati(pagina), [nodi[1].indirizzo]);
    assert.deepStrictEqual(await c.stato(pagina), { attesa: "tasto", attese });
    // In the past the tree shows what the drawing shows, and keeps its item.
    await pagina.focus("#riga");
    await c.continua(pagina);
    await c.invia(pagina, "4");
    await c.invia(pagina, "9.5");
    await c.invia(pagina, "2");
    await c.aspetta(pagina, "tasto");
    await pagina.click('#schema-disegno .nodo[data-indirizzo="' + nodi[1].indirizzo + '"]');
    for (let passo = 1; passo <= 4; ++passo) {
        await pagina.click("#passo-indietro");
        const disegnati = await pagina.evaluate(() =>
            Array.from(
                document.querySelectorAll("#schema-disegno .nodo"),
                (e) => e.dataset.indirizzo + " " + e.dataset.elem + " " + e.dataset.pnext
            )
        );
        const albero = (await leggiAlbero(pagina)).filter((v) => v.indirizzo !== undefined);
        assert.deepStrictEqual(
            albero.map((v) =>
                v.nome
                    .match(/indirizzo (\S+), elem (\S+)[^,]*, pnext (\S+)/)
                    .slice(1)
                    .join(" ")
            ),
            disegnati,
            "step back " + passo
        );
        await pagina.keyboard.press("Shift+Tab");
        await pagina.keyboard.press("Tab");
        let dove = await fuoco(pagina);
        for (let i = 0; i < 12 && dove.voce === undefined; ++i) {
            await pagina.keyboard.press("Tab");
            dove = await fuoco(pagina);
        }
        assert.strictEqual(dove.chiave, "nodo:" + nodi[1].indirizzo, "step back " + passo);
    }
    await chiudi(pagina);
});

// ---- For a screen reader ---------------------------------------------------------------------

// The tree's items as Chromium's accessibility tree gives them: their names,
// levels and open states (it reports no set size or position: the page
// sets those itself, and the other tests read them).
async function alberoAccessibile(pagina) {
    const cdp = await pagina.context().newCDPSession(pagina);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const proprieta = (n, nome) => {
        const p = (n.properties || []).find((x) => x.name === nome);
        return p ? p.value.value : undefined;
    };
    return {
        voci: nodes
            .filter((n) => n.role && n.role.value === "treeitem" && !n.ignored)
            .map((n) => ({
                nome: n.name.value,
                livello: proprieta(n, "level"),
                aperto: proprieta(n, "expanded"),
            })),
        nodi: nodes,
    };
}

test("what a screen reader hears: a three-node list from pStart to NULL, and the code line by line", async () => {
    const pagina = await treNodi();
    await premi(pagina, "End");
    await premi(pagina, "ArrowRight");
    const nodi = (await leggiAlbero(pagina)).filter((v) => v.voce === "nodo");
    const [a, b, d] = nodi.map((v) => v.indirizzo);
    const { voci, nodi: ax } = await alberoAccessibile(pagina);
    assert.deepStrictEqual(voci, [
        {
            nome: "ceLista vale 1: la lista esiste",
            livello: 1,
            aperto: undefined,
        },
        {
            nome: "pStart vale " + a + ": punta al nodo 1 (Fondo)",
            livello: 1,
            aperto: undefined,
        },
        {
            nome: "Nodo 1 di 3, Fondo, indirizzo " + a + ", elem 1.50, pnext " + b + " (nodo 2)",
            livello: 1,
            aperto: false,
        },
        {
            nome: "Nodo 2 di 3, indirizzo " + b + ", elem -3.00, pnext " + d + " (nodo 3, Testa)",
            livello: 1,
            aperto: false,
        },
        {
            nome: "Nodo 3 di 3, Testa, indirizzo " + d + ", elem 7.50, pnext NULL",
            livello: 1,
            aperto: true,
        },
        { nome: "elem 7.50", livello: 2, aperto: undefined },
        { nome: "pnext NULL", livello: 2, aperto: undefined },
    ]);
    const albero = ax.find((n) => n.role && n.role.value === "tree");
    assert.strictEqual(albero.name.value, "La memoria della lista, blocco per blocco");
    assert.ok(
        !ax.some((n) => n.role && n.role.value === "application"),
        "an application role on the page"
    );
    // The list code: each line its own item, its number said apart from its code.
    await pagina.focus("#riga");
    await c.continua(pagina);
    await c.invia(pagina, "6");
    await c.aspetta(pagina, "tasto");
    const righe = await pagina.evaluate(() =>
        Array.from(document.querySelectorAll("#codice .riga"), (e) => e.dataset.numero)
    );
    assert.ok(righe.length > 100, "the code has too few lines");
    const { nodi: dopo } = await alberoAccessibile(pagina);
    const perId = new Map(dopo.map((n) => [n.nodeId, n]));
    // A node's text as a reader goes through it: each piece of text in turn.
    const testo = (n) =>
        n.role.value === "StaticText"
            ? n.name.value
            : (n.childIds || [])
                  .map((id) => (perId.has(id) ? testo(perId.get(id)) : ""))
                  .filter(Boolean)
                  .join(" ");
    const elenco = dopo.find(
        (n) => n.role && n.role.value === "list" && n.name && n.name.value.startsWith("Il codice")
    );
    const lette = (elenco.childIds || [])
        .map((id) => perId.get(id))
        .filter((n) => n && n.role.value === "listitem")
        .map(testo);
    assert.strictEqual(lette.length, righe.length, "not one item per line");
    assert.match(lette[0], /^riga 1: #include/);
    const senza = lette.filter((t, i) => !t.startsWith("riga " + (i + 1) + ":"));
    assert.deepStrictEqual(senza, [], "lines whose number is not said first");
    // The line of the step shown, reached at once.
    const segnata = await pagina.evaluate(
        () => document.querySelector("#codice .riga[aria-current='true']").dataset.numero
    );
    await pagina.click("#vai-alla-riga");
    assert.strictEqual(await pagina.evaluate(() => document.activeElement.dataset.numero), segnata);
    await chiudi(pagina);
});

// ---- For every reader, on every screen --------------------------------------------------------

test("the audit finds nothing and the page fits, the tree open, at the present and in the past", async () => {
    for (const { nome, ...opzioni } of c.SCHERMI_STRETTI) {
        const pagina = await treNodi(Object.assign({ bypassCSP: true }, opzioni));
        await premi(pagina, "End");
        await premi(pagina, "ArrowRight");
        await premi(pagina, "ArrowRight");
        await c.controllaAudit(pagina, nome + ", the tree open");
        await pagina.click("#passo-indietro");
        await pagina.click("#passo-indietro");
        await c.controllaAudit(pagina, nome + ", in the past");
        await c.controllaLarghezza(pagina, nome);
        await chiudi(pagina);
    }
});

// ---- The Enter on a field, offered first ------------------------------------------------------

// The page's own modules, served from a made-up site (a module needs one),
// with a page that holds only a tree, made with an alCampo that records
// each call and answers window.risposta.
const SITO = "http://lista.prova/";
const WEB = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../web");
const SOLO_ALBERO = `<!doctype html><html lang="it"><title>albero</title>
<button id="esplora-memoria">Esplora la memoria</button>
<div id="schema-disegno" aria-hidden="true"></div>
<ul id="albero-memoria" role="tree" aria-label="memoria"></ul>
<p id="lettura-annuncio" aria-live="polite"></p>
<script type="module">
import { nuovoAlbero } from "./web/albero/albero.js";
import { descriviMemoria } from "./web/memoria/modello.js";
window.chiesti = [];
window.risposta = false;
const albero = nuovoAlbero(document, {
    alCampo(indirizzo, campo) {
        window.chiesti.push([indirizzo, campo]);
        return window.risposta;
    },
});
window.aggiorna = (lettura, liberati) =>
    albero.aggiorna(
        descriviMemoria(
            { lettura, fatto: { nuovi: new Set(), liberati }, uscita: false },
            (v) => v.toFixed(2)
        )
    );
window.pronto = true;
</script>`;

test("Enter on a field is offered first to alCampo, with its block's address; true keeps it", async () => {
    const pagina = await nuovaPagina();
    await pagina.route(SITO + "**", (r) => {
        const { pathname } = new URL(r.request().url());
        if (pathname.startsWith("/web/")) {
            r.fulfill({
                contentType: "text/javascript",
                body: fs.readFileSync(path.join(WEB, pathname.slice("/web/".length))),
            });
        } else {
            r.fulfill({ contentType: "text/html; charset=utf-8", body: SOLO_ALBERO });
        }
    });
    await pagina.goto(SITO + "albero.html");
    await pagina.waitForFunction(() => window.pronto === true);
    const A = 0x00525f80;
    const B = 0x00525f90;
    const F = 0x00526000;
    await pagina.evaluate(
        ([a, b, f]) =>
            window.aggiorna(
                {
                    ceLista: 1,
                    pStart: a,
                    catena: { indirizzi: [a, b], elementi: [1.5, 2.5], fine: 0, nota: null },
                },
                [{ indirizzo: f, elem: 9, pnext: 0 }]
            ),
        [A, B, F]
    );
    const blocco = (indirizzo) => "nodo:0x" + indirizzo.toString(16).padStart(8, "0");
    // Each case: the item with the focus (the block's fields opened first),
    // alCampo's answer, the call expected, where the focus is after Enter.
    const CASI = [
        { voce: "ceLista", risposta: true, chiesto: [0, "ceLista"], dopo: "ceLista" },
        { voce: "pStart", risposta: true, chiesto: [0, "pStart"], dopo: "pStart" },
        { voce: "pStart", risposta: false, chiesto: [0, "pStart"], dopo: blocco(A) },
        {
            voce: blocco(A) + ":elem",
            risposta: true,
            chiesto: [A, "elem"],
            dopo: blocco(A) + ":elem",
        },
        {
            voce: blocco(A) + ":pnext",
            risposta: true,
            chiesto: [A, "pnext"],
            dopo: blocco(A) + ":pnext",
        },
        { voce: blocco(A) + ":pnext", risposta: false, chiesto: [A, "pnext"], dopo: blocco(B) },
        {
            voce: blocco(F) + ":pnext",
            risposta: false,
            chiesto: [F, "pnext"],
            dopo: blocco(F) + ":pnext",
        },
        // A block's own item is no field: Enter opens or closes it, unasked.
        { voce: blocco(B), risposta: true, chiesto: null, dopo: blocco(B) },
    ];
    for (const { voce, risposta, chiesto, dopo } of CASI) {
        const dove = voce + ", alCampo answering " + risposta;
        const padre = voce.split(":").slice(0, 2).join(":");
        if (padre !== voce && (await pagina.$('[data-chiave="' + voce + '"]')) === null) {
            await pagina.focus('[data-chiave="' + padre + '"]');
            await pagina.keyboard.press("ArrowRight");
        }
        await pagina.focus('[data-chiave="' + voce + '"]');
        const aperto = await pagina.getAttribute(
            '[data-chiave="' + blocco(B) + '"]',
            "aria-expanded"
        );
        await pagina.evaluate((r) => {
            window.risposta = r;
            window.chiesti = [];
        }, risposta);
        await pagina.keyboard.press("Enter");
        const { chiesti, fuoco } = await pagina.evaluate(() => ({
            chiesti: window.chiesti,
            fuoco: document.activeElement.dataset.chiave,
        }));
        assert.deepStrictEqual(chiesti, chiesto === null ? [] : [chiesto], dove);
        assert.strictEqual(fuoco, dopo, dove);
        if (chiesto === null) {
            assert.notStrictEqual(
                await pagina.getAttribute('[data-chiave="' + blocco(B) + '"]', "aria-expanded"),
                aperto,
                dove + ": the block did not open"
            );
        }
    }
    pagina.errori = pagina.errori.filter((e) => !e.startsWith("request: " + SITO));
    await chiudi(pagina);
});
