// The page around the program, and the one place that wires its parts. The
// host only moves bytes: it hands the program each line sent and says when a
// key ends a pause; every decision about the dialogue is the program's.
//
// How a typed line and a written byte travel:
//   the first screen comes with the page (made at build time by running the
//     program to its first wait, strumenti/primo_schermo.js) --the program's
//     own output, piece by piece--> console/trascrizione.js confirms it or
//     replaces it.
//   #riga --Enter, Ctrl-D, paste before the page's scripts have run-->
//     console/anticipo.js, kept in order --> console/invio.js sends it on.
//   #riga --Invio, Ctrl-D, paste--> console/invio.js --> console/coda.js (a
//     line's bytes) --the program's wait takes it (console/attesa.js)-->
//     listaRiga(n) --> program; the line is echoed into the transcript as
//     the program takes it.
//   a key, a tap or a phone's input during a pause --> attesa.terminaPausa
//     --> listaTasto returns; a key typed ahead is the queue's next
//     character, or else the field's first one.
//   every line and key the program takes --> condivisione/registro.js
//     --Condividi--> condivisione/condividi.js: a link whose fragment holds
//     them (condivisione/collegamento.js); a page opened from one replays
//     them, one at each read, ahead of the queue.
//   program --listaScrivi(fd, byte)--> the transcript, held as text --at the
//     next wait, clear or end--> #trascrizione; listaPulisci starts a new
//     screen.
//   each wait --> schema/ reads the memory, describes it once
//     (memoria/modello.js) and draws that (#schema); Salva lo schema -->
//     condivisione/salva_schema.js: an SVG and a PNG of the same model.
//   program --listaPasso (each write of the list code)--> passi/, kept for
//     the session; each wait returns to the present, a pause ends a command;
//     the step buttons draw a past state through schema/.
//   whatever schema/ draws, the present or the past --> albero/: the same
//     state as a tree that a keyboard and a screen reader walk.
//   a pause that ends a command, a mode on --> esercizi/: the state before
//     the command (passi/) and the command's output held back (the
//     transcript) until the student has answered or done its writes, or
//     the pause ends; the answers are judged against the command's steps.
//     The question or form takes the keys once the wait is on the page; a
//     tap on the dialogue brings it back (console/invio.js asks first); a
//     field chosen in the tree or clicked in the drawing goes into Fai tu's
//     form; a wait that takes what was sent ahead skips the question.
//   an exercise (esercitazione/): #segna-esercitazione marks where the
//     commands to ask about begin, #condividi-esercitazione's form makes a
//     link of the input before the mark and each command after it
//     (esercitazione/voci.js); a page opened from one replays the input
//     before the mark, then types each command's lines into the queue
//     (console/coda.js) and asks about it in the mode set (esercizi/, which
//     tells it how each ended); Avanti ends the pause; the keys of the field
//     are held meanwhile (console/invio.js asks first). Once the last has
//     ended, Consegna (esercitazione/consegna.js) saves the answers as a
//     file, and the print lists them.
//   an exercise inside a course's LMS (scorm/): the teacher's #scarica-scorm
//     saves it as a package (scorm/pacchetto.js: the manifest and the page,
//     made again from its own template, scorm/pagina_propria.js); a
//     student's page that finds the LMS's API (scorm/api.js) takes the name
//     from it, and, in a session taken up again, the input of the items
//     already ended is replayed after the link's and the run goes on from
//     there (their outcomes, and the questions asked per choice, kept);
//     each item that ends (esercitazione/corsa.js) is reported to the LMS
//     (scorm/corso.js), and the session is finished at the end or when the
//     page is left.
//   #correggi-consegne, or the fragment #correggi --> correzione/: each
//     hand-in chosen or dropped is read, its exercise replayed in a new run
//     of the program out of sight (correzione/replica.js, the same queue
//     and recording the visible run uses) and its answers judged again
//     (correzione/rigiudizio.js); the class's register, its chart and its
//     CSV are written from those results.
//   #tema --> tema/: the page's colours, remembered (tema/primo.js puts
//     them on the page in its head); #stampa --> the browser's print.
//   #lingua, or a link's language --> lingua/scelta.js, the one writer of
//     the language in force (lingua/lingua.js) --> each part that writes
//     words writes its own again (parola(chiave) gives them from the
//     catalogues, lingua/it.js and en.js); lingua/testi.js writes the
//     template's. Condividi's link carries the language.
// console/programma.js starts the program, a new instance at each run.
//
// What tests read: #lingua ("it" or "en", <html lang> the same);
// #trascrizione (role="log"), its .uscita (what the program
// wrote) and .eco (what was typed) pieces, and its data-primo-schermo
// ("atteso", then "confermato" or "sostituito"); #esercitazione's
// data-stato and data-domanda, and #esercitazione-esiti's li[data-esito]
// (esercitazione/corsa.js, esiti.js); #console's data-attesa ("riga"
// while the program waits for a line, "tasto" during a pause, "fine" once it
// has ended) and data-attese (how many waits so far); window.lista.stato,
// the exit status once the program has ended.
import { nuovaAttesa, RIGA, TASTO } from "./console/attesa.js";
import { nuovaCoda } from "./console/coda.js";
import { avviaInvio } from "./console/invio.js";
import { avviaProgramma } from "./console/programma.js";
import { nuovaTrascrizione } from "./console/trascrizione.js";
import { nuovaCondivisione } from "./condivisione/condividi.js";
import { nuovoRegistro } from "./condivisione/registro.js";
import { avviaSalvaSchema } from "./condivisione/salva_schema.js";
import { avviaSalvaSessione } from "./condivisione/salva_sessione.js";
import { avviaStampa } from "./condivisione/stampa.js";
import { nuovoAlbero } from "./albero/albero.js";
import { nuoviEsercizi } from "./esercizi/esercizi.js";
import { CORREGGI } from "./condivisione/collegamento.js";
import { nuovaCorrezione } from "./correzione/correzione.js";
import { nuovaConsegna } from "./esercitazione/consegna.js";
import { nuovaCorsa } from "./esercitazione/corsa.js";
import { nuovoCorso } from "./scorm/corso.js";
import { nuovoPacchetto } from "./scorm/pacchetto.js";
import { nuovoSegno } from "./esercitazione/segno.js";
import { nuoviPassi } from "./passi/passi.js";
import { nuovoInterruttore } from "./schema/interruttore.js";
import { nuovoSchema } from "./schema/schema.js";
import { nuovaSceltaLingua } from "./lingua/scelta.js";
import { nuoviTesti } from "./lingua/testi.js";
import { archivioDi, nuovoTema } from "./tema/tema.js";

