// A hand-in's answers judged again, against a replay of its exercise
// (replica.js): each item asked as the student's page asks it (the kinds of
// question taking turns for each choice, as esercizi/esercizi.js does), the
// option recorded looked up among that question's options and judged as the
// page judges it, and Fai tu's actions done again one by one on the memory
// the replay recorded, a wrong one counted and, in a written test, the
// program's step shown all the same.
//
// rigiudica(replay, {modo, verifica}, risposte): `replay` is replica()'s
// result, `risposte` the hand-in's answers. It gives {esiti, adatte}: one
// {esito, misconcezione} per item of the replay, and whether every answer
// fits the item the replay asks (one answer per item, in order, of the kind
// asked, an option the question has, actions that can be done). An answer
// that does not fit is judged as no answer (saltato).
import { domanda, tipiPossibili } from "../esercizi/domande.js";
import { FAI_TU, MOSTRAMI, SALTATO } from "../esercizi/esercizi.js";
import { giudica, GIUSTO, SBAGLIATO } from "../esercizi/giudizio.js";
import { riscontroPrevisione } from "../esercizi/riscontro.js";
import { SENZA_DOMANDA } from "../esercitazione/esiti.js";
import { ALLOCA, CE_LISTA, ELEM, LIBERA, P_START, PNEXT, SCRIVE } from "../vocabolario.js";

const CAMPI = [P_START, CE_LISTA, ELEM, PNEXT];
const SENZA = { esito: SENZA_DOMANDA, misconcezione: null };
const SALTO = { esito: SALTATO, misconcezione: null };

// Thrown where an answer does not fit its item.
class NonAdatta extends Error {}

const numero = (x) => typeof x === "number" && Number.isFinite(x);

// `azione` as Fai tu takes it, checked: a block's address and a value are
// numbers, a field one of the node's or a variable.
function azioneValida(azione) {
    if (azione === null || typeof azione !== "object") {
        throw new NonAdatta();
    }
    const { tipo, indirizzo, campo, valore } = azione;
    if (tipo === ALLOCA) {
        return { tipo };
    }
    if (tipo === LIBERA && numero(indirizzo)) {
        return { tipo, indirizzo };
    }
    if (tipo === SCRIVE && numero(indirizzo) && CAMPI.includes(campo) && numero(valore)) {
        return { tipo, indirizzo, campo, valore };
    }
    throw new NonAdatta();
}

// Fai tu's actions `azioni` on the command of `voce`, done again.
function faiTuDiNuovo({ analisi, stati }, azioni, verifica) {
    if (!Array.isArray(azioni)) {
        throw new NonAdatta();
    }
    const n = analisi.passi.length;
    let fatti = 0;
    let errori = 0;
    let mostrato = false;
    let misconcezione = null;
    for (const azione of azioni) {
        if (fatti === n) {
            throw new NonAdatta();
        }
        if (azione !== null && typeof azione === "object" && azione.tipo === MOSTRAMI) {
            mostrato = true;
            fatti += 1;
            continue;
        }
        const r = giudica(analisi, fatti, stati[fatti], azioneValida(azione));
        if (r.esito !== GIUSTO) {
            errori += 1;
            misconcezione = misconcezione || r.misconcezione || null;
        }
        if (verifica || r.esito === GIUSTO) {
            fatti += 1;
        }
    }
    if (fatti < n) {
        return SALTO;
    }
    const bene = errori === 0 && !mostrato;
    return { esito: bene ? GIUSTO : SBAGLIATO, misconcezione: bene ? null : misconcezione };
}

// The answer `risposta` to the question of kind `tipo` about `analisi`.
function provaDiNuovo(analisi, tipo, risposta) {
    if (risposta.tipo !== tipo) {
        throw new NonAdatta();
    }
    if (risposta.valore === null) {
        return SALTO;
    }
    const d = domanda(analisi, tipo);
    const opzione = d.opzioni.find((o) => o.valore === risposta.valore);
    if (opzione === undefined) {
        throw new NonAdatta();
    }
    const r = riscontroPrevisione(analisi, d, opzione);
    const giusto = r.esito === GIUSTO;
    return { esito: giusto ? GIUSTO : SBAGLIATO, misconcezione: giusto ? null : r.misconcezione };
}

// The answers judged again (see the top of this file).
export function rigiudica(replay, { modo, verifica }, risposte) {
    const lista = Array.isArray(risposte) ? risposte : [];
    let adatte = Array.isArray(risposte) && lista.length === replay.length;
    const volte = new Map(); // questions asked so far, for each choice
    const esiti = replay.map((voce, i) => {
        const risposta = lista[i];
        const tipi = voce === null || modo === FAI_TU ? [] : tipiPossibili(voce.analisi);
        let tipo = null;
        if (voce !== null && modo === FAI_TU) {
            tipo = FAI_TU;
        } else if (tipi.length > 0) {
            const n = volte.get(voce.analisi.scelta) || 0;
            volte.set(voce.analisi.scelta, n + 1);
            tipo = tipi[n % tipi.length];
        }
        try {
            if (risposta === null || typeof risposta !== "object" || risposta.voce !== i + 1) {
                throw new NonAdatta();
            }
            if (tipo === null) {
                if (risposta.tipo !== null) {
                    throw new NonAdatta();
                }
                return SENZA;
            }
            if (tipo === FAI_TU) {
                if (risposta.tipo !== FAI_TU) {
                    throw new NonAdatta();
                }
                return faiTuDiNuovo(voce, risposta.azioni, verifica);
            }
            return provaDiNuovo(voce.analisi, tipo, risposta);
        } catch (errore) {
            if (!(errore instanceof NonAdatta)) {
                throw errore;
            }
            adatte = false;
            return tipo === null ? SENZA : SALTO;
        }
    });
    return { esiti, adatte };
}
