// A class's hand-ins corrected on the teacher's page, in headless Chromium:
// students run an exercise and hand it in (their files are what the page
// saved); the teacher's page opened at #correggi takes the files, chosen
// and dropped, and each row of the class's register must say what the
// student's own page judged (checked there against the exercises' model)
// for an honest file, "alterata" with the honest figures for an edited one,
// "illeggibile" with its reason for a foreign, cut or later one; the chart
// counts the students per belief, and a reader reaches it; the CSV holds
// the table's texts, with a byte-order mark and ";" between fields; and,
// over random exercises answered at random (any option, any action the
// form offers, Mostrami, skips, in each mode, with and without a written
// test), every honest hand-in corrected "ok" with the figures the
// student's own page gave.
//
// Usage: node correzione_test.js PATH/lista.html
// Needs what the page's tests need.
import assert from "node:assert";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import * as c from "./pagina_comune.js";
import {
    comandoMaestro,
    condividi,
    consegnata,
    corretti,
    elencati,
    maestro,
    PRIMA,
} from "./esercitazione_comune.js";
import { imparaNuovo, passiAttesi } from "../comune/modello_passi.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const INDIRIZZO = "file://" + path.resolve(process.argv[2]);
const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-correzione-"));
process.on("exit", () => fs.rmSync(cartella, { recursive: true, force: true }));

// The beliefs, in the order of the register's columns.
const MISCONCEZIONI = [
    "testa-e-fondo",
    "nodo-sbagliato",
    "perde-la-lista",
    "libera-non-azzera",
    "collega-prima-di-riempire",
    "perdita",
    "usa-dopo-libera",
    "pstart-e-un-nodo",
    "valore-sbagliato",
];

// A student's run that ends handed in: the file the page saved, parsed.
async function consegnaDi(link, scelte, m, risposte) {
    const { pagina } = await consegnata(link, scelte, m, risposte);
    const [scaricato] = await Promise.all([
        pagina.waitForEvent("download"),
        pagina.click("#consegna"),
    ]);
    const dove = path.join(cartella, "scaricata.json");
    await scaricato.saveAs(dove);
    await chiudi(pagina);
    return JSON.parse(fs.readFileSync(dove, "utf8"));
}

// Writes `contenuto` (an object, or a text as it is) as file `nome`.
function scrivi(nome, contenuto) {
    const dove = path.join(cartella, nome);
    fs.writeFileSync(
        dove,
        typeof contenuto === "string" ? contenuto : JSON.stringify(contenuto, null, 2)
    );
    return dove;
}

// The register as the page shows it: each row's attributes and cells.
function registro(pagina) {
    return pagina.evaluate(() =>
        Array.from(document.querySelectorAll("#registro-classe tbody tr"), (tr) => ({
            nome: tr.dataset.nome,
            verifica: tr.dataset.verifica,
            punteggio: tr.querySelector('td[data-colonna="punteggio"]').textContent,
            nota: tr.querySelector('td[data-colonna="nota"]').textContent,
            misconcezioni: Object.fromEntries(
                Array.from(tr.querySelectorAll("td[data-misconcezione]"), (td) => [
                    td.dataset.misconcezione,
                    td.textContent,
                ])
            ),
        }))
    );
}

// What the register must say of an honest hand-in `h`: its own score and
// the beliefs its answers showed.
function rigaAttesa(h, nome = h.nome) {
    const chieste = h.risposte.filter((r) => r.esito !== "senza-domanda").length;
    const conti = Object.fromEntries(MISCONCEZIONI.map((id) => [id, "0"]));
    for (const r of h.risposte) {
        if (r.misconcezione) {
            conti[r.misconcezione] = String(Number(conti[r.misconcezione]) + 1);
        }
    }
    return { nome, punteggio: h.punteggio.giuste + " di " + chieste, misconcezioni: conti };
}

