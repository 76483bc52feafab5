// An exercise inside a course's LMS, in headless Chromium: a teacher's page
// saves it with "Scarica per Moodle" (the zip's entries, its manifest
// parsed, the page in it the built page byte for byte, also from disk);
// that page, served over loopback HTTP in a frame under an LMS-side SCORM
// 1.2 runtime from npm (scorm-again's Scorm12API, every call recorded),
// takes the student's name, reports the score, the status and what resumes
// it after each item and commits, finishes once and calls nothing after;
// left halfway it suspends, and launched again with what it left it goes
// on at the item reached, the earlier outcomes kept and every later
// question the one an unbroken run asks, the dialogue the same; an LMS
// that throws and fails halfway is said once and the exercise ends all the
// same; without an API the page asks the name, runs as always and touches
// nothing of its window's parent.
//
// Usage: node scorm_test.js PATH/lista.html
// Needs what the page's tests need, and the npm package scorm-again.
import assert from "node:assert";
import childProcess from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import * as c from "./pagina_comune.js";
const { nuovaPagina } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const RUNTIME = createRequire(import.meta.url).resolve("scorm-again/scorm12");
const LIMITE = 4096;
const SOGLIA = 60;
const NOME_LMS = "Lovelace, Ada";

// The commands before the mark (create, insert 5 at the Testa end), and the
// items: three insertions at the Testa end (whose questions take turns), a
// print, which no question fits, one at the Fondo end, one more at the Testa.
const PRIMA = [["1"], ["3", "5"]];
const VOCI = [["3", "7"], ["3", "8"], ["8"], ["3", "6"], ["2", "4"], ["3", "1"]];
// The item the student leaves the page at, from 0: its question waits.
const LASCIATA = 3;

// ---- The LMS, over loopback HTTP ----------------------------------------------------------------

// The host page: the runtime, made the LMS's API, with the values it starts
// with (window.avvia(iniziali, guasti)), every call recorded in
// window.chiamate ({nome, argomenti, risposta}); `guasti` names the calls,
// by their order, that throw or answer "false" in its place. Then the frame.
const OSPITE = `<!doctype html><html><head><meta charset="utf-8"><title>LMS</title>
<script src="/scorm12.js"></script>
<script>
window.chiamate = [];
window.avvia = function (iniziali, guasti, conApi, indirizzo) {
    if (conApi) {
        var api = new Scorm12API({ logLevel: 5, autocommit: false });
        api.loadFromFlattenedJSON(iniziali);
        ["LMSInitialize", "LMSGetValue", "LMSSetValue", "LMSCommit", "LMSFinish",
         "LMSGetLastError", "LMSGetErrorString", "LMSGetDiagnostic"].forEach(function (nome) {
            var vero = api[nome].bind(api);
            api[nome] = function () {
                var argomenti = Array.prototype.slice.call(arguments);
                var voce = { nome: nome, argomenti: argomenti };
                window.chiamate.push(voce);
                var guasto = guasti[window.chiamate.length - 1];
                if (guasto === "lancia") {
                    voce.risposta = "eccezione";
                    throw new Error("the LMS broke");
                }
                voce.risposta = guasto === "falso" ? "false" : vero.apply(null, argomenti);
                return voce.risposta;
            };
        });
        window.API = api;
    } else {
        // No API: a spy on every read of one, and on its SCORM 2004 namesake.
        window.letture = 0;
        Object.defineProperty(window, "API", { get: function () { window.letture++; return undefined; } });
        window.API_1484_11 = new Proxy({}, { get: function (o, nome) {
            window.chiamate.push({ nome: String(nome) }); return undefined; } });
    }
    var frame = document.createElement("iframe");
    frame.name = "sco";
    frame.style.width = "1000px";
    frame.style.height = "700px";
    frame.src = indirizzo;
    document.body.appendChild(frame);
};
</script></head><body></body></html>`;

