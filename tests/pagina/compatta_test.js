// The page's scripts compacted (web/compatta_script.js), under node: each
// case, run before and after, gives the same result, and its comments and
// indentation are gone while strings, regular expressions and templates
// keep theirs; then every script of the page compacted still runs the same
// where it can run alone (the recorder of the steps, on a short session).
//
// Usage: node compatta_test.js (with Debian's node modules on NODE_PATH)
"use strict";

const assert = require("assert");
const { caso, esegui } = require("../comune/casi");
const path = require("path");
const vm = require("vm");
const fs = require("fs");
const { compatta } = require("../../web/compatta_script.js");

// A case as a whole script: its body in a function called at once.
const intero = (corpo) => "(function () {\n" + corpo + "\n})()";

const casi = [
    // [what, script that returns a value, texts that must be gone]
    [
        "a line comment, and one inside a string kept",
        "    // gone\n    return '// kept'; // gone too",
        ["gone"],
    ],
    [
        "a block comment across lines keeps the automatic semicolon after return",
        "    let a = 1;\n    return /* gone\n    */\n    a + 1;",
        ["gone"],
    ],
    ["a regular expression with slashes", "  return /\\/\\/x/.test('//x') && '/*no*/'.length;", []],
    [
        "a template's lines keep their spaces",
        "    const t = `a\n      b // not a comment\n  c`;\n    return t;",
        [],
    ],
    [
        "a template with an expression",
        "  const n = 2; /* gone */\n  return `x ${n /* gone */ + 1}\n    y`;",
        ["gone"],
    ],
    [
        "division and a block comment between tokens",
        "  const a = 6, b = 3;\n  return a/* gone */ / b;",
        ["gone"],
    ],
];

for (const [nome, testo, via] of casi) {
    caso(nome, () => {
        const corto = compatta(intero(testo));
        assert.deepStrictEqual(vm.runInNewContext(corto), vm.runInNewContext(intero(testo)), corto);
        for (const parola of via) {
            assert.ok(!corto.includes(parola), corto);
        }
        assert.ok(!/^\s+\S/m.test(corto.replace(/`[\s\S]*?`/g, "")), "indentation kept: " + corto);
    });
}

caso("an invalid script is refused, not mangled", () => {
    assert.throws(() => compatta("const = 1;"), SyntaxError);
});

caso("the recorder of the steps, compacted, keeps a session as before", () => {
    const web = path.join(__dirname, "..", "..", "web");
    const testo = fs.readFileSync(path.join(web, "passi.js"), "utf8");
    // As node loads it, with the scripts it needs beside it.
    const carica = (sorgente) => {
        const modulo = { exports: {} };
        const richiedi = (nome) => require(path.join(web, nome));
        vm.runInNewContext(sorgente, {
            module: modulo,
            require: richiedi,
            DataView,
            ArrayBuffer,
            Map,
            Set,
        });
        return modulo.exports;
    };
    const prima = carica(testo);
    const dopo = carica(compatta(testo));
    assert.ok(compatta(testo).length < testo.length * 0.7);
    const gira = (L) => {
        const r = L.nuova();
        r.collega(
            { pStart: 16, ceLista: 20, dimensione: 8, posElem: 0, posPnext: 4 },
            new DataView(new ArrayBuffer(64))
        );
        r.evento("scrive", 20, 109, 0, 1);
        r.evento("alloca", 32, 116, 0, 0);
        r.evento("scrive", 36, 122, 9, 0);
        r.comando();
        return [r.numero, r.comandi, L.frase(r.passo(2), "pNew->pnext = *pprec;", String)];
    };
    assert.deepStrictEqual(gira(dopo), gira(prima));
});

esegui();