// The fields of a CSV line with ";" between them and quotes where needed.
function campiCsv(linea) {
    const campi = [];
    let campo = "";
    let virgolette = false;
    for (let i = 0; i < linea.length; ++i) {
        const ch = linea[i];
        if (virgolette) {
            if (ch === '"' && linea[i + 1] === '"') {
                campo += '"';
                ++i;
            } else if (ch === '"') {
                virgolette = false;
            } else {
                campo += ch;
            }
        } else if (ch === '"') {
            virgolette = true;
        } else if (ch === ";") {
            campi.push(campo);
            campo = "";
        } else {
            campo += ch;
        }
    }
    campi.push(campo);
    return campi;
}

test("a class's hand-ins corrected: honest, edited, foreign, cut and later files", async () => {
    const m = await maestro();
    const prova = { modo: "prova", verifica: false, nome: true, soglia: 60 };
    const faiTu = { modo: "fai-tu", verifica: true, nome: true, soglia: 60 };
    const linkProva = await condividi(m.pagina, prova);
    const linkFaiTu = await condividi(m.pagina, faiTu);
    await chiudi(m.pagina);
    const a = await consegnaDi(linkProva, prova, m, [
        "giusta",
        "sbagliata",
        "salta",
        "giusta",
        "sbagliata",
    ]);
    const b = await consegnaDi(linkFaiTu, faiTu, m, [
        "sbagliata",
        "mostrami",
        "salta",
        "giusta",
        "giusta",
    ]);
    assert.ok(
        [...a.risposte, ...b.risposte].some((r) => r.misconcezione),
        "no belief shown: the test would not see the counts"
    );

    // Edited: a wrong answer made right, its score with it.
    const sbagliata = a.risposte.findIndex((r) => r.esito === "sbagliato");
    const ritoccata = structuredClone(a);
    ritoccata.nome = "Ritocco";
    ritoccata.risposte[sbagliata].esito = "giusto";
    ritoccata.risposte[sbagliata].misconcezione = null;
    ritoccata.punteggio.giuste += 1;
    // Edited: the option of a skipped question changed, the verdict left.
    const cambiata = structuredClone(a);
    cambiata.nome = "Cambio";
    const saltata = a.risposte.findIndex((r) => r.esito === "saltato");
    cambiata.risposte[saltata].valore = a.risposte[0].valore;
    // Edited: Fai tu's actions dropped, the verdict left.
    const senzaAzioni = structuredClone(b);
    senzaAzioni.nome = "Vuoto";
    senzaAzioni.risposte[3].azioni = [];
    // The same work under another name, with ";" and quotes in it.
    const copia = Object.assign(structuredClone(a), { nome: 'Rossi; "Bea"' });
    const testoA = JSON.stringify(a, null, 2);
    const piuNuova = Object.assign(structuredClone(a), { nome: "Futuro", versione: 2 });
    const linkNuovo = Object.assign(structuredClone(a), {
        nome: "Link",
        esercitazione: "lista9.eJyrVkrLz1eyUkpKLFKqBQAdygQ4",
    });

    const scelti = [
        scrivi("a.json", a),
        scrivi("b.json", b),
        scrivi("ritoccata.json", ritoccata),
        scrivi("cambiata.json", cambiata),
        scrivi("senza-azioni.json", senzaAzioni),
        scrivi("copia.json", copia),
        scrivi("estraneo.json", { formato: "altro", dati: [1, 2] }),
        scrivi("immagine.png", "\x89PNG\r\n\x1a\n not json"),
        scrivi("tagliata.json", testoA.slice(0, testoA.length >> 1)),
        scrivi("piu-nuova.json", piuNuova),
        scrivi("link-nuovo.json", linkNuovo),
    ];

    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO + "#correggi");
    assert.ok(await pagina.isVisible("#correzione"), "#correggi does not open the correction");
    assert.ok(await pagina.isHidden("#avviso-collegamento"), "#correggi taken for a link");
    await pagina.setInputFiles("#consegne", scelti);
    // One more, dropped on the section.
    await pagina.evaluate((testo) => {
        const dati = new DataTransfer();
        dati.items.add(new File([testo], "trascinata.json", { type: "application/json" }));
        const evento = new DragEvent("drop", {
            dataTransfer: dati,
            bubbles: true,
            cancelable: true,
        });
        document.getElementById("consegne").dispatchEvent(evento);
    }, testoA);
    await corretti(pagina, scelti.length + 1);
    const righe = await registro(pagina);
    const vedi = (i) => JSON.stringify(righe[i]);
    const onesta = (i, h, nome) => {
        const { nome: n, punteggio, misconcezioni } = righe[i];
        assert.deepStrictEqual({ nome: n, punteggio, misconcezioni }, rigaAttesa(h, nome), vedi(i));
    };
    const stati = righe.map((r) => r.verifica);
    assert.deepStrictEqual(stati, [
        "ok",
        "ok",
        "alterata",
        "alterata",
        "alterata",
        "ok",
        "illeggibile",
        "illeggibile",
        "illeggibile",
        "illeggibile",
        "illeggibile",
        "ok",
    ]);
    onesta(0, a);
    onesta(1, b);
    onesta(2, a, "Ritocco"); // the replay's figures, not the file's
    assert.match(righe[2].nota, /riproduzione/, vedi(2));
    assert.notStrictEqual(righe[3].punteggio, "", vedi(3));
    assert.match(righe[4].nota, /riproduzione/, vedi(4));
    onesta(5, a, 'Rossi; "Bea"');
    assert.deepStrictEqual(
        righe.slice(6, 11).map((r) => [r.nome, r.punteggio]),
        [
            ["estraneo.json", ""],
            ["immagine.png", ""],
            ["tagliata.json", ""],
            ["piu-nuova.json", ""], // a later format's fields are not read
            ["Link", ""],
        ]
    );
    assert.match(righe[6].nota, /non è una consegna/);
    assert.match(righe[7].nota, /non è una consegna/);
    assert.match(righe[8].nota, /incompleto/);
    assert.match(righe[9].nota, /più vecchia/);
    assert.match(righe[10].nota, /più vecchia/);
    onesta(11, a);

    // The chart: per belief, the readable hand-ins that showed it.
    const barre = await pagina.evaluate(() =>
        Object.fromEntries(
            Array.from(document.querySelectorAll("#grafico-classe .barra-grafico"), (b) => [
                b.dataset.misconcezione,
                Number(b.dataset.studenti),
            ])
        )
    );
    const attese = Object.fromEntries(
        MISCONCEZIONI.map((id) => [
            id,
            righe.filter((r) => r.verifica !== "illeggibile" && Number(r.misconcezioni[id]) > 0)
                .length,
        ])
    );
    assert.deepStrictEqual(barre, attese);

    // A reader meets the chart by its words, and the register's cells.
    const cdp = await pagina.context().newCDPSession(pagina);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const nome = (n) => (n.name ? n.name.value : "");
    const immagine = nodes.find((n) => n.role && n.role.value === "image" && !n.ignored);
    assert.ok(immagine, "the chart is not an image in the accessibility tree");
    assert.match(nome(immagine), /Studenti che hanno mostrato ciascuna convinzione/);
    for (const [id, n] of Object.entries(attese)) {
        const parole = await pagina.textContent(`th[data-misconcezione="${id}"]`);
        assert.ok(nome(immagine).includes(parole + " " + n), id + ": " + nome(immagine));
    }
    const celle = nodes.filter((n) => n.role && n.role.value === "cell" && !n.ignored).map(nome);
    assert.ok(celle.includes("Ritocco"), "the register's cells are not reached");

    // The CSV: the table's texts, field by field.
    const [scaricato] = await Promise.all([
        pagina.waitForEvent("download"),
        pagina.click("#esporta-csv"),
    ]);
    assert.match(scaricato.suggestedFilename(), /^lista-registro-classe-\d{4}-\d\d-\d\d\.csv$/);
    const dove = path.join(cartella, "registro.csv");
    await scaricato.saveAs(dove);
    const testo = fs.readFileSync(dove, "utf8");
    assert.ok(testo.startsWith("\uFEFF"), "no byte-order mark");
    const linee = testo.slice(1).split("\r\n");
    assert.strictEqual(linee.pop(), "", "the last line is not ended");
    const tabella = await pagina.evaluate(() =>
        Array.from(document.querySelectorAll("#registro-classe tr"), (tr) =>
            Array.from(tr.cells, (cella) => cella.textContent)
        )
    );
    assert.deepStrictEqual(linee.map(campiCsv), tabella);
    assert.ok(
        linee.some((l) => l.startsWith('"Rossi; ""Bea"""')),
        "a name with ; not quoted"
    );
    await c.controllaAudit(pagina, "the class's register");
    await pagina.selectOption("#tema", "scuro");
    await c.controllaAudit(pagina, "the class's register, dark");
    await chiudi(pagina);

    // Each edit of an honest hand-in that changes what it claims is found.
    const prima = (h, esito) => h.risposte.findIndex((r) => r.esito === esito);
    const mutazioni = [
        [
            "an answer's belief changed",
            a,
            (h) => (h.risposte[prima(h, "sbagliato")].misconcezione = "perdita"),
        ],
        [
            "a right answer called skipped",
            a,
            (h) => (h.risposte[prima(h, "giusto")].esito = "saltato"),
        ],
        ["the number of items changed", a, (h) => (h.punteggio.voci += 1)],
        [
            "an answer more",
            a,
            (h) => h.risposte.push(Object.assign({}, h.risposte[0], { voce: 6 })),
        ],
        ["an answer less", a, (h) => h.risposte.pop()],
        ["two answers swapped", a, (h) => h.risposte.reverse()],
        [
            "another kind of question",
            a,
            (h) => (h.risposte[0].tipo = h.risposte[0].tipo === "pstart" ? "ordine" : "pstart"),
        ],
        ["an option no question has", a, (h) => (h.risposte[0].valore = "0xdeadbeef.pnext")],
        [
            "a skip in Fai tu called wrong",
            b,
            (h) => (h.risposte[prima(h, "saltato")].esito = "sbagliato"),
        ],
        ["a Mostrami taken away", b, (h) => h.risposte[1].azioni.shift()],
        [
            "a write's value changed",
            b,
            (h) => (h.risposte[3].azioni.find((z) => z.tipo === "scrive").valore += 8),
        ],
        ["an action after the last step", b, (h) => h.risposte[3].azioni.push({ tipo: "alloca" })],
        [
            "an action out of shape",
            b,
            (h) => (h.risposte[3].azioni[0] = { tipo: "scrive", campo: "x" }),
        ],
    ];
    const mutate = mutazioni.map(([nome, h, muta], i) => {
        const m = structuredClone(h);
        muta(m);
        m.nome = nome;
        return scrivi("mutata-" + i + ".json", m);
    });
    const seconda = await nuovaPagina();
    await c.apri(seconda, INDIRIZZO + "#correggi");
    await seconda.setInputFiles("#consegne", mutate);
    await corretti(seconda, mutate.length);
    for (const r of await registro(seconda)) {
        assert.strictEqual(r.verifica, "alterata", r.nome);
        assert.notStrictEqual(r.punteggio, "", r.nome);
    }
    await chiudi(seconda);
});

