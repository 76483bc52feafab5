// The web page in a real browser: headless Chromium opens lista.html from
// disk and uses it as a student would, by keyboard, by touch, on screens
// from a small phone to a desktop, in a frame, and as a screen reader sees
// it. Saves screenshots of the printed list beside the page
// (lista-telefono.png, lista-desktop.png).
//
// Usage: node pagina_test.js PATH/lista.html [NAME...]
// With names, only the cases whose names hold one of them run.
// Needs playwright-core and axe-core (NODE_PATH) and Chromium: LISTA_CHROMIUM,
// or chromium on PATH.
import assert from "node:assert";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, test } from "node:test";
import * as collegamento from "../../web/condivisione/collegamento.js";
import * as c from "./pagina_comune.js";
import * as T from "../comune/testi.js";

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;

const PROMPT = T.SCELTA;
const PAUSA = T.PAUSA;
const CREATA = T.parole(T.CREATA);
const STAMPATA = T.parole(T.STAMPATA);
const ETICHETTA = "Risposta al programma";

const { nuovaPagina, chiudi } = c;
c.conBrowser();
const conLista = (pagina, valori) => c.conLista(pagina, INDIRIZZO, valori);
const stampa = c.stampa;

// ---- Sessions ------------------------------------------------------------------------------

// Every recorded session that a student can type (no CR or NUL in it),
// typed through the page line by line at each prompt, a key at each pause,
// and Ctrl-D where the input ends: the program writes exactly the recorded
// output, and the transcript shows exactly what was typed, where it was typed.
test("every recorded session typed through the page", async () => {
    const digitabili = T.sessioni().filter((s) => !/[\r\0]/.test(s.ingresso));
    assert.ok(digitabili.length >= 20, "too few sessions to type");
    const pagina = await nuovaPagina();
    for (const sessione of digitabili) {
        let s = await c.apri(pagina, INDIRIZZO);
        let resto = sessione.ingresso;
        while (s.attesa !== "fine") {
            if (s.attesa === "tasto") {
                await pagina.keyboard.press("x");
            } else if (resto.includes("\n")) {
                const riga = resto.slice(0, resto.indexOf("\n"));
                resto = resto.slice(riga.length + 1);
                // Tabs and spaces as they are: inserted, not pressed.
                await pagina.keyboard.insertText(riga);
                await pagina.keyboard.press("Enter");
            } else {
                await pagina.keyboard.insertText(resto);
                resto = "";
                await pagina.keyboard.press("Control+D");
            }
            s = await c.prossimaAttesa(pagina, s.attese);
        }
        const scritto = await c.scritto(pagina);
        assert.ok(
            scritto === sessione.uscita,
            sessione.nome +
                ": not the recorded output; first difference at " +
                [...scritto].findIndex((x, i) => x !== sessione.uscita[i])
        );
        assert.strictEqual(await c.digitato(pagina), sessione.ingresso, sessione.nome);
        assert.strictEqual(await pagina.evaluate(() => window.lista.stato), 0, sessione.nome);
    }
    await chiudi(pagina);
});

// ---- Layout --------------------------------------------------------------------------------

// The screens students have. `zoom` is the browser's zoom: the CSS viewport
// is the screen divided by it.
const SCHERMI = [
    { nome: "phone 360x640", larghezza: 360, altezza: 640, tocco: true },
    { nome: "small phone 320x568", larghezza: 320, altezza: 568, tocco: true },
    { nome: "tablet 768x1024", larghezza: 768, altezza: 1024, tocco: true },
    { nome: "netbook 1024x600", larghezza: 1024, altezza: 600 },
    { nome: "laptop 1366x768 at 200%", larghezza: 1366, altezza: 768, zoom: 2 },
    { nome: "laptop 1280x720 at 400%", larghezza: 1280, altezza: 720, zoom: 4 },
    { nome: "desktop 1920x1080", larghezza: 1920, altezza: 1080 },
];

function opzioniSchermo(schermo) {
    const zoom = schermo.zoom || 1;
    return {
        viewport: {
            width: Math.round(schermo.larghezza / zoom),
            height: Math.round(schermo.altezza / zoom),
        },
        deviceScaleFactor: zoom * (schermo.tocco ? 2 : 1),
        isMobile: Boolean(schermo.tocco),
        hasTouch: Boolean(schermo.tocco),
    };
}