let server = null;
let origine = null;
let paginaServita = null; // the bytes served as /pacchetto/lista.html

before(async () => {
    server = http.createServer((richiesta, risposta) => {
        const percorso = new URL(richiesta.url, "http://x").pathname;
        const file = {
            "/ospite.html": ["text/html", () => OSPITE],
            "/vuota.html": ["text/html", () => "<!doctype html><title>vuota</title>"],
            "/favicon.ico": ["image/x-icon", () => ""],
            "/scorm12.js": ["text/javascript", () => fs.readFileSync(RUNTIME)],
            "/pacchetto/lista.html": ["text/html", () => paginaServita],
        }[percorso];
        if (!file || file[1]() === null) {
            risposta.writeHead(404).end();
            return;
        }
        risposta.writeHead(200, { "Content-Type": file[0] + "; charset=utf-8" });
        risposta.end(file[1]());
    });
    await new Promise((fatto) => server.listen(0, "127.0.0.1", fatto));
    origine = "http://127.0.0.1:" + server.address().port;
});
after(() => server && server.close());

// A host page with the LMS (`lms`: {iniziali, guasti}; null: none) and the
// package's page in its frame, launched with `parametri` as Moodle appends
// them; gives {pagina, frame} once the page's program waits.
async function lancia(lms, parametri) {
    const pagina = await nuovaPagina();
    await pagina.goto(origine + "/ospite.html");
    await pagina.evaluate(
        ([l, indirizzo]) =>
            window.avvia(l ? l.iniziali : {}, l ? l.guasti || {} : {}, l !== null, indirizzo),
        [lms, "/pacchetto/lista.html" + parametri]
    );
    const frame = await (await pagina.waitForSelector("iframe")).contentFrame();
    await frame.waitForFunction(() => document.getElementById("console").dataset.attesa !== "");
    return { pagina, frame };
}

// The LMS's calls so far.
const chiamate = (pagina) => pagina.evaluate(() => window.chiamate);

// Closes `pagina`: no error on it but the requests to our own server.
async function chiudi(pagina) {
    const errori = pagina.errori.filter((e) => !e.startsWith("request: " + origine + "/"));
    assert.deepStrictEqual(errori, [], "errors on the page");
    await pagina.context().close();
}

// ---- The package --------------------------------------------------------------------------------

// The entries of the ZIP `byte`, as its central directory lists them, each
// read from its local header: {nome: bytes}; every entry stored.
function leggiZip(byte) {
    const b = Buffer.from(byte);
    const fine = b.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
    assert.ok(fine >= 0, "no end of central directory");
    const voci = b.readUInt16LE(fine + 10);
    let dove = b.readUInt32LE(fine + 16);
    const letti = {};
    for (let i = 0; i < voci; ++i) {
        assert.strictEqual(b.readUInt32LE(dove), 0x02014b50);
        assert.strictEqual(b.readUInt16LE(dove + 10), 0, "an entry not stored");
        const lunghezza = b.readUInt32LE(dove + 20);
        const nome = b.toString("latin1", dove + 46, dove + 46 + b.readUInt16LE(dove + 28));
        const locale = b.readUInt32LE(dove + 42);
        const inizio = locale + 30 + b.readUInt16LE(locale + 26) + b.readUInt16LE(locale + 28);
        letti[nome] = b.subarray(inizio, inizio + lunghezza);
        dove +=
            46 + b.readUInt16LE(dove + 28) + b.readUInt16LE(dove + 30) + b.readUInt16LE(dove + 32);
    }
    return letti;
}

