// The catalogues of the page's words, under node: both languages with the
// same keys, each sentence with the same parameters in both, the plural
// forms, every key the page's scripts and template name found in both, and
// the build's writing of the template's words.
//
// Usage: node lingua_test.js
import assert from "node:assert";
import childProcess from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import en from "../../../web/lingua/en.js";
import it from "../../../web/lingua/it.js";
import { plurale } from "../../../web/lingua/plurale.js";

const WEB = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../../web");
const CATALOGHI = { it, en };

// The parameters a sentence reads, and what it gives, for each value in
// turn given to every parameter.
function parametriDi(frase) {
    const letti = new Set();
    const testi = [0, 1, 2, 5, 21].map((valore) =>
        frase(
            new Proxy(
                {},
                {
                    get: (_, nome) => {
                        letti.add(nome);
                        return valore;
                    },
                }
            )
        )
    );
    return { parametri: [...letti].sort(), testi };
}

test("both catalogues have the same keys, the same kinds and the same parameters", () => {
    assert.deepStrictEqual(Object.keys(en).sort(), Object.keys(it).sort(), "sections");
    for (const sezione of Object.keys(it)) {
        assert.deepStrictEqual(
            Object.keys(en[sezione]).sort(),
            Object.keys(it[sezione]).sort(),
            sezione
        );
        for (const [nome, valore] of Object.entries(it[sezione])) {
            const chiave = sezione + "." + nome;
            const inglese = en[sezione][nome];
            assert.strictEqual(typeof inglese, typeof valore, chiave);
            if (typeof valore === "string") {
                for (const testo of [valore, inglese]) {
                    assert.ok(testo.trim() !== "", chiave + " is empty");
                }
                continue;
            }
            const [delli, dellen] = [parametriDi(valore), parametriDi(inglese)];
            assert.ok(delli.parametri.length > 0, chiave + " takes no parameter");
            assert.deepStrictEqual(dellen.parametri, delli.parametri, chiave);
            for (const testo of [...delli.testi, ...dellen.testi]) {
                assert.strictEqual(typeof testo, "string", chiave);
                assert.doesNotMatch(testo, /undefined|NaN|\[object/, chiave + ": " + testo);
            }
        }
    }
});

test("plural forms", () => {
    const forme = { one: "uno", other: "altri" };
    const tabella = [
        ["it", 0, forme, "altri"],
        ["it", 1, forme, "uno"],
        ["it", 2, forme, "altri"],
        ["en", 0, forme, "altri"],
        ["en", 1, forme, "uno"],
        ["en", 11, forme, "altri"],
        ["it", 0, { 0: "nessuno", ...forme }, "nessuno"],
        ["en", 1, { other: "altri" }, "altri"],
    ];
    for (const [lingua, n, f, atteso] of tabella) {
        assert.strictEqual(plurale(lingua, n, f), atteso, lingua + " " + n);
    }
    // The sentences with a number in them, in each language.
    const frasi = [
        [
            it.console.tagliate,
            { n: 1 },
            /^La prima schermata non è più mostrata qui; .* la conserva\.$/,
        ],
        [
            it.console.tagliate,
            { n: 3 },
            /^Le prime 3 schermate non sono più mostrate qui; .* le conserva tutte\.$/,
        ],
        [
            en.console.tagliate,
            { n: 1 },
            /^The first screen is no longer shown here; .* keeps it\.$/,
        ],
        [
            en.console.tagliate,
            { n: 3 },
            /^The first 3 screens are no longer shown here; .* keeps them all\.$/,
        ],
        [it.passi.trattenuto, { n: 1, k: 0 }, /ha 1 passo; nessuno è ancora mostrato: /],
        [it.passi.trattenuto, { n: 2, k: 1 }, /ha 2 passi; ne è mostrato 1: .* dopo di esso\.$/],
        [it.passi.trattenuto, { n: 4, k: 2 }, /ha 4 passi; ne sono mostrati 2: .* dopo di loro\.$/],
        [en.passi.trattenuto, { n: 1, k: 0 }, /has 1 step; none is shown yet: /],
        [en.passi.trattenuto, { n: 2, k: 1 }, /has 2 steps; 1 is shown: .* after it\.$/],
        [en.passi.trattenuto, { n: 4, k: 2 }, /has 4 steps; 2 are shown: .* after them\.$/],
    ];
    for (const [frase, parametri, atteso] of frasi) {
        assert.match(frase(parametri), atteso);
    }
});

// Every file under `cartella` whose name ends with `fine`.
function fileDi(cartella, fine) {
    return fs
        .readdirSync(cartella, { recursive: true })
        .filter((f) => f.endsWith(fine))
        .map((f) => path.join(cartella, f));
}

test("every key the page names is in both catalogues", () => {
    const sezioni = Object.keys(it).join("|");
    // The keys in the scripts: every string "sezione.nome" of a section.
    const nelCodice = new RegExp('"((?:' + sezioni + ')\\.[A-Za-z]+)"', "g");
    const chiavi = new Map();
    for (const file of fileDi(WEB, ".js").filter(
        (f) => !f.includes(path.sep + "lingua" + path.sep)
    )) {
        for (const [, chiave] of fs.readFileSync(file, "utf8").matchAll(nelCodice)) {
            chiavi.set(chiave, path.relative(WEB, file));
        }
    }
    const nelloStampo = /\sdata-parola(?:-iniziale|-etichetta)?="([^"]+)"/g;
    let nelloStampoTrovate = 0;
    for (const [, chiave] of fs
        .readFileSync(path.join(WEB, "pagina.html"), "utf8")
        .matchAll(nelloStampo)) {
        chiavi.set(chiave, "pagina.html");
        ++nelloStampoTrovate;
    }
    assert.ok(nelloStampoTrovate > 30, "the template names " + nelloStampoTrovate + " keys");
    for (const attesa of [
        "console.terminato",
        "passi.scrive",
        "condivisione.copiato",
        "codice.riga",
    ]) {
        assert.ok(chiavi.has(attesa), attesa + " not found in the scripts");
    }
    for (const [chiave, dove] of chiavi) {
        const [sezione, nome] = chiave.split(".");
        for (const [lingua, catalogo] of Object.entries(CATALOGHI)) {
            assert.ok(
                catalogo[sezione] !== undefined && Object.hasOwn(catalogo[sezione], nome),
                dove + " names " + chiave + ", which the catalogue " + lingua + " lacks"
            );
        }
    }
});

