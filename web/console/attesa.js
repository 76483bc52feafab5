// The program's wait: what the program waits for, kept in one state with one
// writer (segna), which also marks #console[data-attesa] and data-attese for
// the tests; nothing here or elsewhere reads the attributes back.
//
// RIGA, TASTO: the kinds of wait for a line and for a key ("riga", "tasto":
// values of data-attesa, which is "fine" once the program has ended, "" while
// it runs).
//
// nuovaAttesa(documento, {trascrizione, leggi, ridisegna, disegnato,
// attende, inAttesa, passa, riprende}): the wait shows the transcript at
// each wait; it calls leggi(tipo) as each wait begins, attende(tipo) when
// the program is to wait for the student (nothing sent is there to take),
// before the transcript is shown, inAttesa(tipo) once that wait is on the
// page, passa(tipo) when a wait takes what was sent ahead at once,
// riprende(tipo) when a wait for the student ends, before the program runs on,
// ridisegna(inCorsa) where the page draws what the program holds (inCorsa
// true while the program runs on input given ahead), and asks
// disegnato() when that was last done. It gives:
//   inPausa(), terminato()   whether the program is at a pause, or has ended;
//   attendi(tipo, prendi)    the program waits for what `prendi` takes (a
//                        line or a key; undefined while there is none): a
//                        promise of what it took;
//   arrivato()           something was sent: the wait goes on if it can;
//   terminaPausa()       ends a pause, if the program is at one;
//   termina(), riparti() the program has ended; it starts again.

export const RIGA = "riga";
export const TASTO = "tasto";
const FINE = "fine";
const IN_CORSO = "";

// How long the program may run on typed-ahead input before the browser gets
// control back, in milliseconds.
const RESPIRO = 25;
// While it runs on input given ahead, the memory drawing is redrawn at most
// this often, in milliseconds; each wait for the student redraws it. A
// redraw of a long list, laid out, takes some 30 to 50 ms: twice a second
// keeps it to a tenth of the time or less.
const RIDISEGNO = 500;

// The wait of `documento` (see the top of this file).
export function nuovaAttesa(documento, parti) {
    const { trascrizione, leggi, ridisegna, disegnato } = parti;
    const niente = () => {};
    const { attende = niente, inAttesa = niente, passa = niente, riprende = niente } = parti;
    const consoleEl = documento.getElementById("console");
    const suggerimento = documento.getElementById("suggerimento");
    const campo = documento.getElementById("riga");
    const trascrizioneEl = documento.getElementById("trascrizione");
    const inviaEl = documento.getElementById("modulo-riga").querySelector("button[type=submit]");

    // The state: the kind of wait, and while the program waits for the
    // student, what it takes and how to hand it over.
    let attesa = { tipo: IN_CORSO, prendi: null, risolvi: null };
    let attese = 0; // waits for the student so far
    let respiro = performance.now(); // when the browser last had its turn

    // The one writer of the state.
    function segna(tipo, prendi = null, risolvi = null) {
        attesa = { tipo, prendi, risolvi };
        consoleEl.dataset.attesa = tipo;
        suggerimento.hidden = tipo !== TASTO;
        // The bar may have grown with the hint: the newest line stays above it.
        trascrizione.portaInVista();
        if (tipo === RIGA || tipo === TASTO) {
            consoleEl.dataset.attese = String(++attese);
            // The field takes the keys, unless the student is on another control
            // (the Invia button only sends what the field holds).
            const attivo = documento.activeElement;
            if (
                attivo === null ||
                attivo === documento.body ||
                attivo === inviaEl ||
                trascrizioneEl.contains(attivo)
            ) {
                campo.focus({ preventScroll: true });
            }
        }
    }

    // Gives `valore` to the program: at once, or, once it has run for a while
    // on input given ahead, after the browser has had its turn.
    function rendi(risolvi, valore) {
        if (performance.now() - respiro < RESPIRO) {
            risolvi(valore);
            return;
        }
        trascrizione.mostra();
        trascrizione.portaInVistaAlDisegno();
        if (performance.now() - disegnato() > RIDISEGNO) {
            ridisegna(true);
        }
        const canale = new MessageChannel();
        canale.port1.onmessage = () => {
            respiro = performance.now();
            risolvi(valore);
        };
        canale.port2.postMessage(null);
    }

    function attendi(tipo, prendi) {
        leggi(tipo);
        return new Promise((risolvi) => {
            const pronto = prendi();
            if (pronto !== undefined) {
                passa(tipo);
                rendi(risolvi, pronto);
                return;
            }
            attende(tipo);
            trascrizione.mostra();
            ridisegna(false);
            segna(tipo, prendi, risolvi);
            inAttesa(tipo);
        });
    }

    // Hands `valore` over and lets the program run on.
    function concludi(valore) {
        const { risolvi, tipo } = attesa;
        riprende(tipo);
        segna(IN_CORSO);
        respiro = performance.now();
        risolvi(valore);
    }

    function arrivato() {
        if (attesa.prendi === null) {
            return;
        }
        const pronto = attesa.prendi();
        if (pronto !== undefined) {
            concludi(pronto);
        }
    }

    const inPausa = () => attesa.tipo === TASTO;

    function terminaPausa() {
        if (inPausa()) {
            concludi(true);
        }
    }

    return {
        inPausa,
        terminato: () => attesa.tipo === FINE,
        attendi,
        arrivato,
        terminaPausa,
        termina: () => segna(FINE),
        riparti: () => segna(IN_CORSO),
    };
}
