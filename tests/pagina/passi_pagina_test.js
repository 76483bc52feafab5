// The steps (Passo per passo) on the page, in headless Chromium: random
// sessions typed through the page, and after every command its steps, as
// the running program reported them, against a model of the list kept here
// (which steps, in which order, on which fields, from which value to which,
// made by which source line), and the steps replayed from the state before
// the command against the list the page draws from the program's memory.
//
// Usage: node passi_pagina_test.js PATH/lista.html PATH/lista.cpp [NAME...]
// Needs what the page's tests need.
"use strict";

const assert = require("assert");
const fs = require("fs");
const path = require("path");
const c = require("./pagina_comune");
const { caso, nuovaPagina, chiudi } = c;

const PAGINA = path.resolve(process.argv[2]);
const INDIRIZZO = "file://" + PAGINA;
const SORGENTE = fs.readFileSync(process.argv[3], "utf8").split("\n");
const PASSI_JS = fs.readFileSync(path.join(__dirname, "..", "..", "web", "passi.js"), "utf8");

// ---- What the page shows -------------------------------------------------------------------

// Until the page shows the steps itself, the test records them: the
// recorder of web/passi.js, fed by the program's reports (listaPasso) in
// the instance the page makes, told of each pause.
function registra() {
    window.registrazioni = [];
    let vero;
    Object.defineProperty(window, "creaProgramma", {
        configurable: true,
        get: () => vero,
        set(fabbrica) {
            vero = (modulo) => {
                const r = window.ListaPassi.nuova();
                window.registrazioni.push(r);
                const { listaMemoria, listaTasto } = modulo;
                modulo.listaPasso = r.evento;
                modulo.listaMemoria = (dove) => {
                    r.collega(dove, new DataView(modulo.HEAPU8.buffer));
                    return listaMemoria(dove);
                };
                modulo.listaTasto = () => {
                    r.comando();
                    return listaTasto();
                };
                window.formatta = (v) => v.toFixed(2);
                return fabbrica(modulo);
            };
        },
    });
}

// The steps of the last command, as the contract names them, and the list
// that they give when replayed from the state before it: the chain from
// pStart, and every block not freed.
function leggiPassi(pagina) {
    return pagina.evaluate(() => {
        const P = window.ListaPassi;
        const r = window.registrazioni[window.registrazioni.length - 1];
        const { da, a } = r.comandoDi(r.comandi - 1);
        const passi = [];
        for (let i = da; i < a; ++i) {
            const p = r.passo(i);
            passi.push({
                tipo: p.tipo,
                indirizzo:
                    p.campo === "pStart" || p.campo === "ceLista"
                        ? p.campo
                        : P.esadecimale(p.indirizzo),
                campo: p.campo,
                prima:
                    p.tipo === "scrive" ? P.valore(p.campo, p.prima, window.formatta) : undefined,
                dopo: p.tipo === "scrive" ? P.valore(p.campo, p.dopo, window.formatta) : undefined,
                riga: p.riga,
                guasto: Boolean(p.guasto),
            });
        }
        // The state shown: the chain from pStart while the list exists, the
        // number of blocks not freed, the flag and the handle.
        const leggi = () => {
            const s = r.stato();
            const catena = [];
            const visti = new Set();
            for (let q = s.pStart; s.ceLista === 1 && q !== 0 && !visti.has(q);) {
                visti.add(q);
                const b = s.blocchi.get(q);
                if (b === undefined) {
                    break;
                }
                catena.push({
                    indirizzo: P.esadecimale(q),
                    elem: P.valore("elem", b.elem, window.formatta),
                    pnext: P.valore("pnext", b.pnext, window.formatta),
                });
                q = b.pnext;
            }
            return [String(s.ceLista), P.esadecimale(s.pStart), catena, s.blocchi.size];
        };
        r.vai(da);
        const prima = leggi();
        r.vai(a);
        return { passi, prima, dopo: leggi(), numero: r.numero };
    });
}

function leggiDisegno(pagina) {
    return pagina.evaluate(() => {
        const sezione = document.getElementById("schema");
        return {
            celista: sezione.querySelector(".celista").dataset.valore,
            pstart: sezione.querySelector(".pstart").dataset.punta,
            catena: Array.from(sezione.querySelectorAll(".catena > .nodo"), (e) => ({
                indirizzo: e.dataset.indirizzo,
                elem: e.dataset.elem,
                pnext: e.dataset.pnext,
            })),
        };
    });
}

