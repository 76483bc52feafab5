// The program's texts that the page's tests and benchmark look for, as the
// program writes them (with the line breaks and tabs around them); `parole`
// gives a text's words alone, for a transcript whose blanks the test does
// not hold the program to. `sessioni` gives the recorded sessions, and
// `primaUscita` what the program writes in each before it first reads.

import childProcess from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const QUI = path.dirname(fileURLToPath(import.meta.url));

export const {
    TITOLO,
    VOCE_DEALLOCA,
    SCELTA,
    PAUSA,
    NON_CREATA,
    CREATA,
    INSERITO_FONDO,
    INSERITO_TESTA,
    STAMPATA,
} = {
    // The words of the menu's title and of its ninth line, inside their frame.
    TITOLO: "STRUTTURA DATI LISTA LINKATA SEMPLICE",
    VOCE_DEALLOCA: "9 DEALLOCA LA LISTA",
    SCELTA: "\tInserire scelta (1,2,3,4,5,6,7,8,9 oppure 0) :  ",
    PAUSA: "Premere un tasto per continuare . . . ",
    NON_CREATA: "\n\tOPERAZIONE IMPOSSIBILE: La lista non e' stata ancora creata\n\t",
    CREATA: "\n\tLa lista e' stata creata con successo......\n\t",
    INSERITO_FONDO: "\n\tValore inserito in fondo alla lista con successo \n\t",
    INSERITO_TESTA: "\n\tValore inserito in testa alla lista con successo \n\t",
    STAMPATA: "\n\tLista stampata con successo \n\t",
};

// `testo` without the blanks, tabs and line breaks around it.
export function parole(testo) {
    return testo.trim();
}

// Every recorded session, as sessioni.py gives them: {nome, ingresso,
// uscita}, their bytes as Latin-1 text.
export function sessioni() {
    return JSON.parse(
        childProcess.execFileSync("python3", [path.join(QUI, "sessioni.py"), "--json"], {
            maxBuffer: 1 << 26,
        })
    );
}

// What the program writes before it first reads: the same in every
// recorded session, up to the menu's prompt.
export function primaUscita() {
    const uscita = sessioni()[0].uscita;
    return uscita.slice(0, uscita.indexOf(SCELTA) + SCELTA.length);
}
