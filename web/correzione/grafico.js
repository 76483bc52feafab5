// The class's chart, #grafico-classe: for each belief, how many students
// showed it at least once in the replay's answers, as a bar; the same
// figures in words in its caption (#grafico-classe-testo), which is the
// chart's name for a screen reader.
//
// studentiPerMisconcezione(righe) gives [{id, studenti}] in the beliefs'
// order; disegnaGrafico(documento, righe) draws them, in the language in
// force.
import { MISCONCEZIONI } from "../esercizi/misconcezioni.js";
import { parola } from "../lingua/lingua.js";
import { contiMisconcezioni } from "./tabella.js";

const SVG = "http://www.w3.org/2000/svg";
// Each belief takes two lines, its name over its bar, so that the names
// keep their size on a phone's narrow screen.
const LARGHEZZA = 360;
const RIGA = 42; // the height of one belief's two lines
const NOME = 15; // where its name stands, from the top of its lines
const BARRA = 20; // where its bar begins, and its height
const ALTEZZA_BARRA = 14;
const CIFRE = 40; // the width of the figure after a bar

// For each belief, the students who showed it (see the top of this file).
export function studentiPerMisconcezione(righe) {
    const conti = righe.filter((r) => r.esiti !== null).map(contiMisconcezioni);
    return MISCONCEZIONI.map((id) => ({
        id,
        studenti: conti.filter((c) => c.get(id) > 0).length,
    }));
}

// Draws the chart of `righe` into `documento`'s #grafico-classe.
export function disegnaGrafico(documento, righe) {
    const svg = documento.getElementById("grafico-classe");
    const testo = documento.getElementById("grafico-classe-testo");
    const dati = studentiPerMisconcezione(righe);
    const massimo = Math.max(1, ...dati.map((d) => d.studenti));
    const lunghezza = LARGHEZZA - CIFRE;
    const elemento = (nome, attributi, contenuto = null) => {
        const e = documento.createElementNS(SVG, nome);
        for (const [k, v] of Object.entries(attributi)) {
            e.setAttribute(k, String(v));
        }
        if (contenuto !== null) {
            e.textContent = contenuto;
        }
        return e;
    };
    const parti = dati.flatMap(({ id, studenti }, i) => {
        const y = i * RIGA;
        const nome = parola("correzione.misconcezione", { id });
        const larghezza = Math.round((lunghezza * studenti) / massimo);
        return [
            elemento("text", { x: 0, y: y + NOME }, nome),
            elemento("rect", {
                x: 0,
                y: y + BARRA,
                width: larghezza,
                height: ALTEZZA_BARRA,
                class: "barra-grafico",
                "data-misconcezione": id,
                "data-studenti": studenti,
            }),
            elemento("text", { x: larghezza + 6, y: y + BARRA + 12 }, String(studenti)),
        ];
    });
    svg.setAttribute("viewBox", "0 0 " + LARGHEZZA + " " + dati.length * RIGA);
    svg.replaceChildren(...parti);
    const voci = dati.map(({ id, studenti }) =>
        parola("correzione.graficoVoce", {
            nome: parola("correzione.misconcezione", { id }),
            studenti,
        })
    );
    testo.textContent = parola("correzione.graficoTesto", { elenco: voci.join("; ") });
}
