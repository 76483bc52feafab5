// What the page leaves with the LMS in cmi.suspend_data to take an
// exercise up again where the student left it: always within SCORM 1.2's
// 4,096 characters, and, read back, validated as any input from outside.
//
// The text is JSON: {"v": 1, "f": impronta, "e": esiti, "r": risposte,
// "d": domande, "n": nome}, where
//   f   the exercise's fingerprint (impronta(frammento): the CRC-32 of its
//       link's fragment, 8 hex digits), so that data left by another
//       exercise is not taken for this one's;
//   e   the outcomes of the items ended, in order, one letter each: "g"
//       right, "k" skipped, "n" no question, "s" wrong with no belief, and
//       "A", "B"... wrong showing the belief MISCONCEZIONI[0], [1]...; a
//       run of one letter written once with its length ("g12");
//   r   the answers of those items, as the hand-in records them
//       (esercitazione/consegna.js), so that a hand-in after a resumed
//       session holds them all: 0 where no question was asked, [kind,
//       value] for a question (value null for a skip), ["fai-tu",
//       actions] for Fai tu, each action "a" (allocate), "m" (Mostrami),
//       ["l", address] (free) or [field, address, value] with the field
//       "e", "n", "s" or "c" (elem, pnext, pStart, ceLista); left out
//       first where the text would not fit;
//   d   the questions asked so far for each choice of the menu ({"2": 3}),
//       which decide the kind of the next question of that choice
//       (esercizi.js);
//   n   the student's name where the student typed it (absent otherwise).
// Where the outcomes one by one would not fit either, "e" gives way to "c", their
// counts ({"g": 40, "s": 3, "k": 0, "n": 1}): the score and the items
// reached are kept, their order and beliefs are not.
import { NOME_MASSIMO } from "../esercitazione/corsa.js";
import { SENZA_DOMANDA } from "../esercitazione/esiti.js";
import { LIBERATO, ORDINE, PSTART, RIPUNTATO } from "../esercizi/domande.js";
import { FAI_TU, MOSTRAMI, SALTATO } from "../esercizi/esercizi.js";
import { GIUSTO, SBAGLIATO } from "../esercizi/giudizio.js";
import { MISCONCEZIONI } from "../esercizi/misconcezioni.js";
import { ALLOCA, CE_LISTA, ELEM, LIBERA, P_START, PNEXT, SCRIVE } from "../vocabolario.js";
import { crc32 } from "./zip.js";

export const LIMITE = 4096;
const VERSIONE = 1;
const LETTERE = { [GIUSTO]: "g", [SALTATO]: "k", [SENZA_DOMANDA]: "n" };
const ESITI = { g: GIUSTO, k: SALTATO, n: SENZA_DOMANDA, s: SBAGLIATO };
const CONTI = ["g", "s", "k", "n"];
const A = "A".charCodeAt(0);
const TIPI = [PSTART, LIBERATO, RIPUNTATO, ORDINE];
const CAMPI = { [ELEM]: "e", [PNEXT]: "n", [P_START]: "s", [CE_LISTA]: "c" };
const DA_CAMPO = Object.fromEntries(Object.entries(CAMPI).map(([k, v]) => [v, k]));

// The answer of item `e` as the hand-in records it: {tipo, valore} or
// {tipo, azioni}, {tipo: null} where no question was asked.
export function rispostaDi(e) {
    if (!e.tipo) {
        return { tipo: null };
    }
    return e.tipo === FAI_TU
        ? { tipo: FAI_TU, azioni: e.azioni.slice() }
        : { tipo: e.tipo, valore: e.valore ?? null };
}

// Action `z` in the short form of "r".
function azioneBreve(z) {
    if (z.tipo === ALLOCA) {
        return "a";
    }
    if (z.tipo === MOSTRAMI) {
        return "m";
    }
    return z.tipo === LIBERA ? ["l", z.indirizzo] : [CAMPI[z.campo], z.indirizzo, z.valore];
}