// The teacher's page, from disk: the commands, the mark, the items; then
// the form, whose link and package are taken. Gives {frammento, zip}.
async function maestro() {
    const pagina = await nuovaPagina({ acceptDownloads: true });
    await c.apri(pagina, "file://" + PAGINA);
    const comando = async (righe) => {
        for (const riga of righe) {
            await c.invia(pagina, riga);
        }
        await c.continua(pagina);
    };
    for (const righe of PRIMA) {
        await comando(righe);
    }
    await pagina.click("#segna-esercitazione");
    for (const righe of VOCI) {
        await comando(righe);
    }
    await pagina.click("#condividi-esercitazione");
    await pagina.setChecked("#esercitazione-nome", true);
    await pagina.fill("#esercitazione-soglia", String(SOGLIA));
    // A pass mark out of range makes no package either.
    await pagina.fill("#esercitazione-soglia", "-1");
    await pagina.click("#scarica-scorm");
    assert.match(await pagina.textContent("#stato-segno"), /da 0 a 100/);
    await pagina.fill("#esercitazione-soglia", String(SOGLIA));
    const [scaricato] = await Promise.all([
        pagina.waitForEvent("download"),
        pagina.click("#scarica-scorm"),
    ]);
    assert.strictEqual(scaricato.suggestedFilename(), "lista-esercitazione-scorm.zip");
    const zip = fs.readFileSync(await scaricato.path());
    assert.match(await pagina.textContent("#stato-segno"), /Moodle.*6 domande/);
    await pagina.click("#crea-esercitazione");
    await pagina.waitForFunction(() => document.getElementById("collegamento").value !== "");
    const link = await pagina.inputValue("#collegamento");
    // The same exercise without a pass mark.
    await pagina.click("#condividi-esercitazione");
    await pagina.fill("#esercitazione-soglia", "");
    await pagina.click("#crea-esercitazione");
    await pagina.waitForFunction(
        (prima) => ![prima, ""].includes(document.getElementById("collegamento").value),
        link
    );
    const senzaSoglia = await pagina.inputValue("#collegamento");
    // The manifest, parsed by the browser.
    const manifesto = await pagina.evaluate(
        (testo) => {
            const xml = new DOMParser().parseFromString(testo, "application/xml");
            const ADLCP = "http://www.adlnet.org/xsd/adlcp_rootv1p2";
            const tutti = (nome) => Array.from(xml.getElementsByTagName(nome));
            return {
                errore: xml.getElementsByTagName("parsererror").length,
                radice: [xml.documentElement.localName, xml.documentElement.namespaceURI],
                schema: tutti("schema").map((e) => e.textContent),
                versione: tutti("schemaversion").map((e) => e.textContent),
                organizzazioni: tutti("organization").map((o) => o.getAttribute("identifier")),
                predefinita: tutti("organizations")[0].getAttribute("default"),
                voci: tutti("item").map((i) => ({
                    riferimento: i.getAttribute("identifierref"),
                    parametri: i.getAttribute("parameters"),
                    padronanza: Array.from(
                        i.getElementsByTagNameNS(ADLCP, "masteryscore"),
                        (m) => m.textContent
                    ),
                })),
                risorse: tutti("resource").map((r) => ({
                    id: r.getAttribute("identifier"),
                    tipo: r.getAttributeNS(ADLCP, "scormtype"),
                    href: r.getAttribute("href"),
                    file: Array.from(r.getElementsByTagName("file"), (f) => f.getAttribute("href")),
                })),
            };
        },
        (leggiZip(zip)["imsmanifest.xml"] || "").toString("utf8")
    );
    await chiudi(pagina);
    const frammento = (l) => l.slice(l.indexOf("#") + 1);
    return { frammento: frammento(link), senzaSoglia: frammento(senzaSoglia), zip, manifesto };
}

let fatto = null;
// The package, made once for every test that needs it.
function pacchetto() {
    fatto = fatto || maestro();
    return fatto;
}

