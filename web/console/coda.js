// The queue the program reads from: the lines the student sent and not yet
// read, as bytes, and the end of the input; at a start from a link, the
// link's pieces first, each in its turn (registro.js). Whatever the program
// reads is recorded there.
//
// nuovaCoda({campo, registro, trascrizione}) gives:
//   invia(testo)    `testo` sent, as the line's bytes;
//   finisci(testo)  Ctrl-D: `testo` sent without a line break, or, when it
//                   is empty, the end of the input;
//   prendiRiga(n)   the next bytes of the first line sent, at most `n`,
//                   echoed as the line starts; no bytes at the end of the
//                   input; undefined when nothing was sent;
//   prendiTasto()   takes the key for a pause: the first character sent
//                   ahead, or else the first one typed ahead in the field
//                   (as a terminal does); true, or undefined when there is
//                   none;
//   svuota()        forgets whatever was sent and not read.

// The end of the input (Ctrl-D on an empty field), which stays.
const INPUT_CHIUSO = null;

// The number of bytes of the UTF-8 character that starts with `primo`.
function lunghezzaCarattere(primo) {
    return primo >= 0xf0 ? 4 : primo >= 0xe0 ? 3 : primo >= 0xc0 ? 2 : 1;
}

// The queue, for the field `campo` (see the top of this file).
export function nuovaCoda({ campo, registro, trascrizione }) {
    const coda = [];
    // The piece of a link being replayed, ahead of the queue.
    const ripresa = [];
    const codificatore = new TextEncoder();
    const decodificatore = new TextDecoder();

    const voce = (testo) => ({ byte: codificatore.encode(testo), mostrata: false });

    function invia(testo) {
        coda.push(voce(testo));
    }

    function finisci(testo) {
        if (testo === "") {
            coda.push(INPUT_CHIUSO);
        } else {
            invia(testo);
        }
    }

    // The queue the program reads from now: the link's next piece while one is
    // left to replay, otherwise what the student sent.
    function fonte() {
        if (ripresa.length === 0) {
            const pezzo = registro.prossimo();
            if (pezzo !== undefined) {
                ripresa.push(pezzo === null ? INPUT_CHIUSO : voce(pezzo));
            }
        }
        return ripresa.length > 0 ? ripresa : coda;
    }

    function prendiRiga(n) {
        const lista = fonte();
        if (lista.length === 0) {
            return undefined;
        }
        const riga = lista[0];
        if (riga === INPUT_CHIUSO) {
            // The end of the input stays, as when it was typed.
            if (lista === ripresa) {
                ripresa.shift();
                coda.unshift(INPUT_CHIUSO);
            }
            registro.fine();
            return new Uint8Array(0);
        }
        if (!riga.mostrata) {
            trascrizione.eco(decodificatore.decode(riga.byte));
            riga.mostrata = true;
        }
        const parte = riga.byte.slice(0, n);
        riga.byte = riga.byte.subarray(parte.length);
        if (riga.byte.length === 0) {
            lista.shift();
        }
        registro.riga(riga, parte);
        return parte;
    }

    function prendiTasto() {
        const lista = fonte();
        // A pause after the end of the input takes its key from what was sent
        // after that end, as a terminal's pause reads past a Ctrl-D.
        const dove = lista.findIndex((v) => v !== INPUT_CHIUSO);
        if (dove >= 0) {
            const riga = lista[dove];
            const lunghezza = lunghezzaCarattere(riga.byte[0]);
            registro.tasto(decodificatore.decode(riga.byte.subarray(0, lunghezza)));
            riga.byte = riga.byte.subarray(lunghezza);
            if (riga.byte.length === 0) {
                lista.splice(dove, 1);
            }
            return true;
        }
        if (lista === ripresa || campo.value === "") {
            return undefined;
        }
        // Typed ahead into the field: its first character is the key, the rest
        // stays where it is.
        const tasto = String.fromCodePoint(campo.value.codePointAt(0));
        const cursore = campo.selectionStart ?? campo.value.length;
        campo.value = campo.value.slice(tasto.length);
        campo.setSelectionRange(
            Math.max(0, cursore - tasto.length),
            Math.max(0, cursore - tasto.length)
        );
        registro.tasto(tasto);
        return true;
    }

    function svuota() {
        coda.length = 0;
        ripresa.length = 0;
    }

    return { invia, finisci, prendiRiga, prendiTasto, svuota };
}