// The answer of item `e` in the short form of "r".
function rispostaBreve(e) {
    if (!e.tipo) {
        return 0;
    }
    return e.tipo === FAI_TU ? [FAI_TU, e.azioni.map(azioneBreve)] : [e.tipo, e.valore ?? null];
}

const indirizzo = (x) => Number.isInteger(x) && x >= 0 && x <= 0xffffffff;

// The action of short form `z`, or null where it is none.
function azioneDa(z) {
    if (z === "a") {
        return { tipo: ALLOCA };
    }
    if (z === "m") {
        return { tipo: MOSTRAMI };
    }
    if (Array.isArray(z) && z.length === 2 && z[0] === "l" && indirizzo(z[1])) {
        return { tipo: LIBERA, indirizzo: z[1] };
    }
    if (
        Array.isArray(z) &&
        z.length === 3 &&
        Object.hasOwn(DA_CAMPO, z[0]) &&
        indirizzo(z[1]) &&
        typeof z[2] === "number" &&
        Number.isFinite(z[2])
    ) {
        return { tipo: SCRIVE, indirizzo: z[1], campo: DA_CAMPO[z[0]], valore: z[2] };
    }
    return null;
}

// The answer of short form `r`, or null where it is none.
function rispostaDa(r) {
    if (r === 0) {
        return { tipo: null };
    }
    if (!Array.isArray(r) || r.length !== 2) {
        return null;
    }
    const [tipo, valore] = r;
    if (tipo === FAI_TU && Array.isArray(valore)) {
        const azioni = valore.map(azioneDa);
        return azioni.includes(null) ? null : { tipo, azioni };
    }
    const bene = TIPI.includes(tipo) && (valore === null || typeof valore === "string");
    return bene && (valore === null || valore.length <= 64) ? { tipo, valore } : null;
}

// The fingerprint of the exercise whose fragment is `frammento`.
export function impronta(frammento) {
    return crc32(new TextEncoder().encode(frammento)).toString(16).padStart(8, "0");
}

// The letter of outcome `e` ({esito, misconcezione}).
function lettera(e) {
    if (e.esito !== SBAGLIATO) {
        return LETTERE[e.esito] ?? "k";
    }
    const credenza = MISCONCEZIONI.indexOf(e.misconcezione);
    return credenza < 0 || credenza >= 26 ? "s" : String.fromCharCode(A + credenza);
}

// The outcome of letter `l`, or null where it is none.
function esitoDi(l) {
    if (Object.hasOwn(ESITI, l)) {
        return { esito: ESITI[l], misconcezione: null };
    }
    const credenza = l.charCodeAt(0) - A;
    return l >= "A" && l <= "Z" && credenza < MISCONCEZIONI.length
        ? { esito: SBAGLIATO, misconcezione: MISCONCEZIONI[credenza] }
        : null;
}

// `esiti` as letters, each run once with its length.
function inLettere(esiti) {
    let testo = "";
    for (let i = 0; i < esiti.length;) {
        const l = lettera(esiti[i]);
        let j = i + 1;
        while (j < esiti.length && lettera(esiti[j]) === l) {
            ++j;
        }
        testo += j - i > 1 ? l + (j - i) : l;
        i = j;
    }
    return testo;
}

// The suspend_data of an exercise (fingerprint `f`) whose items ended with
// `esiti` ({esito, misconcezione} and the answer, as rispostaDi gives it),
// with `domande` the questions asked per
// choice (a Map or an object of counts) and `nome` the name typed, or
// null: at most LIMITE characters.
export function codifica({ f, esiti, domande, nome = null }) {
    const d = Object.fromEntries(
        [...(domande instanceof Map ? domande : Object.entries(domande))].map(([s, n]) => [
            String(s),
            n,
        ])
    );
    const dati = { v: VERSIONE, f, e: inLettere(esiti), r: esiti.map(rispostaBreve), d };
    if (nome !== null) {
        dati.n = nome.slice(0, NOME_MASSIMO);
    }
    let testo = JSON.stringify(dati);
    if (testo.length > LIMITE) {
        delete dati.r;
        testo = JSON.stringify(dati);
    }
    if (testo.length > LIMITE) {
        delete dati.e;
        dati.c = Object.fromEntries(CONTI.map((l) => [l, 0]));
        for (const e of esiti) {
            const l = lettera(e);
            dati.c[CONTI.includes(l) ? l : "s"] += 1;
        }
        testo = JSON.stringify(dati);
    }
    if (testo.length > LIMITE) {
        delete dati.n;
        testo = JSON.stringify(dati);
    }
    return testo;
}