test("Scarica per Moodle: the manifest of one SCO launched with the exercise, and the page itself", async () => {
    const { frammento, zip, manifesto } = await pacchetto();
    const voci = leggiZip(zip);
    assert.deepStrictEqual(Object.keys(voci), ["imsmanifest.xml", "lista.html"]);
    assert.ok(voci["lista.html"].equals(fs.readFileSync(PAGINA)), "the page is not the built page");
    assert.match(frammento, /^lista4\.[A-Za-z0-9_-]+$/);
    assert.deepStrictEqual(manifesto, {
        errore: 0,
        radice: ["manifest", "http://www.imsproject.org/xsd/imscp_rootv1p1p2"],
        schema: ["ADL SCORM"],
        versione: ["1.2"],
        organizzazioni: [manifesto.predefinita],
        predefinita: manifesto.predefinita,
        voci: [
            {
                riferimento: manifesto.risorse[0].id,
                parametri: "#" + frammento,
                padronanza: [String(SOGLIA)],
            },
        ],
        risorse: [
            { id: manifesto.risorse[0].id, tipo: "sco", href: "lista.html", file: ["lista.html"] },
        ],
    });
    // unzip, another reader, finds every CRC right.
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-scorm-"));
    try {
        fs.writeFileSync(path.join(cartella, "p.zip"), zip);
        assert.match(
            childProcess.execFileSync("unzip", ["-t", path.join(cartella, "p.zip")]).toString(),
            /No errors detected/
        );
    } finally {
        fs.rmSync(cartella, { recursive: true, force: true });
    }
});

// ---- A student under the LMS ---------------------------------------------------------------------

// What the exercise shows in `frame`.
function leggi(frame) {
    return frame.evaluate(() => {
        const sezione = document.getElementById("esercitazione");
        const domanda = document.getElementById("domanda");
        return {
            stato: sezione.dataset.stato || null,
            numero: Number(sezione.dataset.domanda || 0),
            domanda: domanda.hidden
                ? null
                : {
                      tipo: domanda.dataset.tipo,
                      valori: Array.from(
                          domanda.querySelectorAll(".opzione"),
                          (o) => o.dataset.valore
                      ).sort(),
                  },
            esiti: Array.from(document.querySelectorAll("#esercitazione-esiti li"), (li) => ({
                esito: li.dataset.esito,
                misconcezione: li.dataset.misconcezione || null,
            })),
            studente: document.getElementById("esercitazione-studente").textContent,
            nomeChiesto: !document.getElementById("modulo-nome").hidden,
            avviso: document.getElementById("avviso-scorm").hidden
                ? null
                : document.getElementById("avviso-scorm").textContent,
        };
    });
}

// Waits for item `k` (from 0) to wait at its pause.
async function voce(frame, k) {
    await frame.waitForFunction(
        (n) =>
            document.getElementById("esercitazione").dataset.domanda === String(n) &&
            document.getElementById("console").dataset.attesa === "tasto",
        k + 1,
        { timeout: c.ATTESA }
    );
    return leggi(frame);
}

// Answers item `k` (its state `l`): `risposta` is the option's value to
// choose, or null for Salta; gives the right value, once shown.
async function rispondi(frame, l, risposta) {
    if (l.domanda === null) {
        return null;
    }
    if (risposta === null) {
        await frame.click("#salta");
        return null;
    }
    await frame.click(`#domanda .opzione[data-valore="${risposta}"]`);
    return frame.evaluate(
        () => document.querySelector("#domanda .opzione[data-giusta]").dataset.valore
    );
}

// Items `da` to `a` (not included) of a run in `frame`: `scegli(k, l)` the
// option chosen. Gives each item's question, what the page listed after
// it, and its right value; Avanti after each.
async function corsa(frame, da, a, scegli) {
    const fatte = [];
    for (let k = da; k < a; ++k) {
        const l = await voce(frame, k);
        const giusta = await rispondi(frame, l, scegli(k, l));
        await frame.waitForSelector("#avanti-esercitazione:not([hidden])");
        fatte.push({ domanda: l.domanda, giusta, esiti: (await leggi(frame)).esiti });
        await frame.click("#avanti-esercitazione");
    }
    return fatte;
}

