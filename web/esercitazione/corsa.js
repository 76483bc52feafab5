// A student's run of an exercise, on a page opened from its link: the input
// before the teacher's mark is replayed (condividi.js), the student's name
// asked (#nome-studente) if the teacher chose so, and then the items given
// one by one: the page types each item's lines into the program itself
// (through the queue the field uses, echoed as typed), the program runs the
// command, and the exercise at its pause is the mode's (esercizi/). Once it
// is answered or skipped, "Avanti" (#avanti-esercitazione) ends the pause.
// While the items run, the field is read-only and neither it nor a key, a
// tap or a paste sends anything or ends a pause (trattiene): an unanswered
// item is left by Salta or Escape alone, and the next one comes with Avanti.
//
// #esercitazione[data-stato]: "nome" while the name is asked, "in-corso",
// "finita" once the last item is answered or skipped, "interrotta" if the
// program starts again before; [data-domanda] the number of the item asked,
// from 1. The outcomes (esiti.js) are listed as each item ends, or, in a
// written test, all at once after the last; then the result against the
// pass mark. What the student does after the end is free practice, outside
// the score.
//
// nuovaCorsa(documento, {coda, attesa, registro, esercizi, finita, chiusa}):
// finita({nome, esiti, inizio, fine}) hears once that the last item has
// ended: the student's name (null where not asked), the outcomes in order,
// and the times (ms) the first item began and the last ended; chiusa(esito,
// nome) hears of each item as it ends. It gives:
//   avvia(dati, ripresa)   the exercise the page was opened with ({voci,
//                    modo, verifica, nome, soglia}), or null for none; and
//                    what the course's LMS gives (scorm/corso.js: {nome,
//                    esiti, domande}), or null: the name, in place of
//                    asking it, and the items ended in an earlier session,
//                    whose input the page replays before the next item;
//   inAttesa(tipo)   the program waits for the student (attesa.js);
//   termina(esito)   the exercise on the last command ended ({esito,
//                    misconcezione}, as esercizi' alTermine gives it);
//   trattiene()      true while the page types the items;
//   prendeTasti()    Avanti takes the keys, if it is shown: true when it did;
//   riparti()        the program starts again.
import { RIGA, TASTO } from "../console/attesa.js";
import { allaLingua, parola } from "../lingua/lingua.js";
import { nuoviEsiti, SENZA_DOMANDA } from "./esiti.js";

const NOME = "nome";
const IN_CORSO = "in-corso";
const FINITA = "finita";
const INTERROTTA = "interrotta";
const PRONTA = "pronta"; // opened from a link, the replay not yet over
// The longest name a student's run takes, in characters.
export const NOME_MASSIMO = 80;

