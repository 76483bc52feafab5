// Sharing a session and saving the drawing, in headless Chromium: a session
// typed on the page, shared by its link and opened from it in a new page,
// alone and in a frame, gives the same dialogue and the same drawing, the
// same addresses included, and then goes on as the first; fragments that are
// damaged, truncated, too long or not ours are refused with a word and a
// normal start; markup in a fragment is typed, not run; the drawing saved as
// SVG and PNG shows what the page shows (lista-schema.svg, lista-schema.png
// and schema-pagina.png saved beside the page, for a person to compare);
// and a key typed ahead ends a pause as on a terminal.
//
// Usage: node condividi_test.js PATH/lista.html [NAME...]
// Needs what the page's tests need.
import assert from "node:assert";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import * as collegamento from "../../web/condivisione/collegamento.js";
import * as c from "./pagina_comune.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;
const CARTELLA = path.dirname(PAGINA);
import * as TESTI from "../comune/testi.js";
const ERRORE_SCELTA = "ERRORE Digitare la scelta corretta";

// ---- Reading the page ----------------------------------------------------------------------

// What a student sees: the dialogue, the drawing with its addresses, and
// what the program waits for.
async function quadro(pagina) {
    return {
        trascrizione: await c.trascrizione(pagina),
        attesa: (await c.stato(pagina)).attesa,
        ...(await c.disegno(pagina)),
    };
}

// Waits until `pagina` shows the dialogue `trascrizione` and waits for
// something; returns what it shows.
async function aspettaQuadro(pagina, trascrizione) {
    await pagina.waitForFunction(
        (t) =>
            document.getElementById("trascrizione").textContent === t &&
            ["riga", "tasto"].includes(document.getElementById("console").dataset.attesa),
        trascrizione,
        { timeout: c.ATTESA, polling: 20 }
    );
    // The drawing is drawn at the wait itself.
    return quadro(pagina);
}

function campo(pagina) {
    return pagina.evaluate(() => document.getElementById("riga").value);
}

// Clicks Condividi and gives back the link that the field shows.
async function condividi(pagina) {
    await pagina.click("#condividi");
    await pagina.waitForFunction(() => document.getElementById("collegamento").value !== "", null, {
        timeout: c.ATTESA,
    });
    return pagina.evaluate(() => {
        const campo = document.getElementById("collegamento");
        return {
            valore: campo.value,
            visibile: campo.offsetParent !== null,
            selezionato:
                document.activeElement === campo &&
                campo.selectionStart === 0 &&
                campo.selectionEnd === campo.value.length,
        };
    });
}

// A session with every kind of input: lines typed and pasted, pauses ended
// by a key, by a tap and by a key typed ahead, values inserted at both ends
// and in the middle, a node taken out; it ends at a pause.
async function sessione(pagina) {
    await c.apri(pagina, INDIRIZZO);
    await c.invia(pagina, "1");
    await c.continua(pagina, "k");
    for (const [scelta, valore] of [
        ["3", "7.5"],
        ["2", "-2"],
        ["3", "1e3"],
        ["2", "0.125"],
    ]) {
        await c.invia(pagina, scelta);
        await c.invia(pagina, valore);
        await c.continua(pagina, "Enter");
    }
    // Inserted in position 2, and the pause ended by a tap on the dialogue.
    await c.invia(pagina, "4");
    await c.invia(pagina, "3.25");
    let s = await c.invia(pagina, "2");
    await pagina.click("#trascrizione");
    s = await c.prossimaAttesa(pagina, s.attese);
    // Pasted: the Fondo node taken out, its pause ended by the x typed ahead,
    // then the list printed.
    await c.incollaTesto(pagina, "5\nx8\n");
    await c.aspetta(pagina, "tasto");
    return quadro(pagina);
}

// ---- Sharing -------------------------------------------------------------------------------