// The score an LMS must get after `esiti` of `totale` items: right answers
// over the items a question was asked of, those not reached counted.
function punteggioAtteso(esiti, totale) {
    const senza = esiti.filter((e) => e.esito === "senza-domanda").length;
    const giuste = esiti.filter((e) => e.esito === "giusto").length;
    return totale === senza ? 100 : Math.floor((100 * giuste) / (totale - senza));
}

// The values set, in order, between commits: one group per LMSCommit, and
// what follows the last one; each an object of element to value.
function perCommit(log) {
    const gruppi = [{}];
    for (const chiamata of log) {
        if (chiamata.nome === "LMSSetValue") {
            gruppi[gruppi.length - 1][chiamata.argomenti[0]] = chiamata.argomenti[1];
        } else if (chiamata.nome === "LMSCommit") {
            gruppi.push({});
        }
    }
    return gruppi;
}

// Checks what the LMS heard of items `da` to `a` (not included) in `log`,
// each item's outcomes as the page listed them in `fatte`: per item one
// commit with the score, its bounds, the status and (before the end) what
// resumes it; at the end the exit, the time and LMSFinish, once, last.
function controllaRapporti(log, fatte, da, a) {
    // The runtime took every value: none refused as out of its format.
    assert.deepStrictEqual(
        log.filter((x) => x.risposta === "false"),
        [],
        "calls the LMS refused"
    );
    const gruppi = perCommit(log);
    const ultima = a === VOCI.length;
    assert.strictEqual(gruppi.length - 1, a - da, "commits: one per item");
    fatte.forEach((f, i) => {
        const g = gruppi[i];
        const dove = "item " + (da + i + 1);
        const finita = da + i === VOCI.length - 1;
        assert.strictEqual(
            g["cmi.core.score.raw"],
            String(punteggioAtteso(f.esiti, VOCI.length)),
            dove
        );
        assert.strictEqual(g["cmi.core.score.min"], "0", dove);
        assert.strictEqual(g["cmi.core.score.max"], "100", dove);
        const giusteBastano = punteggioAtteso(f.esiti, VOCI.length) >= SOGLIA;
        assert.strictEqual(
            g["cmi.core.lesson_status"],
            finita ? (giusteBastano ? "passed" : "failed") : "incomplete",
            dove
        );
        if (finita) {
            assert.strictEqual(g["cmi.core.exit"], "", dove);
            assert.match(g["cmi.core.session_time"], /^[0-9]{4}:[0-5][0-9]:[0-5][0-9]\.[0-9]{2}$/);
        } else {
            assert.ok(g["cmi.suspend_data"].length <= LIMITE, dove);
        }
    });
    if (ultima) {
        const finisce = log.filter((x) => x.nome === "LMSFinish");
        assert.strictEqual(finisce.length, 1, "LMSFinish once");
        assert.strictEqual(log[log.length - 1].nome, "LMSFinish", "a call after LMSFinish");
    }
}

// The values the LMS holds, read from the runtime itself.
const tenuti = (pagina) =>
    pagina.evaluate(() => {
        // The runtime's own JSON of what it would send the LMS's server.
        const cmi = JSON.parse(JSON.stringify(window.API.cmi));
        return {
            raw: cmi.core.score.raw,
            status: cmi.core.lesson_status,
            exit: cmi.core.exit,
            suspend: cmi.suspend_data,
        };
    });

