// The outcomes of an exercise's items, in #esercitazione-esiti: one
// li[data-esito] per item ("giusto", "sbagliato", "saltato", or
// "senza-domanda" where no question fitted its command), with
// data-misconcezione where a wrong answer showed a belief; and the result
// against the pass mark in #esercitazione-risultato (data-superata "true" or
// "false"), once the last item has ended.
//
// nuoviEsiti(documento) gives:
//   aggiungi(numero, {esito, misconcezione})   lists item `numero`'s outcome;
//   risultato(esiti, soglia)   writes the result of all `esiti` against the
//                    pass mark `soglia` (a percentage of right answers, or
//                    null for none: the score alone, no data-superata);
//   svuota()         nothing listed.
import { allaLingua, parola } from "../lingua/lingua.js";

export const GIUSTO = "giusto";
export const SENZA_DOMANDA = "senza-domanda";

// The share of right answers among the items asked, as a whole percentage,
// and whether it reaches `soglia` (null where there is no pass mark).
export function conta(esiti, soglia) {
    const chieste = esiti.filter((e) => e.esito !== SENZA_DOMANDA).length;
    const giuste = esiti.filter((e) => e.esito === GIUSTO).length;
    const percentuale = chieste === 0 ? 100 : Math.floor((100 * giuste) / chieste);
    return {
        giuste,
        chieste,
        percentuale,
        superata: soglia === null ? null : 100 * giuste >= soglia * chieste,
        soglia,
    };
}

// The outcomes of `documento` (see the top of this file).
export function nuoviEsiti(documento) {
    const elenco = documento.getElementById("esercitazione-esiti");
    const risultatoEl = documento.getElementById("esercitazione-risultato");
    // What is listed, for a change of language: [numero, esito] and the result.
    let voci = [];
    let conto = null;

    // The words of item `numero`'s outcome.
    const testoDi = (numero, { esito }) => parola("esercitazione.esito", { numero, esito });

    function scrivi() {
        elenco.querySelectorAll("li").forEach((li, i) => {
            li.textContent = testoDi(...voci[i]);
        });
        risultatoEl.textContent = conto === null ? "" : parola("esercitazione.risultato", conto);
    }
    allaLingua(scrivi);

    return {
        aggiungi(numero, esito) {
            voci.push([numero, esito]);
            const li = documento.createElement("li");
            li.dataset.esito = esito.esito;
            if (esito.misconcezione) {
                li.dataset.misconcezione = esito.misconcezione;
            }
            li.textContent = testoDi(numero, esito);
            elenco.append(li);
            elenco.hidden = false;
        },
        risultato(esiti, soglia) {
            conto = conta(esiti, soglia);
            if (conto.superata === null) {
                delete risultatoEl.dataset.superata;
            } else {
                risultatoEl.dataset.superata = String(conto.superata);
            }
            risultatoEl.hidden = false;
            scrivi();
        },
        svuota() {
            voci = [];
            conto = null;
            elenco.replaceChildren();
            elenco.hidden = true;
            risultatoEl.hidden = true;
            delete risultatoEl.dataset.superata;
            scrivi();
        },
    };
}
