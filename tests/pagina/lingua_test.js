// The page's interface in Italian and in English, in headless Chromium: the
// language a browser asks for, #lingua switching both ways at once while
// the program waits, the choice remembered, a link's language, and no word
// of the other language left in the interface; the program's dialogue and
// its code stay Italian, byte for byte, whatever the interface speaks.
//
// Usage: node lingua_test.js PATH/lista.html
// Needs what the page's tests need.
import assert from "node:assert";
import path from "node:path";
import { test } from "node:test";
import en from "../../web/lingua/en.js";
import it from "../../web/lingua/it.js";
import * as TESTI from "../comune/testi.js";
import * as c from "./pagina_comune.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;

// ---- The words of each language ------------------------------------------------------------

// Every text of a catalogue: its texts, and its sentences made with 0, 1
// and 2 for each parameter, so that each plural form is there.
function testiDi(catalogo) {
    const testi = [];
    for (const sezione of Object.values(catalogo)) {
        for (const valore of Object.values(sezione)) {
            if (typeof valore === "string") {
                testi.push(valore);
            } else {
                for (const n of [0, 1, 2]) {
                    testi.push(valore(new Proxy({}, { get: () => n })));
                }
            }
        }
    }
    return testi;
}

// The words of `testi` (letters only, two or more), as they are spelled.
function paroleDi(testi) {
    return new Set(testi.flatMap((t) => t.match(/\p{L}{2,}/gu) || []));
}

// The words of one language's interface that the other's never uses.
const PAROLE_IT = paroleDi(testiDi(it));
const PAROLE_EN = paroleDi(testiDi(en));
const SOLO = {
    it: [...PAROLE_IT].filter((p) => !PAROLE_EN.has(p)),
    en: [...PAROLE_EN].filter((p) => !PAROLE_IT.has(p)),
};

// The interface's words on the page, as the parts here write them: the
// title, the texts and the aria-labels of the header, the console, the
// steps and the code's controls, and of every text the template holds; not
// the transcript and the code (the program's), not the noscript message
// (both languages, for a browser without scripts), not what the memory
// drawing, the tree and the exercises write. The words of the style sheet
// too, on a right answer and a block explored made here for the purpose.
function testiDellaPagina(pagina) {
    return pagina.evaluate(() => {
        const FUORI =
            "#trascrizione, #codice code, #interruttore-schema, noscript, #schema-disegno, " +
            "#schema-testo, #albero-memoria, #domanda, #fai-tu, #punteggio, #riscontro";
        const RADICI = [
            ".testata",
            "#console",
            "#passo-passo",
            "#titolo-codice",
            ".codice-comandi",
            "#codice .nascosto",
            "[data-parola]",
            "[data-parola-etichetta]",
        ];
        const testi = [document.title];
        for (const radice of document.querySelectorAll(RADICI.join(", "))) {
            for (const e of [radice, ...radice.querySelectorAll("*")]) {
                if (e.closest(FUORI) !== null && !e.matches("[data-parola], [data-parola] *")) {
                    continue;
                }
                for (const attributo of ["aria-label", "title", "placeholder"]) {
                    if (e.hasAttribute(attributo)) {
                        testi.push(e.getAttribute(attributo));
                    }
                }
                for (const figlio of e.childNodes) {
                    if (figlio.nodeType === Node.TEXT_NODE) {
                        testi.push(figlio.textContent);
                    }
                }
            }
        }
        const prova = document.createElement("div");
        prova.innerHTML =
            '<button class="opzione" data-giusta></button>' +
            '<div class="nodo" data-esplorato><span class="nodo-testa"></span></div>';
        document.body.append(prova);
        testi.push(getComputedStyle(prova.querySelector(".opzione"), "::after").content);
        testi.push(getComputedStyle(prova.querySelector(".nodo-testa"), "::after").content);
        prova.remove();
        return testi;
    });
}