// How the newest screen lies in `documento` (a page or a frame): sideways
// scrolling, the font, and for each line of the menu box how many rows it
// takes and where its right border is; for the printed list, how many rows
// each value takes; where the newest line is against the bar.
function misura() {
    const radice = document.documentElement;
    const trascrizione = document.getElementById("trascrizione");
    const schermi = trascrizione.querySelectorAll(".schermo");
    const righe = [];
    const righeDelTesto = (nodo) => {
        const testo = nodo.textContent;
        let inizio = 0;
        for (const riga of testo.split("\n")) {
            righe.push({ nodo, inizio, riga });
            inizio += riga.length + 1;
        }
    };
    for (const schermo of Array.from(schermi).slice(-2)) {
        for (const pezzo of schermo.childNodes) {
            righeDelTesto(pezzo.firstChild);
        }
    }
    const rettangoli = (nodo, da, a) => {
        const intervallo = document.createRange();
        intervallo.setStart(nodo, da);
        intervallo.setEnd(nodo, a);
        return Array.from(intervallo.getClientRects()).filter((r) => r.width > 0);
    };
    const file = (rr) => new Set(rr.map((r) => Math.round(r.top))).size;
    const menu = righe
        .filter(({ riga }) => /^\t\*.*\*$/.test(riga))
        .slice(-16)
        .map(({ nodo, inizio, riga }) => {
            const rr = rettangoli(nodo, inizio, inizio + riga.length);
            const ultimo = rettangoli(nodo, inizio + riga.length - 1, inizio + riga.length)[0];
            return { file: file(rr), destra: Math.round(ultimo.right * 10) / 10 };
        });
    const valori = [];
    for (const { nodo, inizio, riga } of righe) {
        if (riga.startsWith("Fondo  ")) {
            for (const trovato of riga.matchAll(/-?[\d.]+|inf/g)) {
                valori.push(
                    file(
                        rettangoli(
                            nodo,
                            inizio + trovato.index,
                            inizio + trovato.index + trovato[0].length
                        )
                    )
                );
            }
        }
    }
    const ultimaRiga = righe.filter(({ riga }) => riga.trim() !== "").pop();
    const ultima = rettangoli(
        ultimaRiga.nodo,
        ultimaRiga.inizio,
        ultimaRiga.inizio + ultimaRiga.riga.length
    ).pop();
    const barra = document.getElementById("barra").getBoundingClientRect();
    const campo = document.getElementById("riga").getBoundingClientRect();
    return {
        largo: radice.scrollWidth - radice.clientWidth,
        larghezza: radice.clientWidth,
        carattere: parseFloat(getComputedStyle(trascrizione).fontSize),
        menu,
        valori,
        ultima: { testo: ultimaRiga.riga, alto: ultima.top, basso: ultima.bottom },
        barra: { alto: barra.top, basso: barra.bottom },
        campo: { alto: campo.top, basso: campo.bottom },
        altezza: window.innerHeight,
    };
}

// Checks what misura found: no sideways scroll; from 360 px up the menu box
// whole, each line on one row, its right border straight, at 10 px or more;
// every value on one row; the newest line and the field in view.
function controllaMisura(nome, m, attesa) {
    assert.ok(m.largo <= 0, nome + ": the page scrolls sideways by " + m.largo + " px");
    assert.strictEqual(m.menu.length, 16, nome + ": the menu box is not all there");
    if (m.larghezza >= 360) {
        assert.ok(m.carattere >= 10, nome + ": font of " + m.carattere + " px");
        for (const riga of m.menu) {
            assert.strictEqual(riga.file, 1, nome + ": a line of the menu box wraps");
        }
        const destre = new Set(m.menu.map((r) => r.destra));
        assert.strictEqual(
            destre.size,
            1,
            nome + ": the right border is not straight: " + [...destre]
        );
    }
    for (const file of m.valori) {
        assert.strictEqual(file, 1, nome + ": a value breaks across two lines");
    }
    assert.ok(m.ultima.testo.includes(attesa), nome + ": newest line " + m.ultima.testo);
    assert.ok(
        m.ultima.alto >= 0 && m.ultima.basso <= m.barra.alto + 1,
        nome + ": the newest line is out of view: " + JSON.stringify(m)
    );
    assert.ok(
        m.campo.alto >= 0 && m.campo.basso <= m.altezza + 1,
        nome + ": the field is out of view: " + JSON.stringify(m)
    );
}

