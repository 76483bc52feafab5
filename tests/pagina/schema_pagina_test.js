// The memory drawing on the page, in headless Chromium: random sessions
// typed through the page, the drawing read after every command against a
// model of the list kept here; a thousand nodes from one paste; the drawing
// hidden and shown, remembered across a reload; its fit on a phone and on a
// desktop (screenshots saved beside the page: schema-telefono.png,
// schema-desktop.png); the audit with every state drawn; no animation where
// the reader asked for less motion.
//
// Usage: node schema_pagina_test.js PATH/lista.html [NAME...]
// Needs what the page's tests need.
import assert from "node:assert";
import path from "node:path";
import { test } from "node:test";
import * as c from "./pagina_comune.js";
import { applica, formatta, nuovoModello } from "../comune/modello.js";
import * as T from "../comune/testi.js";
import { PRIMI, ULTIMI } from "../../web/schema/parole.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;
const STAMPATA = T.parole(T.STAMPATA);
const INDIRIZZO_VALIDO = /^0x[0-9a-f]{8}$/;

// The drawing at a pause against the model: values, order, count, the
// NULL ends, what was created and freed, the handle, and the addresses.
function confronta(d, m, uscita, dove) {
    const n = m.valori.length;
    assert.strictEqual(d.celista, String(m.ceLista), dove + ": ceLista");
    assert.deepStrictEqual(
        d.catena.map((x) => x.elem),
        m.valori.map(formatta),
        dove + ": values"
    );
    const statoAtteso = (i) => (uscita && n > 0 ? "abbandonato" : i === m.nuovo ? "nuovo" : "vivo");
    d.catena.forEach((x, i) => {
        assert.match(x.indirizzo, INDIRIZZO_VALIDO, dove);
        assert.strictEqual(x.stato, statoAtteso(i), dove + ": node " + (i + 1));
        assert.strictEqual(
            x.pnext,
            i + 1 < n ? d.catena[i + 1].indirizzo : "NULL",
            dove + ": pnext of node " + (i + 1)
        );
        if (m.indirizzi[i] === null) {
            m.indirizzi[i] = x.indirizzo;
        }
        assert.strictEqual(x.indirizzo, m.indirizzi[i], dove + ": node " + (i + 1) + " moved");
    });
    assert.strictEqual(new Set(m.indirizzi).size, n, dove + ": two live nodes at one address");
    assert.deepStrictEqual(
        d.liberati.map((x) => [x.elem, x.indirizzo, x.stato]),
        m.liberati.map((l) => [formatta(l.valore), l.indirizzo, "liberato"]),
        dove + ": freed"
    );
    if (m.ceLista === 1 && n > 0) {
        assert.deepStrictEqual([d.pstart.stato, d.pstart.punta], ["valido", m.indirizzi[0]], dove);
        assert.ok(
            d.testo.startsWith(
                "La lista ha " +
                    (n === 1 ? "1 nodo: " : n + " nodi: ") +
                    m.valori.map(formatta).join(", ") +
                    ". pStart punta al primo nodo."
            ),
            dove + ": " + d.testo
        );
    } else if (m.pendente !== null) {
        assert.deepStrictEqual([d.pstart.stato, d.pstart.punta], ["pendente", m.pendente], dove);
        assert.ok(d.testo.includes("puntatore pendente"), dove + ": " + d.testo);
    } else {
        assert.deepStrictEqual([d.pstart.stato, d.pstart.punta], ["nullo", "NULL"], dove);
        assert.ok(/^La lista (è vuota|non esiste)/.test(d.testo), dove + ": " + d.testo);
    }
    assert.strictEqual(d.note, 0, dove + ": the walk stopped");
}

