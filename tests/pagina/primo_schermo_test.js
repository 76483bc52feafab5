// The first screen, shown with the page before the program runs, in headless
// Chromium: it is what the program first writes (against the recorded
// sessions, and against the program itself when it runs on the page); one
// that is not is replaced by the program's own output, whatever differs; and
// what the student sends before the program is ready reaches it, in order,
// both while the program is not yet made and before the page's scripts have
// run at all.
//
// Usage: node primo_schermo_test.js PATH/lista.html [NAME...]
// Needs what the page's tests need.
import assert from "node:assert";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import * as c from "./pagina_comune.js";
import * as T from "../comune/testi.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;

// What the program writes before it first reads, as the recorded sessions hold it.
const PRIMA_USCITA = T.primaUscita();

// The transcript's screens, each the class and text of its pieces, and
// what the page made of the first screen.
function schermi(pagina) {
    return pagina.evaluate(() => {
        const trascrizione = document.getElementById("trascrizione");
        return {
            esito: trascrizione.dataset.primoSchermo,
            schermi: Array.from(trascrizione.children, (s) =>
                Array.from(s.children, (p) => [p.className, p.textContent])
            ),
        };
    });
}

test("the first screen is the program's first output, and the program confirms it", async () => {
    // As the page is parsed, before any script runs.
    const ferma = await nuovaPagina({ javaScriptEnabled: false });
    await ferma.goto(INDIRIZZO);
    const mostrato = await schermi(ferma);
    assert.deepStrictEqual(mostrato, {
        esito: "atteso",
        schermi: [[["uscita", PRIMA_USCITA]]],
    });
    await chiudi(ferma);
    // Once the program runs and waits for its first line.
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO);
    assert.deepStrictEqual(await schermi(pagina), {
        esito: "confermato",
        schermi: [[["uscita", PRIMA_USCITA]]],
    });
    await c.invia(pagina, "1");
    assert.ok((await c.scritto(pagina)).startsWith(PRIMA_USCITA + "\n\tLa lista e' stata creata"));
    await chiudi(pagina);
});

test("a first screen that is not the program's gives way to the program's own", async () => {
    const html = fs.readFileSync(PAGINA, "utf8");
    const inizio = html.indexOf('<div class="schermo">');
    const fine = html.indexOf("</div>", inizio) + "</div>".length;
    const schermo = html.slice(inizio, fine);
    const pezzo = (testo) => '<span class="uscita">' + testo + "</span>";
    const tabella = [
        { nome: "a word changed", schermo: schermo.replace("utente", "utenti") },
        { nome: "a piece more", schermo: schermo.replace("</div>", pezzo("in più") + "</div>") },
        {
            nome: "a screen more",
            schermo: schermo + '<div class="schermo">' + pezzo("x") + "</div>",
        },
        { nome: "a piece less", schermo: '<div class="schermo"></div>' },
        { nome: "none", schermo: "" },
        { nome: "typed, not written", schermo: schermo.replace('"uscita"', '"eco"') },
    ];
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-primo-"));
    const pagina = await nuovaPagina();
    for (const t of tabella) {
        assert.notStrictEqual(t.schermo, schermo, t.nome);
        const copia = path.join(cartella, "lista.html");
        fs.writeFileSync(copia, html.slice(0, inizio) + t.schermo + html.slice(fine));
        await c.apri(pagina, "file://" + copia);
        assert.deepStrictEqual(
            await schermi(pagina),
            { esito: "sostituito", schermi: [[["uscita", PRIMA_USCITA]]] },
            t.nome
        );
        await c.invia(pagina, "8");
        assert.strictEqual(await c.digitato(pagina), "8\n", t.nome);
    }
    await chiudi(pagina);
    fs.rmSync(cartella, { recursive: true });
});

// What the student sends ahead: a line typed, a paste of two lines (the
// first key of the second ends the pause after the first command), a line
// typed again, and Ctrl-D on the empty field. The program takes them in
// order: it creates the list, inserts 2.5 at the Testa end, prints it, and
// at the pause after the print the end of the input waits for the menu.
async function mandaAvanti(pagina) {
    await pagina.keyboard.type("1");
    await pagina.keyboard.press("Enter");
    await c.incolla(pagina, ["x3", "2.5"]);
    await pagina.keyboard.type("y8");
    await pagina.keyboard.press("Enter");
    await pagina.keyboard.press("Control+D");
}

