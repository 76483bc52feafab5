// What the page's tests and its benchmark share: starting headless Chromium,
// opening the page, and the page's contract (ids, classes and data-
// attributes) read as a program's state.
import assert from "node:assert";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { after, before } from "node:test";

// The npm packages are found as node finds them for a script (NODE_PATH
// included), which an import does not do.
const richiedi = createRequire(import.meta.url);
const { chromium } = richiedi("playwright-core");

const ATTESA = 15000;

// The most the page file may weigh, in bytes: the program, its console,
// the drawing, the steps, sharing and saving, the memory's tree, the
// exercises and the words of both languages, minified.
const DIMENSIONE_MASSIMA = 175000;

// Chromium: LISTA_CHROMIUM, or the first on PATH.
function trovaChromium() {
    if (process.env.LISTA_CHROMIUM) {
        return process.env.LISTA_CHROMIUM;
    }
    for (const cartella of (process.env.PATH || "").split(path.delimiter)) {
        for (const nome of ["chromium", "chromium-browser"]) {
            const percorso = path.join(cartella, nome);
            if (fs.existsSync(percorso)) {
                return percorso;
            }
        }
    }
    throw new Error("Chromium not found: install it, or name it in LISTA_CHROMIUM");
}

// A headless Chromium that asks nothing of the network.
function avviaBrowser() {
    return chromium.launch({
        executablePath: trovaChromium(),
        headless: true,
        args: [
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--disable-default-apps",
        ],
    });
}

// The program's state as the page shows it: what it waits for ("riga",
// "tasto", "fine" or ""), and how many waits there have been.
async function stato(pagina) {
    return pagina.evaluate(() => {
        const console = document.getElementById("console");
        return { attesa: console.dataset.attesa, attese: Number(console.dataset.attese || 0) };
    });
}

// Waits until the program waits for `tipo` ("riga" or "tasto") after more
// than `dopo` waits, or has ended ("fine"); returns the new state.
async function aspetta(pagina, tipo, dopo = -1) {
    await pagina.waitForFunction(
        ([t, d]) => {
            const console = document.getElementById("console");
            return (
                console.dataset.attesa === t &&
                (t === "fine" || Number(console.dataset.attese || 0) > d)
            );
        },
        [tipo, dopo],
        { timeout: ATTESA, polling: 10 }
    );
    return stato(pagina);
}

// Waits until the program waits again, whatever for, after `dopo` waits.
async function prossimaAttesa(pagina, dopo) {
    await pagina.waitForFunction(
        (d) => {
            const console = document.getElementById("console");
            return (
                console.dataset.attesa === "fine" ||
                (console.dataset.attesa !== "" && Number(console.dataset.attese || 0) > d)
            );
        },
        dopo,
        { timeout: ATTESA, polling: 10 }
    );
    return stato(pagina);
}

// Opens the page and waits for the first menu.
async function apri(pagina, indirizzo) {
    await pagina.goto(indirizzo);
    return aspetta(pagina, "riga");
}

// The keyboard of a page, or of the page that holds a frame.
function tastiera(pagina) {
    return pagina.keyboard || pagina.page().keyboard;
}

// Types `testo` into the field and sends it, then waits for the next wait.
async function invia(pagina, testo) {
    const prima = await stato(pagina);
    await tastiera(pagina).type(testo);
    await tastiera(pagina).press("Enter");
    return prossimaAttesa(pagina, prima.attese);
}

// Presses a key at a pause and waits for the next wait.
async function continua(pagina, tasto = "x") {
    const prima = await aspetta(pagina, "tasto");
    await tastiera(pagina).press(tasto);
    return prossimaAttesa(pagina, prima.attese);
}

// The dialogue as the transcript holds it: everything, what the program
// wrote, and what was typed.
function trascrizione(pagina) {
    return pagina.evaluate(() => document.getElementById("trascrizione").textContent);
}
function scritto(pagina) {
    return pagina.evaluate(() =>
        Array.from(document.querySelectorAll("#trascrizione .uscita"), (e) => e.textContent).join(
            ""
        )
    );
}
function digitato(pagina) {
    return pagina.evaluate(() =>
        Array.from(document.querySelectorAll("#trascrizione .eco"), (e) => e.textContent).join("")
    );
}

