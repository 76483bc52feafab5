// Makes the page, one file that needs no other: the template with its style
// sheet, its scripts and the program put in, the program's WebAssembly
// gzipped, as base64, in a block that is not script (unpacked and compiled
// at load, not parsed as JavaScript), and a content policy that lets the page run exactly its own
// inline scripts and style, and nothing from anywhere else.
//
// Usage: node componi_pagina.js OUTPUT TEMPLATE NAME=FILE...
// Each @NAME@ of the template is replaced by FILE: as text, or as base64 of
// its gzip for a .wasm file. The scripts and the style come minified (esbuild), as the
// build makes them.
import crypto from "node:crypto";
import fs from "node:fs";
import zlib from "node:zlib";

const [uscita, modello, ...voci] = process.argv.slice(2);
if (voci.length === 0 || voci.some((v) => !v.includes("="))) {
    console.error("usage: node componi_pagina.js OUTPUT TEMPLATE NAME=FILE...");
    process.exit(2);
}

const leggi = (percorso) => fs.readFileSync(percorso, "utf8");
const parti = {};
for (const voce of voci) {
    const [nome, file] = [voce.slice(0, voce.indexOf("=")), voce.slice(voce.indexOf("=") + 1)];
    if (Object.hasOwn(parti, nome)) {
        console.error("componi_pagina: %s is given twice", nome);
        process.exit(2);
    }
    // A minified script ends with a line break, which the page does not need.
    parti[nome] = file.endsWith(".wasm")
        ? zlib.gzipSync(fs.readFileSync(file), { level: 9 }).toString("base64")
        : leggi(file).replace(/\n$/, "");
}
// What an inline script or style must not hold, or it would end early.
for (const [nome, testo] of Object.entries(parti)) {
    if (/<\/(script|style)/i.test(testo)) {
        console.error("componi_pagina: %s holds a closing tag and cannot be put inline", nome);
        process.exit(1);
    }
}

let pagina = leggi(modello);
for (const [nome, testo] of Object.entries(parti)) {
    if (!pagina.includes("@" + nome + "@")) {
        console.error("componi_pagina: the template has no @%s@", nome);
        process.exit(1);
    }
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
    "default-src 'none'",
    "script-src " + impronte("script") + " 'wasm-unsafe-eval'",
    "style-src " + impronte("style"),
    "img-src data:",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");
pagina = pagina.replace("@POLITICA@", () => politica);
fs.writeFileSync(uscita, pagina);