async function controllaRicevuto(pagina, quando) {
    await c.aspetta(pagina, "tasto");
    assert.strictEqual(await c.digitato(pagina), "1\n3\n2.5\n8\n", quando);
    const scritto = await c.scritto(pagina);
    assert.ok(scritto.includes(T.parole(T.STAMPATA)), quando + ": no print");
    assert.ok(/Fondo\s+2\.50\s+Testa/.test(scritto), quando + ": " + scritto.slice(-300));
    // The key ends the pause; the menu then reads the end of the input, and
    // the program leaves as at choice 0, with its last pause.
    const prima = await c.stato(pagina);
    await pagina.keyboard.press("z");
    assert.strictEqual((await c.prossimaAttesa(pagina, prima.attese)).attesa, "tasto", quando);
    assert.ok((await c.scritto(pagina)).includes("ATTENZIONE: uscita forzata!!"), quando);
    assert.strictEqual(await c.digitato(pagina), "1\n3\n2.5\n8\n", quando);
}

test("what is sent before the program is ready reaches it in order", async () => {
    // The program's instance is held back until everything has been sent.
    const pagina = await nuovaPagina();
    await pagina.addInitScript(() => {
        const istanzia = WebAssembly.instantiate.bind(WebAssembly);
        const pronto = new Promise((fatto) => {
            window.listaProvaAvvia = fatto;
        });
        WebAssembly.instantiate = (...argomenti) => pronto.then(() => istanzia(...argomenti));
    });
    await pagina.goto(INDIRIZZO);
    // The page's scripts have taken the field's events from anticipo.js.
    await pagina.waitForFunction(() => window.listaAnticipo && !window.listaAnticipo.attivo);
    await mandaAvanti(pagina);
    assert.strictEqual((await c.stato(pagina)).attese, 0, "the program ran too soon");
    await pagina.evaluate(() => window.listaProvaAvvia());
    await controllaRicevuto(pagina, "before the program was made");
    await chiudi(pagina);
});

test("what is sent before the page's scripts have run reaches the program in order", async () => {
    // The page served with a script of its own before the page's scripts,
    // which the server holds back until everything has been sent: the page
    // is parsed and shown up to it. (Its content policy taken out, which
    // would refuse that script.)
    const SITO = "http://lista.prova/";
    const html = fs
        .readFileSync(PAGINA, "utf8")
        .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, "")
        .replace(
            '<script type="application/octet-stream" id="codice-programma">',
            '<script src="' + SITO + 'attendi.js"></script>$&'
        );
    assert.ok(html.includes("attendi.js"));
    const pagina = await nuovaPagina();
    let rilascia;
    const rilasciato = new Promise((fatto) => {
        rilascia = fatto;
    });
    await pagina.route(SITO + "**", async (richiesta) => {
        if (richiesta.request().url().endsWith("attendi.js")) {
            await rilasciato;
            await richiesta.fulfill({ contentType: "text/javascript", body: "" });
        } else {
            await richiesta.fulfill({ contentType: "text/html; charset=utf-8", body: html });
        }
    });
    await pagina.goto(SITO + "lista.html", { waitUntil: "commit" });
    await pagina.waitForSelector("#trascrizione .schermo");
    await mandaAvanti(pagina);
    const anticipato = await pagina.evaluate(() => ({
        voci: window.listaAnticipo.voci,
        invio: !window.listaAnticipo.attivo,
    }));
    assert.deepStrictEqual(anticipato, {
        voci: [{ riga: "1" }, { riga: "x3" }, { riga: "2.5" }, { riga: "y8" }, { fine: "" }],
        invio: false,
    });
    rilascia();
    await controllaRicevuto(pagina, "before the page's scripts ran");
    pagina.errori = pagina.errori.filter((e) => !e.startsWith("request: " + SITO));
    await chiudi(pagina);
});