// The words of the other language than `lingua` on the page's interface,
// leaving out the words of the program's code.
async function paroleEstranee(pagina, lingua) {
    const codice = paroleDi([
        await pagina.evaluate(() => document.getElementById("sorgente-lista").textContent),
    ]);
    const sulla = paroleDi(await testiDellaPagina(pagina));
    const altre = SOLO[lingua === "it" ? "en" : "it"].filter((p) => sulla.has(p) && !codice.has(p));
    return { altre, sulla };
}

// What the page says of its language, and the words of a few of its parts.
function leggi(pagina) {
    return pagina.evaluate(() => {
        const nome = (id) => {
            const e = document.getElementById(id);
            return e.getAttribute("aria-label") || e.textContent;
        };
        return {
            lang: document.documentElement.lang,
            scelta: document.getElementById("lingua").value,
            titolo: document.title,
            h1: document.querySelector("h1").textContent,
            aiuto: document.querySelector(".aiuto").textContent,
            salva: nome("salva"),
            condividi: nome("condividi"),
            risposta: document.querySelector("label[for=riga]").textContent,
            invia: document.querySelector("#modulo-riga button").textContent,
            tasto: nome("suggerimento-tasto"),
            dialogo: nome("trascrizione"),
            indietro: nome("passo-indietro"),
            linguaNome: document.querySelector("label[for=lingua]").textContent,
            langProgramma: ["trascrizione", "codice", "sorgente-lista"].map(
                (id) => document.getElementById(id).lang
            ),
            primoSchermo: document.getElementById("trascrizione").dataset.primoSchermo,
        };
    });
}

// The interface in each language, as a student reads it.
const ATTESI = {
    it: {
        lang: "it",
        scelta: "it",
        titolo: "lista: la lista linkata semplice",
        h1: "lista: la lista linkata semplice",
        aiuto:
            "Si sceglie un comando scrivendone il numero e premendo Invio. Dopo ogni comando " +
            "il programma attende un tasto qualsiasi, o un tocco sul dialogo.",
        salva: "Salva la sessione",
        condividi: "Condividi",
        risposta: "Risposta al programma",
        invia: "Invia",
        tasto: "Premere un tasto, o toccare il dialogo, per continuare.",
        dialogo: "Dialogo con il programma",
        indietro: "Passo indietro",
        linguaNome: "Lingua / Language",
        langProgramma: ["it", "it", "it"],
    },
    en: {
        lang: "en",
        scelta: "en",
        titolo: "lista: the singly linked list",
        h1: "lista: the singly linked list",
        aiuto:
            "Choose a command by typing its number and pressing Enter. After each command " +
            "the program waits for any key, or a tap on the dialogue.",
        salva: "Save the session",
        condividi: "Share",
        risposta: "Answer to the program",
        invia: "Send",
        tasto: "Press a key, or tap the dialogue, to go on.",
        dialogo: "Dialogue with the program",
        indietro: "Step back",
        linguaNome: "Lingua / Language",
        langProgramma: ["it", "it", "it"],
    },
};

// Fails unless `pagina` shows the interface in `lingua`.
async function controllaLingua(pagina, lingua, quando) {
    const letto = await leggi(pagina);
    delete letto.primoSchermo;
    assert.deepStrictEqual(letto, ATTESI[lingua], quando);
}

// The program's state that a change of language must leave as it is: the
// transcript, the wait, the drawing's data and the field.
function programma(pagina) {
    return Promise.all([
        c.trascrizione(pagina),
        c.stato(pagina),
        c.disegno(pagina).then((d) => Object.assign(d, { testo: undefined })),
        pagina.inputValue("#riga"),
        pagina.evaluate(() => [
            document.getElementById("schema").dataset.passi,
            window.lista.stato,
        ]),
    ]);
}

// ---- The tests ----------------------------------------------------------------------------------