// ---- Random sessions ---------------------------------------------------------------------------

// A teacher's exercise of `voci` random commands after the list of PRIMA,
// drawn from `caso`, shared with `scelte`: its link.
async function esercitazioneCasuale(caso, voci, scelte) {
    const pagina = await nuovaPagina({ bypassCSP: true });
    await c.apri(pagina, INDIRIZZO);
    const m = { ceLista: 0, nodi: [], pStart: "NULL" };
    for (const comando of PRIMA) {
        await comandoMaestro(pagina, m, comando);
    }
    await pagina.click("#segna-esercitazione");
    for (let k = 1; k <= voci; ++k) {
        const creata = m.ceLista === 1;
        const { scelta, valore, pos } = await c.comandoCasuale(
            pagina,
            caso,
            k,
            m.nodi.length,
            creata
        );
        passiAttesi(m, scelta, valore, pos);
        const alloca = (await elencati(pagina)).find((p) => p.tipo === "alloca");
        if (alloca) {
            imparaNuovo(m, alloca.indirizzo);
        }
        await c.continua(pagina);
    }
    const link = await condividi(pagina, scelte);
    await chiudi(pagina);
    return link;
}

// A student who answers at random, drawn from `caso`: any option or a skip;
// in Fai tu any action the form offers, Mostrami, or a skip. Gives the
// hand-in the page saved, as its text.
async function studenteCasuale(link, caso) {
    const pagina = await nuovaPagina({ bypassCSP: true });
    await pagina.goto(link);
    for (let k = 1; ; ++k) {
        await pagina.waitForFunction(
            (n) =>
                document.getElementById("esercitazione").dataset.domanda === String(n) &&
                document.getElementById("console").dataset.attesa === "tasto",
            k
        );
        if (await pagina.isVisible("#domanda")) {
            const opzioni = await pagina.$$("#domanda .opzione");
            const i = caso(opzioni.length + 1);
            await (i === opzioni.length ? pagina.click("#salta") : opzioni[i].click());
        } else if (await pagina.isVisible("#fai-tu")) {
            const salta = caso(6) === 0;
            for (let azioni = 0; !salta && (await pagina.isVisible("#fai-tu")); ++azioni) {
                if (azioni >= 8 || caso(4) === 0) {
                    await pagina.click("#fai-tu-mostrami");
                    continue;
                }
                const scegli = async (selettore) => {
                    const valori = await pagina.$$eval(selettore + " option", (o) =>
                        o.map((x) => x.value)
                    );
                    await pagina.selectOption(selettore, valori[caso(valori.length)]);
                };
                await scegli("#fai-tu [name=azione]");
                if (await pagina.isVisible("#fai-tu [name=campo]")) {
                    await scegli("#fai-tu [name=campo]");
                }
                if (await pagina.isVisible("#fai-tu select[name=valore]")) {
                    await scegli("#fai-tu select[name=valore]");
                } else if (await pagina.isVisible("#fai-tu input[name=valore]")) {
                    await pagina.fill("#fai-tu input[name=valore]", String((caso(41) - 20) / 4));
                }
                if (await pagina.isVisible("#fai-tu [name=blocco]")) {
                    await scegli("#fai-tu [name=blocco]");
                }
                await pagina.click("#fai-tu button[type=submit]");
            }
            if (salta) {
                await pagina.click("#salta");
            }
        }
        await pagina.waitForSelector("#avanti-esercitazione:not([hidden])");
        if ((await pagina.getAttribute("#esercitazione", "data-stato")) === "finita") {
            break;
        }
        await pagina.click("#avanti-esercitazione");
    }
    const [scaricato] = await Promise.all([
        pagina.waitForEvent("download"),
        pagina.click("#consegna"),
    ]);
    const testo = fs.readFileSync(await scaricato.path(), "utf8");
    await chiudi(pagina);
    return testo;
}

