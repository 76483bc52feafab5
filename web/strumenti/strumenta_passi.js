// Instruments the list code for the page's steps (Passo per passo): reads
// the LLVM IR of the list's source file, compiled without optimisation, and
// writes it again with a call to the host around every write that the list
// code makes to memory outside its own stack frame, and around every node it
// allocates or frees:
//   passoAlloca(indirizzo, riga)        after `new`, with the block's address;
//   passoScrive(indirizzo, prima, dopo, riga)
//                                       after a store of 4 bytes, with what
//                                       the memory held before and after it;
//   passoLibera(indirizzo, riga)        before `delete`.
// `riga` is the line of the source file that makes the write, read here
// from the IR's debug locations, so that nothing is mapped at run time.
// Only the code whose location lies in the list's own file is touched (not
// the library's inline functions that it instantiates); a write of a kind
// this script cannot report (another width, a copy into the heap) stops the
// build instead of passing unseen.
//
// Usage: node strumenta_passi.js INPUT.ll OUTPUT.ll
import fs from "node:fs";
import path from "node:path";

function esci(messaggio) {
    console.error("strumenta_passi: " + messaggio);
    process.exit(1);
}

const [ingresso, uscita] = process.argv.slice(2);
if (!ingresso || !uscita) {
    console.error("usage: node strumenta_passi.js INPUT.ll OUTPUT.ll");
    process.exit(2);
}
const righe = fs.readFileSync(ingresso, "utf8").split("\n");

// ---- Debug locations -------------------------------------------------------------------

// Metadata by number: its text.
const metadati = new Map();
for (const riga of righe) {
    const m = /^!(\d+) = (?:distinct )?(.*)$/.exec(riga);
    if (m) {
        metadati.set(m[1], m[2]);
    }
}
const campo = (testo, nome) => {
    const m = new RegExp("\\b" + nome + ': (!?\\d+|"[^"]*")').exec(testo);
    return m ? m[1] : null;
};
const riferimento = (valore) => (valore && valore.startsWith("!") ? valore.slice(1) : null);

// The full name of file !n (the same file may have more than one entry,
// named from different folders).
function nomeFile(n) {
    const testo = metadati.get(n) || "";
    const nome = campo(testo, "filename");
    const cartella = campo(testo, "directory");
    return nome && path.resolve(JSON.parse(cartella || '""'), JSON.parse(nome));
}

// The file of the compile unit: the list's source file.
let fileProprio = null;
for (const testo of metadati.values()) {
    if (testo.startsWith("!DICompileUnit(")) {
        fileProprio = nomeFile(riferimento(campo(testo, "file")));
    }
}
if (fileProprio === null) {
    esci("the IR has no compile unit with debug information (compile with -g)");
}

// The line of location !n when it lies in the list's own file, else null.
function rigaPropria(n) {
    const luogo = metadati.get(n);
    if (!luogo || !luogo.startsWith("!DILocation(") || campo(luogo, "inlinedAt")) {
        return null;
    }
    const ambito = metadati.get(riferimento(campo(luogo, "scope")));
    if (!ambito || nomeFile(riferimento(campo(ambito, "file"))) !== fileProprio) {
        return null;
    }
    return Number(campo(luogo, "line"));
}

// ---- The rewrite --------------------------------------------------------------------------

const QUATTRO_BYTE = /^(float|i32|.*\*)$/;
const uscite = [];
let contatore = 0;
const conteggi = { alloca: 0, scrive: 0, libera: 0 };
let locali = new Set(); // the function's own stack slots
let alias = new Map(); // %x = bitcast ... %y: %x stands for %y

const base = (valore) => {
    while (alias.has(valore)) {
        valore = alias.get(valore);
    }
    return valore;
};

