// Benchmark of "Fai tu" by keyboard alone, in headless Chromium: how many
// keys a student who knows the command's steps presses to do a 4-step
// insertion (choice 2 at the Fondo end, 3 at the Testa end, 4 at position
// 2, each of 7.5 on a list of three nodes), from the form's first control,
// where the page puts the keys. The steps are worked out by the model of
// the page's tests, not read from the page; the keys are the fewest the
// form's controls take for each step, from wherever the keys are: Tab and
// Shift+Tab between the controls shown, arrows (or Home and End and then
// arrows) in a list, the value typed, and Enter. Each key counts once, and
// every step must be taken as the program's.
//
// Usage: node bench/tasti_bench.js PATH/lista.html [--max N]   (fails above N keys, 16 by default,
// for choices 2 and 3)
// Needs playwright-core (NODE_PATH) and Chromium, as the page's tests do.
import path from "node:path";
import * as c from "../tests/pagina/pagina_comune.js";
import { imparaNuovo, NUOVO, passiAttesi } from "../tests/comune/modello_passi.js";
import { paginaDesktop } from "./cifre.js";

const PAGINA = path.resolve(process.argv[2]);
const MASSIMO = Number((process.argv.join(" ").match(/--max (\d+)/) || [0, 16])[1]);

// Each insertion, and the command that takes its node off again, with the
// mode off, so that each is made on the same three nodes.
const COMANDI = [
    { nome: "choice 2 (at the Fondo end)", righe: ["2", "7.5"], via: ["5"], controllato: true },
    { nome: "choice 3 (at the Testa end)", righe: ["3", "7.5"], via: ["6"], controllato: true },
    {
        nome: "choice 4 at position 2",
        righe: ["4", "7.5", "2"],
        via: ["7", "2"],
        controllato: false,
    },
];

// The form's controls shown, in the order Tab takes them, with each list's
// options and choice, and which of them has the keys.
function controlli(pagina) {
    return pagina.evaluate(() => {
        const modulo = document.getElementById("fai-tu");
        const mostrati = [...modulo.querySelectorAll("select, input, button")].filter(
            (e) => !e.closest("[hidden]")
        );
        return {
            ordine: mostrati.map((e) => e.name || e.id || e.type),
            fuoco: mostrati.indexOf(document.activeElement),
            liste: Object.fromEntries(
                mostrati
                    .filter((e) => e instanceof HTMLSelectElement)
                    .map((e) => [
                        e.name,
                        { valori: [...e.options].map((o) => o.value), scelta: e.selectedIndex },
                    ])
            ),
            testo: modulo.elements.namedItem("valore")?.value ?? "",
        };
    });
}

// A student at the keyboard of `pagina`, counting the keys pressed.
function studente(pagina) {
    let tasti = 0;
    const premi = async (tasto, volte = 1) => {
        for (let i = 0; i < volte; ++i) {
            await pagina.keyboard.press(tasto);
            tasti += 1;
        }
    };
    // The keys to the control named `nome`.
    async function vaiA(nome) {
        const s = await controlli(pagina);
        const dove = s.ordine.indexOf(nome);
        if (dove < 0 || s.fuoco < 0) {
            throw new Error(
                "no control " + nome + " or the keys are off the form: " + JSON.stringify(s)
            );
        }
        await premi(dove > s.fuoco ? "Tab" : "Shift+Tab", Math.abs(dove - s.fuoco));
    }
    // Chooses `valore` in the list `nome` by the fewest keys.
    async function scegli(nome, valore) {
        await vaiA(nome);
        const { valori, scelta } = (await controlli(pagina)).liste[nome];
        const meta = valori.indexOf(valore);
        if (meta < 0) {
            throw new Error(valore + " is not an option of " + nome + ": " + valori.join(" "));
        }
        const vie = [
            [null, meta - scelta],
            ["Home", meta],
            ["End", meta - (valori.length - 1)],
        ].sort((x, y) => (x[0] ? 1 : 0) + Math.abs(x[1]) - ((y[0] ? 1 : 0) + Math.abs(y[1])));
        const [salto, passi] = vie[0];
        if (salto) {
            await premi(salto);
        }
        await premi(passi > 0 ? "ArrowDown" : "ArrowUp", Math.abs(passi));
    }
    return {
        conta: () => tasti,
        // Does `azione` ({tipo, campo, valore, blocco}) and Enter.
        async fai(azione) {
            const s = await controlli(pagina);
            const { valori, scelta } = s.liste.azione;
            if (valori[scelta] !== azione.tipo) {
                await scegli("azione", azione.tipo);
            }
            if (azione.tipo === "scrive") {
                await scegli("campo", azione.campo);
                if (azione.campo.endsWith(".elem")) {
                    await vaiA("valore");
                    if ((await controlli(pagina)).testo !== "") {
                        await premi("Control+A");
                    }
                    for (const carattere of azione.valore) {
                        await premi(carattere);
                    }
                } else {
                    await scegli("valore", azione.valore);
                }
            } else if (azione.tipo === "libera") {
                await scegli("blocco", azione.blocco);
            }
            await premi("Enter");
        },
    };
}