// Seventy values: the printed list wraps on every screen but the widest.
const SETTANTA = Array.from({ length: 70 }, (_, i) => (i % 2 ? -1 : 1) * (i + 0.5));

test("every screen: no sideways scroll, the menu box whole, the newest line in view", async () => {
    for (const schermo of SCHERMI) {
        const pagina = await nuovaPagina(opzioniSchermo(schermo));
        await conLista(pagina, SETTANTA.slice(0, 3));
        controllaMisura(schermo.nome + ", menu", await pagina.evaluate(misura), PROMPT.trim());
        // The other 67 values pasted at once: each line a command, a value
        // or the key for the pause.
        await c.incolla(
            pagina,
            SETTANTA.slice(3).flatMap((v) => ["3", String(v), "x"])
        );
        await pagina.waitForFunction(
            ([n, inserito]) =>
                document.getElementById("trascrizione").textContent.split(inserito).length - 1 ===
                n,
            [SETTANTA.length, T.parole(T.INSERITO_TESTA)],
            { timeout: c.ATTESA }
        );
        await stampa(pagina);
        controllaMisura(
            schermo.nome + ", printed list",
            await pagina.evaluate(misura),
            PAUSA.trim()
        );
        if (schermo.nome === "phone 360x640" || schermo.nome === "desktop 1920x1080") {
            const nome = schermo.tocco ? "lista-telefono.png" : "lista-desktop.png";
            await pagina.screenshot({ path: path.join(path.dirname(PAGINA), nome) });
        }
        await chiudi(pagina);
    }
});

// The browser's font size setting (Chrome's "Font size"), through the
// DevTools protocol: the text grows with it, the field's and the
// transcript's alike, where the width leaves room.
test("the font size follows the browser's setting", async () => {
    const taglie = [];
    for (const standard of [16, 24]) {
        const pagina = await nuovaPagina({ viewport: { width: 1920, height: 1080 } });
        const cdp = await pagina.context().newCDPSession(pagina);
        await cdp.send("Page.enable");
        await cdp.send("Page.setFontSizes", { fontSizes: { standard, fixed: standard } });
        await c.apri(pagina, INDIRIZZO);
        taglie.push(
            await pagina.evaluate(() =>
                ["trascrizione", "riga", "titolo-schema"].map((id) =>
                    parseFloat(getComputedStyle(document.getElementById(id)).fontSize)
                )
            )
        );
        await chiudi(pagina);
    }
    const [normale, grande] = taglie;
    assert.deepStrictEqual(normale.slice(0, 2), [16, 16]);
    grande.forEach((taglia, i) =>
        assert.ok(
            Math.abs(taglia / normale[i] - 1.5) < 0.01,
            "font sizes " + JSON.stringify(taglie)
        )
    );
});

test("in an 800x500 frame on a course page", async () => {
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-cornice-"));
    const corso = path.join(cartella, "corso.html");
    fs.writeFileSync(
        corso,
        '<!doctype html><html lang="it"><title>Corso</title>' +
            '<h1>Lezione sulle liste</h1><iframe src="' +
            INDIRIZZO +
            '" width="800" height="500" title="lista"></iframe>'
    );
    const pagina = await nuovaPagina({ viewport: { width: 1200, height: 900 } });
    await pagina.goto("file://" + corso);
    const cornice = pagina.frames().find((f) => f.url() === INDIRIZZO);
    await c.aspetta(cornice, "riga");
    await c.invia(cornice, "1");
    await c.continua(cornice);
    for (const v of SETTANTA.slice(0, 30)) {
        await c.invia(cornice, "2");
        await c.invia(cornice, String(v));
        await c.continua(cornice);
    }
    controllaMisura("frame, menu", await cornice.evaluate(misura), PROMPT.trim());
    await stampa(cornice);
    controllaMisura("frame, printed list", await cornice.evaluate(misura), PAUSA.trim());
    // The course page itself has not moved.
    assert.strictEqual(await pagina.evaluate(() => window.scrollY), 0);
    await chiudi(pagina);
    fs.rmSync(cartella, { recursive: true });
});