// The memory drawing as its names and data- attributes give it.
function disegno(pagina) {
    return pagina.evaluate(() => {
        const sezione = document.getElementById("schema");
        const dati = (selettore) =>
            Array.from(sezione.querySelectorAll(selettore), (e) => Object.assign({}, e.dataset));
        return {
            celista: sezione.querySelector(".celista").dataset.valore,
            pstart: Object.assign({}, sezione.querySelector(".pstart").dataset),
            catena: dati(".catena > .nodo"),
            liberati: dati(".liberati > .nodo"),
            piega: dati(".catena > .piega"),
            note: sezione.querySelectorAll(".nota").length,
            testo: document.getElementById("schema-testo").textContent,
        };
    });
}

// ---- The browser --------------------------------------------------------------------------

let browser = null;

// One headless Chromium for the test file that calls this: started before
// its first test, closed after its last.
function conBrowser() {
    before(async () => {
        browser = await avviaBrowser();
    });
    after(async () => {
        if (browser !== null) {
            await browser.close();
        }
    });
}

// A new page on its own context; `opzioni` are Playwright's context options.
// The browser is Italian unless they give another locale, so that the page
// speaks Italian. Page errors and requests to anything but the page itself
// fail the case.
async function nuovaPagina(opzioni = {}) {
    const contesto = await browser.newContext(
        Object.assign({ viewport: { width: 1100, height: 800 }, locale: "it-IT" }, opzioni)
    );
    const pagina = await contesto.newPage();
    pagina.errori = [];
    pagina.on("pageerror", (e) => pagina.errori.push(String(e)));
    pagina.on("console", (m) => {
        if (m.type() === "error") {
            pagina.errori.push("console: " + m.text());
        }
    });
    pagina.on("request", (r) => {
        if (!r.url().startsWith("file://") && !r.url().startsWith("blob:")) {
            pagina.errori.push("request: " + r.url());
        }
    });
    return pagina;
}

async function chiudi(pagina) {
    assert.deepStrictEqual(pagina.errori, [], "errors on the page");
    await pagina.context().close();
}

// The narrow screens a part of the page must fit: a small phone, 400%
// zoom (1280x720 at 4x), and a course page's frame.
const SCHERMI_STRETTI = [
    { nome: "320 px", viewport: { width: 320, height: 640 }, isMobile: true, hasTouch: true },
    { nome: "400% zoom", viewport: { width: 320, height: 180 }, deviceScaleFactor: 4 },
    { nome: "an 800x500 frame", viewport: { width: 800, height: 500 } },
];

// Fails when `pagina` scrolls sideways; `quando` says when it was checked.
async function controllaLarghezza(pagina, quando) {
    const misura = await pagina.evaluate(() => {
        const radice = document.documentElement;
        return { largo: radice.scrollWidth, vista: radice.clientWidth };
    });
    assert.ok(misura.largo <= misura.vista, quando + ": sideways scroll " + JSON.stringify(misura));
}

// axe-core's WCAG 2.0 and 2.1 A and AA rules, on the page as it is now; the
// page must have been opened with bypassCSP, for the audit's own script.
async function controllaAudit(pagina, quando) {
    await pagina.evaluate(fs.readFileSync(richiedi.resolve("axe-core/axe.min.js"), "utf8"));
    const esito = await pagina.evaluate(() =>
        window.axe.run(document, {
            runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] },
        })
    );
    const violazioni = esito.violations.map(
        (v) => v.id + ": " + v.nodes.map((n) => n.target).join(" ")
    );
    assert.deepStrictEqual(violazioni, [], quando);
}

// The audit, `quando` naming where, as the exercises show the most on a
// list of three nodes (as conLista makes it, at its menu): a question of
// Mettiti alla prova asked and answered, then the form of Fai tu after a
// wrong action, which it leaves open.
async function auditEsercizi(pagina, quando) {
    await pagina.click("#modo-prova");
    await pagina.focus("#riga");
    await invia(pagina, "7");
    await invia(pagina, "2");
    await aspetta(pagina, "tasto");
    await controllaAudit(pagina, quando + ", a question");
    await pagina.click("#domanda .opzione >> nth=0");
    await controllaAudit(pagina, quando + ", answered");
    await pagina.focus("#riga");
    await continua(pagina);
    await pagina.click("#modo-fai-tu");
    await pagina.focus("#riga");
    await invia(pagina, "2");
    await invia(pagina, "4");
    await aspetta(pagina, "tasto");
    await pagina.click("#fai-tu button[type=submit]");
}

// The program's instances in `pagina`, as the page makes them: from then
// on window.listaModuli holds each (emscripten's Module), in order, so that
// a test can call the page's host as the program does. Call it before the
// page is opened.
function conModulo(pagina) {
    return pagina.addInitScript(() => {
        window.listaModuli = [];
        let crea;
        Object.defineProperty(window, "creaProgramma", {
            configurable: true,
            get: () =>
                crea &&
                ((...argomenti) =>
                    crea(...argomenti).then((modulo) => {
                        window.listaModuli.push(modulo);
                        return modulo;
                    })),
            set: (valore) => {
                crea = valore;
            },
        });
    });
}