const campo = document.getElementById("riga");

// The interface's language, in force before any part writes a word; the
// template's words written in it, and again at each change.
const lingua = nuovaSceltaLingua(window, archivioDi(window));
nuoviTesti(document);

// A field chosen in the tree or in the drawing goes into the form of Fai tu,
// when it waits.
const alCampo = (indirizzo, campo) => esercizi.campo(indirizzo, campo);
// The tree's item with the focus marks its block in the drawing; a click on
// a node of the drawing puts the focus on its item.
const albero = nuovoAlbero(document, { alCampo, segna: (indirizzo) => schema.segna(indirizzo) });
const schema = nuovoSchema(document, albero.aggiorna, alCampo, albero.vaiAlBlocco);
const passi = nuoviPassi(document, schema);
// What the page draws of the program's memory: the steps, and the drawing
// of the state they choose; while the program runs on input given ahead,
// the drawing alone (the tree follows it at the next wait).
function ridisegna(inCorsa = false) {
    passi.mostra();
    schema.disegna(inCorsa);
}
// The toggle alone shows and hides #schema; the drawing and the exercises
// learn of it here.
const interruttore = nuovoInterruttore(document, (visibile) => schema.mostra(visibile));

const trascrizione = nuovaTrascrizione(document);
const registro = nuovoRegistro();
const esercizi = nuoviEsercizi(document, {
    passi,
    trascrizione,
    scelta: () => schema.scelta(),
    mostraSchema: () => interruttore.mostra(),
    schemaMostrato: () => interruttore.mostrato(),
    ridaiTasti: () => ridaiTasti(),
    alTermine: (esito) => corsa.termina(esito),
});
const attesa = nuovaAttesa(document, {
    trascrizione,
    leggi: (tipo) => schema.leggi(tipo),
    attende: (tipo) => esercizi.attende(tipo === TASTO),
    inAttesa(tipo) {
        esercizi.inAttesa();
        corsa.inAttesa(tipo);
    },
    passa: (tipo) => esercizi.passa(tipo === TASTO),
    riprende: (tipo) => esercizi.riprende(tipo === TASTO),
    ridisegna,
    disegnato: () => schema.disegnato(),
});
// After a button's work the field has the keys again, unless the program
// has ended or an exercise's Avanti takes them.
function ridaiTasti() {
    if (!corsa.prendeTasti() && !attesa.terminato()) {
        campo.focus({ preventScroll: true });
    }
}
const coda = nuovaCoda({ campo, registro, trascrizione });
// The fragment the page was opened with, as the address gives it: a finished
// exercise's file carries it (esercitazione/consegna.js).
const consegna = nuovaConsegna(document, { frammento: location.hash.slice(1), ridaiTasti });
// The session with the course's LMS, when the page runs inside one.
const corso = nuovoCorso(window, document, { frammento: location.hash.slice(1) });
const corsa = nuovaCorsa(document, {
    chiusa: (esito, nome) => corso.voce(esito, nome),
    coda,
    attesa,
    registro,
    esercizi,
    finita: (fatta) => consegna.pronta(fatta),
});
avviaInvio(document, {
    attesa,
    coda,
    registro,
    anticipo: window.listaAnticipo,
    ridaiTasti,
    tocco: () => esercizi.tocco(),
    trattiene: () => corsa.trattiene(),
});