test("a session shared and opened from its link, then going on", async () => {
    const prima = await nuovaPagina({
        permissions: ["clipboard-read", "clipboard-write"],
        bypassCSP: true,
    });
    const originale = await sessione(prima);
    assert.strictEqual(originale.attesa, "tasto");
    assert.strictEqual(originale.catena.length, 4);
    assert.strictEqual(originale.liberati.length, 0);
    const link = await condividi(prima);
    assert.ok(link.visibile && link.selezionato, JSON.stringify(link));
    assert.ok(link.valore.startsWith(INDIRIZZO + "#" + collegamento.MARCA), link.valore);
    assert.strictEqual(await prima.evaluate(() => navigator.clipboard.readText()), link.valore);
    // Sharing leaves the pause waiting.
    assert.strictEqual((await c.stato(prima)).attesa, "tasto");
    await c.controllaAudit(prima, "the link shown");

    const dopo = await nuovaPagina();
    await dopo.goto(link.valore);
    const aperta = await aspettaQuadro(dopo, originale.trascrizione);
    assert.deepStrictEqual(aperta, originale);
    assert.strictEqual(
        await dopo.evaluate(() => document.getElementById("avviso-collegamento").hidden),
        true
    );

    // Both go on alike: a key, a value in the middle, a node taken out.
    for (const pagina of [prima, dopo]) {
        await c.continua(pagina);
        await c.invia(pagina, "4");
        await c.invia(pagina, "99");
        await c.invia(pagina, "2");
        await c.continua(pagina);
        await c.invia(pagina, "7");
        await c.invia(pagina, "3");
    }
    const seguito = await quadro(prima);
    assert.deepStrictEqual(await quadro(dopo), seguito);
    assert.strictEqual(seguito.liberati.length, 1);

    // Reloading the page opened from the link replays it again.
    await dopo.reload();
    assert.deepStrictEqual(await aspettaQuadro(dopo, originale.trascrizione), originale);
    await chiudi(prima);
    await chiudi(dopo);
});

// The course pages that hold the page in a frame: one on disk beside a copy
// of the page saved under another name, and one of another site, whose
// frame is sandboxed (no storage, no clipboard), both served by the test.
const CORSI = [
    {
        nome: "a copy under another name, in a course page on disk",
        prepara(cartella) {
            const copia = path.join(cartella, "esercizio 3.html");
            fs.copyFileSync(PAGINA, copia);
            return {
                corso: "file://" + path.join(cartella, "corso.html"),
                lista: "file://" + copia.replace(/ /g, "%20"),
                attributi: "",
            };
        },
    },
    {
        nome: "a sandboxed frame of another site",
        sito: true,
        prepara() {
            return {
                corso: "http://corso.example/lezione.html",
                lista: "http://lista.example/esercizio.html",
                attributi: ' sandbox="allow-scripts"',
            };
        },
    },
];

