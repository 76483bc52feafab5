// The program: its start, in a new instance at each run, the host its
// console calls, and its end. The last of the page's scripts: it starts the
// program once the page has read them all, and again from the start at
// Ricomincia.
// window.lista.stato: the exit status once the program has ended, else null.
(function () {
    "use strict";

    const P = window.ListaPagina;
    const { attesa, invio, passi, schema, trascrizione } = P;

    const TESTO_TERMINATO = "Il programma è terminato.";
    const TESTO_INTERROTTO = "Il programma si è interrotto per un errore interno.";
    // The exit status of a program that stopped on an internal error (abort).
    const ESITO_INTERROTTO = 134;

    const campo = P.elemento("riga");
    const statoProgramma = P.elemento("stato-programma");
    const riquadroRicomincia = P.elemento("fine");
    const ricomincia = P.elemento("ricomincia");
    const avviso = P.elemento("avviso");

    const lista = (window.lista = {
        stato: null,
    });

    // What the program's console calls (every call is listed in src/console_web.h).
    const ospite = {
        listaScrivi: (fd, byte) => trascrizione.scrivi(fd, byte),
        listaRiga(n) {
            passi.attende(attesa.RIGA);
            return attesa.attendi(attesa.RIGA, () => invio.prendiRiga(n));
        },
        listaTasto() {
            passi.attende(attesa.TASTO);
            return attesa.attendi(attesa.TASTO, invio.prendiTasto);
        },
        listaMemoria(indirizzi) {
            schema.trova(indirizzi);
            passi.trova(indirizzi);
        },
        listaPasso: (tipo, indirizzo, riga, prima, dopo) =>
            passi.evento(tipo, indirizzo, riga, prima, dopo),
        listaPulisci: () => trascrizione.pulisci(),
    };

    // The program has ended with exit status `esito`; `testo` says how.
    function finito(esito, testo) {
        trascrizione.mostra();
        schema.disegna();
        passi.mostra();
        invio.svuota();
        lista.stato = esito;
        attesa.termina();
        statoProgramma.textContent = testo;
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

    // The program's code, compiled once (compila.js started it as soon as the
    // page had read it).
    const compilato = window.listaCompilato;
    // The program's own script, which comes after this one, has run.
    const letta = new Promise((fatto) => {
        if (document.readyState === "loading") {
            document.addEventListener("DOMContentLoaded", fatto);
        } else {
            fatto();
        }
    });

    async function avvia() {
        let codice;
        try {
            codice = await compilato;
            await letta;
        } catch (errore) {
            bloccato(errore);
            return;
        }
        // At the first start from a link, the link's input is replayed.
        const daRiprodurre = await P.condividi.daRiprodurre();
        const programma = await creaProgramma(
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
        schema.collega(programma);
        P.registro.riparti(daRiprodurre);
        passi.collega(programma);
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
        statoProgramma.textContent = "";
        lista.stato = null;
        trascrizione.chiudiSchermo();
        attesa.riparti();
        campo.focus();
        avvia();
    });

    avvia();
})();