test("random sessions: after every command the drawing is the list", async () => {
    const pagina = await nuovaPagina();
    for (let seme = 1; seme <= 12; ++seme) {
        const caso = c.generatore(seme);
        const m = nuovoModello();
        await c.apri(pagina, INDIRIZZO);
        const comandi = [];
        for (let passo = 0; passo < 30; ++passo) {
            const { scelta, valore, pos } = await c.comandoCasuale(
                pagina,
                caso,
                passo,
                m.valori.length,
                m.ceLista === 1
            );
            comandi.push(scelta);
            applica(m, scelta, valore, pos);
            confronta(
                await c.disegno(pagina),
                m,
                false,
                "seed " + seme + ", commands " + comandi.join(" ")
            );
            await c.continua(pagina);
        }
        await c.invia(pagina, "0");
        await c.aspetta(pagina, "tasto");
        applica(m, 0);
        confronta(await c.disegno(pagina), m, true, "seed " + seme + ", at the exit");
        await c.continua(pagina);
        await c.aspetta(pagina, "fine");
    }
    await chiudi(pagina);
});

// ---- A thousand nodes ------------------------------------------------------------------------

test("a thousand nodes from one paste: the drawing and its text agree with the print", async () => {
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO);
    const n = 1000;
    const righe = ["1", "x"];
    for (let i = 0; i < n; ++i) {
        righe.push("3", String((i - 500) / 4), "x");
    }
    righe.push("8");
    await c.incolla(pagina, righe);
    await pagina.waitForFunction(
        (fatto) => {
            const pezzi = document.querySelectorAll("#trascrizione .uscita");
            return (
                document.getElementById("console").dataset.attesa === "tasto" &&
                pezzi[pezzi.length - 1].textContent.includes(fatto)
            );
        },
        STAMPATA,
        { timeout: 60000, polling: 50 }
    );
    const scritto = await c.scritto(pagina);
    const stampa = scritto.slice(scritto.lastIndexOf("Fondo"), scritto.lastIndexOf("Testa"));
    const stampati = stampa.slice("Fondo".length).trim().split(/\s+/);
    assert.strictEqual(stampati.length, n);

    const d = await c.disegno(pagina);
    const nascosti = n - PRIMI - ULTIMI;
    assert.deepStrictEqual(
        d.catena.map((x) => x.elem),
        stampati.slice(0, PRIMI).concat(stampati.slice(n - ULTIMI))
    );
    assert.deepStrictEqual(d.piega, [{ nascosti: String(nascosti) }]);
    assert.strictEqual(d.catena[d.catena.length - 1].pnext, "NULL");
    assert.strictEqual(d.catena[0].indirizzo, d.pstart.punta);
    assert.ok(
        d.testo.startsWith(
            "La lista ha 1000 nodi: i primi " +
                PRIMI +
                ": " +
                stampati.slice(0, PRIMI).join(", ") +
                "; poi " +
                nascosti +
                " nodi non mostrati; gli ultimi " +
                ULTIMI +
                ": " +
                stampati.slice(n - ULTIMI).join(", ") +
                "."
        ),
        d.testo.slice(0, 200)
    );
    await chiudi(pagina);
});

// ---- Hiding, fitting, reading -----------------------------------------------------------------

// Whether the drawing is shown, as the page and its button say it.
function mostrato(pagina) {
    return pagina.evaluate(() => {
        const pulsante = document.getElementById("interruttore-schema");
        return {
            visibile: !document.getElementById("schema").hidden,
            espanso: pulsante.getAttribute("aria-expanded"),
            testo: pulsante.textContent,
        };
    });
}

test("hidden and shown again, remembered across a reload", async () => {
    const pagina = await nuovaPagina();
    await c.conLista(pagina, INDIRIZZO, [2.5]);
    assert.deepStrictEqual(await mostrato(pagina), {
        visibile: true,
        espanso: "true",
        testo: "Nascondi lo schema della memoria",
    });
    await pagina.click("#interruttore-schema");
    const nascosto = { visibile: false, espanso: "false", testo: "Mostra lo schema della memoria" };
    assert.deepStrictEqual(await mostrato(pagina), nascosto);
    // The program goes on; the drawing catches up when shown.
    await pagina.focus("#riga");
    await c.invia(pagina, "3");
    await c.invia(pagina, "4");
    await c.aspetta(pagina, "tasto");
    await pagina.click("#interruttore-schema");
    let d = await c.disegno(pagina);
    assert.deepStrictEqual(
        d.catena.map((x) => [x.elem, x.stato]),
        [
            ["2.50", "vivo"],
            ["4.00", "nuovo"],
        ]
    );

    await pagina.click("#interruttore-schema");
    await pagina.reload();
    await c.aspetta(pagina, "riga");
    assert.deepStrictEqual(await mostrato(pagina), nascosto);
    await pagina.click("#interruttore-schema");
    await pagina.reload();
    await c.aspetta(pagina, "riga");
    assert.strictEqual((await mostrato(pagina)).visibile, true);
    // A new run of the program: nothing of the last one is drawn.
    d = await c.disegno(pagina);
    assert.deepStrictEqual([d.celista, d.pstart.stato, d.catena.length], ["0", "nullo", 0]);
    await chiudi(pagina);
});