// The action that makes step `p` of the model, the new block at `nuovo`.
function azioneDi(p, nuovo, valore) {
    const indirizzo = (v) => (v === NUOVO ? nuovo : v);
    if (p.tipo !== "scrive") {
        return { tipo: p.tipo, blocco: indirizzo(p.indirizzo) };
    }
    const variabile = p.campo === "pStart" || p.campo === "ceLista";
    return {
        tipo: "scrive",
        campo: variabile ? p.campo : indirizzo(p.indirizzo) + "." + p.campo,
        valore: p.campo === "elem" ? valore : indirizzo(p.dopo),
    };
}

// The steps shown so far and the address of the block allocated, if any.
const passiMostrati = (pagina) =>
    pagina.evaluate(() => ({
        passo: Number(document.getElementById("schema").dataset.passo),
        nuovo:
            [...document.querySelectorAll("#passi .passo")].find((e) => e.dataset.tipo === "alloca")
                ?.dataset.indirizzo ?? null,
    }));

async function main() {
    const browser = await c.avviaBrowser();
    let fuori = false;
    try {
        const { contesto, pagina } = await paginaDesktop(browser, PAGINA);
        const valori = [1, 2, 3];
        await c.invia(pagina, "1");
        await c.continua(pagina);
        for (const v of valori) {
            await c.invia(pagina, "3");
            await c.invia(pagina, String(v));
            await c.continua(pagina);
        }
        // The model learns the three nodes' addresses from the drawing.
        const indirizzi = await pagina.$$eval("#schema-disegno .catena .nodo", (e) =>
            e.map((n) => n.dataset.indirizzo)
        );
        const m = {
            ceLista: 1,
            nodi: valori.map((v, i) => ({ indirizzo: indirizzi[i], valore: v })),
            pStart: indirizzi[0],
        };
        await pagina.click("#modo-fai-tu");
        console.log(
            "Fai tu by keyboard alone, a 4-step insertion of 7.5, from the form's first control:"
        );
        for (const { nome, righe, via, controllato } of COMANDI) {
            await pagina.focus("#riga");
            for (const r of righe) {
                await c.invia(pagina, r);
            }
            await c.aspetta(pagina, "tasto");
            const previsti = passiAttesi(m, Number(righe[0]), Number(righe[1]), Number(righe[2]));
            const primo = await controlli(pagina);
            if (primo.ordine[primo.fuoco] !== "azione") {
                throw new Error(nome + ": the keys are not on the form's first control");
            }
            const io = studente(pagina);
            let nuovo = null;
            for (const [k, p] of previsti.entries()) {
                const prima = await passiMostrati(pagina);
                await io.fai(azioneDi(p, nuovo, righe[1]));
                const dopo = await passiMostrati(pagina);
                if (dopo.passo !== prima.passo + 1) {
                    throw new Error(nome + ", step " + (k + 1) + " not taken as the program's");
                }
                nuovo = dopo.nuovo;
            }
            imparaNuovo(m, nuovo);
            const tasti = io.conta();
            const oltre = controllato && tasti > MASSIMO;
            fuori = fuori || oltre;
            console.log("  %s: %d keys%s", nome, tasti, oltre ? " (over " + MASSIMO + ")" : "");
            await pagina.focus("#riga");
            await c.continua(pagina);
            await pagina.click("#modo-fai-tu");
            await pagina.focus("#riga");
            for (const r of via) {
                await c.invia(pagina, r);
            }
            passiAttesi(m, Number(via[0]), undefined, Number(via[1]));
            await c.continua(pagina);
            await pagina.click("#modo-fai-tu");
        }
        await contesto.close();
    } finally {
        await browser.close();
    }
    console.log(fuori ? "over the %d-key target" : "within the %d-key target", MASSIMO);
    process.exitCode = fuori ? 1 : 0;
}

main().catch((errore) => {
    console.error(errore);
    process.exit(1);
});
