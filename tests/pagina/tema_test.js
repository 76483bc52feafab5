// The page's colours and its print, in headless Chromium: the light and the
// dark theme as the system asks (prefers-color-scheme) or as #tema chooses,
// remembered across visits, each passing the audit's contrast rules where
// the page shows the most (a question, the form, the tree open); forced
// colours keeping the drawing's borders and marks; and the page on paper:
// black on white, no controls, the drawing and the transcript whole.
//
// Usage: node tema_test.js PATH/lista.html
// Needs what the page's tests need.
import assert from "node:assert";
import path from "node:path";
import { test } from "node:test";
import * as c from "./pagina_comune.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;

// The relative luminance of a CSS colour "rgb(r, g, b)", as WCAG defines it.
function luminanza(colore) {
    const [r, g, b] = colore
        .match(/\d+(\.\d+)?/g)
        .slice(0, 3)
        .map((v) => {
            const x = Number(v) / 255;
            return x <= 0.03928 ? x / 12.92 : ((x + 0.055) / 1.055) ** 2.4;
        });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// The theme in force and the colours of the console and of the page.
function colori(pagina) {
    return pagina.evaluate(() => {
        const stile = (s) => getComputedStyle(document.querySelector(s));
        return {
            tema: document.documentElement.dataset.tema,
            console: stile("#trascrizione").backgroundColor,
            testo: stile("#trascrizione").color,
            pagina: stile("html").backgroundColor,
        };
    });
}

// True when the page's colours are dark text on a light console.
async function eChiaro(pagina) {
    const k = await colori(pagina);
    return luminanza(k.console) > 0.8 && luminanza(k.testo) < 0.1 && luminanza(k.pagina) > 0.8;
}

// True when they are light text on a dark console.
async function eScuro(pagina) {
    const k = await colori(pagina);
    return luminanza(k.console) < 0.05 && luminanza(k.testo) > 0.6 && luminanza(k.pagina) < 0.05;
}

test("light and dark: as the system asks, or as #tema chooses, remembered; each passes the audit", async () => {
    for (const [sistema, giusto] of [
        ["light", eChiaro],
        ["dark", eScuro],
    ]) {
        const pagina = await nuovaPagina({ colorScheme: sistema, bypassCSP: true });
        await c.conLista(pagina, INDIRIZZO, [1.5, -3, 7.25]);
        assert.ok(await giusto(pagina), sistema + ": " + JSON.stringify(await colori(pagina)));
        assert.strictEqual(await pagina.inputValue("#tema"), "sistema");
        await c.controllaAudit(pagina, sistema + ", the menu");
        await c.auditEsercizi(pagina, sistema);
        await pagina.click("#esplora-memoria");
        await c.controllaAudit(pagina, sistema + ", Fai tu and the tree");
        await chiudi(pagina);
    }
    // The page's own choice, over the system's, kept by the next visit.
    const pagina = await nuovaPagina({ colorScheme: "light" });
    await c.apri(pagina, INDIRIZZO);
    await pagina.selectOption("#tema", "scuro");
    assert.ok(await eScuro(pagina), "Scuro chosen: " + JSON.stringify(await colori(pagina)));
    await c.apri(pagina, INDIRIZZO);
    assert.strictEqual(await pagina.inputValue("#tema"), "scuro");
    assert.ok(await eScuro(pagina), "Scuro not kept: " + JSON.stringify(await colori(pagina)));
    await pagina.selectOption("#tema", "chiaro");
    await pagina.emulateMedia({ colorScheme: "dark" });
    assert.ok(await eChiaro(pagina), "Chiaro chosen, the system dark");
    // The system's again: the page follows it as it changes.
    await pagina.selectOption("#tema", "sistema");
    assert.ok(await eScuro(pagina), "the system's dark not followed");
    await pagina.emulateMedia({ colorScheme: "light" });
    await pagina.waitForFunction(() => document.documentElement.dataset.tema === "chiaro", null, {
        timeout: 5000,
        polling: 10,
    });
    assert.ok(await eChiaro(pagina), "the system's change not followed");
    await c.apri(pagina, INDIRIZZO);
    assert.strictEqual(await pagina.inputValue("#tema"), "sistema");
    await chiudi(pagina);
});

// The borders and outlines of the drawing's parts, as computed.
function bordiDelDisegno(pagina) {
    return pagina.evaluate(() =>
        Array.from(
            document.querySelectorAll(
                "#schema-disegno .riquadro, #schema-disegno .campo, #schema-disegno .pstart, #schema-disegno [data-scritto]"
            ),
            (e) => {
                const s = getComputedStyle(e);
                return {
                    classe: e.className,
                    bordo: s.borderTopStyle !== "none" && parseFloat(s.borderTopWidth) > 0,
                    linea: s.outlineStyle !== "none" && parseFloat(s.outlineWidth) > 0,
                    colore: s.borderTopColor,
                    sfondo: s.backgroundColor,
                };
            }
        )
    );
}

test("forced colours keep every border and mark of the drawing, in the system's colours", async () => {
    for (const tema of ["chiaro", "scuro"]) {
        const pagina = await nuovaPagina();
        await c.conLista(pagina, INDIRIZZO, [1, 2]);
        await pagina.selectOption("#tema", tema);
        // A step of the past marks the field it wrote.
        await pagina.click("#passo-indietro");
        const prima = await bordiDelDisegno(pagina);
        await pagina.emulateMedia({ forcedColors: "active" });
        const forzati = await bordiDelDisegno(pagina);
        assert.ok(prima.length > 0);
        assert.ok(
            prima.some((e) => e.linea),
            tema + ": no field marked"
        );
        assert.deepStrictEqual(
            forzati.map((e) => [e.classe, e.bordo, e.linea]),
            prima.map((e) => [e.classe, e.bordo, e.linea]),
            tema + ": a border or mark is lost in forced colours"
        );
        // Each border drawn in a colour apart from the ground.
        for (const e of forzati.filter((x) => x.bordo)) {
            assert.notStrictEqual(e.colore, e.sfondo, tema + ": " + e.classe);
        }
        await chiudi(pagina);
    }
});

test("on paper: black on white, no controls, the drawing whole and the transcript's text; Stampa prints", async () => {
    const pagina = await nuovaPagina({ colorScheme: "dark" });
    await pagina.addInitScript(() => {
        window.listaStampe = 0;
        window.print = () => {
            window.listaStampe += 1;
        };
    });
    await c.conLista(pagina, INDIRIZZO, [1.5, -3, 7.25]);
    await c.invia(pagina, "8");
    await pagina.click("#stampa");
    assert.strictEqual(await pagina.evaluate(() => window.listaStampe), 1);
    assert.strictEqual(
        await pagina.evaluate(() => document.activeElement.id),
        "riga",
        "the keys are not back on the field"
    );
    await pagina.emulateMedia({ media: "print" });
    const carta = await pagina.evaluate(() => {
        const visibile = (e) => e.getClientRects().length > 0;
        const stile = (s) => getComputedStyle(document.querySelector(s));
        return {
            controlli: Array.from(
                document.querySelectorAll("button, select, input, textarea"),
                (e) => (visibile(e) ? e.id || e.name || e.textContent : null)
            ).filter(Boolean),
            nodi: Array.from(document.querySelectorAll("#schema-disegno .nodo"), (e) => ({
                visibile: visibile(e),
                spezzato: getComputedStyle(e).breakInside,
                alto: e.getBoundingClientRect().height,
            })),
            disegno: visibile(document.getElementById("schema-disegno")),
            testo: stile("#trascrizione").color,
            fondo: stile("#trascrizione").backgroundColor,
            pagina: stile("html").backgroundColor,
            trascrizione: document.getElementById("trascrizione").innerText,
        };
    });
    assert.deepStrictEqual(carta.controlli, [], "controls on paper");
    assert.ok(carta.disegno, "no drawing on paper");
    assert.strictEqual(carta.nodi.length, 3);
    for (const n of carta.nodi) {
        assert.ok(n.visibile && n.alto > 0, JSON.stringify(n));
        assert.strictEqual(n.spezzato, "avoid", "a node may be cut across pages");
    }
    assert.ok(luminanza(carta.testo) < 0.01, "the text is not black: " + carta.testo);
    assert.ok(luminanza(carta.fondo) > 0.95, "the console is not white: " + carta.fondo);
    assert.ok(luminanza(carta.pagina) > 0.95, "the page is not white: " + carta.pagina);
    // The whole transcript, the printed list included.
    assert.ok(carta.trascrizione.includes("Fondo    1.50  -3.00   7.25   Testa"));
    assert.ok(carta.trascrizione.includes("STRUTTURA DATI LISTA LINKATA SEMPLICE"));
    // An A4 print of it comes out.
    const pdf = await pagina.pdf({ format: "A4" });
    assert.ok(pdf.length > 1000);
    await chiudi(pagina);
});