// ---- A model of the list -------------------------------------------------------------------

function generatore(seme) {
    let x = seme >>> 0 || 1;
    return (n) => {
        x ^= x << 13;
        x ^= x >>> 17;
        x ^= x << 5;
        return (x >>> 0) % n;
    };
}

const f2 = (v) => v.toFixed(2);
const NUOVO = "nuovo"; // the address of the block the command allocates, learnt from its step

// The steps that choice `scelta` should make on model `m` ({ceLista,
// nodi: [{indirizzo, valore}] from Fondo, pStart as drawn}), each as
// {tipo, indirizzo, campo, prima, dopo}, NUOVO standing for the new
// block; `m` is brought to the state after the command.
function attesi(m, scelta, valore, pos) {
    const n = m.nodi.length;
    const ind = (i) => (i < n ? m.nodi[i].indirizzo : "NULL");
    const scrive = (indirizzo, campo, prima, dopo) => ({
        tipo: "scrive",
        indirizzo,
        campo,
        prima,
        dopo,
    });
    const alloca = { tipo: "alloca", indirizzo: NUOVO };
    const libera = (i) => ({ tipo: "libera", indirizzo: ind(i) });
    const interna = pos >= 2 && pos <= n - 1;
    let passi = [];
    const inserisci = (i) => m.nodi.splice(i, 0, { indirizzo: NUOVO, valore });
    if (scelta === 1 && m.ceLista === 0) {
        passi = [
            scrive("pStart", "pStart", m.pStart, "NULL"),
            scrive("ceLista", "ceLista", "0", "1"),
        ];
        m.ceLista = 1;
        m.nodi = [];
    } else if (m.ceLista !== 1 || scelta === 1 || scelta === 8 || scelta === 0) {
        passi = [];
    } else if (scelta === 2) {
        passi = [
            alloca,
            scrive(NUOVO, "elem", "?", f2(valore)),
            scrive(NUOVO, "pnext", "?", ind(0)),
            scrive("pStart", "pStart", ind(0), NUOVO),
        ];
        inserisci(0);
    } else if (scelta === 3) {
        passi = [
            alloca,
            scrive(NUOVO, "elem", "?", f2(valore)),
            scrive(NUOVO, "pnext", "?", "NULL"),
            n === 0
                ? scrive("pStart", "pStart", "NULL", NUOVO)
                : scrive(ind(n - 1), "pnext", "NULL", NUOVO),
        ];
        inserisci(n);
    } else if (scelta === 4 && n > 0 && interna) {
        // The new node points to its successor before its predecessor points to it.
        passi = [
            alloca,
            scrive(NUOVO, "elem", "?", f2(valore)),
            scrive(NUOVO, "pnext", "?", ind(pos - 1)),
            scrive(ind(pos - 2), "pnext", ind(pos - 1), NUOVO),
        ];
        inserisci(pos - 1);
    } else if (scelta === 5 && n > 0) {
        passi = [scrive("pStart", "pStart", ind(0), ind(1)), libera(0)];
        m.nodi.shift();
    } else if (scelta === 6 && n > 1) {
        passi = [libera(n - 1), scrive(ind(n - 2), "pnext", ind(n - 1), "NULL")];
        m.nodi.pop();
    } else if (scelta === 6 && n === 1) {
        passi = [libera(0), scrive("pStart", "pStart", ind(0), "NULL")];
        m.nodi.pop();
    } else if (scelta === 7 && n > 0 && interna) {
        passi = [scrive(ind(pos - 2), "pnext", ind(pos - 1), ind(pos)), libera(pos - 1)];
        m.nodi.splice(pos - 1, 1);
    } else if (scelta === 9 && n > 0) {
        passi = m.nodi.map((x, i) => libera(i));
        passi.push(scrive("ceLista", "ceLista", "1", "0"));
        m.ceLista = 0;
        m.nodi = [];
    }
    // After choice 9 the handle still points where the first node was.
    if (m.ceLista === 1) {
        m.pStart = m.nodi.length > 0 ? m.nodi[0].indirizzo : "NULL";
    }
    return passi;
}