test("a link opened in a frame, and shared from it", async () => {
    const sorgente = await nuovaPagina();
    const originale = await sessione(sorgente);
    const { valore } = await condividi(sorgente);
    await chiudi(sorgente);
    const frammento = valore.slice(valore.indexOf("#"));
    const daPrima = await collegamento.decodifica(frammento);

    for (const voce of CORSI) {
        const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-cornice-"));
        const { corso, lista, attributi } = voce.prepara(cartella);
        const html =
            '<!doctype html><html lang="it"><title>Corso</title><h1>Lezione</h1>' +
            '<iframe src="' +
            lista +
            frammento +
            '" width="900" height="700" title="lista"' +
            attributi +
            "></iframe>";
        const pagina = await nuovaPagina({ viewport: { width: 1200, height: 900 } });
        if (voce.sito) {
            await pagina.route(corso, (r) => r.fulfill({ contentType: "text/html", body: html }));
            await pagina.route(lista + "*", (r) =>
                r.fulfill({ contentType: "text/html", body: fs.readFileSync(PAGINA) })
            );
        } else {
            fs.writeFileSync(corso.slice("file://".length), html);
        }
        await pagina.goto(corso);
        const cornice = pagina.frames().find((f) => f.url().startsWith(lista));
        assert.deepStrictEqual(
            await aspettaQuadro(cornice, originale.trascrizione),
            originale,
            voce.nome
        );
        // The frame's own link names the page it shows, with the same input
        // and the key that goes on.
        await c.continua(cornice);
        const link = await condividi(cornice);
        assert.ok(link.valore.startsWith(lista + "#" + collegamento.MARCA), link.valore);
        const letti = await collegamento.decodifica(link.valore.slice(link.valore.indexOf("#")));
        assert.deepStrictEqual(letti.pezzi, daPrima.pezzi.concat(["x"]), voce.nome);
        if (voce.sito) {
            const esito = await cornice.evaluate(() => ({
                testo: document.getElementById("esito-condivisione").textContent,
                memoria: (() => {
                    try {
                        return typeof localStorage.length;
                    } catch (errore) {
                        return errore.name;
                    }
                })(),
            }));
            assert.deepStrictEqual(esito, {
                testo: "Copiare il collegamento dal campo.",
                memoria: "SecurityError",
            });
            // The requests the test itself serves.
            pagina.errori = pagina.errori.filter(
                (e) => !/^request: http:\/\/(corso|lista)\.example\//.test(e)
            );
        }
        await chiudi(pagina);
        fs.rmSync(cartella, { recursive: true });
    }
});

test("fragments that are damaged, truncated, too long or not ours", async () => {
    const pagina = await nuovaPagina({ bypassCSP: true });
    await c.apri(pagina, INDIRIZZO);
    const menu = await c.scritto(pagina);
    const buono = await collegamento.codifica(["1\n", "x", "3\n", "7.5\n", "x", "8\n"]);
    const corpo = buono.slice(collegamento.MARCA.length);
    const meta = corpo.length >> 1;
    const cambiato = corpo[meta] === "A" ? "B" : "A";
    const tabella = [
        {
            nome: "damaged",
            frammento: collegamento.MARCA + corpo.slice(0, meta) + cambiato + corpo.slice(meta + 1),
            motivo: "danneggiato",
        },
        { nome: "truncated", frammento: buono.slice(0, -6), motivo: "danneggiato" },
        {
            nome: "a broken escape",
            frammento: collegamento.MARCA + "%E0%A4%A",
            motivo: "danneggiato",
        },
        {
            nome: "too long",
            frammento: collegamento.MARCA + "A".repeat(collegamento.FRAMMENTO_MASSIMO),
            motivo: "troppo-lungo",
        },
        { nome: "not ours", frammento: "capitolo-3", motivo: "estraneo" },
    ];
    for (const { nome, frammento, motivo } of tabella) {
        // A new document each time, not a move within this one.
        await pagina.goto("about:blank");
        await pagina.goto(INDIRIZZO + "#" + frammento);
        await c.aspetta(pagina, "riga");
        const avviso = await pagina.evaluate(() => {
            const e = document.getElementById("avviso-collegamento");
            return {
                visibile: !e.hidden && e.offsetParent !== null,
                testo: e.textContent,
                motivo: e.dataset.motivo,
                nelDialogo: document.getElementById("trascrizione").contains(e),
            };
        });
        assert.ok(avviso.visibile, nome + ": no message");
        if (nome === "damaged") {
            await c.controllaAudit(pagina, "a link refused");
        }
        assert.strictEqual(avviso.motivo, motivo, nome);
        assert.match(avviso.testo, /collegamento/i, nome);
        assert.ok(!avviso.nelDialogo, nome);
        assert.strictEqual(await c.digitato(pagina), "", nome + ": something was typed");
        assert.strictEqual(await c.scritto(pagina), menu, nome);
        // The page goes on as usual.
        await c.invia(pagina, "1");
        assert.strictEqual((await c.stato(pagina)).attesa, "tasto", nome);
    }
    await chiudi(pagina);
});

