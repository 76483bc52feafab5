// The web page in a real browser: headless Chromium opens lista.html from
// disk, a session is typed as a person would, waiting for each prompt, and
// the screen is read back. Saves a screenshot of the printed list beside the
// page (lista-stampa.png).
//
// Usage: node pagina_test.js PATH/lista.html
// Needs playwright-core (NODE_PATH) and Chromium: LISTA_CHROMIUM, or chromium
// on PATH.
"use strict";

const assert = require("assert");
const fs = require("fs");
const path = require("path");
const {chromium} = require("playwright-core");

const PROMPT = "Inserire scelta (1,2,3,4,5,6,7,8,9 oppure 0) :";
const PAUSA = "Premere un tasto per continuare . . .";
const ATTESA = 10000;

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

async function main() {
    const pagina = path.resolve(process.argv[2]);
    const indirizzo = "file://" + pagina;
    const browser = await chromium.launch({
        executablePath: trovaChromium(),
        headless: true,
        args: [
            "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-default-apps"
        ],
    });
    const errori = [];
    const richieste = [];
    const casi = [];
    try {
        const page = await browser.newPage({viewport: {width: 1100, height: 800}});
        page.on("pageerror", (e) => errori.push(String(e)));
        page.on("console", (m) => {
            if (m.type() === "error") {
                errori.push("console: " + m.text());
            }
        });
        page.on("request", (r) => richieste.push(r.url()));

        const schermo = () => page.evaluate(() => window.lista.schermo());
        // Waits until the screen shows `testo` `volte` times; returns the screen.
        async function aspetta(testo, volte = 1) {
            await page.waitForFunction(([t, v]) => window.lista &&
                                                   window.lista.schermo().split(t).length - 1 >= v,
                                       [testo, volte], {timeout: ATTESA});
            return schermo();
        }
        // Waits for the menu drawn afresh on a cleared screen.
        async function aspettaMenu() {
            await page.waitForFunction((p) => {
                const s = window.lista.schermo();
                return s.includes(p) && !s.includes("Premere");
            }, PROMPT, {timeout: ATTESA});
        }
        async function scegli(testo) {
            await page.keyboard.type(testo);
            await page.keyboard.press("Enter");
        }
        async function caso(nome, prova) {
            await prova();
            casi.push(nome);
        }

        const inizio = Date.now();
        await page.goto(indirizzo);
        await aspetta(PROMPT);
        const caricata = Date.now() - inizio;

        await caso("the menu on a cleared screen", async () => {
            const s = await schermo();
            assert.match(s, /^\s*\*{44}\s*\n\s*\*   STRUTTURA DATI LISTA LINKATA SEMPLICE  \*/);
            assert.ok(s.includes("* 0 =======> USCITA"));
        });
        await caso("creating, and the pause waits for one key", async () => {
            await scegli("1");
            await aspetta("La lista e' stata creata con successo......");
            await aspetta(PAUSA);
            await page.waitForTimeout(400);
            assert.ok((await schermo()).includes(PAUSA), "the pause did not wait");
            await page.keyboard.press("x");
            await aspettaMenu();
        });
        await caso("inserting and printing", async () => {
            await scegli("2");
            await aspetta("Valore da inserire in fondo alla lista:");
            await scegli("7.5");
            await aspetta("Valore inserito in fondo alla lista con successo");
            await page.keyboard.press("Enter");
            await aspettaMenu();
            await scegli("8");
            const s = await aspetta("Lista stampata con successo");
            assert.ok(s.includes("Fondo    7.50   Testa"), s);
            await aspetta(PAUSA);
            await page.screenshot({path: path.join(path.dirname(pagina), "lista-stampa.png")});
        });
        await caso("an arrow key ends a pause whole", async () => {
            await page.keyboard.press("ArrowUp");
            await aspettaMenu();
            await scegli("8");
            const s = await aspetta("Lista stampata con successo");
            assert.ok(!s.includes("ERRORE"), s);
            await aspetta(PAUSA);
            await page.waitForTimeout(300);
            assert.ok((await schermo()).includes(PAUSA), "the next pause did not wait");
            await page.keyboard.press("F1");
            await aspettaMenu();
        });
        await caso("Backspace erases what was typed", async () => {
            await page.keyboard.type("9");
            await page.keyboard.press("Backspace");
            await scegli("8");
            const s = await aspetta("Lista stampata con successo");
            assert.ok(!s.includes("deallocata"), s);
            await aspetta(PAUSA);
        });
        await caso("keys typed ahead of a pause reach the next read", async () => {
            await page.keyboard.type("k8");
            await page.keyboard.press("Enter");
            await aspetta("Lista stampata con successo");
            const s = await aspetta(PAUSA);
            assert.ok(!s.includes("ERRORE"), s);
            await page.keyboard.press("x");
            await aspettaMenu();
        });
        await caso("Ctrl-D ends the input, and the program ends", async () => {
            await page.keyboard.press("Control+D");
            await aspetta("ATTENZIONE: uscita forzata!!");
            await aspetta(PAUSA);
            await page.keyboard.press("q");
            await page.waitForFunction(() => window.lista.stato !== null, null, {timeout: ATTESA});
            assert.strictEqual(await page.evaluate(() => window.lista.stato), 0);
            assert.ok(await page.isVisible("text=Il programma è terminato."));
        });
        await caso("starting again", async () => {
            await page.click("text=Ricomincia");
            await aspetta(PROMPT);
            await scegli("1");
            await aspetta("La lista e' stata creata con successo......");
        });

        assert.deepStrictEqual(errori, [], "errors on the page");
        assert.deepStrictEqual([...new Set(richieste)], [indirizzo], "requests besides the page");
        console.log("page: %d bytes, loaded to the first menu in %d ms", fs.statSync(pagina).size,
                    caricata);
        for (const nome of casi) {
            console.log("ok: " + nome);
        }
    } finally {
        await browser.close();
    }
}

main().catch((errore) => {
    console.error(errore);
    process.exit(1);
});
