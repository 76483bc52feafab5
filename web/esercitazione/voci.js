// An exercise's items, from the input a session read and the teacher's mark.
//
// dividi(pezzi, segno): `pezzi` are the pieces the program read (registro.js:
// a line with its line break, a key of one character, null for the end of
// the input), `segno` how many had been read at the mark. It gives {pezzi,
// voci}: the pieces to replay before the items, and the items, each the
// lines of one command and the key that ended its pause ({righe, tasto}).
// A key read right after the mark ends the pause the mark was made at, and
// belongs before it; lines after the last pause, and whatever follows the
// end of the input, are no item.

// True for a piece that is a line (it ends with its line break).
const eRiga = (pezzo) => typeof pezzo === "string" && pezzo.endsWith("\n");

// The items and the pieces before them (see the top of this file).
export function dividi(pezzi, segno) {
    const prima = pezzi.slice(0, segno);
    const voci = [];
    let righe = [];
    for (const pezzo of pezzi.slice(segno)) {
        if (pezzo === null) {
            break;
        }
        if (eRiga(pezzo)) {
            righe.push(pezzo);
        } else if (righe.length > 0) {
            voci.push({ righe, tasto: pezzo });
            righe = [];
        } else if (voci.length === 0) {
            prima.push(pezzo);
        }
    }
    return { pezzi: prima, voci };
}
