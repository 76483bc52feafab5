// Benchmark of the web page in headless Chromium:
//  - the size of lista.html (at most the page tests' limit);
//  - with the CPU slowed 6 times, when the first menu has been painted,
//    against a plain HTML page that holds only the menu's text, both opened
//    from disk: after a warm-up load of each, pairs of loads taken in turn,
//    and the median of the pairs' differences (at most 150 ms later);
//  - 1,000 lines pasted at once: how long until the program has read them
//    all (under 5 s), the longest task the browser ran meanwhile, how many
//    elements the transcript keeps, and that the saved session is whole;
//  - 2,000 inserts pasted at once, the memory drawing shown against the same
//    with it hidden, in pairs taken in turn (at most 1.3 times); 10,000
//    pasted with it shown (under 15 s), and that it then shows them all;
//  - the memory drawing of a list of 1,000 nodes: how long a redraw takes
//    (under 50 ms), building it, and building and laying it out.
//
// Usage: node bench/pagina_bench.js PATH/lista.html [--runs N]   (N pairs, 9 or more)
// Needs playwright-core (NODE_PATH) and Chromium, as the page's tests do.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import * as c from "../tests/pagina/pagina_comune.js";
import * as T from "../tests/comune/testi.js";
import { intervallo, mediana, paginaDesktop, righeLista } from "./cifre.js";

const PAGINA = path.resolve(process.argv[2]);
const VOLTE = Number((process.argv.join(" ").match(/--runs (\d+)/) || [0, 9])[1]);
const RALLENTAMENTO = 6;
const RIGHE_INCOLLATE = 1000;
const NODI_DISEGNATI = 1000;
const INSERIMENTI_CONFRONTO = 2000;
const COPPIE_INCOLLATE = 9;
const INSERIMENTI_LUNGHI = 10000;

const VOLTE_MINIME = 9;
const RITARDO_MASSIMO = 150;
const PROMPT_MENU = "oppure 0) :  ";

// The median and the range of the ratios `valori`.
const rapporto = (valori) => intervallo(valori, 2, "");

// A page with the menu's text, as the program first writes it, and nothing else.
function paginaSemplice(cartella) {
    const menu = T.primaUscita().replace(/&/g, "&amp;").replace(/</g, "&lt;");
    const file = path.join(cartella, "menu.html");
    fs.writeFileSync(
        file,
        '<!doctype html><html lang="it"><meta charset="utf-8">' +
            "<title>menu</title><pre>" +
            menu +
            "</pre></html>"
    );
    return "file://" + file;
}

// Put into both pages before their own scripts run: once the menu's prompt
// is in the document, the frame that shows it is awaited, and the time is
// taken in the task that follows that frame, when it has been laid out and
// painted. The time is handed to the benchmark through a binding, so that
// nothing asks the page anything while it starts.
function segnaMenuDipinto(prompt) {
    const osservatore = new MutationObserver(() => {
        const dove = document.getElementById("trascrizione") || document.body;
        if (!dove || !dove.textContent.includes(prompt)) {
            return;
        }
        osservatore.disconnect();
        requestAnimationFrame(() => {
            const canale = new MessageChannel();
            canale.port1.onmessage = () => window.listaMenuDipinto(performance.now());
            canale.port2.postMessage(null);
        });
    });
    osservatore.observe(document, { childList: true, subtree: true, characterData: true });
}

// Milliseconds from the start of the navigation to the end of the first
// frame that showed the menu, with the CPU slowed: one load in a context of
// its own.
async function menuDipinto(browser, indirizzo) {
    const contesto = await browser.newContext({ locale: "it-IT" });
    let dipinto;
    const tempo = new Promise((fatto) => {
        dipinto = fatto;
    });
    await contesto.exposeBinding("listaMenuDipinto", (_, ms) => dipinto(ms));
    await contesto.addInitScript(segnaMenuDipinto, PROMPT_MENU);
    const pagina = await contesto.newPage();
    const cdp = await contesto.newCDPSession(pagina);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: RALLENTAMENTO });
    await pagina.goto(indirizzo, { waitUntil: "commit" });
    const ms = await Promise.race([
        tempo,
        new Promise((_, no) => setTimeout(() => no(new Error("no menu in 60 s")), 60000)),
    ]);
    await contesto.close();
    return ms;
}

// The first menu of the page against the plain page: a warm-up load of
// each, then `volte` pairs of loads taken in turn (each pair in the other
// order from the last), and the differences within each pair.
async function primoMenu(browser, semplice, lista, volte) {
    await menuDipinto(browser, semplice);
    await menuDipinto(browser, lista);
    const tempi = { semplice: [], lista: [], differenze: [] };
    for (let i = 0; i < volte; ++i) {
        const coppia = {};
        for (const chi of i % 2 ? ["lista", "semplice"] : ["semplice", "lista"]) {
            coppia[chi] = await menuDipinto(browser, chi === "lista" ? lista : semplice);
            tempi[chi].push(coppia[chi]);
        }
        tempi.differenze.push(coppia.lista - coppia.semplice);
    }
    return tempi;
}

