// The table of mistakes (tests/comune/sbagli.js) made on the page, in
// headless Chromium, on the real program: for each row, in "Fai tu" its
// wrong action done through the form after the command's first steps done
// right, in "Mettiti alla prova" its wrong answer chosen (the command given
// again, undone with the mode off, until the page asks the kind of
// question wanted: the kinds take turns); then #riscontro's
// data-misconcezione must be the row's id, and its text must name what the
// row says, with the page's own addresses, and hold none of the words it
// must not. The whole table again in an English browser: the same ids,
// and the English words of each row (its inglese) in the sentence.
//
// Usage: node sbagli_test.js PATH/lista.html
// Needs what the page's tests need.
import assert from "node:assert";
import path from "node:path";
import { test } from "node:test";
import * as c from "./pagina_comune.js";
import { imparaNuovo, NUOVO, passiAttesi } from "../comune/modello_passi.js";
import {
    conIndirizzi,
    indirizzoDi,
    leggiAzione,
    righeComando,
    SBAGLI,
    valoreOpzione,
} from "../comune/sbagli.js";
const { nuovaPagina, chiudi } = c;
c.conBrowser();

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;

// ---- The list and the page -------------------------------------------------------------------

// Opens the page with a list of `n` nodes, 1, 2, ... inserted at Testa, made
// by one paste; waits for the menu after it.
async function conNodi(pagina, n) {
    await c.apri(pagina, INDIRIZZO);
    const righe = ["1", "x"];
    for (let i = 0; i < n; ++i) {
        righe.push("3", String(i + 1), "x");
    }
    await c.incolla(pagina, righe);
    // Every line taken (a pause's key echoed as an empty line), and the menu.
    const eco = righe.map((r) => (r === "x" ? "" : r)).join("\n") + "\n";
    await pagina.waitForFunction(
        (attesa) =>
            document.getElementById("console").dataset.attesa === "riga" &&
            Array.from(document.querySelectorAll("#trascrizione .eco"), (e) => e.textContent).join(
                ""
            ) === attesa,
        eco,
        { timeout: c.ATTESA, polling: 10 }
    );
    const nodi = await indirizzi(pagina);
    assert.strictEqual(nodi.length, n, "the list made");
    return nodi;
}

// The addresses of the chain drawn, from pStart.
function indirizzi(pagina) {
    return pagina.evaluate(() =>
        Array.from(
            document.querySelectorAll("#schema-disegno .catena > .nodo"),
            (e) => e.dataset.indirizzo
        )
    );
}

// What the exercises show: #riscontro's id and text, the question's kind,
// the form's verdict, and the address of the block the command allocated,
// once its step is listed.
function leggi(pagina) {
    return pagina.evaluate(() => {
        const riscontro = document.getElementById("riscontro");
        const domanda = document.getElementById("domanda");
        const faiTu = document.getElementById("fai-tu");
        const alloca = document.querySelector('#passi .passo[data-tipo="alloca"]');
        return {
            id: riscontro.dataset.misconcezione || null,
            testo: riscontro.textContent,
            domanda: domanda.hidden ? null : domanda.dataset.tipo,
            opzioni: Array.from(domanda.querySelectorAll(".opzione"), (o) => o.dataset.valore),
            faiTu: faiTu.hidden ? null : faiTu.dataset.esito || "",
            nuovo: alloca === null ? null : alloca.dataset.indirizzo,
        };
    });
}

// Gives the command's lines, then waits for its pause.
async function comando(pagina, righe) {
    for (const r of righe) {
        await c.invia(pagina, r);
    }
    await c.aspetta(pagina, "tasto");
}

// The lines that undo row `r`'s command on the list it was made on.
function righeAnnulla(r) {
    switch (r.scelta) {
        case 2:
            return ["5"];
        case 3:
            return ["6"];
        case 4:
            return ["7", String(r.pos)];
        case 5:
            return ["2", "1"];
        case 6:
            return ["3", String(r.nodi)];
        case 7:
            return ["4", String(r.pos), String(r.pos)];
        default:
            throw new Error("choice " + r.scelta + " has one kind of question");
    }
}

// The browser's locale for each language of the interface.
const LOCALE = { it: "it-IT", en: "en-US" };

// Checks #riscontro after row `r`'s mistake, the blocks named by `nome(b)`,
// the interface in `lingua`.
function controlla(r, l, nome, dove, lingua) {
    const { nomina, tace } = lingua === "it" ? r : r.inglese;
    assert.strictEqual(l.id, r.id, dove + ": the id, with " + l.testo);
    for (const parole of nomina) {
        const attese = conIndirizzi(parole, nome);
        assert.ok(l.testo.includes(attese), dove + ": «" + attese + "» not in: " + l.testo);
    }
    for (const parole of tace) {
        assert.ok(!l.testo.includes(parole), dove + ": «" + parole + "» in: " + l.testo);
    }
}

// ---- Fai tu --------------------------------------------------------------------------------------

