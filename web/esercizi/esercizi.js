// The exercises on the real program: "Mettiti alla prova" (#modo-prova),
// where the student predicts what a command did, and "Fai tu"
// (#modo-fai-tu), where the student does its writes one by one; each
// answer is checked against what the program really did (its steps, as
// passi/ recorded them). The program is never held: it runs every command
// as always and waits at its pause; what waits for the student is the
// reveal of the command's writes in the drawing and of its result in the
// console, which the transcript holds back until then.
//
// With a mode on, at each pause that ends a command with steps, the page
// shows the state before the command (passi.trattieni) and asks (prova.js)
// or offers the form (fai_tu.js); the question or the form takes the keys
// and comes into view, and the hint under the transcript says to answer
// it. The reveal comes with the answer, with the command's last step, with
// a skip (#salta, Escape in the exercise, or a key that ends the pause),
// with the mode turned off, or before the session is saved (these two
// uncounted). A pause passed with no wait, on input given ahead, is a skip
// too. #punteggio says the score, #riscontro why an answer was right or
// wrong (data-misconcezione), until the next command or a new run; a
// polite live region (#esercizi-annuncio) says each question, verdict,
// skip and action once. Their words are the language's in force (the
// catalogue's esercizi section); at a change of language the score, the
// question and its options, the form and #riscontro are written again,
// #riscontro made anew from what it was made of (the analysis, and the
// answer or the action), the live region left as it is.
//
// In a written test (verifica(true)) the verdicts, the sentences and the
// score are held back: an answer is taken without a word on whether it was
// right, and in Fai tu every action done shows the program's step, right or
// not (the wrong ones counted against the command).
//
// nuoviEsercizi(documento, {passi, trascrizione, scelta, mostraSchema,
// schemaMostrato, ridaiTasti, alTermine}): `scelta()` is the choice the
// program read for the last command (from its memory), mostraSchema() shows
// the drawing, schemaMostrato() is true while it is shown, ridaiTasti()
// gives the field the keys once a command's exercise is over, and
// alTermine({esito, misconcezione}) hears once of each command asked about
// as its exercise ends: esito "giusto", "sbagliato" (misconcezione: the
// belief the answer, or the first wrong action, showed, or null) or
// "saltato"; with it `analisi`, the command as analysed (comando.js), and
// `tipo`, the kind of question (domande.js) with `valore`, the option chosen
// (null for none), or "fai-tu" with `azioni`, the actions done in order (as
// giudizio.js takes them, and {tipo: "mostrami"} for each Mostrami). It
// gives:
//   attende(pausa)   the program waits for the student, at a pause when
//                    `pausa`: a command may be asked about;
//   inAttesa()       that wait is on the page: the question or the form,
//                    if any, takes the keys and comes into view;
//   passa(pausa)     the program took what it waits for at once, from
//                    input given ahead: at a pause, the command is skipped;
//   riprende(pausa)  that wait has ended: the reveal, if one is due (at a
//                    pause that ends a question unanswered: a skip);
//   tocco()          a tap on the dialogue: true when a question or form
//                    waits, which it brings into view, rather than the tap
//                    ending the pause;
//   campo(indirizzo, campo)  puts that field in the form of Fai tu, if it
//                    waits: true when it did;
//   chiudi()         the question or form closed, uncounted, and the reveal;
//   riparti()        a new run of the program: the score starts again;
//   modi(), imposta(modi)   the modes on ("prova", "fai-tu"), as a link
//                    carries them;
//   verifica(si)     a written test from now on, or not;
//   aspetta()        true while a question or the form waits for the
//                    student;
//   riprendi(domande)  the questions of an earlier session counted, a Map
//                    of how many were asked for each choice, so that the
//                    next ones are those an unbroken run would ask.
import { allaLingua, parola } from "../lingua/lingua.js";
import { catenaDa } from "../memoria/catena.js";
import { copiaStato } from "../passi/registrazione.js";
import { LIBERA } from "../vocabolario.js";
import { analizza, paroleBlocco } from "./comando.js";
import { domanda, tipiPossibili } from "./domande.js";
import { nuovoFaiTu } from "./fai_tu.js";
import { GIUSTO, PRESTO, SBAGLIATO } from "./giudizio.js";
import { nuovaProva } from "./prova.js";
import { riscontroAzione, riscontroPrevisione } from "./riscontro.js";