test("markup and script in a fragment are typed as text", async () => {
    const pezzi = [
        '<img src="x" onerror="window.colpito = 1">\n',
        "x",
        "<script>window.colpito = 2</script>\n",
        "x",
        "1\n",
        "x",
        "2\n",
        "<b>7</b>\n",
        "x",
    ];
    const pagina = await nuovaPagina();
    await pagina.goto(INDIRIZZO + "#" + (await collegamento.codifica(pezzi)));
    await pagina.waitForFunction(
        () => document.getElementById("trascrizione").textContent.includes("<b>7</b>"),
        null,
        { timeout: c.ATTESA }
    );
    await c.aspetta(pagina, "riga");
    const visto = await pagina.evaluate(() => ({
        elementi: document.querySelectorAll(
            "#trascrizione img, #trascrizione script, #trascrizione b"
        ).length,
        colpito: window.colpito,
    }));
    assert.deepStrictEqual(visto, { elementi: 0, colpito: undefined });
    assert.strictEqual(await c.digitato(pagina), pezzi.filter((p) => p.endsWith("\n")).join(""));
    assert.ok((await c.scritto(pagina)).includes(ERRORE_SCELTA));
    // Ricomincia starts the program anew, without the link's input.
    await c.invia(pagina, "0");
    await c.continua(pagina);
    await c.aspetta(pagina, "fine");
    const digitato = await c.digitato(pagina);
    await pagina.click("#ricomincia");
    await c.aspetta(pagina, "riga");
    assert.strictEqual(await c.digitato(pagina), digitato);
    await chiudi(pagina);
});

// A thousand commands pasted at once, shared: a link of at most 32 KiB that
// opens on the same dialogue and the same drawing.
test("the link of 1,000 commands", async () => {
    const righe = ["1"];
    for (let i = 0; i < 1000; ++i) {
        // Each pause's key is the first character of the line after it.
        const valore = ((i * 7919) % 100000) / 100 - 500;
        righe.push((i === 0 ? "x" : "k") + (i % 3 === 0 ? "2" : "3"), valore.toFixed(i % 3));
    }
    righe.push("x8");
    const prima = await nuovaPagina();
    await c.apri(prima, INDIRIZZO);
    const incollate = Date.now();
    await c.incollaTesto(prima, righe.join("\n") + "\n");
    await prima.waitForFunction(
        () =>
            document.getElementById("console").dataset.attesa === "tasto" &&
            document.getElementById("trascrizione").textContent.includes("Lista stampata"),
        null,
        { timeout: 60000 }
    );
    const tempoIncolla = Date.now() - incollate;
    const originale = await quadro(prima);
    assert.ok(originale.testo.startsWith("La lista ha 1000 nodi"), originale.testo.slice(0, 80));
    const { valore } = await condividi(prima);
    console.log(
        "link of 1,000 commands: %d characters, %d of them the fragment",
        valore.length,
        valore.length - valore.indexOf("#") - 1
    );
    assert.ok(valore.length <= 32 * 1024, String(valore.length));
    const dopo = await nuovaPagina();
    // The same page opened with no link, to its first menu, for comparison.
    let inizio = Date.now();
    await c.apri(dopo, INDIRIZZO);
    const tempoApri = Date.now() - inizio;
    await dopo.goto("about:blank");
    inizio = Date.now();
    await dopo.goto(valore);
    assert.deepStrictEqual(await aspettaQuadro(dopo, originale.trascrizione), originale);
    console.log(
        "opened and replayed in %d ms; opened with no link in %d ms; the same commands pasted went through in %d ms",
        Date.now() - inizio,
        tempoApri,
        tempoIncolla
    );
    await chiudi(prima);
    await chiudi(dopo);
});

// ---- The drawing saved --------------------------------------------------------------------