test("under the LMS: the name, a report and a commit per item, a session left and resumed", async () => {
    const { frammento, zip } = await pacchetto();
    paginaServita = leggiZip(zip)["lista.html"];
    const iniziali = { "cmi.core.student_name": NOME_LMS, "cmi.core.entry": "ab-initio" };

    // An unbroken run: the first option of each question.
    const intera = await lancia({ iniziali }, "#" + frammento);
    let l = await voce(intera.frame, 0);
    assert.strictEqual(l.nomeChiesto, false, "the name asked under the LMS");
    assert.match(l.studente, new RegExp(NOME_LMS));
    const fatteIntera = await corsa(
        intera.frame,
        0,
        VOCI.length,
        (k, v) => v.domanda && v.domanda.valori[0]
    );
    await c.aspetta(intera.frame, "riga");
    assert.strictEqual((await leggi(intera.frame)).stato, "finita");
    assert.strictEqual((await leggi(intera.frame)).avviso, null, "an LMS that works, said to fail");
    const logIntera = await chiamate(intera.pagina);
    assert.deepStrictEqual(logIntera[0], {
        nome: "LMSInitialize",
        argomenti: [""],
        risposta: "true",
    });
    assert.ok(
        logIntera.some(
            (x) => x.nome === "LMSGetValue" && x.argomenti[0] === "cmi.core.student_name"
        )
    );
    controllaRapporti(logIntera, fatteIntera, 0, VOCI.length);
    const kinds = fatteIntera.filter((f, k) => VOCI[k][0] === "3").map((f) => f.domanda.tipo);
    assert.ok(new Set(kinds).size > 1, "the questions of one choice do not take turns: " + kinds);
    assert.strictEqual(fatteIntera[2].domanda, null, "a question about a print");
    // Free practice after the end is not reported.
    await c.invia(intera.frame, "8");
    await c.continua(intera.frame);
    assert.strictEqual((await chiamate(intera.pagina)).length, logIntera.length);
    const dialogo = await c.scritto(intera.frame);
    const giuste = fatteIntera.map((f) => f.giusta);
    // The right answer of item `k`, its question first held to the unbroken run's.
    const giusta = (k, v) => {
        assert.deepStrictEqual(
            v.domanda,
            fatteIntera[k].domanda,
            "the question of item " + (k + 1)
        );
        return giuste[k];
    };
    await chiudi(intera.pagina);

    // The same exercise, the right answers, left while item LASCIATA's question waits.
    const prima = await lancia({ iniziali }, "#" + frammento);
    const fattePrima = await corsa(prima.frame, 0, LASCIATA, giusta);
    l = await voce(prima.frame, LASCIATA);
    assert.deepStrictEqual(l.domanda, fatteIntera[LASCIATA].domanda);
    const primaDiLasciare = (await chiamate(prima.pagina)).length;
    await prima.pagina.evaluate(() => {
        document.querySelector("iframe").src = "/vuota.html";
    });
    await prima.pagina.waitForFunction(() => window.chiamate.some((x) => x.nome === "LMSFinish"));
    const logPrima = await chiamate(prima.pagina);
    controllaRapporti(logPrima.slice(0, primaDiLasciare), fattePrima, 0, LASCIATA);
    const lasciando = perCommit(logPrima.slice(primaDiLasciare));
    assert.strictEqual(lasciando.length, 2, "one commit as the page is left");
    assert.strictEqual(lasciando[0]["cmi.core.exit"], "suspend");
    assert.match(
        lasciando[0]["cmi.core.session_time"],
        /^[0-9]{4}:[0-5][0-9]:[0-5][0-9]\.[0-9]{2}$/
    );
    assert.deepStrictEqual(
        logPrima.slice(-2).map((x) => x.nome),
        ["LMSCommit", "LMSFinish"]
    );
    const lasciato = await tenuti(prima.pagina);
    assert.strictEqual(lasciato.exit, "suspend");
    assert.strictEqual(lasciato.status, "incomplete");
    assert.ok(lasciato.suspend.length > 0 && lasciato.suspend.length <= LIMITE);
    await chiudi(prima.pagina);

    // Launched again with what it left: on at the item reached, the same questions.
    const ripresa = await lancia(
        {
            iniziali: Object.assign({}, iniziali, {
                "cmi.core.entry": "resume",
                "cmi.suspend_data": lasciato.suspend,
                "cmi.core.lesson_status": "incomplete",
            }),
        },
        "#" + frammento
    );
    l = await voce(ripresa.frame, LASCIATA);
    assert.strictEqual(l.nomeChiesto, false);
    assert.deepStrictEqual(l.esiti, fattePrima[LASCIATA - 1].esiti, "the earlier outcomes");
    const fatteRipresa = await corsa(ripresa.frame, LASCIATA, VOCI.length, giusta);
    await c.aspetta(ripresa.frame, "riga");
    controllaRapporti(await chiamate(ripresa.pagina), fatteRipresa, LASCIATA, VOCI.length);
    const finale = await tenuti(ripresa.pagina);
    assert.deepStrictEqual([finale.raw, finale.status], ["100", "passed"]);
    assert.ok(fatteRipresa[fatteRipresa.length - 1].esiti.every((e) => e.esito !== "sbagliato"));
    // The program went through the same dialogue as the unbroken run.
    await c.invia(ripresa.frame, "8");
    await c.continua(ripresa.frame);
    assert.strictEqual(await c.scritto(ripresa.frame), dialogo);
    // Its hand-in holds the answers of both sessions: the correction finds it sound.
    const [scaricato] = await Promise.all([
        ripresa.pagina.waitForEvent("download"),
        ripresa.frame.click("#consegna"),
    ]);
    const consegna = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "lista-scorm-")), "c.json");
    await scaricato.saveAs(consegna);
    await chiudi(ripresa.pagina);
    const correzione = await nuovaPagina();
    await c.apri(correzione, "file://" + PAGINA + "#correggi");
    await correzione.setInputFiles("#consegne", consegna);
    await correzione.waitForSelector("#registro-classe tbody tr");
    await correzione.waitForSelector("#correzione[data-stato=pronta]");
    const riga = await correzione.$eval("#registro-classe tbody tr", (tr) => [
        tr.dataset.verifica,
        tr.querySelector('td[data-colonna="punteggio"]').textContent,
    ]);
    const chieste = fatteIntera.filter((f) => f.domanda !== null).length;
    assert.deepStrictEqual(riga, ["ok", chieste + " di " + chieste]);
    fs.rmSync(path.dirname(consegna), { recursive: true });
    await chiudi(correzione);

    // What another exercise left is not taken up: a fresh start.
    const altra = await lancia(
        {
            iniziali: Object.assign({}, iniziali, {
                "cmi.core.entry": "resume",
                "cmi.suspend_data": lasciato.suspend.replace(/"f":"[0-9a-f]{8}"/, '"f":"00000000"'),
            }),
        },
        "#" + frammento
    );
    l = await voce(altra.frame, 0);
    assert.deepStrictEqual(l.esiti, []);
    await chiudi(altra.pagina);
});