// Pastes `righe` at once into the field: the milliseconds, by the page's
// clock, until the program waits for a line again with all of them read.
async function durataIncolla(pagina, righe) {
    const inizio = await c.incolla(pagina, righe);
    const fine = await pagina.evaluate(
        () =>
            new Promise((fatto) => {
                const guarda = () => {
                    // Waits that the lines pasted answer at once leave this
                    // empty: the program waits for a line again once all are read.
                    if (document.getElementById("console").dataset.attesa === "riga") {
                        fatto(performance.now());
                    } else {
                        requestAnimationFrame(guarda);
                    }
                };
                guarda();
            })
    );
    return fine - inizio;
}

async function incolla(browser) {
    const contesto = await browser.newContext({ acceptDownloads: true, locale: "it-IT" });
    const pagina = await contesto.newPage();
    await c.apri(pagina, "file://" + PAGINA);
    // Create and the key for its pause, inserts (each a command, a value and
    // the key for the pause), then print and its key.
    const inserimenti = (RIGHE_INCOLLATE - 4) / 3;
    const righe = ["1", "x"];
    for (let i = 0; i < inserimenti; ++i) {
        righe.push("2", String(i + 0.5), "x");
    }
    righe.push("8", "x");
    await pagina.evaluate(() => {
        window.piuLungo = 0;
        window.osservatore = new PerformanceObserver((elenco) => {
            for (const voce of elenco.getEntries()) {
                window.piuLungo = Math.max(window.piuLungo, voce.duration);
            }
        });
        window.osservatore.observe({ type: "longtask" });
    });
    const durata = await durataIncolla(pagina, righe);
    const misura = await pagina.evaluate(() => {
        window.osservatore.disconnect();
        const trascrizione = document.getElementById("trascrizione");
        return {
            piuLungo: window.piuLungo,
            elementi: trascrizione.querySelectorAll("*").length,
            schermi: trascrizione.children.length,
        };
    });
    misura.durata = durata;
    const [scaricato] = await Promise.all([
        pagina.waitForEvent("download"),
        pagina.click("#salva"),
    ]);
    const salvato = fs.readFileSync(await scaricato.path(), "utf8");
    misura.salvataIntera = salvato.split(T.parole(T.INSERITO_FONDO)).length - 1 === inserimenti;
    misura.inserimenti = inserimenti;
    await contesto.close();
    return misura;
}

// Pastes `n` inserts at the Fondo end at once into a new page, the memory
// drawing shown or hidden: the milliseconds until the program has read them
// all, and, with the drawing shown, whether it then shows the whole list.
async function inserimentiIncollati(browser, n, mostrato) {
    const { contesto, pagina } = await paginaDesktop(browser, PAGINA);
    if (!mostrato) {
        await pagina.click("#interruttore-schema");
    }
    const righe = ["1", "x"];
    for (let i = 0; i < n; ++i) {
        righe.push("2", String(i / 4), "x");
    }
    const durata = await durataIncolla(pagina, righe);
    const corretto =
        !mostrato ||
        (await pagina.evaluate((n) => {
            const schema = document.getElementById("schema");
            const disegnati = schema.querySelectorAll(".catena > .nodo").length;
            const piega = schema.querySelector(".catena > .piega");
            const nascosti = piega ? Number(piega.dataset.nascosti) : 0;
            return (
                disegnati + nascosti === n &&
                document
                    .getElementById("schema-testo")
                    .textContent.startsWith("La lista ha " + n + " nodi")
            );
        }, n));
    await contesto.close();
    return { durata, corretto };
}

// INSERIMENTI_CONFRONTO pasted inserts with the drawing shown against the
// same with it hidden, in COPPIE_INCOLLATE pairs taken in turn; then
// INSERIMENTI_LUNGHI pasted inserts with the drawing shown.
async function incollaConSchema(browser) {
    const rapporti = [];
    const tempi = { mostrato: [], nascosto: [] };
    let corretto = true;
    for (let i = 0; i < COPPIE_INCOLLATE; ++i) {
        const coppia = {};
        for (const chi of i % 2 ? ["nascosto", "mostrato"] : ["mostrato", "nascosto"]) {
            const misura = await inserimentiIncollati(
                browser,
                INSERIMENTI_CONFRONTO,
                chi === "mostrato"
            );
            coppia[chi] = misura.durata;
            tempi[chi].push(misura.durata);
            corretto = corretto && misura.corretto;
        }
        rapporti.push(coppia.mostrato / coppia.nascosto);
    }
    const lungo = await inserimentiIncollati(browser, INSERIMENTI_LUNGHI, true);
    return { rapporti, tempi, corretto: corretto && lungo.corretto, lungo: lungo.durata };
}