// ---- Readers -------------------------------------------------------------------------------

// The accessibility tree, as a screen reader gets it.
async function alberoAccessibile(pagina) {
    const sessione = await pagina.context().newCDPSession(pagina);
    const { nodes } = await sessione.send("Accessibility.getFullAXTree");
    await sessione.detach();
    const perId = new Map(nodes.map((n) => [n.nodeId, n]));
    const testoSotto = (nodo) => {
        let testo = nodo.role.value === "StaticText" ? nodo.name.value : "";
        for (const figlio of nodo.childIds || []) {
            if (perId.has(figlio)) {
                testo += testoSotto(perId.get(figlio));
            }
        }
        return testo;
    };
    const proprieta = (nodo, nome) =>
        ((nodo.properties || []).find((p) => p.name === nome) || { value: {} }).value.value;
    return { nodes, testoSotto, proprieta };
}

test("a screen reader gets the menu, the results, an Italian field and a live log", async () => {
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO);
    let albero = await alberoAccessibile(pagina);
    const registro = () => albero.nodes.filter((n) => n.role.value === "log");
    assert.strictEqual(registro().length, 1, "one log");
    assert.strictEqual(albero.proprieta(registro()[0], "live"), "polite");
    let testo = albero.testoSotto(registro()[0]);
    assert.ok(testo.includes(T.TITOLO), testo);
    assert.ok(testo.includes(T.VOCE_DEALLOCA) && testo.includes(T.parole(T.SCELTA)), testo);
    const campo = albero.nodes.filter((n) => n.role.value === "textbox");
    assert.strictEqual(campo.length, 1);
    assert.strictEqual(campo[0].name.value, ETICHETTA);
    assert.ok(albero.proprieta(campo[0], "focused"), "the field has the keys");

    // Each result and each pause is added once to the log, and nothing
    // already in it changes.
    await pagina.evaluate(() => {
        window.mutazioni = { aggiunte: [], altre: 0 };
        new MutationObserver((elenco) => {
            for (const m of elenco) {
                if (m.type === "childList" && m.removedNodes.length === 0) {
                    m.addedNodes.forEach((n) => window.mutazioni.aggiunte.push(n.textContent));
                } else {
                    window.mutazioni.altre += 1;
                }
            }
        }).observe(document.getElementById("trascrizione"), {
            childList: true,
            subtree: true,
            characterData: true,
        });
    });
    await c.invia(pagina, "1");
    albero = await alberoAccessibile(pagina);
    testo = albero.testoSotto(registro()[0]);
    assert.ok(testo.includes(CREATA) && testo.endsWith(PAUSA), testo.slice(-200));
    await c.continua(pagina);
    await c.invia(pagina, "2");
    await c.invia(pagina, "7.5");
    await c.continua(pagina);
    await stampa(pagina);
    albero = await alberoAccessibile(pagina);
    assert.ok(albero.testoSotto(registro()[0]).includes("Fondo    7.50   Testa"));
    const { aggiunte, altre } = await pagina.evaluate(() => window.mutazioni);
    assert.strictEqual(altre, 0, "text already in the log was changed or taken away");
    for (const risultato of [CREATA, T.parole(T.INSERITO_FONDO), STAMPATA]) {
        assert.strictEqual(aggiunte.filter((t) => t.includes(risultato)).length, 1, risultato);
    }
    assert.strictEqual(aggiunte.filter((t) => t.includes(PAUSA)).length, 3);
    await chiudi(pagina);
});

const { controllaAudit } = c;

test("the audit finds nothing: at the menu, at a pause, at the end, on a phone", async () => {
    for (const opzioni of [{}, opzioniSchermo(SCHERMI[0])]) {
        // The audit's script is put in past the page's content policy.
        const pagina = await nuovaPagina(Object.assign({ bypassCSP: true }, opzioni));
        await conLista(pagina, [1.5, -3]);
        await controllaAudit(pagina, "at the menu");
        await stampa(pagina);
        await controllaAudit(pagina, "at a pause");
        await c.continua(pagina);
        await c.invia(pagina, "0");
        await c.continua(pagina);
        await controllaAudit(pagina, "at the end");
        await chiudi(pagina);
    }
});

