// Makes the page, one file that needs no other: the template with its style
// sheet, its scripts and the program put in, the program's WebAssembly as
// base64 in a block that is not script (compiled at load, not parsed as
// JavaScript), and a content policy that lets the page run exactly its own
// inline scripts and style, and nothing from anywhere else.
//
// Usage: node componi_pagina.js TEMPLATE STYLE SCRIPT GLUE WASM OUTPUT
"use strict";

const crypto = require("crypto");
const fs = require("fs");

const [modello, stile, script, colla, programma, uscita] = process.argv.slice(2);
if (uscita === undefined) {
    console.error("usage: node componi_pagina.js TEMPLATE STYLE SCRIPT GLUE WASM OUTPUT");
    process.exit(2);
}

const leggi = (percorso) => fs.readFileSync(percorso, "utf8");
const parti = {
    STILE: leggi(stile),
    PAGINA: leggi(script),
    COLLA: leggi(colla),
    PROGRAMMA: fs.readFileSync(programma).toString("base64"),
};
// What an inline script or style must not hold, or it would end early.
for (const [nome, testo] of Object.entries(parti)) {
    if (/<\/(script|style)/i.test(testo)) {
        console.error("componi_pagina: %s holds a closing tag and cannot be put inline", nome);
        process.exit(1);
    }
}

let pagina = leggi(modello);
for (const [nome, testo] of Object.entries(parti)) {
    // A function as replacement: the text is put in as it is, "$" included.
    pagina = pagina.replace("@" + nome + "@", () => testo);
}

// The policy names each inline script and style by its hash.
const impronta = (testo) =>
    "'sha256-" + crypto.createHash("sha256").update(testo).digest("base64") + "'";
const impronte = (etichetta) => {
    const trovate = [];
    const forma = new RegExp("<" + etichetta + ">([\\s\\S]*?)</" + etichetta + ">", "g");
    for (const [, testo] of pagina.matchAll(forma)) {
        trovate.push(impronta(testo));
    }
    return trovate.join(" ");
};
const politica = [
    "default-src 'none'", "script-src " + impronte("script") + " 'wasm-unsafe-eval'",
    "style-src " + impronte("style"), "img-src data:", "base-uri 'none'", "form-action 'none'"
].join("; ");
pagina = pagina.replace("@POLITICA@", () => politica);
fs.writeFileSync(uscita, pagina);