test("random exercises answered at random: each honest hand-in corrected as the student's page judged it", async () => {
    const file = [];
    const consegne = [];
    for (let seme = 1; seme <= 4; ++seme) {
        const caso = c.generatore(seme * 7919);
        const scelte = {
            modo: seme % 2 ? "prova" : "fai-tu",
            verifica: seme > 2,
            nome: false,
            soglia: caso(101),
        };
        const link = await esercitazioneCasuale(caso, 8, scelte);
        for (let studente = 0; studente < 2; ++studente) {
            const testo = await studenteCasuale(link, caso);
            consegne.push(JSON.parse(testo));
            file.push(scrivi("casuale-" + seme + "-" + studente + ".json", testo));
        }
    }
    const pagina = await nuovaPagina();
    await c.apri(pagina, INDIRIZZO + "#correggi");
    await pagina.setInputFiles("#consegne", file);
    await corretti(pagina, file.length);
    const righe = await registro(pagina);
    consegne.forEach((h, i) => {
        const dove = "hand-in " + (i + 1) + ": " + JSON.stringify(h.risposte);
        assert.strictEqual(righe[i].verifica, "ok", dove);
        const { punteggio, misconcezioni } = rigaAttesa(h, null);
        assert.deepStrictEqual(
            [righe[i].punteggio, righe[i].misconcezioni],
            [punteggio, misconcezioni],
            dove
        );
    });
    // The answers were of every outcome.
    const esiti = new Set(consegne.flatMap((h) => h.risposte.map((r) => r.esito)));
    assert.ok(
        ["giusto", "sbagliato", "saltato"].every((e) => esiti.has(e)),
        [...esiti].join(" ")
    );
    await chiudi(pagina);
});