test("fits a phone and a desktop, beside the console or below it", async () => {
    const schermi = [
        {
            nome: "telefono",
            viewport: { width: 360, height: 640 },
            isMobile: true,
            hasTouch: true,
            deviceScaleFactor: 2,
            accanto: false,
        },
        { nome: "desktop", viewport: { width: 1920, height: 1080 }, accanto: true },
    ];
    for (const { nome, accanto, ...opzioni } of schermi) {
        const pagina = await nuovaPagina(opzioni);
        await c.conLista(pagina, INDIRIZZO, [1.5, -3, 7.25, 120.5, -0.75, 42]);
        await c.invia(pagina, "7");
        await c.invia(pagina, "3");
        await c.aspetta(pagina, "tasto");
        const misura = await pagina.evaluate(() => {
            const riquadro = (id) => document.getElementById(id).getBoundingClientRect();
            const radice = document.documentElement;
            return {
                largo: radice.scrollWidth,
                vista: radice.clientWidth,
                console: riquadro("console").toJSON(),
                schema: riquadro("schema").toJSON(),
            };
        });
        assert.ok(misura.largo <= misura.vista, nome + ": the page scrolls sideways");
        assert.strictEqual(
            misura.schema.left >= misura.console.right,
            accanto,
            nome + ": " + JSON.stringify(misura)
        );
        assert.ok(misura.schema.right <= misura.vista, nome);
        if (!accanto) {
            await pagina.locator("#schema").scrollIntoViewIfNeeded();
        }
        await pagina.screenshot({
            path: path.join(path.dirname(PAGINA), "schema-" + nome + ".png"),
        });
        await chiudi(pagina);
    }
});

test("the audit finds nothing with every state drawn; no motion when asked for less", async () => {
    for (const movimento of ["no-preference", "reduce"]) {
        const pagina = await nuovaPagina({ bypassCSP: true, reducedMotion: movimento });
        await c.conLista(pagina, INDIRIZZO, [1.5, -3]);
        const animato = await pagina.evaluate(() => {
            const nuovo = document.querySelector("#schema .nodo[data-stato='nuovo']");
            return [nuovo, ...nuovo.querySelectorAll("*")].some(
                (e) => getComputedStyle(e).animationName !== "none"
            );
        });
        assert.strictEqual(animato, movimento !== "reduce", movimento);
        await c.controllaAudit(pagina, "a new node");
        await c.invia(pagina, "6");
        await c.aspetta(pagina, "tasto");
        await c.controllaAudit(pagina, "a freed node");
        await c.continua(pagina);
        await c.invia(pagina, "9");
        await c.aspetta(pagina, "tasto");
        assert.strictEqual((await c.disegno(pagina)).pstart.stato, "pendente");
        await c.controllaAudit(pagina, "a dangling handle");
        await c.continua(pagina);
        await c.invia(pagina, "1");
        await c.continua(pagina);
        await c.invia(pagina, "2");
        await c.invia(pagina, "5");
        await c.continua(pagina);
        await c.invia(pagina, "0");
        await c.aspetta(pagina, "tasto");
        const d = await c.disegno(pagina);
        assert.deepStrictEqual(
            d.catena.map((x) => x.stato),
            ["abbandonato"]
        );
        await c.controllaAudit(pagina, "an abandoned node");
        await chiudi(pagina);
    }
});