for (const riga of righe) {
    if (riga.startsWith("define ")) {
        locali = new Set();
        alias = new Map();
    }
    let m = /^\s+(%[\w.]+) = alloca /.exec(riga);
    if (m) {
        locali.add(m[1]);
    }
    m = /^\s+(%[\w.]+) = bitcast \S+ (%[\w.]+) to /.exec(riga);
    if (m) {
        alias.set(m[1], m[2]);
    }
    const dbg = /, !dbg !(\d+)/.exec(riga);
    const numeroRiga = dbg ? rigaPropria(dbg[1]) : null;
    const scrittura = /^(\s+)store (.+), (\S+) (%[\w.]+|@[\w.$]+), align (\d+)/.exec(riga);
    if (numeroRiga === null) {
        // Outside the list's file, or code with no line: the copy of the
        // arguments into the frame at a function's start, and nothing else.
        if (scrittura && !dbg && !locali.has(base(scrittura[4]))) {
            esci("a store with no source line, outside the frame: " + riga.trim());
        }
        uscite.push(riga);
        continue;
    }
    const n = ++contatore;
    const luogo = ", !dbg !" + dbg[1];

    if (scrittura) {
        const [, rientro, valore, tipoPuntatore, puntatore] = scrittura;
        if (locali.has(base(puntatore))) {
            uscite.push(riga);
            continue;
        }
        const tipo = valore.slice(0, valore.lastIndexOf(" "));
        if (!QUATTRO_BYTE.test(tipo)) {
            esci("line " + numeroRiga + ": a store of " + tipo + " cannot be reported");
        }
        uscite.push(
            `${rientro}%passo.p${n} = bitcast ${tipoPuntatore} ${puntatore} to i32*${luogo}`,
            `${rientro}%passo.v${n} = load i32, i32* %passo.p${n}, align 4${luogo}`,
            riga,
            `${rientro}%passo.d${n} = load i32, i32* %passo.p${n}, align 4${luogo}`,
            `${rientro}%passo.a${n} = ptrtoint i32* %passo.p${n} to i32${luogo}`,
            `${rientro}call void @passoScrive(i32 %passo.a${n}, i32 %passo.v${n}, i32 %passo.d${n}, i32 ${numeroRiga})${luogo}`
        );
        ++conteggi.scrive;
        continue;
    }
    if (/^\s+store /.test(riga)) {
        esci(
            "line " + numeroRiga + ": a store in a form this script cannot follow: " + riga.trim()
        );
    }
    m = /^(\s+)(%[\w.]+) = call .*?(\S+) @_Zn[wa]\w*\(/.exec(riga);
    if (m) {
        const [, rientro, risultato, tipo] = m;
        uscite.push(
            riga,
            `${rientro}%passo.a${n} = ptrtoint ${tipo} ${risultato} to i32${luogo}`,
            `${rientro}call void @passoAlloca(i32 %passo.a${n}, i32 ${numeroRiga})${luogo}`
        );
        ++conteggi.alloca;
        continue;
    }
    m = /^(\s+)call void @_Zd[la]\w*\((\S+) (?:\w+ )*(%[\w.]+)[,)]/.exec(riga);
    if (m) {
        const [, rientro, tipo, puntatore] = m;
        uscite.push(
            `${rientro}%passo.a${n} = ptrtoint ${tipo} ${puntatore} to i32${luogo}`,
            `${rientro}call void @passoLibera(i32 %passo.a${n}, i32 ${numeroRiga})${luogo}`,
            riga
        );
        ++conteggi.libera;
        continue;
    }
    m = /@llvm\.mem(?:cpy|move|set)[\w.]*\(i8\* (?:\w+ \d+ )?(%[\w.]+)/.exec(riga);
    if (m && !locali.has(base(m[1]))) {
        esci("line " + numeroRiga + ": a copy into memory outside the frame cannot be reported");
    }
    if (/^\s+(?:%[\w.]+ = )?(?:invoke|atomicrmw|cmpxchg) /.test(riga)) {
        esci("line " + numeroRiga + ": an instruction this script cannot follow: " + riga.trim());
    }
    if (/@_Z(?:n[wa]|d[la])\w*\(/.test(riga) && !/^declare /.test(riga)) {
        esci(
            "line " + numeroRiga + ": an allocation or a free in a form this script cannot follow"
        );
    }
    uscite.push(riga);
}

if (conteggi.alloca === 0 || conteggi.scrive === 0 || conteggi.libera === 0) {
    esci(
        "found no " +
            Object.keys(conteggi)
                .filter((k) => conteggi[k] === 0)
                .join(", ") +
            " in the list code"
    );
}
uscite.push(
    "declare void @passoAlloca(i32, i32)",
    "declare void @passoScrive(i32, i32, i32, i32)",
    "declare void @passoLibera(i32, i32)",
    ""
);
fs.writeFileSync(uscita, uscite.join("\n"));
