// A student's handing in of a finished exercise: "Consegna" (#consegna)
// saves lista-consegna-NAME-DATE.json (NAME the student's name in letters,
// digits and hyphens, DATE the day as YYYY-MM-DD), whose format
// docs/internals.md describes; and, for the print only, #consegna-risposte
// lists each item's question, the answer given and the right one, in the
// language in force.
//
// nuovaConsegna(documento, {frammento, ridaiTasti}): `frammento` is the
// fragment the page was opened with. It gives:
//   pronta({nome, esiti, inizio, fine})  the exercise is over: `esiti` the
//                    items' outcomes in order (esercizi' alTermine reports,
//                    or {esito: "senza-domanda"}), `nome` the student's or
//                    null, `inizio` and `fine` the times of its first item
//                    and its end, in ms; the button shown.
import { offri } from "../condivisione/offri.js";
import { domanda } from "../esercizi/domande.js";
import { FAI_TU, MOSTRAMI } from "../esercizi/esercizi.js";
import { allaLingua, parola } from "../lingua/lingua.js";
import { reale } from "../passi/frasi.js";
import { esadecimale } from "../schema/parole.js";
import { ALLOCA, CE_LISTA, ELEM, eVariabile, LIBERA } from "../vocabolario.js";
import { GIUSTO } from "./esiti.js";

export const FORMATO = "lista-consegna";
export const VERSIONE = 1;
const SENZA_NOME = "senza-nome";

// `nome` made safe for a file name: letters and digits, any run of other
// characters one hyphen, accents dropped; SENZA_NOME where nothing is left.
export function nomeSicuro(nome) {
    const sicuro = (nome || "")
        .normalize("NFD")
        .replace(/\p{M}/gu, "")
        .replace(/[^A-Za-z0-9]+/g, "-")
        .replace(/^-+|-+$/g, "");
    return sicuro === "" ? SENZA_NOME : sicuro;
}

// The day of `data` (a Date) as YYYY-MM-DD, in local time.
export function giorno(data) {
    const due = (n) => String(n).padStart(2, "0");
    return data.getFullYear() + "-" + due(data.getMonth() + 1) + "-" + due(data.getDate());
}

// The file's object for the exercise opened with `frammento` (see
// docs/internals.md, "La consegna: il file").
export function fileConsegna({ nome, esiti, inizio, fine }, frammento) {
    const risposte = esiti.map((e, i) => {
        const r = { voce: i + 1, tipo: e.tipo ?? null };
        if (e.tipo === FAI_TU) {
            r.azioni = e.azioni;
        } else if (e.tipo) {
            r.valore = e.valore;
        }
        r.esito = e.esito;
        r.misconcezione = e.misconcezione ?? null;
        return r;
    });
    return {
        formato: FORMATO,
        versione: VERSIONE,
        nome,
        esercitazione: frammento,
        risposte,
        punteggio: { giuste: esiti.filter((e) => e.esito === GIUSTO).length, voci: esiti.length },
        durata_s: Math.round((fine - inizio) / 1000),
    };
}

// A field's value as the exercises write it: an address, NULL, or a number.
const valoreDi = (campo, valore) =>
    campo === ELEM || campo === CE_LISTA ? String(valore) : esadecimale(valore);

// An action of Fai tu (or a step made one) in words.
function azioneInParole(azione) {
    if (azione.tipo === MOSTRAMI) {
        return parola("esercitazione.mostrami");
    }
    if (azione.tipo === ALLOCA) {
        return parola("esercitazione.alloca");
    }
    if (azione.tipo === LIBERA) {
        return parola("esercitazione.libera", { blocco: esadecimale(azione.indirizzo) });
    }
    const campo = eVariabile(azione.campo)
        ? azione.campo
        : esadecimale(azione.indirizzo) + "." + azione.campo;
    return campo + " = " + valoreDi(azione.campo, azione.valore);
}

// A step of the program as the action that makes it.
const comeAzione = (p) => ({
    tipo: p.tipo,
    indirizzo: p.indirizzo,
    campo: p.campo,
    valore: p.campo === ELEM ? reale(p.dopo) : p.dopo,
});

// The words of item `e` for the print: {domanda, data, giusta}.
function paroleDi(e) {
    if (!e.tipo || !e.analisi) {
        return null; // no question, or one asked in an earlier session
    }
    if (e.tipo === FAI_TU) {
        const elenco = (azioni) => azioni.map(azioneInParole).join("; ");
        return {
            domanda: parola("esercitazione.domandaFaiTu", { n: e.analisi.passi.length }),
            data: e.azioni.length === 0 ? parola("esercitazione.nessuna") : elenco(e.azioni),
            giusta: elenco(e.analisi.passi.map(comeAzione)),
        };
    }
    const d = domanda(e.analisi, e.tipo);
    const scelta = d.opzioni.find((o) => o.valore === e.valore);
    return {
        domanda: d.testo,
        data: scelta ? scelta.nome : parola("esercitazione.nessuna"),
        giusta: d.giusta.nome,
    };
}

// The handing in of `documento` (see the top of this file).
export function nuovaConsegna(documento, { frammento, ridaiTasti }) {
    const pulsante = documento.getElementById("consegna");
    const elenco = documento.getElementById("consegna-risposte");
    let fatta = null; // what pronta() was given

    // Writes each item's question and answers, in the language in force.
    function scrivi() {
        if (fatta === null) {
            return;
        }
        elenco.replaceChildren(
            ...fatta.esiti.map((e, i) => {
                const li = documento.createElement("li");
                const parole = paroleDi(e);
                const righe = [parola("esercitazione.esito", { numero: i + 1, esito: e.esito })];
                if (parole !== null) {
                    righe.push(
                        parole.domanda,
                        parola("esercitazione.rispostaData", { risposta: parole.data }),
                        parola("esercitazione.rispostaGiusta", { risposta: parole.giusta })
                    );
                }
                li.append(
                    ...righe.map((testo) => {
                        const p = documento.createElement("p");
                        p.textContent = testo;
                        return p;
                    })
                );
                return li;
            })
        );
    }
    allaLingua(scrivi);

    pulsante.addEventListener("click", () => {
        if (fatta === null) {
            return;
        }
        const file = fileConsegna(fatta, frammento);
        const nome =
            "lista-consegna-" + nomeSicuro(fatta.nome) + "-" + giorno(new Date()) + ".json";
        const testo = JSON.stringify(file, null, 2) + "\n";
        offri(documento, nome, new Blob([testo], { type: "application/json" }));
        ridaiTasti();
    });

    return {
        pronta(dati) {
            fatta = dati;
            pulsante.hidden = false;
            scrivi();
        },
    };
}
