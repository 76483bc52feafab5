// Makes the page's first screen at build time: runs the page's own program
// (its glue and its WebAssembly, as the page runs them) under node until its
// first wait, and writes what it showed by then as the transcript shows it
// (console/trascrizione.js): a .schermo for each screen the program cleared to, each
// with the .uscita pieces written into it. The page shows this as soon as it
// is parsed, and checks it against what the program writes when it runs.
//
// Usage: node primo_schermo.js OUTPUT GLUE.js PROGRAM.wasm
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [uscita, colla, programma] = process.argv.slice(2);
if (!programma) {
    console.error("usage: node primo_schermo.js OUTPUT GLUE.js PROGRAM.wasm");
    process.exit(2);
}

const escapa = (testo) => testo.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

// The screens so far, each a list of pieces, as the transcript splits them:
// what was written is a piece at each clear and at the wait; a clear after
// a piece starts a new screen.
const schermi = [];
let nuovo = true;
let daMostrare = "";
const decodificatore = new TextDecoder();

function mostra() {
    if (daMostrare !== "") {
        if (nuovo) {
            schermi.push([]);
            nuovo = false;
        }
        schermi[schermi.length - 1].push(daMostrare);
        daMostrare = "";
    }
}

// The program waits for the first time, for a line or a key: what it showed
// is the first screen. The wait never ends.
function primaAttesa() {
    mostra();
    const html = schermi
        .map(
            (pezzi) =>
                '<div class="schermo">' +
                pezzi.map((p) => '<span class="uscita">' + escapa(p) + "</span>").join("") +
                "</div>"
        )
        .join("");
    fs.writeFileSync(uscita, html);
    process.exit(0);
    return new Promise(() => {});
}

// emscripten's glue is a script that node loads as CommonJS.
const creaProgramma = createRequire(import.meta.url)(path.resolve(colla));
const codice = new WebAssembly.Module(fs.readFileSync(programma));
creaProgramma({
    listaScrivi(fd, byte) {
        if (fd === 1) {
            daMostrare += decodificatore.decode(byte, { stream: true });
        }
        return byte.length;
    },
    listaRiga: primaAttesa,
    listaTasto: primaAttesa,
    listaPulisci() {
        mostra();
        nuovo = true;
    },
    listaMemoria() {},
    instantiateWasm(importati, ricevi) {
        WebAssembly.instantiate(codice, importati).then((istanza) => ricevi(istanza, codice));
        return {};
    },
}).then((modulo) =>
    modulo.ccall("main", "number", ["number", "number"], [0, 0], { async: true }).then(() => {
        console.error("primo_schermo: the program ended without waiting for input");
        process.exit(1);
    })
);
