// The session with the course's LMS (SCORM 1.2), on a student's page opened
// with an exercise inside an LMS (api.js finds it): the student's name
// taken from the LMS, the session taken up again where the student left it,
// and after each item the score, the lesson's status and what takes it up
// again, committed; at the end, or when the page is left before it, the
// time spent and the session finished, once. Without an LMS, or without an
// exercise, nothing is called. An LMS that fails is said once, in
// #avviso-scorm, and the exercise goes on.
//
// nuovoCorso(finestra, documento, {frammento}): `frammento` is the
// exercise's link's fragment, as the address gives it. It gives:
//   avvia(esercitazione)   the exercise the page was opened with ({voci,
//                    soglia, verifica...}, or null): the session begins,
//                    once; gives what the student's run takes from it,
//                    {nome, esiti, domande} (the LMS's name of the student,
//                    or the one typed before, or null; the outcomes of the
//                    items ended in an earlier session, and the questions
//                    asked per choice), or null without an LMS;
//   daRiprodurre(esercitazione)  the pieces that bring the program to the
//                    item reached in that earlier session (each earlier
//                    item's lines and its key), the first time; none after;
//   voce(esito, nome)   an item has ended with `esito` (esercizi'
//                    alTermine's report, or {esito: "senza-domanda"}), the
//                    student named `nome` (or null).
import { NOME_MASSIMO } from "../esercitazione/corsa.js";
import { FAI_TU } from "../esercizi/esercizi.js";
import { allaLingua, parola } from "../lingua/lingua.js";
import { nuovaApi, trovaApi } from "./api.js";
import { punteggio, statoLezione, tempoScorm } from "./resoconto.js";
import { codifica, decodifica, impronta, rispostaDi } from "./sospensione.js";

const RIPRESA = "resume";
const SOSPESO = "suspend";

// The LMS's name `nome` as the page shows it, or null where it gives none.
function nomeDi(nome) {
    const pulito = (nome ?? "").trim().slice(0, NOME_MASSIMO);
    return pulito === "" ? null : pulito;
}

// The session of the page in `finestra` (see the top of this file).
export function nuovoCorso(finestra, documento, { frammento }) {
    const avviso = documento.getElementById("avviso-scorm");
    const trovata = trovaApi(finestra);

    let lms = null; // the API's safe calls, once the session has begun
    let avvio; // what avvia gave, once it has been called
    let dati = null;
    let esiti = [];
    let domande = new Map();
    let nomeLms = null;
    let nomeScritto = null; // a name typed on the page, where the LMS had none
    let inizio = 0;
    let daRifare = [];

    let detto = false;
    function scriviAvviso() {
        if (detto) {
            avviso.textContent = parola("scorm.errore");
        }
    }
    allaLingua(scriviAvviso);
    function avvisa() {
        detto = true;
        scriviAvviso();
        avviso.hidden = false;
    }

    // What takes the session up again, for cmi.suspend_data.
    const sospensione = () =>
        codifica({ f: impronta(frammento), esiti, domande, nome: nomeScritto });

    // The time of this session, for cmi.core.session_time.
    const tempo = () => lms.scrivi("cmi.core.session_time", tempoScorm(Date.now() - inizio));

    // The page is left before the end: the session suspended.
    function lascia() {
        if (lms === null || lms.finita()) {
            return;
        }
        lms.scrivi("cmi.core.exit", SOSPESO);
        tempo();
        lms.scrivi("cmi.suspend_data", sospensione());
        lms.salva();
        lms.finisci();
    }

    function avvia(esercitazione) {
        if (avvio !== undefined) {
            return avvio;
        }
        avvio = null;
        if (trovata === null || esercitazione === null) {
            return null;
        }
        lms = nuovaApi(trovata, avvisa);
        if (!lms.inizia()) {
            return null;
        }
        inizio = Date.now();
        dati = esercitazione;
        nomeLms = nomeDi(lms.leggi("cmi.core.student_name"));
        if (lms.leggi("cmi.core.entry") === RIPRESA) {
            const ripresa = decodifica(
                lms.leggi("cmi.suspend_data"),
                impronta(frammento),
                dati.voci.length
            );
            if (ripresa !== null) {
                ({ esiti, domande } = ripresa);
                nomeScritto = nomeLms === null ? ripresa.nome : null;
                daRifare = dati.voci.slice(0, esiti.length).flatMap((v) => [...v.righe, v.tasto]);
            }
        }
        finestra.addEventListener("pagehide", lascia);
        finestra.addEventListener("unload", lascia);
        avvio = { nome: nomeLms ?? nomeScritto, esiti: esiti.slice(), domande: new Map(domande) };
        return avvio;
    }

    function voce(esito, nome) {
        if (lms === null || lms.finita()) {
            return;
        }
        esiti.push(
            Object.assign(
                { esito: esito.esito, misconcezione: esito.misconcezione ?? null },
                rispostaDi(esito)
            )
        );
        if (esito.tipo && esito.tipo !== FAI_TU && esito.analisi) {
            const scelta = esito.analisi.scelta;
            domande.set(scelta, (domande.get(scelta) || 0) + 1);
        }
        if (nomeLms === null && nome) {
            nomeScritto = nome;
        }
        const totale = dati.voci.length;
        const finita = esiti.length >= totale;
        // A written test holds its verdicts back to the end, from the LMS too.
        if (finita || !dati.verifica) {
            lms.scrivi("cmi.core.score.raw", String(punteggio(esiti, totale)));
            lms.scrivi("cmi.core.score.min", "0");
            lms.scrivi("cmi.core.score.max", "100");
        }
        lms.scrivi("cmi.core.lesson_status", statoLezione(esiti, totale, dati.soglia));
        if (finita) {
            lms.scrivi("cmi.core.exit", "");
            tempo();
        } else {
            lms.scrivi("cmi.suspend_data", sospensione());
        }
        lms.salva();
        if (finita) {
            lms.finisci();
        }
    }

    return {
        avvia,
        daRiprodurre(esercitazione) {
            avvia(esercitazione);
            const pezzi = daRifare;
            daRifare = [];
            return pezzi;
        },
        voce,
    };
}
