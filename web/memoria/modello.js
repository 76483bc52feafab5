// One model of the list's memory: what is drawn of a state, worked out
// once, for every part that shows it (the drawing, the picture saved, the
// tree) and the names the exercises give the nodes. Pure: no DOM.
//
// descriviMemoria(stato, formatta) takes a state ({lettura, fatto, uscita,
// dove}: a reading as schema/lettura.js's leggiStato gives it, or a past
// one from the steps, with null for a field not yet written, `sciolti`,
// `pendente` and `scritto`; what the last command did; true at the pause
// of leaving; the node's layout) and `formatta`, a value as the program
// prints it. It gives:
//   ceLista      {valore, scritto};
//   pStart       {valore, stato: "valido" | "nullo" | "pendente", scritto};
//   catena       the nodes from pStart, every one, in order;
//   piega        how the chain is folded ({primi, nascosti, ultimiDa});
//   nota         where the walk stopped ({tipo, indirizzo, testo}), or null;
//   sciolti      the blocks allocated and off the chain, as drawn;
//   inCostruzione, irraggiungibili   the same blocks, split: those the
//                command in progress allocated, and the others;
//   liberati     the blocks the command freed, and piegaLiberati their fold;
//   blocchi      a Map from each block's address to its node (the chain's
//                first, then the freed, then those off the chain);
//   dimensione   the node's layout in words ("" when not known);
//   testo        the text alternative.
// Its words are those of the language in force when it is made: a part
// that shows them makes the model again after a change of language.
// A node is {indirizzo, gruppo, nome, posizione, totale, stato, elem,
// testoElem, pnext, scritto, nascosto}: gruppo is NODO, LIBERATO, NUOVO or
// IRRAGGIUNGIBILE; nome its name at the ends of the chain ("Fondo",
// "Testa", "Fondo e Testa" or "", in the language in force); posizione from 1 of totale in its
// group; stato its look (vivo, nuovo, liberato, abbandonato); elem a
// number or null, testoElem as the drawing writes it; pnext an address, 0
// for NULL, null when not written; scritto the field a step has just
// written (ELEM, PNEXT) or null; nascosto true where a fold hides it.
import { descrivi, testoNota } from "../schema/descrizione.js";
import { piega } from "../schema/parole.js";
import { CE_LISTA, NON_SCRITTO, NULLO, P_START, TESTO_NON_SCRITTO } from "../vocabolario.js";
import { parola } from "../lingua/lingua.js";

export const NODO = "nodo";
export const LIBERATO = "liberato";
export const NUOVO = "nuovo";
export const IRRAGGIUNGIBILE = "irraggiungibile";

// The name of the node at `i` (from 0) in a chain of `n`, at its ends:
// "Fondo" the first, "Testa" the last, "Fondo e Testa" the only one
// ("Fondo and Testa" in English); "" for any other.
export function estremi(i, n) {
    const primo = i === 0;
    const ultimo = i === n - 1;
    if (primo && ultimo) {
        return parola("memoria.fondoETesta");
    }
    return primo ? parola("memoria.fondo") : ultimo ? parola("memoria.testa") : "";
}

// "nodo 2", "nodo 1, Fondo" ("node 2" in English): the node at `i` (from
// 0) of a chain of `n`.
export function nomeInCatena(i, n) {
    return parola("memoria.nodo", { n: i + 1, fine: estremi(i, n) });
}

// The model of the state `stato` (see the top of this file).
export function descriviMemoria(stato, formatta) {
    const { lettura, fatto, uscita, dove } = stato;
    const scrivi = (v) => (v === NON_SCRITTO ? TESTO_NON_SCRITTO : formatta(v));
    const { catena: letta } = lettura;
    const n = letta.indirizzi.length;
    const scritto = lettura.scritto || null;
    const segnato = (indirizzo) =>
        scritto !== null && scritto.indirizzo === indirizzo ? scritto.campo : null;
    const nodo = (gruppo, b, posizione, totale, statoNodo, nome, nascosto) => ({
        indirizzo: b.indirizzo,
        gruppo,
        nome,
        posizione,
        totale,
        stato: statoNodo,
        elem: b.elem,
        testoElem: scrivi(b.elem),
        pnext: b.pnext,
        scritto: gruppo === LIBERATO ? null : segnato(b.indirizzo),
        nascosto,
    });

    const piegaCatena = piega(n);
    const nascosto = (p, i) => i >= p.primi && i < p.ultimiDa;
    const catena = new Array(n);
    for (let i = 0; i < n; ++i) {
        const indirizzo = letta.indirizzi[i];
        catena[i] = nodo(
            NODO,
            {
                indirizzo,
                elem: letta.elementi[i],
                pnext: i + 1 < n ? letta.indirizzi[i + 1] : letta.fine,
            },
            i + 1,
            n,
            uscita ? "abbandonato" : fatto.nuovi.has(indirizzo) ? "nuovo" : "vivo",
            estremi(i, n),
            nascosto(piegaCatena, i)
        );
    }
    const piegaLiberati = piega(fatto.liberati.length);
    const liberati = fatto.liberati.map((b, i, tutti) =>
        nodo(LIBERATO, b, i + 1, tutti.length, "liberato", "", nascosto(piegaLiberati, i))
    );
    // Off the chain, a block the command in progress allocated is one it
    // is building; any other is lost.
    const fuori = lettura.sciolti || [];
    const conteggio = { [NUOVO]: 0, [IRRAGGIUNGIBILE]: 0 };
    const gruppi = fuori.map((b) => (fatto.nuovi.has(b.indirizzo) ? NUOVO : IRRAGGIUNGIBILE));
    for (const g of gruppi) {
        ++conteggio[g];
    }
    const posti = { [NUOVO]: 0, [IRRAGGIUNGIBILE]: 0 };
    const sciolti = fuori.map((b, i) => {
        const g = gruppi[i];
        return nodo(g, b, ++posti[g], conteggio[g], g === NUOVO ? "nuovo" : "vivo", "", false);
    });

    const blocchi = new Map();
    for (const elenco of [catena, liberati, sciolti]) {
        for (const b of elenco) {
            if (!blocchi.has(b.indirizzo)) {
                blocchi.set(b.indirizzo, b);
            }
        }
    }
    const valoreScritto = (campo) => scritto !== null && scritto.campo === campo;
    const nota =
        letta.nota === null || letta.nota === undefined
            ? null
            : Object.assign({ testo: testoNota(letta.nota) }, letta.nota);
    return {
        ceLista: { valore: lettura.ceLista, scritto: valoreScritto(CE_LISTA) },
        pStart: {
            valore: lettura.pStart,
            stato:
                lettura.pStart === NULLO
                    ? "nullo"
                    : lettura.ceLista === 1 && !lettura.pendente
                      ? "valido"
                      : "pendente",
            scritto: valoreScritto(P_START),
        },
        catena,
        piega: piegaCatena,
        nota,
        sciolti,
        inCostruzione: sciolti.filter((b) => b.gruppo === NUOVO),
        irraggiungibili: sciolti.filter((b) => b.gruppo === IRRAGGIUNGIBILE),
        liberati,
        piegaLiberati,
        blocchi,
        dimensione: dove
            ? parola("memoria.dimensione", {
                  byte: dove.dimensione,
                  elem: dove.posElem,
                  pnext: dove.posPnext,
              })
            : "",
        testo: descrivi(lettura, fatto, uscita, scrivi),
    };
}
