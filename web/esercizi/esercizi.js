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
// or offers the form (fai_tu.js); the reveal comes with the answer, with
// the command's last step, with a key that ends the pause, with the mode
// turned off, or before the session is saved. #punteggio says the score,
// #riscontro why an answer was right or wrong (data-misconcezione), and a
// polite live region (#esercizi-annuncio) says each question, verdict and
// action once.
//
// nuoviEsercizi(documento, {passi, trascrizione, scelta, mostraSchema,
// ridaiTasti}): `scelta()` is the choice the program read for the last
// command (from its memory), mostraSchema() shows the drawing, ridaiTasti()
// gives the field the keys once a command's exercise is over. It gives:
//   attende(pausa)   the program waits for the student, at a pause when
//                    `pausa`: a command may be asked about;
//   riprende()       that wait has ended: the reveal, if one is due;
//   rivela()         the reveal, now, if one is due;
//   modi(), imposta(modi)   the modes on ("prova", "fai-tu"), as a link
//                    carries them.
import { analizza, catenaDa } from "./comando.js";
import { domanda, tipiPossibili } from "./domande.js";
import { nuovoFaiTu } from "./fai_tu.js";
import { GIUSTO, PRESTO } from "./giudizio.js";
import { nuovaProva } from "./prova.js";
import { riscontroAzione, riscontroPrevisione } from "./riscontro.js";

export const PROVA = "prova";
export const FAI_TU = "fai-tu";

// The exercises of `documento` (see the top of this file).
export function nuoviEsercizi(documento, parti) {
    const { passi, trascrizione, scelta, mostraSchema, ridaiTasti } = parti;
    const elemento = (id) => documento.getElementById(id);
    const pulsanti = { [PROVA]: elemento("modo-prova"), [FAI_TU]: elemento("modo-fai-tu") };
    const punteggio = elemento("punteggio");
    const riscontro = elemento("riscontro");
    const annuncio = elemento("esercizi-annuncio");
    const sezione = elemento("schema");

    let modo = null; // the mode on: PROVA, FAI_TU or null
    // The command being asked about: {analisi, modo, svelato}.
    let corrente = null;
    const conti = { giuste: 0, risposte: 0, fatti: 0, passi: 0 };
    // Questions asked for each choice, so that the kinds that fit a command
    // take turns whatever comes between.
    const domande = new Map();

    // Says `testo` in the exercises' live region.
    function dici(testo) {
        annuncio.textContent = testo;
    }

    // Writes the score into #punteggio.
    function aggiornaPunteggio() {
        punteggio.textContent =
            "Previsioni giuste: " +
            conti.giuste +
            " di " +
            conti.risposte +
            ". Passi fatti da te: " +
            conti.fatti +
            " di " +
            conti.passi +
            ".";
    }

    // Writes why into #riscontro, and the belief it names, if any.
    function scriviRiscontro(testo, misconcezione) {
        riscontro.textContent = testo;
        if (misconcezione) {
            riscontro.dataset.misconcezione = misconcezione;
        } else {
            delete riscontro.dataset.misconcezione;
        }
    }

    // ---- The reveal -------------------------------------------------------------------

    function rivela() {
        if (corrente === null || corrente.svelato) {
            return;
        }
        corrente.svelato = true;
        passi.rilascia();
        trascrizione.rilascia();
        trascrizione.portaInVista();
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
        prova.chiedi(d, (scelta) => {
            const r = riscontroPrevisione(a, d, scelta);
            const giusto = r.esito === GIUSTO;
            conti.risposte += 1;
            conti.giuste += giusto ? 1 : 0;
            prova.esito(giusto, d.giusta.valore);
            scriviRiscontro(r.testo, r.misconcezione);
            aggiornaPunteggio();
            dici((giusto ? "Giusto. " : "Sbagliato. ") + riscontro.textContent);
            rivela();
            ridaiTasti();
        });
        dici("Domanda: " + d.testo);
        return true;
    }

    // ---- Fai tu -----------------------------------------------------------------------

    // The blocks drawn now: the chain, the other live blocks, then those the
    // command has freed so far.
    function blocchiDisegnati(a) {
        const stato = passi.stato();
        const catena = catenaDa(stato.pStart, stato.blocchi);
        const inCatena = new Set(catena);
        const altri = [...stato.blocchi.keys()].filter((b) => !inCatena.has(b));
        const liberati = a.passi
            .slice(0, passi.fatti())
            .filter((p) => p.tipo === "libera")
            .map((p) => p.indirizzo);
        return [...catena, ...altri, ...liberati];
    }

    // Shows the form for the command's next step.
    function mostraModulo(a) {
        const fatti = passi.fatti();
        faiTu.mostra(
            blocchiDisegnati(a),
            "Fai tu il passo " + (fatti + 1) + " di " + a.passi.length + " di questo comando."
        );
    }

    // The command's last step is shown: the reveal.
    function finito(a) {
        faiTu.nascondi();
        rivela();
        dici("Comando completato: " + a.passi.length + " passi.");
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

    const faiTu = nuovoFaiTu(documento, {
        fai(azione) {
            if (corrente === null || corrente.svelato || corrente.modo !== FAI_TU) {
                return;
            }
            const a = corrente.analisi;
            const r = riscontroAzione(a, passi.fatti(), passi.stato(), azione);
            faiTu.esito(r.esito);
            scriviRiscontro(r.testo, r.misconcezione);
            if (r.esito === GIUSTO) {
                conti.fatti += 1;
                aggiornaPunteggio();
                dici("Passo accettato.");
                accetta(a);
            } else if (r.esito === PRESTO) {
                dici("Non ancora: " + r.testo);
            } else {
                dici("Sbagliato. " + r.testo);
            }
        },
        mostrami() {
            if (corrente === null || corrente.svelato || corrente.modo !== FAI_TU) {
                return;
            }
            faiTu.esito("");
            scriviRiscontro("Ecco il passo del programma.", null);
            dici("Il passo del programma.");
            accetta(corrente.analisi);
        },
    });

    // ---- The modes --------------------------------------------------------------------

    function imposta(nuovo) {
        if (nuovo !== modo) {
            rivela();
            prova.nascondi();
            faiTu.nascondi();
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
    aggiornaPunteggio();

    return {
        attende(pausa) {
            if (!pausa || modo === null || sezione.hidden) {
                return;
            }
            const trattenuto = passi.trattieni();
            if (trattenuto === null) {
                return;
            }
            const a = analizza(Object.assign({ scelta: scelta() }, trattenuto));
            corrente = { analisi: a, modo, svelato: false };
            trascrizione.trattieni();
            scriviRiscontro("", null);
            if (modo === PROVA) {
                if (!chiedi(a)) {
                    rivela();
                }
            } else {
                conti.passi += a.passi.length;
                aggiornaPunteggio();
                faiTu.esito("");
                mostraModulo(a);
                dici("Fai tu i passi di questo comando: " + a.passi.length + ".");
            }
        },
        riprende() {
            rivela();
            corrente = null;
            prova.nascondi();
            faiTu.nascondi();
        },
        rivela,
        modi: () => (modo === null ? [] : [modo]),
        imposta: (modi) =>
            imposta(modi.includes(PROVA) ? PROVA : modi.includes(FAI_TU) ? FAI_TU : null),
    };
}