test("the browser's language chooses the interface's; the dialogue is the same", async () => {
    const casi = [
        { locale: "en-US", lingua: "en" },
        { locale: "it-IT", lingua: "it" },
        { locale: "it", lingua: "it" },
        { locale: "fr-FR", lingua: "en" },
        { locale: "de-CH", lingua: "en" },
    ];
    let primo = null;
    for (const { locale, lingua } of casi) {
        const pagina = await nuovaPagina({ locale });
        await c.apri(pagina, INDIRIZZO);
        await controllaLingua(pagina, lingua, locale);
        const letto = await leggi(pagina);
        assert.strictEqual(letto.primoSchermo, "confermato", locale + ": the first screen");
        const dialogo = await c.trascrizione(pagina);
        primo = primo ?? dialogo;
        assert.strictEqual(dialogo, primo, locale + ": the dialogue is not the program's");
        await chiudi(pagina);
    }
});

test("#lingua switches at once, both ways, and leaves the program where it was", async () => {
    const pagina = await nuovaPagina();
    await c.conLista(pagina, INDIRIZZO, [7.5, -2]);
    await c.invia(pagina, "2");
    await c.invia(pagina, "4");
    await c.aspetta(pagina, "tasto");
    const prima = await programma(pagina);
    assert.strictEqual(prima[1].attesa, "tasto");
    for (const lingua of ["en", "it", "en"]) {
        await pagina.selectOption("#lingua", lingua);
        await controllaLingua(pagina, lingua, "after choosing " + lingua);
        assert.deepStrictEqual(await programma(pagina), prima, "after choosing " + lingua);
    }
    // The steps' words, in English: the present, after the steps of the
    // session so far.
    const passi = Number(prima[4][0]);
    assert.strictEqual(
        await pagina.textContent("#passo-stato"),
        "The present: step " + passi + " of " + passi + "."
    );
    // The program goes on from its pause, to its menu.
    await pagina.keyboard.press("x");
    await c.aspetta(pagina, "riga", prima[1].attese);
    const dopo = await c.trascrizione(pagina);
    assert.ok(dopo.startsWith(prima[0]), "the transcript changed");
    assert.ok(dopo.endsWith(TESTI.SCELTA), dopo.slice(-200));
    await chiudi(pagina);
});

test("the steps' sentences in English say what each step did", async () => {
    const pagina = await nuovaPagina({ locale: "en-US" });
    await c.conLista(pagina, INDIRIZZO, [7.5, -2]);
    // The steps of an insertion, then of a removal at the Fondo end.
    const passi = [];
    for (const righe of [["3", "-0.25"], ["6"]]) {
        for (const riga of righe) {
            await c.invia(pagina, riga);
        }
        await c.aspetta(pagina, "tasto");
        passi.push(
            ...(await pagina.evaluate(() =>
                Array.from(document.querySelectorAll("#passi .passo"), (e) =>
                    Object.assign({ testo: e.textContent }, e.dataset)
                )
            ))
        );
        await c.continua(pagina);
    }
    const NODO = "node 0x[0-9a-f]{8}";
    for (const p of passi) {
        const fatto = p.testo.slice(p.testo.indexOf(": ") + 2);
        if (p.tipo === "alloca") {
            assert.match(
                fatto,
                new RegExp("^" + NODO + " allocated: its fields are not written yet$")
            );
        } else if (p.tipo === "libera") {
            assert.strictEqual(
                fatto,
                "node " + p.indirizzo + " freed: its memory goes back to the allocator"
            );
        } else {
            const cosa =
                p.campo === "pStart" || p.campo === "ceLista"
                    ? p.campo
                    : "the " + p.campo + " field of node " + p.indirizzo;
            assert.strictEqual(fatto, cosa + " goes from " + p.prima + " to " + p.dopo, p.testo);
        }
    }
    assert.deepStrictEqual(
        [...new Set(passi.map((p) => p.tipo))].sort(),
        ["alloca", "libera", "scrive"],
        JSON.stringify(passi)
    );
    // A step of the past, said in English.
    await pagina.click("#passo-indietro");
    const numero = await pagina.evaluate(() =>
        Number(document.getElementById("schema").dataset.passi)
    );
    assert.strictEqual(
        await pagina.textContent("#passo-stato"),
        "You are looking at step " +
            (numero - 1) +
            " of " +
            numero +
            ": the memory as it was then. The next answer to the program brings back the present."
    );
    assert.match(await pagina.textContent("#passo-annuncio"), /^Step \d+\. /);
    await chiudi(pagina);
});

