// Makes a script smaller for the page without changing what it does: its
// comments and the indentation of its lines go, as do the lines left empty.
// The script is read by a real JavaScript tokenizer (acorn, Debian's
// node-acorn, which emscripten itself needs), so that a "//" inside a string,
// a regular expression or a template is never taken for a comment, and a
// line inside a template keeps its spaces. A block comment that spans lines
// leaves a line break, so that no two tokens are joined and no automatic
// semicolon is lost.
"use strict";

const acorn = require("acorn");

// `testo` compacted; throws when it is not valid JavaScript.
function compatta(testo) {
    const tagli = []; // [start, end, what goes in their place]
    const intatti = []; // [start, end]: templates, whose lines are kept whole
    acorn.parse(testo, {
        ecmaVersion: "latest",
        sourceType: "script",
        allowHashBang: true,
        onComment(blocco, contenuto, inizio, fine) {
            tagli.push([inizio, fine, blocco && /[\n\r\u2028\u2029]/.test(contenuto) ? "\n" : ""]);
        },
        onToken(gettone) {
            if (gettone.type.label === "template" || gettone.type.label === "string") {
                intatti.push([gettone.start, gettone.end]);
            }
        },
    });
    let senza = "";
    let da = 0;
    const mappa = []; // for each kept piece: [its start in senza, its start in testo]
    for (const [inizio, fine, resto] of tagli) {
        mappa.push([senza.length, da]);
        senza += testo.slice(da, inizio) + resto;
        da = fine;
    }
    mappa.push([senza.length, da]);
    senza += testo.slice(da);
    // Where offset `i` of senza was in testo (inside a kept piece).
    const originale = (i) => {
        let j = mappa.length - 1;
        while (j > 0 && mappa[j][0] > i) {
            --j;
        }
        return mappa[j][1] + (i - mappa[j][0]);
    };
    const dentro = (i) => intatti.some(([a, b]) => a < i && i < b);
    const righe = [];
    let inizio = 0;
    for (const riga of senza.split("\n")) {
        if (dentro(originale(inizio))) {
            righe.push(riga);
        } else {
            const corta = riga.trim();
            if (corta !== "") {
                righe.push(corta);
            }
        }
        inizio += riga.length + 1;
    }
    return righe.join("\n") + "\n";
}

module.exports = { compatta };