test("by keyboard alone: Tab leaves the field and comes back, what was typed stays", async () => {
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO);
    await pagina.keyboard.type("1");
    const fuoco = () =>
        pagina.evaluate(() => document.activeElement.id || document.activeElement.textContent);
    await pagina.keyboard.press("Tab");
    assert.strictEqual(await fuoco(), "Invia");
    await pagina.keyboard.press("Shift+Tab");
    await pagina.keyboard.press("Shift+Tab");
    assert.strictEqual(await fuoco(), "tema");
    await pagina.keyboard.press("Tab");
    assert.strictEqual(await fuoco(), "riga");
    assert.strictEqual(await pagina.inputValue("#riga"), "1");
    await pagina.keyboard.press("Enter");
    await c.aspetta(pagina, "tasto");
    assert.ok((await c.trascrizione(pagina)).includes(CREATA));
    await chiudi(pagina);
});

// ---- Typing --------------------------------------------------------------------------------

test("a long line typed and erased leaves nothing; Esc never eats the next key", async () => {
    const pagina = await nuovaPagina();
    await conLista(pagina, [7.5]);
    const lunga = "0123456789".repeat(12);
    await pagina.keyboard.type(lunga);
    for (let i = 0; i < lunga.length; ++i) {
        await pagina.keyboard.press("Backspace");
    }
    await pagina.keyboard.press("Escape");
    await stampa(pagina);
    const testo = await c.trascrizione(pagina);
    assert.ok(!testo.includes("0123456789"), "a trace of the erased line");
    assert.ok(testo.includes("Fondo    7.50   Testa") && testo.includes(STAMPATA));
    assert.ok((await c.digitato(pagina)).endsWith("\n8\n"));
    await chiudi(pagina);
});

test("the pause: any key ends it, the page's and the browser's keys do not", async () => {
    const pagina = await nuovaPagina();
    await conLista(pagina, []);
    await stampa(pagina);
    assert.ok(await pagina.isVisible("#suggerimento"), "no visible hint at the pause");
    const { attese } = await c.stato(pagina);
    for (const tasto of [
        "Tab",
        "Shift+Tab",
        "Shift",
        "Control",
        "Alt",
        "Control+C",
        "Control+A",
        "Alt+F",
        "Meta",
    ]) {
        await pagina.keyboard.press(tasto);
    }
    await pagina.focus("#riga");
    await pagina.waitForTimeout(200);
    assert.deepStrictEqual(
        await c.stato(pagina),
        { attesa: "tasto", attese },
        "a page key ended it"
    );
    // An arrow ends it whole, and so do a function key, Esc and a letter.
    for (const tasto of ["ArrowUp", "F2", "Escape", "k"]) {
        await c.continua(pagina, tasto);
        await c.invia(pagina, "6");
    }
    // What a phone keyboard types arrives with no key of its own: it ends
    // the pause all the same, and is not left in the field.
    await pagina.keyboard.insertText("è");
    await c.aspetta(pagina, "riga", attese);
    assert.strictEqual(await pagina.inputValue("#riga"), "");
    await c.invia(pagina, "6");
    assert.ok(!(await c.trascrizione(pagina)).includes("ERRORE"), "a key was taken for input");
    assert.strictEqual(await c.digitato(pagina), "1\n8\n6\n6\n6\n6\n6\n");
    await chiudi(pagina);
});

// After the input has ended (Ctrl-D at the menu) the program says goodbye
// and pauses once more: each way of ending a pause ends that one too, a
// pasted lone line break included, as on a terminal.
const FINI_DELLA_PAUSA = [
    { nome: "a key", fai: (pagina) => pagina.keyboard.press("x"), tasto: "x" },
    { nome: "Enter", fai: (pagina) => pagina.keyboard.press("Enter"), tasto: " " },
    { nome: "a pasted x", fai: (pagina) => c.incollaTesto(pagina, "x"), tasto: "x" },
    { nome: "a pasted LF", fai: (pagina) => c.incollaTesto(pagina, "\n"), tasto: "\n" },
    { nome: "a pasted CR LF", fai: (pagina) => c.incollaTesto(pagina, "\r\n"), tasto: "\n" },
];
for (const { nome, fai, tasto } of FINI_DELLA_PAUSA) {
    test("the last pause after the end of the input ends on " + nome, async () => {
        const pagina = await nuovaPagina();
        await c.apri(pagina, INDIRIZZO);
        await pagina.keyboard.press("Control+D");
        await c.aspetta(pagina, "tasto");
        assert.ok((await c.scritto(pagina)).endsWith(PAUSA), "no goodbye and pause");
        await fai(pagina);
        await c.aspetta(pagina, "fine");
        assert.strictEqual(await pagina.evaluate(() => window.lista.stato), 0);
        // The link of this session holds the end of the input, then that key.
        await pagina.click("#condividi");
        const link = await pagina.inputValue("#collegamento");
        const { pezzi } = await collegamento.decodifica(link.slice(link.indexOf("#")));
        assert.deepStrictEqual(pezzi, [null, tasto]);
        await chiudi(pagina);
    });
}