test("no word of the other language is left in the interface", async () => {
    const pagina = await nuovaPagina({ permissions: ["clipboard-read", "clipboard-write"] });
    await c.apri(pagina, INDIRIZZO);
    // More screens than the page keeps, each a command that needs no list.
    const prima = await c.stato(pagina);
    await c.incolla(pagina, Array(210).fill(["8", "x"]).flat());
    await pagina.waitForFunction(
        (attese) =>
            !document.getElementById("tagliate").hidden &&
            document.getElementById("console").dataset.attesa === "riga" &&
            Number(document.getElementById("console").dataset.attese) > attese,
        prima.attese,
        { timeout: c.ATTESA }
    );
    await c.invia(pagina, "1");
    await c.continua(pagina);
    await c.invia(pagina, "3");
    await c.invia(pagina, "4.5");
    await c.continua(pagina);
    // A step of the past announced, the code's lines made, a link shared,
    // and the program ended.
    await pagina.click("#passo-indietro");
    await pagina.click("#vai-alla-riga");
    await pagina.click("#condividi");
    await pagina.waitForFunction(() => document.getElementById("esito-condivisione").textContent);
    await pagina.focus("#riga");
    await pagina.keyboard.press("Control+D");
    await c.aspetta(pagina, "tasto");
    await pagina.keyboard.press("x");
    await c.aspetta(pagina, "fine");
    await pagina.click("#passo-indietro");
    const parole = await paroleEstranee(pagina, "it");
    assert.deepStrictEqual(parole.altre, [], "English words in the Italian interface");
    for (const lingua of ["en", "it"]) {
        await pagina.selectOption("#lingua", lingua);
        const { altre, sulla } = await paroleEstranee(pagina, lingua);
        assert.deepStrictEqual(altre, [], "words of the other language in " + lingua);
        // The words of each part looked at are there, in this language.
        const ATTESE = {
            it: ["Condividi", "schermate", "terminato", "riga", "Stai", "giusta", "esplorato"],
            en: ["Share", "screens", "ended", "line", "looking", "correct", "explored"],
        };
        const mancanti = ATTESE[lingua].filter((p) => !sulla.has(p));
        assert.deepStrictEqual(mancanti, [], lingua + ": words not found");
    }
    await chiudi(pagina);
});

