// Makes the page, one file that needs no other: the template with its style
// sheet, its scripts and the program put in, the program's WebAssembly and
// the page's own script gzipped, as base64, in blocks that are not script
// (unpacked at load, not parsed as JavaScript), and a content policy that
// lets the page run exactly its own inline scripts and style, the packed
// script once unpacked among them, and nothing from anywhere else.
//
// Usage: node componi_pagina.js OUTPUT TEMPLATE NAME=FILE...
// Each @NAME@ of the template is replaced by FILE: as text, or as base64 of
// its gzip for a .wasm file and for a NAME that ends in _GZ (a script the
// page unpacks and runs, which the policy names by its hash). The scripts
// and the style come minified (esbuild), as the build makes them. The template's words are written in first, from the
// catalogues of web/lingua/ (in Italian; the page's script writes them again
// in the language in force).
import crypto from "node:crypto";
import fs from "node:fs";
import zlib from "node:zlib";
import { testo as parolaIn, voce } from "../lingua/cataloghi.js";
import { modelloDi } from "../scorm/modello.js";

const [uscita, modello, ...argomenti] = process.argv.slice(2);
if (argomenti.length === 0 || argomenti.some((v) => !v.includes("="))) {
    console.error("usage: node componi_pagina.js OUTPUT TEMPLATE NAME=FILE...");
    process.exit(2);
}

const leggi = (percorso) => fs.readFileSync(percorso, "utf8");
const IMPACCATO = /_GZ$/;
const parti = {};
const impaccati = []; // the scripts put in packed, as text
for (const argomento of argomenti) {
    const uguale = argomento.indexOf("=");
    const [nome, file] = [argomento.slice(0, uguale), argomento.slice(uguale + 1)];
    if (Object.hasOwn(parti, nome)) {
        console.error("componi_pagina: %s is given twice", nome);
        process.exit(2);
    }
    // A minified script ends with a line break, which the page does not need.
    if (file.endsWith(".wasm")) {
        parti[nome] = zlib.gzipSync(fs.readFileSync(file), { level: 9 }).toString("base64");
    } else if (IMPACCATO.test(nome)) {
        const script = leggi(file).replace(/\n$/, "");
        impaccati.push(script);
        parti[nome] = zlib.gzipSync(Buffer.from(script, "utf8"), { level: 9 }).toString("base64");
    } else {
        parti[nome] = leggi(file).replace(/\n$/, "");
    }
}
// `testo` as HTML text or an attribute's value.
const inHtml = (testo) =>
    testo
        .replace(/&/g, "&amp;")
        .replace(/</g, "&lt;")
        .replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;");

// The template `html` with its words written in from the catalogues: each
// element marked data-parola="chiave" (its text; data-parola-iniziale where
// a script writes it later, the mark then taken away) empty in the template
// and given the words of its key, in the language of its own lang
// attribute or in Italian; each mark data-parola-etichetta="chiave" given
// the aria-label of its key. Fails on a key that no catalogue has and on a
// marked element that is not empty.
function scriviParole(html) {
    const nota = (chiave, lingua) => {
        if (voce(lingua, chiave) === undefined) {
            console.error("componi_pagina: the catalogue %s has no %s", lingua, chiave);
            process.exit(1);
        }
        return inHtml(parolaIn(lingua, chiave));
    };
    const marcati = (html.match(/\sdata-parola(-iniziale)?="/g) || []).length;
    let scritti = 0;
    const elemento = /<([a-z][a-z0-9]*)([^>]*?)\sdata-parola(-iniziale)?="([^"]+)"([^>]*)><\/\1>/g;
    let risultato = html.replace(elemento, (tutto, tag, prima, iniziale, chiave, dopo) => {
        ++scritti;
        const lingua = /\slang="([a-z]+)"/.exec(prima + dopo);
        const segno = iniziale ? "" : ' data-parola="' + chiave + '"';
        return (
            "<" +
            tag +
            prima +
            segno +
            dopo +
            ">" +
            nota(chiave, lingua ? lingua[1] : "it") +
            "</" +
            tag +
            ">"
        );
    });
    if (scritti !== marcati) {
        console.error("componi_pagina: an element marked with data-parola is not empty");
        process.exit(1);
    }
    risultato = risultato.replace(
        /\sdata-parola-etichetta="([^"]+)"/g,
        (tutto, chiave) => tutto + ' aria-label="' + nota(chiave, "it") + '"'
    );
    return risultato;
}

// What an inline script or style must not hold, or it would end early.
for (const [nome, testo] of Object.entries(parti)) {
    if (/<\/(script|style)/i.test(testo)) {
        console.error("componi_pagina: %s holds a closing tag and cannot be put inline", nome);
        process.exit(1);
    }
}

let pagina = scriviParole(leggi(modello));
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
    "script-src " +
        [impronte("script"), ...impaccati.map(impronta)].join(" ") +
        " 'wasm-unsafe-eval'",
    "style-src " + impronte("style"),
    "img-src data:",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");
pagina = pagina.replace("@POLITICA@", () => politica);
// Last, where the template asks for it (@MODELLO@), the page's template of
// itself (scorm/modello.js), packed as the page's own script is, in a block
// that is not script and is one of the template's cuts, so that it does not
// hold itself.
if (pagina.includes("@MODELLO@")) {
    const modelloPagina = zlib.gzipSync(Buffer.from(modelloDi(pagina), "utf8"), { level: 9 });
    pagina = pagina.replace("@MODELLO@", () => modelloPagina.toString("base64"));
}
fs.writeFileSync(uscita, pagina);