test("touch: a tap on the prompt opens typing, a tap ends a pause", async () => {
    const pagina = await nuovaPagina(opzioniSchermo(SCHERMI[0]));
    await c.apri(pagina, INDIRIZZO);
    await pagina.evaluate(() => document.activeElement.blur());
    await pagina.tap("#trascrizione .schermo:last-child .uscita:last-child");
    assert.strictEqual(await pagina.evaluate(() => document.activeElement.id), "riga");
    await pagina.keyboard.type("1");
    await pagina.tap("button[type=submit]");
    const { attese } = await c.aspetta(pagina, "tasto");
    await pagina.tap("#trascrizione");
    await c.aspetta(pagina, "riga", attese);
    assert.strictEqual(await pagina.evaluate(() => document.activeElement.id), "riga");
    await chiudi(pagina);
});

// ---- Clipboard ------------------------------------------------------------------------------

async function copiaNegliAppunti(pagina, testo) {
    await pagina.evaluate((t) => navigator.clipboard.writeText(t), testo);
}

test("paste from the clipboard: at the menu, and during a pause, typed ahead line by line", async () => {
    const pagina = await nuovaPagina();
    await pagina.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await c.apri(pagina, INDIRIZZO);
    // At the menu: create, the key for the pause, insert 2.5 (CR LF line ends).
    await copiaNegliAppunti(pagina, "1\r\nx\r\n2\r\n2.5\r\n");
    await pagina.keyboard.press("Control+V");
    await c.aspetta(pagina, "tasto");
    assert.ok((await c.trascrizione(pagina)).includes(T.parole(T.INSERITO_FONDO)));
    // During the pause: its first character ends it, the rest reaches the menu.
    await copiaNegliAppunti(pagina, "k8\n");
    const { attese } = await c.stato(pagina);
    await pagina.keyboard.press("Control+V");
    await c.aspetta(pagina, "tasto", attese);
    const testo = await c.trascrizione(pagina);
    assert.ok(testo.includes("Fondo    2.50   Testa"), testo.slice(-300));
    // The x was the key for the pause: only the rest of its line was read.
    assert.strictEqual(await c.digitato(pagina), "1\n\n2\n2.5\n8\n");
    // A part of a line stays in the field, to be edited.
    await c.continua(pagina);
    await copiaNegliAppunti(pagina, "9");
    await pagina.keyboard.press("Control+V");
    assert.strictEqual(await pagina.inputValue("#riga"), "9");
    await chiudi(pagina);
});

test("copy a selection as it shows, without ending the pause", async () => {
    const pagina = await nuovaPagina();
    await pagina.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await conLista(pagina, [7.5]);
    const { attese } = await stampa(pagina);
    // A mouse drag from the F of Fondo to the a of Testa.
    const { da, a } = await pagina.evaluate(() => {
        const nodi = document.querySelectorAll("#trascrizione .uscita");
        const nodo = nodi[nodi.length - 1].firstChild;
        const inizio = nodo.textContent.lastIndexOf("Fondo");
        const fine = nodo.textContent.indexOf("Testa", inizio) + "Testa".length;
        const punto = (i) => {
            const r = document.createRange();
            r.setStart(nodo, i);
            r.setEnd(nodo, i + 1);
            return r.getBoundingClientRect();
        };
        const p = punto(inizio),
            u = punto(fine - 1);
        return {
            da: { x: p.left + 1, y: p.top + p.height / 2 },
            a: { x: u.right - 1, y: u.top + u.height / 2 },
        };
    });
    await pagina.mouse.move(da.x, da.y);
    await pagina.mouse.down();
    await pagina.mouse.move(a.x, a.y, { steps: 8 });
    await pagina.mouse.up();
    assert.strictEqual(
        await pagina.evaluate(() => String(window.getSelection())),
        "Fondo    7.50   Testa"
    );
    await pagina.keyboard.press("Control+C");
    assert.strictEqual(
        await pagina.evaluate(() => navigator.clipboard.readText()),
        "Fondo    7.50   Testa"
    );
    assert.deepStrictEqual(
        await c.stato(pagina),
        { attesa: "tasto", attese },
        "selecting or copying ended the pause"
    );
    await chiudi(pagina);
});

