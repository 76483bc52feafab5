// The program: its start, in a new instance at each run, and its end. It
// starts once the page has read its scripts, and again from the start at
// Ricomincia. window.lista.stato: the exit status once the program has
// ended, else null.
//
// avviaProgramma(documento, {compilato, crea, ospite, attesa, trascrizione,
// coda, daRiprodurre, alAvvio, allaFine}): `compilato` is a promise of the
// program's compiled WebAssembly (compila.js started it as soon as the page
// had read it); crea() gives emscripten's factory, which makes an instance
// of the program that calls `ospite` (every call is listed in
// src/web/console_web.h); daRiprodurre() gives a promise of the pieces to
// replay at this start; alAvvio(programma, pezzi) is told of each new
// instance before it runs, allaFine() of its end.

import { allaLingua, parola } from "../lingua/lingua.js";

// The words of #stato-programma as the program ends, by how it ends.
const TESTO_TERMINATO = "console.terminato";
const TESTO_INTERROTTO = "console.interrotto";
// The exit status of a program that stopped on an internal error (abort).
const ESITO_INTERROTTO = 134;

// Starts the program in `documento` (see the top of this file).
export function avviaProgramma(documento, parti) {
    const { compilato, crea, ospite, attesa, trascrizione, coda } = parti;
    const { daRiprodurre, alAvvio, allaFine } = parti;
    const campo = documento.getElementById("riga");
    const statoProgramma = documento.getElementById("stato-programma");
    const riquadroRicomincia = documento.getElementById("fine");
    const ricomincia = documento.getElementById("ricomincia");
    const avviso = documento.getElementById("avviso");

    const lista = (window.lista = {
        stato: null,
    });
    // The key of the words #stato-programma shows, or null.
    let detto = null;

    // Writes the words of `chiave` (null: none) in #stato-programma.
    function dici(chiave) {
        detto = chiave;
        statoProgramma.textContent = chiave === null ? "" : parola(chiave);
    }
    allaLingua(() => dici(detto));

    // The program has ended with exit status `esito`; the key `testo` says how.
    function finito(esito, testo) {
        trascrizione.mostra();
        allaFine();
        coda.svuota();
        lista.stato = esito;
        attesa.termina();
        dici(testo);
        riquadroRicomincia.hidden = false;
        ricomincia.focus();
    }

    // The program cannot start in this browser.
    function bloccato(errore) {
        console.error(errore);
        // The first screen shown with the page goes: the program never wrote it.
        trascrizione.mostra();
        avviso.hidden = false;
        attesa.termina();
    }

    // The program's own script, which comes after the page's, has run.
    const letta = new Promise((fatto) => {
        if (documento.readyState === "loading") {
            documento.addEventListener("DOMContentLoaded", fatto);
        } else {
            fatto();
        }
    });

    // Starts a new instance of the program, and runs it to its end.
    async function avvia() {
        let codice;
        try {
            codice = await compilato;
            await letta;
        } catch (errore) {
            bloccato(errore);
            return;
        }
        const pezzi = await daRiprodurre();
        const programma = await crea()(
            Object.assign({}, ospite, {
                instantiateWasm(importati, ricevi) {
                    WebAssembly.instantiate(codice, importati).then(
                        (istanza) => ricevi(istanza, codice),
                        bloccato
                    );
                    return {};
                },
            })
        );
        alAvvio(programma, pezzi);
        try {
            const esito = await programma.ccall("main", "number", ["number", "number"], [0, 0], {
                async: true,
            });
            finito(esito, TESTO_TERMINATO);
        } catch (errore) {
            if (errore && errore.name === "ExitStatus") {
                finito(errore.status, TESTO_TERMINATO);
            } else {
                console.error(errore);
                finito(ESITO_INTERROTTO, TESTO_INTERROTTO);
            }
        }
    }

    ricomincia.addEventListener("click", () => {
        riquadroRicomincia.hidden = true;
        dici(null);
        lista.stato = null;
        trascrizione.chiudiSchermo();
        attesa.riparti();
        campo.focus();
        avvia();
    });

    avvia();
}