// Does `azione` ({tipo, campo: "pStart" | "ceLista" | "ADDR.elem" |
// "ADDR.pnext", valore, blocco}) through the form.
async function fai(pagina, azione) {
    await pagina.selectOption("#fai-tu [name=azione]", azione.tipo);
    if (azione.tipo === "scrive") {
        await pagina.selectOption("#fai-tu [name=campo]", azione.campo);
        if (azione.campo.endsWith(".elem")) {
            await pagina.fill("#fai-tu [name=valore]", azione.valore);
        } else {
            await pagina.selectOption("#fai-tu [name=valore]", azione.valore);
        }
    } else if (azione.tipo === "libera") {
        await pagina.selectOption("#fai-tu [name=blocco]", azione.blocco);
    }
    await pagina.click("#fai-tu button[type=submit]");
    return leggi(pagina);
}

// The form's action for step `p` of the model, the new block at `nuovo`.
function azioneDelPasso(p, nuovo, testo) {
    const v = (x) => (x === NUOVO ? nuovo : x);
    if (p.tipo === "alloca") {
        return { tipo: "alloca" };
    }
    if (p.tipo === "libera") {
        return { tipo: "libera", blocco: v(p.indirizzo) };
    }
    const campo =
        p.campo === "pStart" || p.campo === "ceLista" ? p.campo : v(p.indirizzo) + "." + p.campo;
    return { tipo: "scrive", campo, valore: p.campo === "elem" ? testo : v(p.dopo) };
}

// The form's action for row `r`, the blocks named by `nome(b)`.
function azioneDellaRiga(r, nome) {
    const z = leggiAzione(r.fai.azione);
    if (z.tipo !== "scrive") {
        return z.tipo === "libera" ? { tipo: "libera", blocco: nome(z.blocco) } : z;
    }
    const campo = z.blocco === null ? z.campo : nome(z.blocco) + "." + z.campo;
    const valore = z.campo === "elem" || z.campo === "ceLista" ? z.valore : nome(z.valore);
    return { tipo: "scrive", campo, valore };
}

async function faiTu(r, lingua) {
    const pagina = await nuovaPagina({ locale: LOCALE[lingua] });
    const nodi = await conNodi(pagina, r.nodi);
    await pagina.click("#modo-fai-tu");
    await pagina.focus("#riga");
    const righe = righeComando(r);
    await comando(pagina, righe);
    const m = {
        ceLista: 1,
        nodi: nodi.map((indirizzo, i) => ({ indirizzo, valore: i + 1 })),
        pStart: nodi.length > 0 ? nodi[0] : "NULL",
    };
    const previsti = passiAttesi(m, r.scelta, Number(righe[1]), r.pos);
    let nuovo = null;
    for (let k = 0; k < r.fai.dopo; ++k) {
        const l = await fai(pagina, azioneDelPasso(previsti[k], nuovo, righe[1]));
        assert.strictEqual(l.faiTu, "giusto", "step " + (k + 1) + " of " + righe.join(" "));
        if (previsti[k].tipo === "alloca") {
            nuovo = l.nuovo;
            imparaNuovo(m, nuovo);
        }
    }
    const nome = (b) => (b.nullo ? "NULL" : b.nuovo ? nuovo : nodi[b.nodo]);
    const l = await fai(pagina, azioneDellaRiga(r, nome));
    assert.strictEqual(l.faiTu, "sbagliato", r.fai.azione);
    controlla(r, l, nome, "Fai tu, " + righe.join(" ") + ", " + r.fai.azione, lingua);
    await chiudi(pagina);
}

// ---- Mettiti alla prova ---------------------------------------------------------------------------

async function prova(r, lingua) {
    const pagina = await nuovaPagina({ locale: LOCALE[lingua] });
    await conNodi(pagina, r.nodi);
    await pagina.click("#modo-prova");
    await pagina.focus("#riga");
    const righe = righeComando(r);
    let nodi = null;
    let l = null;
    for (let volta = 0; volta < 4; ++volta) {
        nodi = await indirizzi(pagina);
        await comando(pagina, righe);
        l = await leggi(pagina);
        if (l.domanda === r.prova.domanda) {
            break;
        }
        // Another kind: skipped, then undone with the mode off, and given again.
        await pagina.click("#salta");
        await pagina.focus("#riga");
        await c.continua(pagina);
        await pagina.click("#modo-prova");
        await pagina.focus("#riga");
        await comando(pagina, righeAnnulla(r));
        await c.continua(pagina);
        await pagina.click("#modo-prova");
        await pagina.focus("#riga");
    }
    assert.strictEqual(l.domanda, r.prova.domanda, righe.join(" ") + ": never asked");
    const valore = valoreOpzione(r.prova.opzione, (b) =>
        b.nullo ? "NULL" : b.nuovo ? "nuovo" : nodi[b.nodo]
    );
    assert.ok(l.opzioni.includes(valore), valore + " not among " + l.opzioni.join(" "));
    await pagina.click('#domanda .opzione[data-valore="' + valore + '"]');
    const d = await leggi(pagina);
    const nome = (b) => (b.nuovo ? d.nuovo : nodi[b.nodo]);
    controlla(r, d, nome, "Mettiti alla prova, " + righe.join(" ") + ", " + valore, lingua);
    await chiudi(pagina);
}

for (const [lingua, detta] of [
    ["it", ""],
    ["en", ", in English"],
]) {
    for (const r of SBAGLI) {
        if (r.fai) {
            test("Fai tu" + detta + ": " + r.sbaglio, () => faiTu(r, lingua));
        }
        if (r.prova) {
            test("Mettiti alla prova" + detta + ": " + r.sbaglio, () => prova(r, lingua));
        }
    }
}
