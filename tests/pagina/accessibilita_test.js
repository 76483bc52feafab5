// What a screen reader can reach of the page, read from Chromium's
// accessibility tree (CDP) rather than from the document: every screen the
// transcript keeps, after a paste of many commands and after a replayed
// link, in view or scrolled out of it; every item of "Esplora la memoria"
// named as a model kept here says it should be, at once after each command
// of a session and in a state between two steps; and every item of a tree
// of 1,000 nodes, its fold closed and open.
//
// Usage: node accessibilita_test.js PATH/lista.html
// Needs what the page's tests need.
import assert from "node:assert";
import path from "node:path";
import { test } from "node:test";
import * as c from "./pagina_comune.js";
import * as T from "../comune/testi.js";
import { applica, formatta, nuovoModello } from "../comune/modello.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;

// ---- Reading the accessibility tree ------------------------------------------------------------

// Chromium's accessibility tree of `pagina` as it is now: {nodi, log, voci,
// passi}: every node; the text a reader reads in the transcript (role log),
// each piece of text in turn; the tree's items (role treeitem, not
// ignored), each {nome, livello}; and the text of each step listed in
// Passo per passo.
async function leggiAccessibile(pagina) {
    if (!pagina.cdp) {
        pagina.cdp = await pagina.context().newCDPSession(pagina);
        await pagina.cdp.send("Accessibility.enable");
    }
    const { nodes } = await pagina.cdp.send("Accessibility.getFullAXTree");
    const perId = new Map(nodes.map((n) => [n.nodeId, n]));
    const ruolo = (n) => n.role && n.role.value;
    // The nodes under `n` that a reader meets, in order.
    const sotto = (n, fuori = []) => {
        for (const id of n.childIds || []) {
            const figlio = perId.get(id);
            if (figlio !== undefined) {
                fuori.push(figlio);
                sotto(figlio, fuori);
            }
        }
        return fuori;
    };
    const log = nodes.find(
        (n) => ruolo(n) === "log" && n.name && n.name.value === "Dialogo con il programma"
    );
    const albero = nodes.find((n) => ruolo(n) === "tree");
    const passi = nodes.find(
        (n) => ruolo(n) === "list" && n.name && n.name.value === "Passo per passo"
    );
    assert.ok(log !== undefined, "no log in the accessibility tree");
    assert.ok(albero !== undefined, "no tree in the accessibility tree");
    assert.ok(passi !== undefined, "no list of steps in the accessibility tree");
    const testo = (n) =>
        sotto(n)
            .filter((x) => ruolo(x) === "StaticText" && !x.ignored)
            .map((x) => x.name.value)
            .join("");
    const proprieta = (n, nome) => {
        const p = (n.properties || []).find((x) => x.name === nome);
        return p ? p.value.value : undefined;
    };
    return {
        nodi: nodes,
        log: testo(log),
        voci: sotto(albero)
            .filter((n) => ruolo(n) === "treeitem" && !n.ignored)
            .map((n) => ({ nome: n.name ? n.name.value : "", livello: proprieta(n, "level") })),
        passi: (passi.childIds || [])
            .map((id) => perId.get(id))
            .filter((n) => n !== undefined && ruolo(n) === "listitem")
            .map(testo),
    };
}

// How many times `parte` is in `testo`.
const volte = (testo, parte) => testo.split(parte).length - 1;

// `testo` without its blanks, tabs and line breaks.
const compatto = (testo) => testo.replace(/\s+/g, "");

// ---- The transcript --------------------------------------------------------------------------

// The texts a reader must meet in the transcript, and how many times, after
// the list is created and the inserts and prints `comandi` ([scelta,
// valore]) are given: worked out from the commands alone.
function esiti(comandi) {
    const esito = { 2: T.INSERITO_FONDO, 3: T.INSERITO_TESTA, 8: T.STAMPATA };
    const attesi = new Map([
        // Each command's screen starts with the menu.
        [T.TITOLO, comandi.length + 1],
        [T.parole(T.CREATA), 1],
        ...Object.values(esito).map((testo) => [T.parole(testo), 0]),
    ]);
    for (const [scelta] of comandi) {
        const testo = T.parole(esito[scelta]);
        attesi.set(testo, attesi.get(testo) + 1);
    }
    return attesi;
}