test("the choice is remembered, and a link opens in the language it was made in", async () => {
    // Chosen in an Italian browser, English stays across a reload.
    const autore = await nuovaPagina();
    await c.apri(autore, INDIRIZZO);
    await autore.selectOption("#lingua", "en");
    await autore.reload();
    await c.aspetta(autore, "riga");
    await controllaLingua(autore, "en", "after a reload");
    await c.invia(autore, "1");
    await c.continua(autore);
    const originale = await c.trascrizione(autore);
    await autore.click("#condividi");
    const inglese = await autore.inputValue("#collegamento");
    await autore.selectOption("#lingua", "it");
    await autore.click("#condividi");
    const italiano = await autore.inputValue("#collegamento");
    await chiudi(autore);

    const casi = [
        {
            nome: "English, where Italian is remembered",
            locale: "it-IT",
            ricordata: "it",
            link: inglese,
            lingua: "en",
        },
        {
            nome: "Italian, in an English browser",
            locale: "en-US",
            ricordata: null,
            link: italiano,
            lingua: "it",
        },
        {
            nome: "English, in an English browser that remembered Italian",
            locale: "en-US",
            ricordata: "it",
            link: inglese,
            lingua: "en",
        },
    ];
    for (const { nome, locale, ricordata, link, lingua } of casi) {
        const pagina = await nuovaPagina({ locale });
        await c.apri(pagina, INDIRIZZO);
        if (ricordata !== null) {
            await pagina.selectOption("#lingua", ricordata === "it" ? "en" : "it");
            await pagina.selectOption("#lingua", ricordata);
        }
        // A new load, not a move within the page.
        await pagina.goto("about:blank");
        await pagina.goto(link);
        await c.aspetta(pagina, "riga");
        await controllaLingua(pagina, lingua, nome);
        assert.strictEqual(await c.trascrizione(pagina), originale, nome + ": the replay");
        // The link's language is for this visit: the page without it speaks
        // as before.
        await pagina.goto("about:blank");
        await pagina.goto(INDIRIZZO);
        await c.aspetta(pagina, "riga");
        const atteso = ricordata ?? (locale.startsWith("it") ? "it" : "en");
        await controllaLingua(pagina, atteso, nome + ": opened again without the link");
        await chiudi(pagina);
    }
});

// ---- The memory drawing, its text, the tree and the saved picture ---------------------------

// The words of the memory drawing's parts as a student meets them: the
// toggle, everything in #schema but the exercises and the code (the
// drawing, its text alternative, the tree and what it announces, the
// headings), their texts and aria-labels.
function testiDelloSchema(pagina) {
    return pagina.evaluate(() => {
        const FUORI = "#esercizi, #codice";
        const testi = [];
        const radici = [document.getElementById("interruttore-schema")];
        radici.push(...document.getElementById("schema").querySelectorAll("*"));
        for (const e of radici) {
            if (e.closest(FUORI) !== null) {
                continue;
            }
            if (e.hasAttribute("aria-label")) {
                testi.push(e.getAttribute("aria-label"));
            }
            for (const figlio of e.childNodes) {
                if (figlio.nodeType === Node.TEXT_NODE) {
                    testi.push(figlio.textContent);
                }
            }
        }
        return testi;
    });
}

// The visible texts, the title and the description of an SVG document.
function testiDellSvg(documento) {
    return Array.from(
        documento.matchAll(/<(text|title|desc)[^>]*>([^<]*)<\/\1>/g),
        ([, , t]) => t
    ).map((t) => t.replace(/&apos;/g, "'").replace(/&amp;/g, "&"));
}

