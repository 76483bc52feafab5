// What the page's tests and its benchmark share: starting headless Chromium,
// opening the page, and the page's contract (ids, classes and data-
// attributes) read as a program's state.
"use strict";

const fs = require("fs");
const path = require("path");
const {chromium} = require("playwright-core");

const ATTESA = 15000;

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
            "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-default-apps"
        ],
    });
}

// The program's state as the page shows it: what it waits for ("riga",
// "tasto", "fine" or ""), and how many waits there have been.
async function stato(pagina) {
    return pagina.evaluate(() => {
        const console = document.getElementById("console");
        return {attesa: console.dataset.attesa, attese: Number(console.dataset.attese || 0)};
    });
}

// Waits until the program waits for `tipo` ("riga" or "tasto") after more
// than `dopo` waits, or has ended ("fine"); returns the new state.
async function aspetta(pagina, tipo, dopo = -1) {
    await pagina.waitForFunction(([t, d]) => {
        const console = document.getElementById("console");
        return console.dataset.attesa === t &&
               (t === "fine" || Number(console.dataset.attese || 0) > d);
    }, [tipo, dopo], {timeout: ATTESA, polling: 10});
    return stato(pagina);
}

// Waits until the program waits again, whatever for, after `dopo` waits.
async function prossimaAttesa(pagina, dopo) {
    await pagina.waitForFunction((d) => {
        const console = document.getElementById("console");
        return console.dataset.attesa === "fine" ||
               (console.dataset.attesa !== "" && Number(console.dataset.attese || 0) > d);
    }, dopo, {timeout: ATTESA, polling: 10});
    return stato(pagina);
}

// Opens the page and waits for the first menu.
async function apri(pagina, indirizzo) {
    await pagina.goto(indirizzo);
    return aspetta(pagina, "riga");
}

// The keyboard of a page, or of the page that holds a frame.
function tastiera(pagina) { return pagina.keyboard || pagina.page().keyboard; }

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
    return pagina.evaluate(
        () => Array.from(document.querySelectorAll("#trascrizione .uscita"), (e) => e.textContent)
                  .join(""));
}
function digitato(pagina) {
    return pagina.evaluate(
        () => Array.from(document.querySelectorAll("#trascrizione .eco"), (e) => e.textContent)
                  .join(""));
}

module.exports = {
    ATTESA,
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
};
