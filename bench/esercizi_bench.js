// Benchmark of the exercises in headless Chromium: on a list of 1,000 nodes,
// how long after the command's answer the page shows its question
// ("Mettiti alla prova") or its form ("Fai tu"), laid out and painted,
// against the same command with both modes off (the pause shown), in pairs
// taken in turn. Each time runs from the Enter that sends the command's
// last answer to the frame that shows the question, the form or the pause:
// the program's own work on the command is in all of them, so the
// difference within a pair is what the exercise adds to the pause.
//
// Usage: node bench/esercizi_bench.js PATH/lista.html [--runs N]   (N pairs, 15 by default)
// Needs playwright-core (NODE_PATH) and Chromium, as the page's tests do.
import path from "node:path";
import * as c from "../tests/pagina/pagina_comune.js";
import { intervallo as intervalloMs, mediana, paginaDesktop, righeLista } from "./cifre.js";

const intervallo = (valori) => intervalloMs(valori, 1);

const PAGINA = path.resolve(process.argv[2]);
const VOLTE = Number((process.argv.join(" ").match(/--runs (\d+)/) || [0, 15])[1]);
const NODI = 1000;
const MASSIMO = 50;

// Sends `riga` with Enter and gives the milliseconds, by the page's clock,
// from that Enter to the end of the frame that shows `selettore` visible.
async function finoA(pagina, riga, selettore) {
    await pagina.fill("#riga", riga);
    // Set up in the page first, so that it sees the Enter.
    await pagina.evaluate((s) => {
        window.listaBenchTempo = new Promise((fatto) => {
            let inizio = 0;
            document.addEventListener("keydown", () => (inizio = performance.now()), {
                capture: true,
                once: true,
            });
            const guarda = () => {
                const e = document.querySelector(s);
                if (inizio > 0 && e !== null && !e.closest("[hidden]")) {
                    requestAnimationFrame(() =>
                        setTimeout(() => fatto(performance.now() - inizio), 0)
                    );
                } else {
                    requestAnimationFrame(guarda);
                }
            };
            requestAnimationFrame(guarda);
        });
    }, selettore);
    await pagina.keyboard.press("Enter");
    return pagina.evaluate(() => window.listaBenchTempo);
}

async function main() {
    const browser = await c.avviaBrowser();
    try {
        const { contesto, pagina } = await paginaDesktop(browser, PAGINA);
        await c.incolla(pagina, righeLista(NODI));
        await pagina.waitForFunction(
            (n) =>
                document.getElementById("console").dataset.attesa === "riga" &&
                document
                    .getElementById("schema-testo")
                    .textContent.startsWith("La lista ha " + n + " nodi"),
            NODI,
            { timeout: 120000, polling: 50 }
        );
        const tempi = { prova: [], faiTu: [], spento: [] };
        const modi = {
            prova: ["#modo-prova", "#domanda .opzione"],
            faiTu: ["#modo-fai-tu", "#fai-tu [name=azione]"],
            spento: [null, "#suggerimento"],
        };
        const accendi = async (modo) => {
            for (const [nome, [pulsante]] of Object.entries(modi)) {
                const acceso =
                    (await pagina.getAttribute(pulsante || "#modo-prova", "aria-pressed")) ===
                    "true";
                if (pulsante !== null && (nome === modo) !== acceso) {
                    await pagina.click(pulsante);
                }
            }
            await pagina.focus("#riga");
        };
        for (let i = 0; i < VOLTE; ++i) {
            const ordine = i % 2 ? ["spento", "prova", "faiTu"] : ["prova", "faiTu", "spento"];
            for (const modo of ordine) {
                await accendi(modo);
                // An insertion at the Testa end, which walks the whole list,
                // then the node taken off again.
                await c.invia(pagina, "3");
                tempi[modo].push(await finoA(pagina, "5", modi[modo][1]));
                await c.aspetta(pagina, "tasto");
                await pagina.focus("#riga");
                await c.continua(pagina);
                await accendi("spento");
                await c.invia(pagina, "6");
                await c.continua(pagina);
            }
        }
        await contesto.close();
        const differenze = (modo) => tempi[modo].map((t, i) => t - tempi.spento[i]);
        console.log(
            "a list of %d nodes, an insertion at the Testa end, %d times each, from its answer to the frame shown:",
            NODI,
            VOLTE
        );
        console.log("  both modes off, the pause shown: %s", intervallo(tempi.spento));
        console.log(
            "  Mettiti alla prova, the question shown: %s; %s after the pause (median of the pairs' differences)",
            intervallo(tempi.prova),
            intervallo(differenze("prova"))
        );
        console.log(
            "  Fai tu, the form shown: %s; %s after the pause",
            intervallo(tempi.faiTu),
            intervallo(differenze("faiTu"))
        );
        const fuori =
            mediana(differenze("prova")) >= MASSIMO || mediana(differenze("faiTu")) >= MASSIMO;
        console.log(fuori ? "over the %d ms target" : "within the %d ms target", MASSIMO);
    } finally {
        await browser.close();
    }
}

main().catch((errore) => {
    console.error(errore);
    process.exit(1);
});