// The lines that create the list and give `comandi` ([scelta, valore]),
// each with the key for its pause, but for the last one's.
function righeSessione(comandi) {
    const righe = ["1", "x"];
    for (const [scelta, valore] of comandi) {
        righe.push(String(scelta));
        if (valore !== undefined) {
            righe.push(String(valore));
        }
        righe.push("x");
    }
    righe.pop();
    return righe;
}

// Holds what a reader reads in the transcript of `pagina` to the texts
// `attesi` (a Map from a text to how many times) and to the values of a
// print, in order, then to all the transcript shows.
async function controllaTrascrizione(pagina, attesi, stampati, dove) {
    const { log } = await leggiAccessibile(pagina);
    const letti = new Map([...attesi.keys()].map((testo) => [testo, volte(log, testo)]));
    assert.deepStrictEqual(letti, attesi, dove + ": the texts a reader reads");
    const stampa = "Fondo" + stampati.map(formatta).join("") + "Testa";
    assert.ok(compatto(log).includes(stampa), dove + ": the print " + stampa);
    const mostrato = await pagina.evaluate(
        () => document.getElementById("trascrizione").textContent
    );
    assert.strictEqual(compatto(log), compatto(mostrato), dove + ": what the transcript shows");
}

// Fifteen inserts at both ends, then a print.
const QUINDICI = Array.from({ length: 15 }, (_, i) => [i % 3 === 0 ? 3 : 2, i * 1.25 - 4]);
QUINDICI.push([8]);

// The values from Fondo to Testa after the inserts `comandi`.
function valoriDopo(comandi) {
    const valori = [];
    for (const [scelta, valore] of comandi) {
        if (scelta === 2) {
            valori.unshift(valore);
        } else if (scelta === 3) {
            valori.push(valore);
        }
    }
    return valori;
}

test("after a paste of many commands, and after the link that replays them, a reader reads every screen", async () => {
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO);
    await c.incolla(pagina, righeSessione(QUINDICI));
    await c.aspetta(pagina, "tasto");
    const attesi = esiti(QUINDICI);
    await controllaTrascrizione(pagina, attesi, valoriDopo(QUINDICI), "after the paste");
    // The first screens were out of view, above the one shown.
    const primo = await pagina.evaluate(
        () => document.querySelector("#trascrizione .schermo").getBoundingClientRect().bottom
    );
    assert.ok(primo < 0, "the first screen is in view: " + primo);
    // The same session, replayed by its link in a new page.
    await pagina.click("#condividi");
    await pagina.waitForFunction(() => document.getElementById("collegamento").value !== "", null, {
        timeout: c.ATTESA,
    });
    const link = await pagina.inputValue("#collegamento");
    const riaperta = await nuovaPagina();
    await riaperta.goto(link);
    await riaperta.waitForFunction(
        (n) =>
            document.getElementById("console").dataset.attesa === "tasto" &&
            document.querySelectorAll("#trascrizione .schermo").length === n,
        QUINDICI.length + 1,
        { timeout: c.ATTESA }
    );
    await controllaTrascrizione(riaperta, attesi, valoriDopo(QUINDICI), "after the link");
    await chiudi(riaperta);
    await chiudi(pagina);
});

// ---- The tree ----------------------------------------------------------------------------------

// The ends' words, as the tree says them.
function estremi(i, n) {
    return [i === 0 ? "Fondo" : "", i === n - 1 ? "Testa" : ""].filter(Boolean).join(" e ");
}

