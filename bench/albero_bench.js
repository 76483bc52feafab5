// Benchmark of "Esplora la memoria" in headless Chromium: a list of 1,000
// nodes pasted at once, its tree's fold opened (the drawing's: the tree
// then holds every node), then the tree walked by its keys, each timed from
// the key to the page laid out again: Down and Up along the chain, End and
// Home, Right to open a node and go to its field, Enter to follow a pnext,
// Backspace back, Left to close it; the fold itself opened and closed. The
// baseline, in the same run, is the drawing redrawn and laid out (hidden
// and shown again), as the steps' benchmark takes it. It checks that the
// chain's set is the whole list.
//
// Usage: node bench/albero_bench.js PATH/lista.html
// Needs playwright-core (NODE_PATH) and Chromium, as the page's tests do.
import path from "node:path";
import * as c from "../tests/pagina/pagina_comune.js";
import { quantile, riassunto, paginaDesktop, righeLista } from "./cifre.js";

const PAGINA = path.resolve(process.argv[2]);
const NODI = 1000;
const MASSIMO = 50;

async function main() {
    const browser = await c.avviaBrowser();
    let esito = 0;
    try {
        const { contesto, pagina } = await paginaDesktop(browser, PAGINA);
        const righe = righeLista(NODI);
        righe.push("8");
        await c.incolla(pagina, righe);
        await pagina.waitForFunction(
            () =>
                document.getElementById("console").dataset.attesa === "tasto" &&
                document.querySelector("#albero-memoria [data-voce=piega]") !== null,
            NODI,
            { timeout: 120000, polling: 50 }
        );
        await pagina.click("#esplora-memoria");
        const misure = await pagina.evaluate(async (n) => {
            const albero = document.getElementById("albero-memoria");
            const fotogramma = () => new Promise((fatto) => requestAnimationFrame(() => fatto()));
            // From a key to the page laid out again, the key given to the
            // item with the focus as the browser gives it.
            const tempo = (tasto) => {
                const t = performance.now();
                document.activeElement.dispatchEvent(
                    new KeyboardEvent("keydown", { key: tasto, bubbles: true, cancelable: true })
                );
                void albero.offsetHeight;
                return performance.now() - t;
            };
            const tasti = {};
            const premi = async (tasto, volte = 1) => {
                for (let i = 0; i < volte; ++i) {
                    (tasti[tasto] = tasti[tasto] || []).push(tempo(tasto));
                    if (i % 20 === 19) {
                        await fotogramma();
                    }
                }
                await fotogramma();
            };
            const dove = () => document.activeElement.dataset.chiave;
            // To the fold, then open it, and close it and open it again.
            albero.querySelector("[data-voce=piega]").focus();
            await premi("Enter", 3);
            albero.querySelector("[data-voce=ceLista]").focus();
            await premi("ArrowDown", 300);
            await premi("ArrowUp", 100);
            await premi("End");
            const ultimo = dove();
            await premi("Home");
            await premi("End");
            // Back from the end, past the node each Enter follows.
            for (let i = 0; i < 20; ++i) {
                await premi("ArrowUp", 30);
                await premi("ArrowRight", 2);
                await premi("ArrowDown");
                await premi("Enter");
                await premi("Backspace");
                await premi("ArrowLeft", 2);
            }
            const base = [];
            const interruttore = document.getElementById("interruttore-schema");
            for (let i = 0; i < 15; ++i) {
                interruttore.click();
                await fotogramma();
                const t = performance.now();
                interruttore.click();
                void document.getElementById("schema").offsetHeight;
                base.push(performance.now() - t);
                await fotogramma();
            }
            const nodi = Array.from(albero.querySelectorAll("[data-voce=nodo]"));
            return {
                tasti,
                base,
                ultimo,
                nodi: nodi.length,
                insiemi: [...new Set(nodi.map((e) => e.getAttribute("aria-setsize")))],
                posizioni: nodi.every((e, i) => e.getAttribute("aria-posinset") === String(i + 1)),
                n,
            };
        }, NODI);
        await contesto.close();
        const tutti = Object.values(misure.tasti).flat();
        console.log(
            "a list of %d nodes, its tree walked by %d keys, each answered and laid out: %s (under %d ms)",
            NODI,
            tutti.length,
            riassunto(tutti),
            MASSIMO
        );
        for (const [tasto, tempi] of Object.entries(misure.tasti)) {
            console.log("  %s (%d times): %s", tasto, tempi.length, riassunto(tempi));
        }
        console.log(
            "baseline, the drawing with its tree redrawn and laid out (15 times): %s",
            riassunto(misure.base)
        );
        const fuori = quantile(tutti, 0.5) >= MASSIMO;
        console.log(fuori ? "over the %d ms target" : "within the %d ms target", MASSIMO);
        const { insiemi } = misure;
        if (misure.nodi !== NODI || insiemi.join() !== String(NODI) || !misure.posizioni) {
            console.error(
                "the chain's items are not one set of %d in order: %d items, set sizes %s",
                NODI,
                misure.nodi,
                insiemi.join(", ")
            );
            esito = 1;
        }
    } finally {
        await browser.close();
    }
    process.exit(esito);
}

main().catch((errore) => {
    console.error(errore);
    process.exit(1);
});