// ---- A session ------------------------------------------------------------------------------

// Pastes `testo` as it is into the field; resolves to the page's clock
// (performance.now()) just before the paste.
function incollaTesto(pagina, testo) {
    return pagina.evaluate((t) => {
        const dati = new DataTransfer();
        dati.setData("text/plain", t);
        const inizio = performance.now();
        document.getElementById("riga").dispatchEvent(
            new ClipboardEvent("paste", {
                clipboardData: dati,
                bubbles: true,
                cancelable: true,
            })
        );
        return inizio;
    }, testo);
}

// Pastes `righe`, each ended by a line break, into the field, as one paste.
function incolla(pagina, righe) {
    return incollaTesto(pagina, righe.join("\n") + "\n");
}

// Opens the page at `indirizzo`, creates the list and inserts `valori` at
// the Testa end.
async function conLista(pagina, indirizzo, valori) {
    await apri(pagina, indirizzo);
    await invia(pagina, "1");
    await continua(pagina);
    for (const valore of valori) {
        await invia(pagina, "3");
        await invia(pagina, String(valore));
        await continua(pagina);
    }
}

// Chooses 8 and waits for the pause after the printed list.
async function stampa(pagina) {
    await invia(pagina, "8");
    return aspetta(pagina, "tasto");
}

// Clicks Salva lo schema and saves the two files it offers in `cartella`:
// their paths by name.
async function salvaSchema(pagina, cartella) {
    const scaricati = {};
    const arrivati = new Promise((fatto) => {
        const ascolta = async (d) => {
            const percorso = path.join(cartella, d.suggestedFilename());
            await d.saveAs(percorso);
            scaricati[d.suggestedFilename()] = percorso;
            if (Object.keys(scaricati).length === 2) {
                pagina.off("download", ascolta);
                fatto();
            }
        };
        pagina.on("download", ascolta);
    });
    await pagina.click("#salva-schema");
    await arrivati;
    assert.deepStrictEqual(Object.keys(scaricati).sort(), ["lista-schema.png", "lista-schema.svg"]);
    return scaricati;
}

// ---- Random sessions --------------------------------------------------------------------------

// A tiny random generator, so that a seed gives the same session each time.
function generatore(seme) {
    let x = seme >>> 0 || 1;
    return (n) => {
        x ^= x << 13;
        x ^= x >>> 17;
        x ^= x << 5;
        return (x >>> 0) % n;
    };
}

// The commands a session picks from: the inserts more often than the rest.
const SCELTE = [1, 2, 2, 3, 3, 4, 4, 4, 5, 6, 7, 7, 8, 9];

// Command `passo` of a random session, drawn from `caso` (a generatore's)
// for a list of `n` nodes that exists when `creata`: typed, with the value
// and the position when the list exists and the command asks for them,
// then its pause awaited. Gives {scelta, valore, pos}, drawn in that order
// whether typed or not, so that a seed gives the same session each time.
async function comandoCasuale(pagina, caso, passo, n, creata) {
    // Now and then a command before the list exists, or after it is freed.
    const scelta = passo === 0 && caso(2) === 0 ? 2 : SCELTE[caso(SCELTE.length)];
    const valore = (caso(401) - 200) / 4;
    const pos = caso(4) === 0 ? caso(n + 2) : 2 + caso(Math.max(n - 2, 1));
    await invia(pagina, String(scelta));
    if (creata && scelta >= 2 && scelta <= 4) {
        await invia(pagina, String(valore));
    }
    if (creata && (scelta === 4 || scelta === 7)) {
        await invia(pagina, String(pos));
    }
    await aspetta(pagina, "tasto");
    return { scelta, valore, pos };
}

export {
    ATTESA,
    SCHERMI_STRETTI,
    controllaLarghezza,
    DIMENSIONE_MASSIMA,
    salvaSchema,
    conModulo,
    conBrowser,
    nuovaPagina,
    chiudi,
    conLista,
    stampa,
    generatore,
    comandoCasuale,
    incolla,
    incollaTesto,
    controllaAudit,
    auditEsercizi,
    avviaBrowser,
    stato,
    aspetta,
    prossimaAttesa,
    apri,
    invia,
    continua,
    trascrizione,
    scritto,
    digitato,
    disegno,
};