// The addresses and values in `testo`, sorted.
function indirizziEValori(testo) {
    return (testo.match(/0x[0-9a-f]{8}|NULL|\?|-?\d+\.\d\d/g) || []).sort();
}

// The text the page's drawing shows, once drawn (a node in view is laid
// out at the next frame), with the NULL that its style sheet draws at the
// end of a chain.
function testoDisegno(pagina) {
    return pagina.evaluate(async () => {
        await new Promise((fatto) => requestAnimationFrame(() => requestAnimationFrame(fatto)));
        return (
            document.getElementById("schema-disegno").innerText +
            (document.querySelector("#schema .catena > .nodo") ? "\nNULL" : "")
        );
    });
}

// The SVG file at `percorso` opened alone in `pagina`: the text it shows
// (each <text> drawn inside the picture, in a colour other than the
// background's), its title, description and font families, and its size.
async function leggiSvg(pagina, percorso) {
    await pagina.goto("file://" + percorso);
    return pagina.evaluate(() => {
        const radice = document.documentElement;
        const riquadro = radice.getBoundingClientRect();
        const testi = Array.from(document.querySelectorAll("text"))
            .filter((t) => {
                const r = t.getBoundingClientRect();
                const stile = getComputedStyle(t);
                return (
                    r.width > 0 &&
                    r.left >= riquadro.left &&
                    r.right <= riquadro.right + 1 &&
                    r.bottom <= riquadro.bottom + 1 &&
                    stile.visibility === "visible" &&
                    stile.fill !== "none" &&
                    stile.fill !== radice.querySelector("rect").getAttribute("fill")
                );
            })
            .map((t) => t.textContent);
        return {
            testi,
            titolo: document.querySelector("svg > title").textContent,
            desc: document.querySelector("svg > desc").textContent,
            famiglie: Array.from(document.querySelectorAll("[font-family]"), (e) =>
                e.getAttribute("font-family")
            ),
            larghezza: radice.width.baseVal.value,
            altezza: radice.height.baseVal.value,
        };
    });
}

