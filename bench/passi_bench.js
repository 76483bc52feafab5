// Benchmark of the steps (Passo per passo) in headless Chromium: a session
// of 1,000 insertions pasted at once, then choice 9, which frees the 1,000
// nodes; then every step shown, one "Passo indietro" at a time, from the
// present back through the whole deallocation (each state drawn with up to
// 1,000 blocks, off the chain, and #passi holding its 1,001 steps) and on
// into the insertions (a chain of up to 1,000 nodes, folded), and "Torna al
// presente" from there. Each time is from the click to the page laid out
// again; the baseline, in the same run, is a redraw of the present's drawing
// of the 1,000 nodes (hidden and shown again), built and laid out.
//
// Usage: node bench/passi_bench.js PATH/lista.html [--steps N]   (N steps back, 1,200 by default)
// Needs playwright-core (NODE_PATH) and Chromium, as the page's tests do.
import path from "node:path";
import * as c from "../tests/pagina/pagina_comune.js";
import { quantile, riassunto, paginaDesktop, righeLista } from "./cifre.js";

const PAGINA = path.resolve(process.argv[2]);
const PASSI = Number((process.argv.join(" ").match(/--steps (\d+)/) || [0, 1200])[1]);
const NODI = 1000;
const MASSIMO = 50;

async function main() {
    const browser = await c.avviaBrowser();
    let esito = 0;
    try {
        const { contesto, pagina } = await paginaDesktop(browser, PAGINA);
        const righe = righeLista(NODI);
        righe.push("9");
        const inizio = Date.now();
        await c.incolla(pagina, righe);
        await pagina.waitForFunction(
            () =>
                document.getElementById("console").dataset.attesa === "tasto" &&
                document.querySelectorAll("#passi .passo[data-tipo='libera']").length > 0,
            null,
            { timeout: 120000, polling: 50 }
        );
        const letto = Date.now() - inizio;
        const misure = await pagina.evaluate(async (passi) => {
            const schema = document.getElementById("schema");
            const fotogramma = () => new Promise((fatto) => requestAnimationFrame(() => fatto()));
            // From a click to the page laid out again.
            const tempo = (pulsante) => {
                const t = performance.now();
                pulsante.click();
                void schema.offsetHeight;
                return performance.now() - t;
            };
            const risultato = {
                numero: Number(schema.dataset.passi),
                passiDealloca: document.querySelectorAll("#passi .passo").length,
                // The deallocation as the page lists it: a libera per node, then ceLista 1 to 0.
                dealloca: [...document.querySelectorAll("#passi .passo")].map((p) =>
                    [p.dataset.tipo, p.dataset.campo, p.dataset.prima, p.dataset.dopo].join(" ")
                ),
                base: [],
                indietro: [],
                presente: [],
                nodiMassimi: 0,
            };
            const interruttore = document.getElementById("interruttore-schema");
            for (let i = 0; i < 15; ++i) {
                interruttore.click();
                await fotogramma();
                risultato.base.push(tempo(interruttore));
                await fotogramma();
            }
            const indietro = document.getElementById("passo-indietro");
            for (let i = 0; i < passi; ++i) {
                risultato.indietro.push(tempo(indietro));
                risultato.nodiMassimi = Math.max(
                    risultato.nodiMassimi,
                    schema.querySelectorAll(".nodo").length
                );
                if (i % 50 === 0) {
                    await fotogramma();
                }
            }
            risultato.arrivo = Number(schema.dataset.passo);
            risultato.presente.push(tempo(document.getElementById("passo-presente")));
            return risultato;
        }, PASSI);
        await contesto.close();
        const base = quantile(misure.base, 0.5);
        console.log(
            "a session of %d commands pasted at once (%d insertions, then choice 9): read in %d ms; " +
                "%d steps kept, %d of them the deallocation's",
            NODI + 2,
            NODI,
            letto,
            misure.numero,
            misure.passiDealloca
        );
        console.log(
            "baseline, the present's drawing of %d nodes redrawn and laid out (15 times): %s",
            NODI,
            riassunto(misure.base)
        );
        console.log(
            "%d steps back from the present, to step %d (up to %d nodes drawn), each shown and " +
                "laid out: %s; median %sx the baseline (under %d ms)",
            misure.indietro.length,
            misure.arrivo,
            misure.nodiMassimi,
            riassunto(misure.indietro),
            (quantile(misure.indietro, 0.5) / base).toFixed(2),
            MASSIMO
        );
        console.log(
            "Torna al presente from step %d: %s ms",
            misure.arrivo,
            misure.presente[0].toFixed(1)
        );
        // Figures, not a timed test: a shared machine's pauses would make one
        // fail at random. The run fails only when the steps are not what the
        // session makes: one libera per node and ceLista set to 0.
        const fuori = quantile(misure.indietro, 0.5) >= MASSIMO || misure.presente[0] >= MASSIMO;
        console.log(fuori ? "over the %d ms target" : "within the %d ms target", MASSIMO);
        const atteso = [...Array(NODI).fill("libera   "), "scrive ceLista 1 0"];
        if (misure.dealloca.join("\n") !== atteso.join("\n")) {
            console.error(
                "the deallocation's steps are not one libera per node, then ceLista 1 to 0: %s",
                misure.dealloca
                    .filter((d, i) => d !== atteso[i])
                    .slice(0, 3)
                    .join("; ")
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