const condivisione = nuovaCondivisione(document, registro, () => esercizi.modi());
condivisione.modiIniziali().then((modi) => esercizi.imposta(modi));
condivisione.linguaIniziale().then((l) => lingua.daCollegamento(l));
condivisione.esercitazioneIniziale().then((e) => corsa.avvia(e, corso.avvia(e)));
const pacchetto = nuovoPacchetto(document);
const segno = nuovoSegno(document, {
    registro,
    offri: (frammento) => condivisione.offri(frammento),
    scarica: (esercitazione) => pacchetto.scarica(esercitazione),
    ridaiTasti,
});
avviaSalvaSessione(document, {
    trascrizione,
    ridaiTasti,
    primaDiSalvare: () => esercizi.chiudi(),
});
// A teacher's correction of hand-ins, each replayed in a run of its own.
const correzione = nuovaCorrezione(document, {
    programma: { compilato: window.listaCompilato, crea: () => window.creaProgramma },
    ridaiTasti,
});
if (location.hash === "#" + CORREGGI) {
    correzione.apri();
}
avviaSalvaSchema(document, { schema, ridaiTasti });
avviaStampa(document, { ridaiTasti });
nuovoTema(window, archivioDi(window));

// What the program's console calls (every call is listed in
// src/web/console_web.h).
const ospite = {
    listaScrivi: (fd, byte) => trascrizione.scrivi(fd, byte),
    listaRiga(n) {
        passi.attende(false);
        return attesa.attendi(RIGA, () => coda.prendiRiga(n));
    },
    listaTasto() {
        passi.attende(true);
        return attesa.attendi(TASTO, coda.prendiTasto);
    },
    listaMemoria(indirizzi) {
        schema.trova(indirizzi);
        passi.trova(indirizzi);
    },
    listaPasso: (tipo, indirizzo, riga, prima, dopo) =>
        passi.evento(tipo, indirizzo, riga, prima, dopo),
    listaPulisci: () => trascrizione.pulisci(),
};

avviaProgramma(document, {
    compilato: window.listaCompilato,
    // emscripten's factory, defined by the program's own script after this one.
    crea: () => window.creaProgramma,
    ospite,
    attesa,
    trascrizione,
    coda,
    // The link's input, then that of the items an earlier session in the LMS ended.
    async daRiprodurre() {
        const pezzi = await condivisione.daRiprodurre();
        return pezzi.concat(corso.daRiprodurre(await condivisione.esercitazioneIniziale()));
    },
    alAvvio(programma, pezzi) {
        schema.collega(programma);
        registro.riparti(pezzi);
        passi.collega(programma);
        esercizi.riparti();
        segno.riparti();
        corsa.riparti();
    },
    allaFine: () => ridisegna(),
});