// ---- Keeping, ending, starting again ------------------------------------------------------

test("save the session, end the program, start it again", async () => {
    const pagina = await nuovaPagina({ acceptDownloads: true });
    await conLista(pagina, [7.5]);
    await stampa(pagina);
    const [scaricato] = await Promise.all([
        pagina.waitForEvent("download"),
        pagina.click("#salva"),
    ]);
    assert.strictEqual(scaricato.suggestedFilename(), "lista-sessione.txt");
    const salvato = fs.readFileSync(await scaricato.path(), "utf8");
    assert.strictEqual(salvato, await c.trascrizione(pagina));
    assert.ok(salvato.includes(T.SCELTA.slice(1) + "8\n"));
    assert.ok(!salvato.includes("\x1b"), "an escape sequence in the saved session");

    await c.continua(pagina);
    await c.invia(pagina, "0");
    await c.continua(pagina);
    await c.aspetta(pagina, "fine");
    assert.strictEqual(await pagina.evaluate(() => window.lista.stato), 0);
    assert.ok(await pagina.isVisible("text=Il programma è terminato."));
    assert.strictEqual(await pagina.evaluate(() => document.activeElement.id), "ricomincia");
    const prima = await c.trascrizione(pagina);
    await pagina.keyboard.press("Enter");
    await c.aspetta(pagina, "riga");
    await c.invia(pagina, "8");
    const dopo = await c.trascrizione(pagina);
    assert.ok(dopo.startsWith(prima), "the transcript was not only appended to");
    assert.ok(
        dopo.slice(prima.length).includes(T.parole(T.NON_CREATA)),
        "the program did not start afresh"
    );
    await chiudi(pagina);
});

test("a content policy that forbids WebAssembly: the page says so in Italian", async () => {
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-politica-"));
    const copia = path.join(cartella, "lista.html");
    fs.writeFileSync(
        copia,
        fs
            .readFileSync(PAGINA, "utf8")
            .replace(
                "<head>",
                '<head><meta http-equiv="Content-Security-Policy" content="script-src \'unsafe-inline\'">'
            )
    );
    const pagina = await nuovaPagina();
    const errori = pagina.errori;
    await pagina.goto("file://" + copia);
    await pagina.waitForSelector("#avviso", { state: "visible", timeout: c.ATTESA });
    const avviso = await pagina.textContent("#avviso");
    assert.match(avviso, /Il programma non può partire/);
    assert.match(avviso, /wasm-unsafe-eval/);
    assert.strictEqual(await c.trascrizione(pagina), "");
    // The browser's own report of the refusal is expected here.
    errori.length = 0;
    await chiudi(pagina);
    fs.rmSync(cartella, { recursive: true });
});

test("a browser that cannot unpack the page's blocks: the page says why nothing happens", async () => {
    const pagina = await nuovaPagina();
    await pagina.addInitScript(() => {
        delete window.DecompressionStream;
    });
    await pagina.goto(INDIRIZZO);
    await pagina.waitForSelector("#avviso", { state: "visible", timeout: c.ATTESA });
    assert.match(await pagina.textContent("#avviso"), /Il programma non può partire/);
    assert.strictEqual(await c.trascrizione(pagina), "", "a menu that cannot answer is shown");
    assert.strictEqual(await pagina.evaluate(() => window.lista), undefined);
    pagina.errori.length = 0;
    await chiudi(pagina);
});

after(() => console.log("page: %d bytes", fs.statSync(PAGINA).size));