test("without a pass mark the lesson is completed, neither passed nor failed", async () => {
    const { senzaSoglia, zip } = await pacchetto();
    paginaServita = leggiZip(zip)["lista.html"];
    const iniziali = { "cmi.core.student_name": NOME_LMS, "cmi.core.entry": "ab-initio" };
    const lanciata = await lancia({ iniziali }, "#" + senzaSoglia);
    await corsa(lanciata.frame, 0, VOCI.length, (k, v) => v.domanda && v.domanda.valori[0]);
    await c.aspetta(lanciata.frame, "riga");
    const stati = (await chiamate(lanciata.pagina))
        .filter((x) => x.nome === "LMSSetValue" && x.argomenti[0] === "cmi.core.lesson_status")
        .map((x) => x.argomenti[1]);
    assert.deepStrictEqual(stati, [...Array(VOCI.length - 1).fill("incomplete"), "completed"]);
    assert.strictEqual((await tenuti(lanciata.pagina)).status, "completed");
    await chiudi(lanciata.pagina);
});

test("an LMS that throws and answers false halfway: said once, the exercise ends", async () => {
    const { frammento, zip } = await pacchetto();
    paginaServita = leggiZip(zip)["lista.html"];
    // The calls of the first two items go through; then a throw, a false and more.
    const iniziali = { "cmi.core.student_name": "", "cmi.core.entry": "ab-initio" };
    const sonda = await lancia({ iniziali }, "#" + frammento);
    // The name the LMS gives is empty: the page asks it.
    await sonda.frame.waitForSelector("#nome-studente");
    await sonda.frame.waitForFunction(() => !document.getElementById("modulo-nome").hidden);
    await sonda.frame.fill("#nome-studente", "Ada");
    await sonda.frame.click("#comincia-esercitazione");
    await corsa(sonda.frame, 0, 2, () => null);
    const dopoDue = (await chiamate(sonda.pagina)).length;
    await chiudi(sonda.pagina);
    const guasti = {};
    for (let i = dopoDue; i < dopoDue + 40; ++i) {
        guasti[i] = i % 3 === 0 ? "lancia" : "falso";
    }
    const guasta = await lancia({ iniziali, guasti }, "#" + frammento);
    await guasta.frame.waitForFunction(() => !document.getElementById("modulo-nome").hidden);
    await guasta.frame.fill("#nome-studente", "Ada");
    await guasta.frame.click("#comincia-esercitazione");
    const fatte = await corsa(guasta.frame, 0, VOCI.length, () => null);
    await c.aspetta(guasta.frame, "riga");
    const l = await leggi(guasta.frame);
    assert.strictEqual(l.stato, "finita");
    assert.strictEqual(l.esiti.length, VOCI.length);
    assert.match(l.avviso, /registro del corso/);
    assert.ok(fatte.every((f) => f.esiti.length > 0));
    const log = await chiamate(guasta.pagina);
    assert.ok(
        log.some((x) => x.risposta === "eccezione"),
        "no call threw"
    );
    assert.strictEqual(log.filter((x) => x.nome === "LMSFinish").length, 1);
    assert.strictEqual(log[log.length - 1].nome, "LMSFinish");
    // The alert is one message, in the alert region, and the page saw no error.
    assert.strictEqual(await guasta.frame.getAttribute("#avviso-scorm", "role"), "alert");
    await chiudi(guasta.pagina);
});