test("the drawing of 5 nodes and a freed one, saved as SVG and PNG", async () => {
    const pagina = await nuovaPagina({ viewport: { width: 1100, height: 900 } });
    await c.conLista(pagina, INDIRIZZO, [1.5, -2.25, 3, 40.125, 5, 6]);
    await c.invia(pagina, "7");
    await c.invia(pagina, "3");
    await c.aspetta(pagina, "tasto");
    const mostrato = await quadro(pagina);
    assert.strictEqual(mostrato.catena.length, 5);
    assert.strictEqual(mostrato.liberati.length, 1);
    const visibile = await testoDisegno(pagina);
    await pagina
        .locator("#schema-disegno")
        .screenshot({ path: path.join(CARTELLA, "schema-pagina.png") });

    const scaricati = await c.salvaSchema(pagina, CARTELLA);
    // Saving leaves the pause waiting, and the field has the keys.
    const s = await c.stato(pagina);
    assert.strictEqual(s.attesa, "tasto");
    assert.strictEqual(await pagina.evaluate(() => document.activeElement.id), "riga");
    // The drawing hidden by its button, and a command run meanwhile: what
    // is saved is the state now, as the drawing shown again shows it.
    const altrove = fs.mkdtempSync(path.join(os.tmpdir(), "lista-"));
    await pagina.click("#interruttore-schema");
    await c.continua(pagina);
    await c.invia(pagina, "6");
    await c.aspetta(pagina, "tasto");
    const { "lista-schema.svg": nascosto } = await c.salvaSchema(pagina, altrove);
    const testoNascosto = fs.readFileSync(nascosto, "utf8");
    assert.ok(await pagina.evaluate(() => document.getElementById("schema").hidden));
    await pagina.click("#interruttore-schema");
    const { "lista-schema.svg": mostratoDopo } = await c.salvaSchema(pagina, altrove);
    assert.strictEqual(testoNascosto, fs.readFileSync(mostratoDopo, "utf8"));
    assert.notStrictEqual(testoNascosto, fs.readFileSync(scaricati["lista-schema.svg"], "utf8"));
    fs.rmSync(altrove, { recursive: true });
    assert.strictEqual((await c.stato(pagina)).attesa, "tasto");
    await pagina.focus("#riga");
    await pagina.keyboard.press("x");
    await c.prossimaAttesa(pagina, s.attese);

    // The SVG alone, no other file: the same addresses and values as visible text.
    const svg = await nuovaPagina({ viewport: { width: 900, height: 900 }, deviceScaleFactor: 2 });
    const lettura = await leggiSvg(svg, scaricati["lista-schema.svg"]);
    assert.deepStrictEqual(indirizziEValori(lettura.testi.join("\n")), indirizziEValori(visibile));
    assert.strictEqual(lettura.desc, mostrato.testo);
    assert.strictEqual(lettura.titolo, "Schema della memoria");
    assert.ok(lettura.famiglie.length > 0 && lettura.famiglie.every((f) => /monospace$/.test(f)));
    for (const parola of ["nuovo", "liberato"].filter((p) => visibile.includes(p))) {
        assert.ok(lettura.testi.includes(parola), parola);
    }
    const resa = await svg.screenshot({
        clip: { x: 0, y: 0, width: lettura.larghezza, height: lettura.altezza },
    });
    await chiudi(svg);

    // The PNG: the SVG at twice its size, as the browser draws the SVG alone.
    const confronto = await nuovaPagina();
    const differenza = await confronto.evaluate(
        async ([png, resa]) => {
            const pixel = async (base64) => {
                const immagine = new Image();
                immagine.src = "data:image/png;base64," + base64;
                await immagine.decode();
                const tela = document.createElement("canvas");
                tela.width = immagine.naturalWidth;
                tela.height = immagine.naturalHeight;
                const contesto = tela.getContext("2d");
                contesto.drawImage(immagine, 0, 0);
                return contesto.getImageData(0, 0, tela.width, tela.height);
            };
            const [a, b] = [await pixel(png), await pixel(resa)];
            if (a.width !== b.width || a.height !== b.height) {
                return { misure: [a.width, a.height, b.width, b.height] };
            }
            let somma = 0;
            let chiari = 0;
            for (let i = 0; i < a.data.length; i += 4) {
                somma += Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]);
                if (a.data[i] > 0xc0) {
                    ++chiari;
                }
            }
            return { media: somma / (a.data.length / 2), chiari };
        },
        [fs.readFileSync(scaricati["lista-schema.png"]).toString("base64"), resa.toString("base64")]
    );
    assert.ok(differenza.media !== undefined, JSON.stringify(differenza));
    assert.ok(differenza.media < 4, "the PNG differs from the SVG: " + JSON.stringify(differenza));
    // Not a blank picture: the text is there.
    assert.ok(differenza.chiari > 2000, JSON.stringify(differenza));
    await chiudi(confronto);
    await chiudi(pagina);
});

// The state between two steps of a command, as the steps' buttons show it,
// saved as it is shown, not as the present is.
test("a step of a command, saved as shown", async () => {
    const pagina = await nuovaPagina();
    await c.conLista(pagina, INDIRIZZO, [1.5, -2.25]);
    await c.invia(pagina, "4");
    await c.invia(pagina, "9.75");
    await c.invia(pagina, "1");
    await c.aspetta(pagina, "tasto");
    const presente = await testoDisegno(pagina);
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-passo-"));
    const svg = await nuovaPagina();
    const visti = new Set();
    for (let passo = 0; passo < 3; ++passo) {
        await pagina.click("#passo-indietro");
        const mostrato = await testoDisegno(pagina);
        visti.add(mostrato);
        const { "lista-schema.svg": file } = await c.salvaSchema(pagina, cartella);
        const lettura = await leggiSvg(svg, file);
        assert.deepStrictEqual(
            indirizziEValori(lettura.testi.join("\n")),
            indirizziEValori(mostrato),
            "step back " + (passo + 1)
        );
        assert.strictEqual(
            lettura.desc,
            await pagina.evaluate(() => document.getElementById("schema-testo").textContent)
        );
        // Nothing else: each piece of its text is one of the drawing's.
        const parole = await pagina.evaluate(
            () => document.getElementById("titolo-schema").textContent
        );
        const fuori = lettura.testi.filter((t) => !(parole + "\n" + mostrato).includes(t));
        assert.deepStrictEqual(fuori, [], "step back " + (passo + 1));
    }
    assert.ok(!visti.has(presente) && visti.size > 1, "the steps showed no other state");
    assert.strictEqual((await c.stato(pagina)).attesa, "tasto");
    await chiudi(svg);
    await chiudi(pagina);
    fs.rmSync(cartella, { recursive: true });
});