// Makes a list of NODI_DISEGNATI nodes with one paste, then redraws its
// drawing, hiding and showing it: the median and the longest time to build
// it (the page's own "lista-schema" measure) and to lay it out as well.
async function ridisegna(browser) {
    const { contesto, pagina } = await paginaDesktop(browser, PAGINA);
    await c.incolla(pagina, righeLista(NODI_DISEGNATI));
    await pagina.waitForFunction(
        (n) =>
            document.querySelectorAll("#schema .catena > .nodo").length > 0 &&
            document.getElementById("console").dataset.attesa === "riga" &&
            document
                .getElementById("schema-testo")
                .textContent.startsWith("La lista ha " + n + " nodi"),
        NODI_DISEGNATI,
        { timeout: 120000, polling: 100 }
    );
    const tempi = await pagina.evaluate(async () => {
        const pulsante = document.getElementById("interruttore-schema");
        const fotogramma = () => new Promise((fatto) => requestAnimationFrame(() => fatto()));
        const risultato = { costruzione: [], disposto: [] };
        for (let i = 0; i < 15; ++i) {
            pulsante.click();
            await fotogramma();
            const inizio = performance.now();
            pulsante.click();
            // Reading a size makes the browser lay the drawing out now.
            void document.getElementById("schema").offsetHeight;
            risultato.disposto.push(performance.now() - inizio);
            const misure = performance.getEntriesByName("lista-schema");
            risultato.costruzione.push(misure[misure.length - 1].duration);
        }
        return risultato;
    });
    await contesto.close();
    return tempi;
}

async function main() {
    if (!(VOLTE >= VOLTE_MINIME)) {
        console.error("--runs: at least %d pairs of loads", VOLTE_MINIME);
        process.exit(2);
    }
    const dimensione = fs.statSync(PAGINA).size;
    console.log(
        "page: %d bytes (%s KiB; at most %d bytes)",
        dimensione,
        (dimensione / 1024).toFixed(1),
        c.DIMENSIONE_MASSIMA
    );
    const browser = await c.avviaBrowser();
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-bench-"));
    let esito = 0;
    try {
        const tempi = await primoMenu(browser, paginaSemplice(cartella), "file://" + PAGINA, VOLTE);
        console.log(
            "first menu painted, CPU slowed %dx, %d pairs of loads taken in turn after a " +
                "warm-up load of each: lista.html %s later than the plain page (median of " +
                "the pairs' differences, and their range; at most %d ms); plain page %s, " +
                "lista.html %s",
            RALLENTAMENTO,
            VOLTE,
            intervallo(tempi.differenze),
            RITARDO_MASSIMO,
            intervallo(tempi.semplice),
            intervallo(tempi.lista)
        );
        const paste = await incolla(browser);
        console.log(
            "%d lines pasted at once: read in %s ms (under 5000), longest task %s ms; " +
                "the transcript keeps %d elements in %d screens; saved session whole: %s",
            RIGHE_INCOLLATE,
            paste.durata.toFixed(0),
            paste.piuLungo.toFixed(0),
            paste.elementi,
            paste.schermi,
            paste.salvataIntera ? "yes" : "NO"
        );
        const conSchema = await incollaConSchema(browser);
        console.log(
            "%d inserts pasted at once, %d pairs taken in turn: with the memory drawing shown " +
                "%s times the time with it hidden (median of the pairs' ratios, and their " +
                "range; at most 1.3); shown %s, hidden %s. %d inserts pasted, the drawing " +
                "shown: read in %s s (under 15). The drawing shows the whole list: %s",
            INSERIMENTI_CONFRONTO,
            COPPIE_INCOLLATE,
            rapporto(conSchema.rapporti),
            intervallo(conSchema.tempi.mostrato),
            intervallo(conSchema.tempi.nascosto),
            INSERIMENTI_LUNGHI,
            (conSchema.lungo / 1000).toFixed(1),
            conSchema.corretto ? "yes" : "NO"
        );
        const disegno = await ridisegna(browser);
        console.log(
            "memory drawing of %d nodes, %d redraws: built in %s ms median, %s ms at " +
                "most; built and laid out in %s ms median, %s ms at most (under 50)",
            NODI_DISEGNATI,
            disegno.costruzione.length,
            mediana(disegno.costruzione).toFixed(1),
            Math.max(...disegno.costruzione).toFixed(1),
            mediana(disegno.disposto).toFixed(1),
            Math.max(...disegno.disposto).toFixed(1)
        );
        if (dimensione > c.DIMENSIONE_MASSIMA || !paste.salvataIntera || !conSchema.corretto) {
            esito = 1;
        }
    } finally {
        await browser.close();
        fs.rmSync(cartella, { recursive: true });
    }
    process.exit(esito);
}

main().catch((errore) => {
    console.error(errore);
    process.exit(1);
});