// What each item of the tree must say for the model `m`, as a test on its
// name, in order: ceLista, pStart, each node from Fondo (its place, its
// address as the drawing gives it, `indirizzi`, and its value), each node
// the command freed (its place and value); `nuovo`, when given, a block
// being built ({valore}: its elem written).
function nomiAttesi(m, indirizzi, nuovo = null) {
    const n = m.valori.length;
    const attesi = [
        (nome) => nome.startsWith("ceLista vale " + m.ceLista + ": la lista "),
        (nome) => nome.startsWith("pStart vale "),
    ];
    m.valori.forEach((v, i) => {
        const fine = estremi(i, n);
        const inizio = "Nodo " + (i + 1) + " di " + n + (fine ? ", " + fine : "");
        const resto = "indirizzo " + indirizzi[i] + ", elem " + formatta(v) + ", pnext ";
        attesi.push((nome) => nome.startsWith(inizio) && nome.includes(resto));
    });
    m.liberati.forEach((l, k) => {
        const inizio = "Liberato " + (k + 1) + " di " + m.liberati.length + ", indirizzo ";
        const resto = ", elem " + formatta(l.valore) + ", pnext ";
        attesi.push((nome) => nome.startsWith(inizio) && nome.includes(resto));
    });
    if (nuovo !== null) {
        attesi.push(
            (nome) =>
                nome.startsWith("Blocco nuovo, non ancora collegato, indirizzo 0x") &&
                nome.includes(", elem " + formatta(nuovo.valore) + ", pnext ")
        );
    }
    return attesi;
}

// Holds the tree's items, as a reader meets them, to `attesi` (nomiAttesi).
function controllaVoci(voci, attesi, dove) {
    const nomi = voci.map((v) => v.nome);
    assert.strictEqual(voci.length, attesi.length, dove + ": items " + JSON.stringify(nomi));
    const sbagliati = nomi.filter((nome, i) => !attesi[i](nome));
    assert.deepStrictEqual(sbagliati, [], dove + ": items not named as they should be");
}

// The addresses of the chain's nodes, from Fondo, as the drawing gives them.
function indirizziDisegnati(pagina) {
    return pagina.evaluate(() =>
        Array.from(
            document.querySelectorAll("#schema-disegno .catena > .nodo"),
            (e) => e.dataset.indirizzo
        )
    );
}

// A session with every command: [scelta, valore, pos].
const SESSIONE = [
    [1],
    [2, 1.5],
    [3, -3],
    [3, 7.25],
    [4, 0.5, 2],
    [8],
    [5],
    [6],
    [2, 12],
    [2, -0.75],
    [7, undefined, 2],
    [9],
    [1],
    [3, 100],
];

test("after every command of a session, and between two steps, each item of the tree has its name", async () => {
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO);
    const m = nuovoModello();
    const fatti = [];
    for (const [scelta, valore, pos] of SESSIONE) {
        const prima = structuredClone(m);
        await c.invia(pagina, String(scelta));
        if (m.ceLista === 1 && scelta >= 2 && scelta <= 4) {
            await c.invia(pagina, String(valore));
        }
        if (m.ceLista === 1 && (scelta === 4 || scelta === 7)) {
            await c.invia(pagina, String(pos));
        }
        await c.aspetta(pagina, "tasto");
        applica(m, scelta, valore, pos);
        fatti.push(scelta);
        const dove = "commands " + fatti.join(" ");
        // At once, as the command's pause comes.
        const { voci } = await leggiAccessibile(pagina);
        controllaVoci(voci, nomiAttesi(m, await indirizziDisegnati(pagina)), dove);
        assert.ok(
            voci.every((v) => v.livello === 1),
            dove + ": " + JSON.stringify(voci)
        );
        // One step back from an insert at an end: the new block is
        // allocated and written, and not yet linked.
        if (scelta === 2 || scelta === 3) {
            const indirizzi = await indirizziDisegnati(pagina);
            await pagina.click("#passo-indietro");
            const ancora = structuredClone(prima);
            ancora.liberati = [];
            const { voci: passato } = await leggiAccessibile(pagina);
            controllaVoci(
                passato,
                nomiAttesi(
                    ancora,
                    indirizzi.filter((_, i) => i !== (scelta === 2 ? 0 : indirizzi.length - 1)),
                    { valore }
                ),
                dove + ", a step back"
            );
            await pagina.click("#passo-presente");
            await pagina.focus("#riga");
        }
        await c.continua(pagina);
    }
    await chiudi(pagina);
});