// Runs the build's tool on `stampo` as the page's template: its exit
// status and the page it made.
function componi(stampo) {
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), "lista-lingua-"));
    const [modello, parte, uscita] = ["stampo.html", "parte.js", "pagina.html"].map((f) =>
        path.join(cartella, f)
    );
    fs.writeFileSync(modello, stampo);
    fs.writeFileSync(parte, "window.x = 1;\n");
    const esito = childProcess.spawnSync(
        process.execPath,
        [path.join(WEB, "strumenti", "componi_pagina.js"), uscita, modello, "PARTE=" + parte],
        { encoding: "utf8" }
    );
    const pagina = esito.status === 0 ? fs.readFileSync(uscita, "utf8") : null;
    fs.rmSync(cartella, { recursive: true });
    return { stato: esito.status, pagina };
}

test("the build writes the template's words from the Italian catalogue", () => {
    const { stato, pagina } = componi(
        '<html lang="it"><title data-parola="pagina.titolo"></title>' +
            '<p id="a" data-parola="console.senzaScript"></p>' +
            '<p lang="en" data-parola="console.senzaScript"></p>' +
            '<button id="b" data-parola-iniziale="schema.nascondi"></button>' +
            '<div id="c" data-parola-etichetta="console.dialogo"></div>' +
            '<label data-parola="condivisione.salva"></label><script>@PARTE@</script>'
    );
    assert.strictEqual(stato, 0);
    assert.strictEqual(
        pagina,
        '<html lang="it"><title data-parola="pagina.titolo">lista: la lista linkata semplice</title>' +
            '<p id="a" data-parola="console.senzaScript">' +
            "Il programma ha bisogno di JavaScript: attivarlo nel browser e ricaricare la pagina.</p>" +
            '<p lang="en" data-parola="console.senzaScript">' +
            "The program needs JavaScript: turn it on in the browser and reload the page.</p>" +
            '<button id="b">Nascondi lo schema della memoria</button>' +
            '<div id="c" data-parola-etichetta="console.dialogo" aria-label="Dialogo con il programma"></div>' +
            '<label data-parola="condivisione.salva">Salva la sessione</label><script>window.x = 1;</script>'
    );
    // A key that no catalogue has, and a marked element with words of its own.
    for (const stampo of [
        '<p data-parola="console.nessuna"></p>@PARTE@',
        '<p data-parola-etichetta="nessuna.chiave"></p>@PARTE@',
        '<p data-parola="console.invia">Invia</p>@PARTE@',
    ]) {
        assert.strictEqual(componi(stampo).stato, 1, stampo);
    }
});