export const PROVA = "prova";
export const FAI_TU = "fai-tu";
export const SALTATO = "saltato";
export const MOSTRAMI = "mostrami";

const ESC = "Escape";

// #riscontro's words that are one text of the catalogue, `chiave`.
const testoFisso = (chiave) => () => ({ testo: parola(chiave), misconcezione: null });

// The blocks `blocchi` (addresses) named in words as the drawing names
// them, for the form: {indirizzo, nome, nuovo}. `catena` is the chain of
// the memory shown, `nuovo` the block the command allocated, `liberati`
// those it has freed so far.
function nomina(blocchi, catena, nuovo, liberati) {
    return blocchi.map((indirizzo) => {
        const eNuovo = indirizzo === nuovo;
        const nome = paroleBlocco(catena.indexOf(indirizzo), catena.length, {
            nuovo: eNuovo,
            liberato: liberati.includes(indirizzo),
        });
        return { indirizzo, nome, nuovo: eNuovo };
    });
}

// The exercises of `documento` (see the top of this file).
export function nuoviEsercizi(documento, parti) {
    const { passi, trascrizione, scelta, mostraSchema, schemaMostrato, ridaiTasti } = parti;
    const { alTermine = () => {} } = parti;
    const elemento = (id) => documento.getElementById(id);
    const pulsanti = { [PROVA]: elemento("modo-prova"), [FAI_TU]: elemento("modo-fai-tu") };
    const esercizi = elemento("esercizi");
    const punteggio = elemento("punteggio");
    const riscontro = elemento("riscontro");
    const annuncio = elemento("esercizi-annuncio");
    const salta = elemento("salta");
    const suggerimentoTasto = elemento("suggerimento-tasto");
    const suggerimentoEsercizio = elemento("suggerimento-esercizio");

    let modo = null; // the mode on: PROVA, FAI_TU or null
    let inVerifica = false; // a written test: the verdicts held back
    // The command being asked about: {analisi, modo, svelato, domanda (false
    // where none fits), tipo (the question's kind), errori and misconcezione
    // (Fai tu's wrong actions, the first one's belief), mostrato (Mostrami
    // used), azioni (Fai tu's actions done)}; it waits for the student until
    // svelato.
    let corrente = null;
    let conti = { giuste: 0, risposte: 0, fatti: 0, passi: 0, saltate: 0 };
    // Questions asked for each choice, so that the kinds that fit a command
    // take turns whatever comes between.
    let domande = new Map();
    // #riscontro speaks of a command that has ended: the next one empties it.
    let riscontroPassato = false;
    // What #riscontro's words are made from: a function that gives them
    // ({testo, misconcezione}) in the language in force, or null.
    let fonteRiscontro = null;
    // The last question shown ({analisi, tipo}), hidden or not, or null.
    let domandaMostrata = null;

    const inAttesaDelloStudente = () => corrente !== null && !corrente.svelato;

    // Says `testo` in the exercises' live region.
    function dici(testo) {
        annuncio.textContent = testo;
    }

    // Writes the score into #punteggio.
    function aggiornaPunteggio() {
        punteggio.textContent = inVerifica
            ? parola("esercizi.punteggioAllaFine")
            : parola("esercizi.punteggio", conti);
    }

    // Writes why into #riscontro, and the belief it names, if any: the
    // words `fonte` gives ({testo, misconcezione}; `fatto`, if given, is
    // what it gives now), none for null. A change of language asks
    // `fonte` again.
    function scriviRiscontro(fonte, fatto) {
        if (inVerifica && fonte !== null) {
            fonte = testoFisso("esercizi.registrata");
            fatto = undefined;
        }
        if (fatto === undefined) {
            fatto = fonte === null ? null : fonte();
        }
        fonteRiscontro = fonte;
        const { testo, misconcezione } = fatto || { testo: "", misconcezione: null };
        riscontro.textContent = testo;
        if (misconcezione) {
            riscontro.dataset.misconcezione = misconcezione;
        } else {
            delete riscontro.dataset.misconcezione;
        }
    }

    // Shows whether a question or the form waits for the student: the Salta
    // button and the hint that says to answer.
    function segnaAttesa() {
        const aspetta = inAttesaDelloStudente();
        salta.hidden = !aspetta;
        suggerimentoTasto.hidden = aspetta;
        suggerimentoEsercizio.hidden = !aspetta;
    }

    // The question or the form that waits takes the keys and comes into view.
    function mostraDomanda() {
        if (corrente.modo === PROVA) {
            prova.guarda();
        } else {
            faiTu.guarda();
        }
    }

    // ---- The reveal -------------------------------------------------------------------

    // The reveal; `esito` ({esito, misconcezione}) is how the exercise on the
    // command went, told to alTermine where it was asked about.
    function rivela(esito = { esito: SALTATO, misconcezione: null }) {
        if (corrente === null || corrente.svelato) {
            return;
        }
        corrente.svelato = true;
        if (corrente.domanda) {
            alTermine(Object.assign(rapporto(), esito));
        }
        segnaAttesa();
        passi.rilascia();
        trascrizione.rilascia();
        trascrizione.portaInVista();
    }

    // What the student did on the command asked about, for alTermine.
    function rapporto() {
        const { analisi, modo: inModo, tipo, azioni } = corrente;
        return inModo === PROVA
            ? { analisi, tipo, valore: null }
            : { analisi, tipo: FAI_TU, azioni: azioni.slice() };
    }

    // The question or the form taken away, and the reveal.
    function chiudiTutto() {
        rivela();
        prova.nascondi();
        faiTu.nascondi();
    }

    // One question or command more left unanswered, said once.
    function contaSaltata() {
        conti.saltate += 1;
        aggiornaPunteggio();
        scriviRiscontro(testoFisso("esercizi.saltata"));
        dici(parola("esercizi.annuncioSaltata", { saltate: conti.saltate }));
    }

    // The student skips what waits: counted, and the reveal; the keys go
    // back to the field, where the next key ends the pause.
    function saltaOra() {
        if (!inAttesaDelloStudente()) {
            return;
        }
        contaSaltata();
        chiudiTutto();
        ridaiTasti();
    }

    // ---- Mettiti alla prova -----------------------------------------------------------

    const prova = nuovaProva(documento);

    // Asks about the command analysed in `a`; false when no question fits it.
    function chiedi(a) {
        const tipi = tipiPossibili(a);
        if (tipi.length === 0) {
            return false;
        }
        const volte = domande.get(a.scelta) || 0;
        domande.set(a.scelta, volte + 1);
        const d = domanda(a, tipi[volte % tipi.length]);
        domandaMostrata = { analisi: a, tipo: d.tipo };
        corrente.tipo = d.tipo;
        prova.chiedi(d, (scelta) => {
            // The answer on the question in the language in force.
            const fonte = () => {
                const ora = domanda(a, d.tipo);
                const opzione = ora.opzioni.find((o) => o.valore === scelta.valore);
                return riscontroPrevisione(a, ora, opzione);
            };
            const r = fonte();
            const giusto = r.esito === GIUSTO;
            conti.risposte += 1;
            conti.giuste += giusto ? 1 : 0;
            if (inVerifica) {
                prova.nascondi();
                dici(parola("esercizi.registrata"));
            } else {
                prova.esito(giusto, d.giusta.valore);
                dici(parola(giusto ? "esercizi.annuncioGiusto" : "esercizi.annuncioSbagliato", r));
            }
            scriviRiscontro(fonte, r);
            aggiornaPunteggio();
            rivela({
                esito: giusto ? GIUSTO : SBAGLIATO,
                misconcezione: giusto ? null : r.misconcezione || null,
                valore: scelta.valore,
            });
            ridaiTasti();
        });
        dici(parola("esercizi.annuncioDomanda", d));
        return true;
    }

    // ---- Fai tu -----------------------------------------------------------------------

    // The blocks drawn now, named: the chain, the other live blocks, then
    // those the command has freed so far.
    function blocchiDisegnati(a) {
        const stato = passi.stato();
        const catena = catenaDa(stato.pStart, stato.blocchi);
        const inCatena = new Set(catena);
        const altri = [...stato.blocchi.keys()].filter((b) => !inCatena.has(b));
        const liberati = a.passi
            .slice(0, passi.fatti())
            .filter((p) => p.tipo === LIBERA)
            .map((p) => p.indirizzo);
        return nomina([...catena, ...altri, ...liberati], catena, a.nuovo, liberati);
    }

    // The form's title: the step to do of the command analysed in `a`.
    const titoloModulo = (a) =>
        parola("esercizi.titoloModulo", { passo: passi.fatti() + 1, passi: a.passi.length });

    // Shows the form for the command's next step.
    function mostraModulo(a) {
        faiTu.mostra(blocchiDisegnati(a), titoloModulo(a));
    }

    // The command's last step is shown: the reveal.
    function finito(a) {
        faiTu.nascondi();
        const bene = corrente.errori === 0 && !corrente.mostrato;
        const { misconcezione } = corrente;
        rivela({ esito: bene ? GIUSTO : SBAGLIATO, misconcezione: bene ? null : misconcezione });
        dici(parola("esercizi.completato", { n: a.passi.length }));
        ridaiTasti();
    }

    // Shows the command's next step; after its last, the reveal.
    function accetta(a) {
        passi.avanza();
        if (passi.fatti() === a.passi.length) {
            finito(a);
        } else {
            mostraModulo(a);
        }
    }

    const inFaiTu = () => inAttesaDelloStudente() && corrente.modo === FAI_TU;

    const faiTu = nuovoFaiTu(documento, {
        fai(azione) {
            if (!inFaiTu()) {
                return;
            }
            const a = corrente.analisi;
            const fatta = Object.assign({}, azione);
            delete fatta.testo;
            corrente.azioni.push(fatta);
            // The action on the memory as it is now, kept for a change of language.
            const fatti = passi.fatti();
            const stato = copiaStato(passi.stato());
            const fonte = () => riscontroAzione(a, fatti, stato, azione);
            const r = fonte();
            if (r.esito !== GIUSTO) {
                corrente.errori += 1;
                corrente.misconcezione = corrente.misconcezione || r.misconcezione || null;
            }
            faiTu.esito(inVerifica ? "" : r.esito);
            scriviRiscontro(fonte, r);
            if (inVerifica) {
                dici(parola("esercizi.registrata"));
                accetta(a);
                faiTu.accettato(azione);
            } else if (r.esito === GIUSTO) {
                conti.fatti += 1;
                aggiornaPunteggio();
                dici(parola("esercizi.accettato"));
                accetta(a);
                faiTu.accettato(azione);
            } else if (r.esito === PRESTO) {
                dici(parola("esercizi.annuncioPresto", r));
            } else {
                dici(parola("esercizi.annuncioSbagliato", r));
            }
        },
        mostrami() {
            if (!inFaiTu()) {
                return;
            }
            faiTu.esito("");
            corrente.mostrato = true;
            corrente.azioni.push({ tipo: MOSTRAMI });
            scriviRiscontro(testoFisso("esercizi.eccoIlPasso"));
            dici(parola("esercizi.ilPasso"));
            accetta(corrente.analisi);
        },
    });

    // ---- The modes --------------------------------------------------------------------

    function imposta(nuovo) {
        if (nuovo !== modo) {
            chiudiTutto();
            modo = nuovo;
            for (const [nome, pulsante] of Object.entries(pulsanti)) {
                pulsante.setAttribute("aria-pressed", String(nome === modo));
            }
            if (modo !== null) {
                mostraSchema();
            }
        }
    }

    for (const [nome, pulsante] of Object.entries(pulsanti)) {
        pulsante.addEventListener("click", () => imposta(modo === nome ? null : nome));
    }
    salta.addEventListener("click", saltaOra);
    esercizi.addEventListener("keydown", (evento) => {
        if (evento.key === ESC && inAttesaDelloStudente()) {
            evento.preventDefault();
            saltaOra();
        }
    });
    aggiornaPunteggio();

    // A change of language: the words shown written again in it.
    allaLingua(() => {
        aggiornaPunteggio();
        if (fonteRiscontro !== null) {
            scriviRiscontro(fonteRiscontro);
        }
        if (inFaiTu()) {
            faiTu.rinomina(blocchiDisegnati(corrente.analisi), titoloModulo(corrente.analisi));
        } else {
            faiTu.rinomina(null, null);
        }
        if (domandaMostrata !== null) {
            prova.rinomina(domanda(domandaMostrata.analisi, domandaMostrata.tipo));
        }
    });

    // True when a command just ended would be asked about: a mode on, the
    // drawing shown.
    const siChiede = () => modo !== null && schemaMostrato();

    // The next command begins: the words about the last one go.
    function nuovoComando() {
        if (riscontroPassato) {
            riscontroPassato = false;
            scriviRiscontro(null);
        }
    }

    return {
        attende(pausa) {
            if (!pausa || !siChiede()) {
                return;
            }
            const trattenuto = passi.trattieni();
            if (trattenuto === null) {
                return;
            }
            const a = analizza(Object.assign({ scelta: scelta() }, trattenuto));
            corrente = {
                analisi: a,
                modo,
                svelato: false,
                domanda: true,
                errori: 0,
                misconcezione: null,
                mostrato: false,
                tipo: null,
                azioni: [],
            };
            trascrizione.trattieni();
            scriviRiscontro(null);
            if (modo === PROVA) {
                if (!chiedi(a)) {
                    corrente.domanda = false;
                    rivela();
                    return;
                }
            } else {
                conti.passi += a.passi.length;
                aggiornaPunteggio();
                faiTu.esito("");
                mostraModulo(a);
                dici(parola("esercizi.annuncioFaiTu", { n: a.passi.length }));
            }
            segnaAttesa();
        },
        inAttesa() {
            if (inAttesaDelloStudente()) {
                mostraDomanda();
            }
        },
        passa(pausa) {
            if (!pausa) {
                nuovoComando();
            } else if (siChiede() && passi.passiUltimo() > 0) {
                contaSaltata();
            }
        },
        riprende(pausa) {
            if (!pausa) {
                nuovoComando();
            } else {
                if (inAttesaDelloStudente()) {
                    contaSaltata();
                }
                riscontroPassato = true;
            }
            rivela();
            corrente = null;
            segnaAttesa();
            prova.nascondi();
            faiTu.nascondi();
        },
        tocco() {
            if (!inAttesaDelloStudente()) {
                return false;
            }
            mostraDomanda();
            return true;
        },
        campo: (indirizzo, nome) => inFaiTu() && faiTu.scegliCampo(indirizzo, nome),
        chiudi() {
            chiudiTutto();
            segnaAttesa();
        },
        riparti() {
            chiudiTutto();
            corrente = null;
            segnaAttesa();
            conti = { giuste: 0, risposte: 0, fatti: 0, passi: 0, saltate: 0 };
            domande = new Map();
            riscontroPassato = false;
            scriviRiscontro(null);
            faiTu.esito("");
            aggiornaPunteggio();
        },
        modi: () => (modo === null ? [] : [modo]),
        verifica(si) {
            inVerifica = si;
            aggiornaPunteggio();
        },
        aspetta: inAttesaDelloStudente,
        riprendi(fatte) {
            for (const [s, volte] of fatte) {
                domande.set(s, (domande.get(s) || 0) + volte);
            }
        },
        imposta: (modi) =>
            imposta(modi.includes(PROVA) ? PROVA : modi.includes(FAI_TU) ? FAI_TU : null),
    };
}