test("a list of 1,000 nodes: every item of its tree, folded and open, has its name", async () => {
    const n = 1000;
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO);
    const righe = ["1", "x"];
    for (let i = 0; i < n; ++i) {
        righe.push("3", String(i / 4), "x");
    }
    await c.incolla(pagina, righe);
    await pagina.waitForFunction(
        (n) =>
            document.getElementById("console").dataset.attesa === "riga" &&
            document.querySelector('#albero-memoria [data-voce=nodo][aria-setsize="' + n + '"]') !==
                null,
        n,
        { timeout: 120000, polling: 50 }
    );
    // What each node's item must say, from its place.
    const nodo = (i) => (nome) =>
        nome.startsWith("Nodo " + (i + 1) + " di " + n) &&
        nome.includes(", elem " + formatta(i / 4) + ", pnext ");
    const testa = [
        (nome) => nome.startsWith("ceLista vale 1"),
        (nome) => nome.startsWith("pStart"),
    ];
    const primi = Array.from({ length: 100 }, (_, i) => nodo(i));
    const ultimi = Array.from({ length: 50 }, (_, i) => nodo(950 + i));
    const piega = (stato) => (nome) => nome === "… 850 nodi " + stato + ", dal 101 al 950 …";
    const chiusa = await leggiAccessibile(pagina);
    controllaVoci(
        chiusa.voci,
        [...testa, ...primi, piega("non mostrati"), ...ultimi],
        "the fold closed"
    );
    // The transcript, 200 screens of it, read whole as well.
    const mostrato = await pagina.evaluate(
        () => document.getElementById("trascrizione").textContent
    );
    assert.strictEqual(compatto(chiusa.log), compatto(mostrato), "the transcript of 1,000 inserts");
    await pagina.focus("#albero-memoria [data-voce=piega]");
    await pagina.keyboard.press("Enter");
    const aperta = await leggiAccessibile(pagina);
    controllaVoci(
        aperta.voci,
        [
            ...testa,
            ...primi,
            piega("mostrati qui sotto"),
            ...Array.from({ length: 850 }, (_, i) => nodo(100 + i)),
            ...ultimi,
        ],
        "the fold open"
    );
    // Freed from Fondo to Testa: the steps, one for each node and the write
    // of ceLista, and the freed nodes, folded as the chain was.
    await pagina.focus("#riga");
    await c.invia(pagina, "9");
    await c.aspetta(pagina, "tasto");
    const liberata = await leggiAccessibile(pagina);
    assert.strictEqual(liberata.passi.length, n + 1, "the steps of the deallocation");
    const liberi = liberata.passi.filter((t) => t.includes("la sua memoria torna all'allocatore"));
    assert.strictEqual(liberi.length, n, "the steps that free a node, read");
    const liberato = (i) => (nome) =>
        nome.startsWith("Liberato " + (i + 1) + " di " + n + ", indirizzo ") &&
        nome.includes(", elem " + formatta(i / 4) + ", pnext ");
    controllaVoci(
        liberata.voci,
        [
            (nome) => nome === "ceLista vale 0: la lista non esiste",
            (nome) => nome.endsWith(": punta a memoria liberata (puntatore pendente)"),
            ...Array.from({ length: 100 }, (_, i) => liberato(i)),
            piega("non mostrati"),
            ...Array.from({ length: 50 }, (_, i) => liberato(950 + i)),
        ],
        "the list freed"
    );
    await chiudi(pagina);
});
