// What the page reports to the course's LMS about an exercise, worked out
// from its items' outcomes: the score, the lesson's status and the time
// spent, as SCORM 1.2 writes them.
import { conta, GIUSTO, SENZA_DOMANDA } from "../esercitazione/esiti.js";

export const INCOMPLETO = "incomplete";
export const SUPERATO = "passed";
export const NON_SUPERATO = "failed";
export const COMPLETATO = "completed";

// The score, a whole percentage from 0 to 100, of `esiti` (the outcomes of
// the items ended, in order) out of `totale` items: the right answers over
// the items asked, an item with no question left out as the page's result
// leaves it out (esiti.js's conta), an item not yet reached counted as
// asked. Once every item has ended, it is the page's own percentage.
export function punteggio(esiti, totale) {
    const senza = esiti.filter((e) => e.esito === SENZA_DOMANDA).length;
    const giuste = esiti.filter((e) => e.esito === GIUSTO).length;
    const chieste = totale - senza;
    return chieste <= 0 ? 100 : Math.floor((100 * giuste) / chieste);
}

// The lesson's status after `esiti` of `totale` items: incomplete while
// items remain; then passed or failed against the pass mark `soglia` (a
// percentage; reached passes), or completed where there is none (null).
export function statoLezione(esiti, totale, soglia) {
    if (esiti.length < totale) {
        return INCOMPLETO;
    }
    if (soglia === null || soglia === undefined) {
        return COMPLETATO;
    }
    return conta(esiti, soglia).superata ? SUPERATO : NON_SUPERATO;
}

// `ms` milliseconds as a SCORM 1.2 time span, HHHH:MM:SS.SS (the hours
// four digits, the seconds to the hundredth, truncated; at most
// 9999:59:59.99).
export function tempoScorm(ms) {
    const centesimi = Math.min(Math.max(Math.floor(ms / 10), 0), 9999 * 360000 + 359999);
    const ore = Math.floor(centesimi / 360000);
    const minuti = Math.floor(centesimi / 6000) % 60;
    const secondi = Math.floor(centesimi / 100) % 60;
    const due = (n) => String(n).padStart(2, "0");
    return (
        String(ore).padStart(4, "0") +
        ":" +
        due(minuti) +
        ":" +
        due(secondi) +
        "." +
        due(centesimi % 100)
    );
}