// A whole number from `min` to `max`.
const intero = (x, min, max) => Number.isInteger(x) && x >= min && x <= max;

// The outcomes written as letters in `testo`, at most `massimo`, or null.
function daLettere(testo, massimo) {
    if (typeof testo !== "string" || !/^([A-Za-z]([1-9][0-9]{0,5})?)*$/.test(testo)) {
        return null;
    }
    const esiti = [];
    for (const [, l, volte] of testo.matchAll(/([A-Za-z])([0-9]*)/g)) {
        const esito = esitoDi(l);
        const n = volte === "" ? 1 : Number(volte);
        if (esito === null || volte === "1" || esiti.length + n > massimo) {
            return null;
        }
        for (let i = 0; i < n; ++i) {
            esiti.push(Object.assign({}, esito));
        }
    }
    return esiti;
}

// The outcomes counted in `c`, at most `massimo`, in the order of CONTI,
// or null.
function daConti(c, massimo) {
    if (c === null || typeof c !== "object" || Array.isArray(c)) {
        return null;
    }
    const chiavi = Object.keys(c);
    if (chiavi.length !== CONTI.length || !CONTI.every((l) => intero(c[l], 0, massimo))) {
        return null;
    }
    if (CONTI.reduce((n, l) => n + c[l], 0) > massimo) {
        return null;
    }
    return CONTI.flatMap((l) => Array.from({ length: c[l] }, () => esitoDi(l)));
}

// The questions per choice in `d`, as a Map, or null where they are not
// what codifica writes (at most `massimo` in all).
function daDomande(d, massimo) {
    if (d === null || typeof d !== "object" || Array.isArray(d)) {
        return null;
    }
    const domande = new Map();
    let tutte = 0;
    for (const [s, n] of Object.entries(d)) {
        if (!/^(0|[1-9][0-9]{0,2})$/.test(s) || !intero(n, 1, massimo)) {
            return null;
        }
        domande.set(Number(s), n);
        tutte += n;
    }
    return tutte <= massimo ? domande : null;
}

// Reads `testo`, suspend_data, for the exercise of fingerprint `f` and
// `totale` items: {esiti (with their answers where it holds them), domande
// (a Map), nome (or null)}, with fewer
// outcomes than items (one item at least is left to do); or null where it
// is not ours, not this exercise's, or damaged. Never throws.
export function decodifica(testo, f, totale) {
    if (typeof testo !== "string" || testo.length === 0 || testo.length > LIMITE) {
        return null;
    }
    let dati;
    try {
        dati = JSON.parse(testo);
    } catch (errore) {
        return null;
    }
    if (dati === null || typeof dati !== "object" || dati.v !== VERSIONE || dati.f !== f) {
        return null;
    }
    const massimo = totale - 1;
    const esiti = "e" in dati ? daLettere(dati.e, massimo) : daConti(dati.c, massimo);
    const domande = daDomande(dati.d, massimo);
    if (esiti === null || domande === null || ("e" in dati && "c" in dati)) {
        return null;
    }
    if ("r" in dati) {
        const risposte = Array.isArray(dati.r) ? dati.r.map(rispostaDa) : [null];
        if (!("e" in dati) || risposte.length !== esiti.length || risposte.includes(null)) {
            return null;
        }
        esiti.forEach((e, i) => Object.assign(e, risposte[i]));
    }
    let nome = null;
    if ("n" in dati) {
        if (typeof dati.n !== "string" || dati.n.trim() === "" || dati.n.length > NOME_MASSIMO) {
            return null;
        }
        nome = dati.n;
    }
    return { esiti, domande, nome };
}