test("without an API the page asks the name, runs to the end and touches nothing above it", async () => {
    const { frammento, zip } = await pacchetto();
    paginaServita = leggiZip(zip)["lista.html"];
    const { pagina, frame } = await lancia(null, "#" + frammento);
    await frame.waitForFunction(() => !document.getElementById("modulo-nome").hidden);
    await frame.fill("#nome-studente", "Ada");
    await frame.click("#comincia-esercitazione");
    await corsa(frame, 0, VOCI.length, () => null);
    await c.aspetta(frame, "riga");
    const l = await leggi(frame);
    assert.strictEqual(l.stato, "finita");
    assert.strictEqual(l.avviso, null);
    assert.deepStrictEqual(await chiamate(pagina), [], "the SCORM 2004 spy was touched");
    assert.ok(
        (await pagina.evaluate(() => window.letture)) > 0,
        "the page never looked for an API"
    );
    await chiudi(pagina);

    // Under an LMS, a page opened with no exercise calls nothing at all.
    const senza = await lancia({ iniziali: {} }, "");
    await c.aspetta(senza.frame, "riga");
    await c.invia(senza.frame, "1");
    await c.continua(senza.frame);
    await senza.pagina.evaluate(() => {
        document.querySelector("iframe").src = "/vuota.html";
    });
    await senza.pagina.waitForFunction(
        () => document.querySelector("iframe").contentDocument.title === "vuota"
    );
    assert.deepStrictEqual(await chiamate(senza.pagina), []);
    await chiudi(senza.pagina);
});