test("the memory drawing, its text, the tree and the saved picture, in each language", async () => {
    const fs = await import("node:fs");
    const os = await import("node:os");
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-lingua-"));
    const pagina = await nuovaPagina({ locale: "en-US" });
    await c.apri(pagina, INDIRIZZO);
    const codice = paroleDi([
        await pagina.evaluate(() => document.getElementById("sorgente-lista").textContent),
    ]);
    // A chain long enough to be folded, and the node at its Testa end freed.
    const righe = ["1", "x"];
    for (let i = 0; i < 205; ++i) {
        righe.push("3", String(i / 4), "x");
    }
    righe.push("6");
    await c.incolla(pagina, righe);
    await pagina.waitForFunction(
        () =>
            document.getElementById("console").dataset.attesa === "tasto" &&
            document.querySelector("#schema-disegno .piega") !== null &&
            document.querySelector("#schema-disegno .liberati .nodo") !== null,
        null,
        { timeout: c.ATTESA }
    );
    // The words of each moment in each language: the freed node's pnext
    // followed in the tree (NULL: it cannot be), and the picture saved.
    const letti = { it: [], en: [] };
    const svg = { it: [], en: [] };
    async function leggiIn(lingua, conFigura) {
        if ((await pagina.inputValue("#lingua")) !== lingua) {
            await pagina.selectOption("#lingua", lingua);
        }
        if (conFigura) {
            await pagina.click("#esplora-memoria");
            for (const tasto of ["End", "ArrowRight", "ArrowRight", "ArrowDown", "Enter"]) {
                await pagina.keyboard.press(tasto);
            }
            await pagina.waitForFunction(
                () => document.getElementById("lettura-annuncio").textContent !== ""
            );
            const { "lista-schema.svg": file } = await c.salvaSchema(pagina, cartella);
            svg[lingua].push(...testiDellSvg(fs.readFileSync(file, "utf8")));
        }
        letti[lingua].push(...(await testiDelloSchema(pagina)));
    }
    for (const lingua of ["en", "it", "en"]) {
        await leggiIn(lingua, true);
    }
    // A step of an insertion: the new block allocated, not yet linked.
    await c.continua(pagina);
    await c.invia(pagina, "3");
    await c.invia(pagina, "1.5");
    await c.aspetta(pagina, "tasto");
    await pagina.click("#passo-indietro");
    await pagina.waitForSelector("#schema-disegno .sciolti .nodo");
    for (const lingua of ["en", "it", "en"]) {
        await leggiIn(lingua, false);
    }
    const ATTESE = {
        en: ["Hide", "diagram", "nodes", "Freed", "shown", "Allocated", "Node", "address"],
        it: ["Nascondi", "schema", "nodi", "Liberati", "mostrati", "Allocati", "Nodo", "indirizzo"],
    };
    for (const lingua of ["en", "it"]) {
        const altra = lingua === "it" ? "en" : "it";
        // An address's hex digits are no word.
        const senzaIndirizzi = (testi) => testi.map((t) => t.replace(/0x[0-9a-f]{8}/g, ""));
        const sulla = paroleDi(senzaIndirizzi(letti[lingua]));
        const inSvg = paroleDi(senzaIndirizzi(svg[lingua]));
        assert.deepStrictEqual(
            SOLO[altra].filter((p) => sulla.has(p) && !codice.has(p)),
            [],
            "words of the other language in the drawing's parts, in " + lingua
        );
        assert.deepStrictEqual(
            SOLO[altra].filter((p) => inSvg.has(p)),
            [],
            "words of the other language in the picture saved, in " + lingua
        );
        assert.deepStrictEqual(
            ATTESE[lingua].filter((p) => !sulla.has(p)),
            [],
            lingua + ": words not found"
        );
        assert.ok(
            letti[lingua].includes(
                lingua === "en" ? "NULL: the list ends here" : "NULL: la lista finisce qui"
            ),
            lingua + ": the tree's announcement"
        );
        const titolo = lingua === "en" ? "Memory diagram" : "Schema della memoria";
        assert.ok(svg[lingua].includes(titolo), lingua + ": the picture's title");
    }
    await chiudi(pagina);
    fs.rmSync(cartella, { recursive: true, force: true });
});

// ---- The exercises ----------------------------------------------------------------------------
// (Mettiti alla prova and Fai tu: their own check, apart from the one above.)

// The words the exercises show: the texts and labels of #esercizi and of
// everything in it (the question, its options, the form, its options, the
// score, #riscontro), and the hint #suggerimento-esercizio; the live
// region, which says each thing once and need not say it again at a
// change, only where `annuncio`. Hidden parts too: what a hidden part holds
// is left in no language. Gives {testi, visibili}: all, and those shown.
function testiDegliEsercizi(pagina, annuncio) {
    return pagina.evaluate((annuncio) => {
        const testi = [];
        const visibili = [];
        const radici = [document.getElementById("esercizi")];
        radici.push(document.getElementById("suggerimento-esercizio"));
        for (const radice of radici) {
            for (const e of [radice, ...radice.querySelectorAll("*")]) {
                if (!annuncio && e.closest("#esercizi-annuncio") !== null) {
                    continue;
                }
                const mostrato = e.closest("[hidden]") === null;
                const aggiungi = (testo) => {
                    testi.push(testo);
                    if (mostrato) {
                        visibili.push(testo);
                    }
                };
                for (const attributo of ["aria-label", "title", "placeholder"]) {
                    if (e.hasAttribute(attributo)) {
                        aggiungi(e.getAttribute(attributo));
                    }
                }
                for (const figlio of e.childNodes) {
                    if (figlio.nodeType === Node.TEXT_NODE) {
                        aggiungi(figlio.textContent);
                    }
                }
            }
        }
        return { testi, visibili };
    }, annuncio);
}

