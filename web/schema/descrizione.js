// The drawing's text alternative: what the drawing shows, in words, for a
// screen reader (#schema-testo), in the language in force.
import { parola } from "../lingua/lingua.js";
import { ignoto } from "../vocabolario.js";
import { NOTE } from "./lettura.js";
import { esadecimale, piega } from "./parole.js";

// The values in `elementi` (an array or a typed array), as the program
// prints them, those in the middle of a long chain left out.
function elencoValori(elementi, formatta) {
    const valori = (da, a) => Array.from(elementi.slice(da, a), formatta).join(", ");
    const n = elementi.length;
    const { primi, nascosti, ultimiDa } = piega(n);
    if (nascosti === 0) {
        return valori(0, n);
    }
    return parola("schema.valoriPiegati", {
        primi,
        valoriPrimi: valori(0, primi),
        nascosti,
        ultimi: n - ultimiDa,
        valoriUltimi: valori(ultimiDa, n),
    });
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
            return parola("schema.notaIndirizzo", { indirizzo: esadecimale(nota.indirizzo) });
        case NOTE.CICLO:
            return parola("schema.notaCiclo", { indirizzo: esadecimale(nota.indirizzo) });
        case NOTE.LUNGA:
            return parola("schema.notaLunga");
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
        frasi.push(parola("schema.nonEsiste", { ceLista: lettura.ceLista }));
        frasi.push(
            lettura.pStart === 0
                ? parola("schema.pStartNullo")
                : parola("schema.pStartPendente", { indirizzo: esadecimale(lettura.pStart) })
        );
    } else if (n === 0) {
        frasi.push(parola("schema.vuota"));
    } else {
        frasi.push(parola("schema.ha", { n, valori: elencoValori(catena.elementi, formatta) }));
        frasi.push(parola("schema.primo"));
    }
    if (catena.nota !== null) {
        frasi.push(testoNota(catena.nota));
    }
    const sciolti = lettura.sciolti || [];
    if (sciolti.length > 0) {
        frasi.push(
            parola("schema.staccati", {
                indirizzi: sciolti.map((b) => esadecimale(b.indirizzo)).join(", "),
            })
        );
    }
    if (uscita && n > 0) {
        frasi.push(parola("schema.abbandonati", { n }));
    } else if (posizioneNuovo(catena.indirizzi, fatto.nuovi) >= 0) {
        // A new block not yet on the chain is told among those off it.
        const i = posizioneNuovo(catena.indirizzi, fatto.nuovi);
        frasi.push(
            parola("schema.creato", { posizione: i + 1, valore: formatta(catena.elementi[i]) })
        );
    }
    if (fatto.liberati.length > 0) {
        frasi.push(
            parola("schema.liberatiTesto", {
                n: fatto.liberati.length,
                valori: elencoValori(
                    fatto.liberati.map((l) => l.elem),
                    formatta
                ),
            })
        );
    }
    return frasi.join(" ");
}
