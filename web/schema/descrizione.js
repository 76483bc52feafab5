// The drawing's text alternative: what the drawing shows, in words, for a
// screen reader (#schema-testo).
import { ignoto } from "../vocabolario.js";
import { NOTE } from "./lettura.js";
import { esadecimale, nodi, piega } from "./parole.js";

// The values in `elementi` (an array or a typed array), as the program
// prints them, those in the middle of a long chain left out.
function elencoValori(elementi, formatta) {
    const valori = (da, a) => Array.from(elementi.slice(da, a), formatta).join(", ");
    const n = elementi.length;
    const { primi, nascosti, ultimiDa } = piega(n);
    if (nascosti === 0) {
        return valori(0, n);
    }
    return (
        "i primi " +
        primi +
        ": " +
        valori(0, primi) +
        "; poi " +
        nodi(nascosti) +
        " non mostrati; gli ultimi " +
        (n - ultimiDa) +
        ": " +
        valori(ultimiDa, n)
    );
}

// Where the first of the nodes in `nuovi` lies in `indirizzi`: -1 if none.
function posizioneNuovo(indirizzi, nuovi) {
    let primo = -1;
    for (const indirizzo of nuovi) {
        const i = indirizzi.indexOf(indirizzo);
        if (i >= 0 && (primo < 0 || i < primo)) {
            primo = i;
        }
    }
    return primo;
}

// Where the walk down the chain stopped, and why, in words.
export function testoNota(nota) {
    switch (nota.tipo) {
        case NOTE.INDIRIZZO:
            return (
                "La catena si interrompe: " +
                esadecimale(nota.indirizzo) +
                " non può essere l'indirizzo di un nodo."
            );
        case NOTE.CICLO:
            return (
                "La catena torna su un nodo già incontrato (" +
                esadecimale(nota.indirizzo) +
                "): il disegno si ferma qui."
            );
        case NOTE.LUNGA:
            return "La catena è troppo lunga per essere disegnata: il disegno si ferma qui.";
        default:
            return ignoto("nota", nota.tipo);
    }
}

// The text alternative: what the drawing shows, in words.
export function descrivi(lettura, fatto, uscita, formatta) {
    const frasi = [];
    const { catena } = lettura;
    const n = catena.indirizzi.length;
    if (lettura.ceLista !== 1) {
        frasi.push("La lista non esiste (ceLista vale " + lettura.ceLista + ").");
        frasi.push(
            lettura.pStart === 0
                ? "pStart vale NULL."
                : "pStart vale ancora " +
                      esadecimale(lettura.pStart) +
                      ": punta a memoria già liberata (puntatore pendente)."
        );
    } else if (n === 0) {
        frasi.push("La lista è vuota (ceLista vale 1). pStart vale NULL.");
    } else {
        frasi.push("La lista ha " + nodi(n) + ": " + elencoValori(catena.elementi, formatta) + ".");
        frasi.push("pStart punta al primo nodo.");
    }
    if (catena.nota !== null) {
        frasi.push(testoNota(catena.nota));
    }
    const sciolti = lettura.sciolti || [];
    if (sciolti.length > 0) {
        frasi.push(
            "Allocati e non collegati alla catena: " +
                sciolti.map((b) => esadecimale(b.indirizzo)).join(", ") +
                "."
        );
    }
    if (uscita && n > 0) {
        frasi.push(
            "Il programma termina lasciando " +
                nodi(n) +
                " al sistema operativo: nodi abbandonati, mai liberati."
        );
    } else if (posizioneNuovo(catena.indirizzi, fatto.nuovi) >= 0) {
        // A new block not yet on the chain is told among those off it.
        const i = posizioneNuovo(catena.indirizzi, fatto.nuovi);
        frasi.push(
            "L'ultimo comando ha creato il nodo in posizione " +
                (i + 1) +
                ", con " +
                formatta(catena.elementi[i]) +
                "."
        );
    }
    if (fatto.liberati.length > 0) {
        frasi.push(
            "L'ultimo comando ha liberato " +
                nodi(fatto.liberati.length) +
                ": " +
                elencoValori(
                    fatto.liberati.map((l) => l.elem),
                    formatta
                ) +
                "."
        );
    }
    return frasi.join(" ");
}