// ---- A key typed ahead -----------------------------------------------------------------------

test("a key typed ahead ends a pause, as on a terminal", async () => {
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO);
    await c.invia(pagina, "1");
    await c.continua(pagina);

    // A paste whose unfinished last line is the key of the last pause.
    let s = await c.stato(pagina);
    await c.incollaTesto(pagina, "2\n7.5\nx");
    s = await c.aspetta(pagina, "riga", s.attese);
    assert.strictEqual(await campo(pagina), "");
    assert.ok((await c.scritto(pagina)).includes(TESTI.INSERITO_FONDO + TESTI.PAUSA));
    await c.invia(pagina, "8");
    assert.ok((await c.scritto(pagina)).endsWith(TESTI.STAMPATA + TESTI.PAUSA));
    await c.continua(pagina);

    // A paste ending in k8 after a pause's command: k ends it, 8 stays.
    s = await c.stato(pagina);
    await c.incollaTesto(pagina, "3\n4.25\nk8");
    s = await c.aspetta(pagina, "riga", s.attese);
    assert.strictEqual(await campo(pagina), "8");
    await pagina.keyboard.press("Enter");
    await c.aspetta(pagina, "tasto");
    assert.ok((await c.scritto(pagina)).includes("4.25"));
    await c.continua(pagina);

    // A key typed in the same event turn as the answer that leads to a pause.
    s = await c.stato(pagina);
    await pagina.evaluate(() => {
        const campo = document.getElementById("riga");
        campo.value = "8";
        document.getElementById("modulo-riga").requestSubmit();
        campo.value = "q";
    });
    s = await c.aspetta(pagina, "riga", s.attese);
    assert.strictEqual(await campo(pagina), "");
    assert.strictEqual((await c.digitato(pagina)).split("\n").slice(-2)[0], "8");

    // Invia clicked, then " 8" typed: the line sent is " 8".
    s = await c.stampa(pagina);
    await pagina.click("#modulo-riga button[type=submit]");
    s = await c.aspetta(pagina, "riga", s.attese);
    await pagina.keyboard.type(" 8");
    await pagina.keyboard.press("Enter");
    await c.aspetta(pagina, "tasto", s.attese);
    assert.ok((await c.digitato(pagina)).endsWith("\n 8\n"));
    // Tab to Invia during a pause, pressed there, then " 8" again; and Tab to
    // it, a key there that ends the pause, then " 8".
    for (const tasto of ["Space", "Escape"]) {
        await pagina.keyboard.press("Tab");
        assert.strictEqual(await pagina.evaluate(() => document.activeElement.type), "submit");
        s = await c.stato(pagina);
        await pagina.keyboard.press(tasto);
        s = await c.aspetta(pagina, "riga", s.attese);
        await pagina.keyboard.type(" 8");
        await pagina.keyboard.press("Enter");
        s = await c.aspetta(pagina, "tasto", s.attese);
    }
    assert.ok((await c.digitato(pagina)).endsWith("\n 8\n 8\n 8\n"));
    await chiudi(pagina);
});