// What the exercises show that a change of language must keep: which
// question, its options' data and order, the marks of the answer, the
// belief named, the form's choices and the score's numbers.
function datiDegliEsercizi(pagina) {
    return pagina.evaluate(() => {
        const domanda = document.getElementById("domanda");
        const modulo = document.getElementById("fai-tu");
        return {
            domanda: domanda.hidden ? null : Object.assign({}, domanda.dataset),
            opzioni: Array.from(domanda.querySelectorAll(".opzione"), (o) =>
                [
                    o.dataset.valore,
                    o.hasAttribute("data-giusta"),
                    o.getAttribute("aria-pressed"),
                ].join()
            ),
            misconcezione: document.getElementById("riscontro").dataset.misconcezione || null,
            modulo: modulo.hidden
                ? null
                : Array.from(modulo.querySelectorAll("select, input"), (e) =>
                      [e.name, e.value, Array.from(e.options || [], (o) => o.value).join()].join(
                          "="
                      )
                  ),
            esito: modulo.dataset.esito || null,
            numeri: document.getElementById("punteggio").textContent.match(/\d+/g),
        };
    });
}

// Fails unless the exercises show no word of the other language than
// `lingua`, and show `attese`; gives the texts shown.
async function controllaEsercizi(pagina, lingua, attese, quando, annuncio = false) {
    const codice = paroleDi([
        await pagina.evaluate(() => document.getElementById("sorgente-lista").textContent),
    ]);
    const { testi, visibili } = await testiDegliEsercizi(pagina, annuncio);
    // The addresses' hex digits are no words ("0x00525fa0").
    const sulla = paroleDi(testi.map((t) => t.replace(/0x[0-9a-f]+/g, "")));
    const altre = SOLO[lingua === "it" ? "en" : "it"].filter((p) => sulla.has(p) && !codice.has(p));
    assert.deepStrictEqual(altre, [], quando + ": words of the other language in " + lingua);
    const testo = visibili.join(" ");
    for (const parole of attese) {
        assert.ok(testo.includes(parole), quando + ": «" + parole + "» not in " + testo);
    }
    return visibili;
}

// The exercises' words at each moment, in Italian and then, switched, in
// English and in Italian again: the Italian shown as it was, the data the
// same.
async function ogniVerso(pagina, attese, quando) {
    const dati = await datiDegliEsercizi(pagina);
    const prima = await controllaEsercizi(pagina, "it", attese.it, quando, true);
    for (const lingua of ["en", "it"]) {
        await pagina.selectOption("#lingua", lingua);
        const testi = await controllaEsercizi(pagina, lingua, attese[lingua], quando);
        assert.deepStrictEqual(await datiDegliEsercizi(pagina), dati, quando + ", in " + lingua);
        if (lingua === "it") {
            const annuncio = await pagina.textContent("#esercizi-annuncio");
            assert.deepStrictEqual(
                testi,
                prima.filter((t) => t !== annuncio),
                quando + ": the Italian again"
            );
        }
    }
    // And from English: the page opened in English speaks it too, below.
}

