// The input the program has read since it last started, piece by piece, for
// the link that replays it (condividi.js); and, at a start from such a link,
// the pieces still to replay.
//
// A piece is a line as the program read it (the bytes it took from one line
// sent, its line break included), a key that ended a pause (one character),
// or null for the end of the input. A replay hands the program the same
// pieces at the same reads and waits: one piece each time it asks and the
// replay's queue is empty, never all at once (a line given ahead of its
// read would change what the program writes).
//
// nuovoRegistro() gives:
//   riparti(pezzi)   the program starts again: nothing read yet, and
//                    `pezzi` (an array, maybe empty) to replay;
//   riga(fonte, byte)   the program read `byte` from the line `fonte` (the
//                    same object for every part of one line);
//   tasto(testo)     a key ended a pause: `testo`, its character;
//   fine()           the program read the end of the input;
//   pezzi()          the pieces read so far;
//   prossimo()       the next piece to replay (a string or null), taken out;
//                    undefined when there is none left.
export function nuovoRegistro() {
    const decodificatore = new TextDecoder();

    // The pieces read: {byte: [Uint8Array...], fonte} for a line, a string
    // for a key, null for the end of the input.
    let letti = [];
    let daRiprodurre = [];
    let riprodotti = 0; // of daRiprodurre

    function riga(fonte, byte) {
        const ultimo = letti[letti.length - 1];
        if (ultimo && ultimo.fonte === fonte) {
            ultimo.byte.push(byte.slice());
        } else {
            letti.push({ fonte, byte: [byte.slice()] });
        }
    }

    function pezzi() {
        return letti.map((p) => {
            if (p === null || typeof p === "string") {
                return p;
            }
            const tutto = new Uint8Array(p.byte.reduce((n, b) => n + b.length, 0));
            let dove = 0;
            for (const parte of p.byte) {
                tutto.set(parte, dove);
                dove += parte.length;
            }
            return decodificatore.decode(tutto);
        });
    }

    return {
        riparti(pezzi) {
            letti = [];
            daRiprodurre = pezzi.slice();
            riprodotti = 0;
        },
        riga,
        tasto(testo) {
            letti.push(testo);
        },
        fine() {
            letti.push(null);
        },
        pezzi,
        prossimo: () => (riprodotti < daRiprodurre.length ? daRiprodurre[riprodotti++] : undefined),
    };
}