// What a source line must say to make a step of this kind on this field.
const FORME = {
    alloca: /= new \(std::nothrow\) NODO;/,
    libera: /^\s*delete \w+;/,
    elem: /->elem = /,
    pnext: /->pnext = /,
    pStart: /^\s*\*pprec = /,
    ceLista: /^\s*ceLista = /,
};

// The steps read against those expected: the new block's address learnt
// from its alloca and put in the model, then each step's kind, block,
// field and values, and the line that made it.
function confronta(letti, attesi, m, dove) {
    const nuovo = letti.find((p) => p.tipo === "alloca");
    const sostituisci = (v) => (v === NUOVO && nuovo ? nuovo.indirizzo : v);
    for (const x of m.nodi) {
        x.indirizzo = sostituisci(x.indirizzo);
    }
    m.pStart = sostituisci(m.pStart);
    assert.deepStrictEqual(
        letti.map((p) => [p.tipo, p.indirizzo, p.campo, p.prima, p.dopo]),
        attesi.map((p) => [
            p.tipo,
            sostituisci(p.indirizzo),
            p.campo || null,
            p.prima === undefined ? undefined : sostituisci(p.prima),
            p.dopo === undefined ? undefined : sostituisci(p.dopo),
        ]),
        dove + ": the steps"
    );
    for (const p of letti) {
        const forma = FORME[p.tipo === "scrive" ? p.campo : p.tipo];
        assert.match(
            SORGENTE[p.riga - 1],
            forma,
            dove + ": line " + p.riga + " for " + JSON.stringify(p)
        );
        assert.strictEqual(p.guasto, false, dove + ": a write into a freed block");
    }
}

const SCELTE = [1, 2, 2, 3, 3, 4, 4, 4, 5, 6, 7, 7, 8, 9];

caso(
    "random sessions: each command's steps are its writes, and replayed give the drawing",
    async () => {
        const pagina = await nuovaPagina();
        await pagina.addInitScript(PASSI_JS);
        await pagina.addInitScript(registra);
        let totale = 0;
        for (let seme = 1; seme <= 10; ++seme) {
            const caso = generatore(seme);
            const m = { ceLista: 0, nodi: [], pStart: "NULL" };
            await c.apri(pagina, INDIRIZZO);
            const comandi = [];
            let numero = 0;
            let disegnoPrima = ["0", "NULL", [], 0];
            for (let k = 0; k < 40; ++k) {
                const scelta = k === 0 && caso(2) === 0 ? 2 : SCELTE[caso(SCELTE.length)];
                const valore = (caso(401) - 200) / 4;
                const n = m.nodi.length;
                const pos = caso(4) === 0 ? caso(n + 2) : 2 + caso(Math.max(n - 2, 1));
                comandi.push(scelta);
                const dove = "seed " + seme + ", commands " + comandi.join(" ");
                const creata = m.ceLista === 1;
                await c.invia(pagina, String(scelta));
                if (creata && scelta >= 2 && scelta <= 4) {
                    await c.invia(pagina, String(valore));
                }
                if (creata && (scelta === 4 || scelta === 7)) {
                    await c.invia(pagina, String(pos));
                }
                await c.aspetta(pagina, "tasto");
                const previsti = attesi(m, scelta, valore, pos);
                const letti = await leggiPassi(pagina);
                confronta(letti.passi, previsti, m, dove);
                assert.strictEqual(
                    letti.numero,
                    numero + previsti.length,
                    dove + ": steps of the session"
                );
                numero = letti.numero;
                const d = await leggiDisegno(pagina);
                const disegno = [d.celista, d.pstart, d.catena, d.catena.length];
                assert.deepStrictEqual(
                    letti.prima,
                    disegnoPrima,
                    dove + ": stepped back to the state before"
                );
                assert.deepStrictEqual(
                    letti.dopo,
                    disegno,
                    dove + ": the replayed state against the drawing"
                );
                disegnoPrima = disegno;
                await c.continua(pagina);
            }
            totale += numero;
            await c.invia(pagina, "0");
            await c.continua(pagina);
            await c.aspetta(pagina, "fine");
        }
        assert.ok(totale > 200, "few steps: " + totale);
        await chiudi(pagina);
    }
);

caso("the page, with the instrumented list code, within 200 KiB", async () => {
    const dimensione = fs.statSync(PAGINA).size;
    assert.ok(dimensione <= 200 * 1024, "the page is " + dimensione + " bytes");
});

c.esegui(process.argv.slice(4));