// A student's run in `documento` (see the top of this file).
export function nuovaCorsa(documento, parti) {
    const { coda, attesa, registro, esercizi, finita = () => {}, chiusa = () => {} } = parti;
    const elemento = (id) => documento.getElementById(id);
    const sezione = elemento("esercitazione");
    const testo = elemento("esercitazione-testo");
    const moduloNome = elemento("modulo-nome");
    const campoNome = elemento("nome-studente");
    const avvisoNome = elemento("nome-avviso");
    const studente = elemento("esercitazione-studente");
    const avanti = elemento("avanti-esercitazione");
    const campo = elemento("riga");
    const esitiEl = nuoviEsiti(documento);

    let dati = null;
    let ripresa = null; // what the LMS gave
    let stato = null;
    let indice = 0; // the item asked, from 0
    let digitata = false; // its lines typed
    let esitoCorrente = null; // its outcome, once it has ended
    let esiti = [];
    let nome = null;
    let avvii = 0;
    let nomeVuoto = false;
    let inizio = null; // when the first item began, in ms

    // Writes the state on the section, and its words in the language in force.
    function scrivi() {
        if (stato === null || stato === PRONTA) {
            return;
        }
        sezione.hidden = false;
        sezione.dataset.stato = stato;
        const totale = dati.voci.length;
        const chiavi = {
            [NOME]: "esercitazione.chiediNome",
            [IN_CORSO]: "esercitazione.domanda",
            [FINITA]: "esercitazione.finita",
            [INTERROTTA]: "esercitazione.interrotta",
        };
        testo.textContent = parola(chiavi[stato], { numero: indice + 1, totale });
        studente.textContent = nome === null ? "" : parola("esercitazione.studente", { nome });
        avvisoNome.textContent = nomeVuoto ? parola("esercitazione.nomeVuoto") : "";
    }
    allaLingua(scrivi);

    function segnaStato(nuovo) {
        stato = nuovo;
        campo.readOnly = stato === NOME || stato === IN_CORSO;
        scrivi();
    }

    // Types the lines of the item asked into the program.
    function digita() {
        digitata = true;
        esitoCorrente = null;
        if (inizio === null) {
            inizio = Date.now();
        }
        sezione.dataset.domanda = String(indice + 1);
        scrivi();
        for (const riga of dati.voci[indice].righe) {
            coda.invia(riga);
        }
        attesa.arrivato();
    }

    // The items begin.
    function comincia() {
        esercizi.imposta([dati.modo]);
        esercizi.verifica(dati.verifica);
        if (ripresa !== null) {
            // The items of an earlier session, their input replayed, as they ended.
            esiti = ripresa.esiti.slice();
            indice = esiti.length;
            if (!dati.verifica) {
                esiti.forEach((e, i) => esitiEl.aggiungi(i + 1, e));
            }
            esercizi.riprendi(ripresa.domande);
        }
        segnaStato(IN_CORSO);
        digita();
    }

    // The item asked has ended with `esito`: listed (at the end, in a written
    // test), and Avanti shown.
    function chiuso(esito) {
        esitoCorrente = esito;
        esiti.push(esito);
        chiusa(esito, nome);
        if (!dati.verifica) {
            esitiEl.aggiungi(indice + 1, esito);
        }
        if (indice === dati.voci.length - 1) {
            if (dati.verifica) {
                esiti.forEach((e, i) => esitiEl.aggiungi(i + 1, e));
                esercizi.verifica(false);
            }
            esitiEl.risultato(esiti, dati.soglia);
            segnaStato(FINITA);
            finita({ nome, esiti: esiti.slice(), inizio, fine: Date.now() });
        }
        avanti.hidden = false;
        avanti.focus({ preventScroll: true });
        avanti.scrollIntoView({ block: "nearest" });
    }

    moduloNome.addEventListener("submit", (evento) => {
        evento.preventDefault();
        const valore = campoNome.value.trim().slice(0, NOME_MASSIMO);
        nomeVuoto = valore === "";
        if (nomeVuoto) {
            scrivi();
            campoNome.focus();
            return;
        }
        nome = valore;
        moduloNome.hidden = true;
        comincia();
    });

    // Comincia, or Enter in the name's field, submits the name.
    elemento("comincia-esercitazione").addEventListener("click", () => moduloNome.requestSubmit());

    avanti.addEventListener("click", () => {
        if (avanti.hidden || !attesa.inPausa()) {
            return;
        }
        avanti.hidden = true;
        const { tasto } = dati.voci[Math.min(indice, dati.voci.length - 1)];
        if (stato === IN_CORSO) {
            indice += 1;
            digitata = false;
        }
        registro.tasto(tasto);
        attesa.terminaPausa();
        campo.focus({ preventScroll: true });
    });

    return {
        avvia(nuovi, daLms = null) {
            if (nuovi !== null) {
                dati = nuovi;
                ripresa = daLms;
                stato = PRONTA;
            }
        },
        inAttesa(tipo) {
            if (stato === PRONTA && tipo === RIGA) {
                if (dati.nome && ripresa !== null && ripresa.nome !== null) {
                    nome = ripresa.nome;
                    queueMicrotask(comincia);
                } else if (dati.nome) {
                    segnaStato(NOME);
                    moduloNome.hidden = false;
                    campoNome.focus({ preventScroll: true });
                } else {
                    queueMicrotask(comincia);
                }
            } else if (stato === IN_CORSO && tipo === RIGA && !digitata) {
                queueMicrotask(digita);
            } else if (stato === IN_CORSO && tipo === TASTO && digitata) {
                if (esitoCorrente === null && !esercizi.aspetta()) {
                    chiuso({ esito: SENZA_DOMANDA, misconcezione: null });
                }
            } else if (stato === FINITA && tipo === RIGA) {
                avanti.hidden = true;
            }
        },
        termina(esito) {
            if (stato === IN_CORSO && digitata && esitoCorrente === null) {
                chiuso(esito);
            }
        },
        trattiene: () => stato === NOME || stato === IN_CORSO,
        prendeTasti() {
            if (avanti.hidden) {
                return false;
            }
            avanti.focus({ preventScroll: true });
            return true;
        },
        riparti() {
            avvii += 1;
            if (avvii > 1 && (stato === NOME || stato === IN_CORSO || stato === PRONTA)) {
                avanti.hidden = true;
                moduloNome.hidden = true;
                esercizi.verifica(false);
                segnaStato(stato === PRONTA ? null : INTERROTTA);
            }
        },
    };
}
