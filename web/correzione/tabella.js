// The class's register as text: the header and each hand-in's row, cell by
// cell, in the language in force. The table on the page and the CSV file are
// both written from here, so the file says what the table reads.
//
// A row is a checked hand-in (verifica.js's result) with `file`, the name of
// the file it came from. The columns: the student's name (the file's name
// where the hand-in gives none it can be read for), the check, the score as
// "G di N", why a hand-in is not "ok", and for each belief how many of the
// replay's answers showed it.
import { MISCONCEZIONI } from "../esercizi/misconcezioni.js";
import { parola } from "../lingua/lingua.js";

export const NOME = "nome";
export const VERIFICA = "verifica";
export const PUNTEGGIO = "punteggio";
export const NOTA = "nota";
export const COLONNE = [NOME, VERIFICA, PUNTEGGIO, NOTA];

// How many of the replay's answers in `riga` showed each belief, by id.
export function contiMisconcezioni(riga) {
    const conti = new Map(MISCONCEZIONI.map((id) => [id, 0]));
    for (const e of riga.esiti || []) {
        if (e.misconcezione && conti.has(e.misconcezione)) {
            conti.set(e.misconcezione, conti.get(e.misconcezione) + 1);
        }
    }
    return conti;
}

// The name a row goes by.
export function nomeDi(riga) {
    if (riga.nome !== null && riga.nome.trim() !== "") {
        return riga.nome;
    }
    return riga.esiti === null ? riga.file : parola("correzione.senzaNome");
}

// The header's texts: [{colonna | misconcezione, testo}].
export function intestazione() {
    return [
        ...COLONNE.map((colonna) => ({
            colonna,
            testo: parola("correzione.colonna", { colonna }),
        })),
        ...MISCONCEZIONI.map((id) => ({
            misconcezione: id,
            testo: parola("correzione.misconcezione", { id }),
        })),
    ];
}

// The texts of `riga`'s cells, in the header's order.
export function celle(riga) {
    const letta = riga.esiti !== null;
    const conti = contiMisconcezioni(riga);
    return [
        { colonna: NOME, testo: nomeDi(riga) },
        { colonna: VERIFICA, testo: parola("correzione.verifica", { verifica: riga.verifica }) },
        {
            colonna: PUNTEGGIO,
            testo: letta ? parola("correzione.punteggio", riga.conto) : "",
        },
        {
            colonna: NOTA,
            testo: riga.motivo === null ? "" : parola("correzione.motivo", { motivo: riga.motivo }),
        },
        ...MISCONCEZIONI.map((id) => ({
            misconcezione: id,
            testo: letta ? String(conti.get(id)) : "",
        })),
    ];
}

// A field for the CSV file: quoted where it holds the separator, a quote or
// a line break; a text a spreadsheet would take for a formula starts with an
// apostrophe, so that a name is never run.
function campoCsv(testo) {
    const sicuro = /^[=+\-@\t\r]/.test(testo) ? "'" + testo : testo;
    return /[;"\r\n]/.test(sicuro) ? '"' + sicuro.replace(/"/g, '""') + '"' : sicuro;
}

// The CSV file of `righe`: a byte-order mark, then the header and a line for
// each row, fields separated by ";", lines ended by CR LF.
export function csv(righe) {
    const linee = [intestazione(), ...righe.map(celle)].map((campi) =>
        campi.map((c) => campoCsv(c.testo)).join(";")
    );
    return "\uFEFF" + linee.map((l) => l + "\r\n").join("");
}