test("the exercises: no word of the other language, a question, an answer, the form", async () => {
    const pagina = await nuovaPagina();
    await c.conLista(pagina, INDIRIZZO, [7.5, -2]);
    await pagina.click("#modo-prova");
    await pagina.focus("#riga");
    // A question open: insertion at Fondo.
    await c.invia(pagina, "2");
    await c.invia(pagina, "4");
    await c.aspetta(pagina, "tasto");
    await pagina.waitForSelector("#domanda:not([hidden])");
    await ogniVerso(
        pagina,
        {
            it: ["Previsioni giuste: 0 di 0", "Rispondere alla domanda"],
            en: ["Right predictions: 0 of 0", "Answer the exercise's question"],
        },
        "a question open"
    );
    // An answer given: a wrong one, where there is one, so that #riscontro
    // names its belief.
    const valore = await pagina.evaluate(
        () =>
            (
                document.querySelector("#domanda .opzione:not([data-valore=nuovo])") ||
                document.querySelector("#domanda .opzione")
            ).dataset.valore
    );
    await pagina.click('#domanda .opzione[data-valore="' + valore + '"]');
    await pagina.waitForSelector("#domanda[data-esito]");
    await ogniVerso(
        pagina,
        {
            it: ["Previsioni giuste:", "Hai scelto", "in memoria"],
            en: ["Right predictions:", "You chose", "in memory"],
        },
        "an answer given"
    );
    // The form of Fai tu open, a wrong action done in it.
    await pagina.focus("#riga");
    await c.continua(pagina);
    await pagina.click("#modo-fai-tu");
    await pagina.focus("#riga");
    await c.invia(pagina, "3");
    await c.invia(pagina, "1.5");
    await c.aspetta(pagina, "tasto");
    await pagina.waitForSelector("#fai-tu:not([hidden])");
    await ogniVerso(
        pagina,
        {
            it: ["Fai tu il passo 1 di 4", "Passi fatti da te: 0 di 4", "alloca un nodo"],
            en: ["Do step 1 of 4", "Steps done by you: 0 of 4", "allocate a node"],
        },
        "the form open"
    );
    await pagina.selectOption("#fai-tu [name=azione]", "alloca");
    await pagina.click("#fai-tu button[type=submit]");
    await pagina.selectOption("#fai-tu [name=azione]", "scrive");
    await pagina.selectOption("#fai-tu [name=campo]", "pStart");
    await pagina.click("#fai-tu button[type=submit]");
    await pagina.waitForSelector("#fai-tu[data-esito=sbagliato]");
    await ogniVerso(
        pagina,
        {
            it: ["Fai tu il passo 2 di 4", "Non è il passo del programma", "Valore di pStart"],
            en: ["Do step 2 of 4", "It is not the program's step", "Value of pStart"],
        },
        "a wrong action"
    );
    // A skip: said, and counted.
    await pagina.click("#salta");
    await ogniVerso(
        pagina,
        {
            it: ["Domanda saltata", "Domande saltate: 1"],
            en: ["Question skipped", "Questions skipped: 1"],
        },
        "a skip"
    );
    await chiudi(pagina);
});

test("the exercises in an English browser: English from the first question, Italian on a change", async () => {
    const pagina = await nuovaPagina({ locale: "en-US" });
    await c.conLista(pagina, INDIRIZZO, [7.5, -2]);
    await pagina.click("#modo-prova");
    await pagina.focus("#riga");
    await c.invia(pagina, "3");
    await c.invia(pagina, "4");
    await c.aspetta(pagina, "tasto");
    await pagina.waitForSelector("#domanda:not([hidden])");
    await controllaEsercizi(
        pagina,
        "en",
        ["Right predictions: 0 of 0", "Question: "],
        "asked",
        true
    );
    await pagina.click("#domanda .opzione");
    await pagina.waitForSelector("#domanda[data-esito]");
    await controllaEsercizi(pagina, "en", ["You chose", "Right predictions:"], "answered", true);
    await pagina.selectOption("#lingua", "it");
    await controllaEsercizi(pagina, "it", ["Hai scelto", "Previsioni giuste:"], "in Italian");
    await pagina.selectOption("#lingua", "en");
    await controllaEsercizi(pagina, "en", ["You chose"], "in English again");
    await chiudi(pagina);
});
