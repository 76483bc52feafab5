// The beliefs behind wrong answers, each an id (data-misconcezione) with an
// Italian sentence that says what really happens, on this program's names
// and with the student's own addresses (from the command's analysis,
// comando.js). docs/guide.md has the table of each sentence and the case
// it answers.
import { esadecimale } from "../schema/parole.js";

export const TESTA_E_FONDO = "testa-e-fondo";
export const NODO_SBAGLIATO = "nodo-sbagliato";
export const PERDE_LA_LISTA = "perde-la-lista";
export const LIBERA_NON_AZZERA = "libera-non-azzera";
export const COLLEGA_PRIMA_DI_RIEMPIRE = "collega-prima-di-riempire";
export const PERDITA = "perdita";
export const USA_DOPO_LIBERA = "usa-dopo-libera";
export const PSTART_E_UN_NODO = "pstart-e-un-nodo";

// Where node `i` of the chain before the command lies, in words.
function nodoIn(a, i) {
    return "il nodo in posizione " + (i + 1) + " (" + esadecimale(a.catena[i]) + ")";
}

// Where the command works: the node the choice names, as its place in the
// chain before (from the new node's successor for choice 4, from the block
// freed for choice 7); -1 where the steps do not say.
function posizioneDelComando(a) {
    if (a.scelta === 4 && a.campoNuovo !== null) {
        return a.catena.indexOf(a.campoNuovo.dopo);
    }
    if (a.scelta === 7 && a.liberati.length === 1) {
        return a.catena.indexOf(a.liberati[0]);
    }
    return -1;
}

const FRASI = {
    [TESTA_E_FONDO](a) {
        const n = a.catena.length;
        const estremi =
            n === 0
                ? "In questo programma il Fondo è il primo nodo, quello a cui punta pStart, e la Testa l'ultimo."
                : "In questo programma il Fondo è il primo nodo, quello a cui punta pStart (" +
                  esadecimale(a.catena[0]) +
                  "), e la Testa l'ultimo (" +
                  esadecimale(a.catena[n - 1]) +
                  ").";
        const perScelta = {
            2: " Inserire in fondo crea un nuovo primo nodo: pStart passa al nuovo nodo, che punta al vecchio primo.",
            3: " Inserire in testa percorre tutta la lista fino all'ultimo nodo e gli aggancia il nuovo: pStart cambia solo se la lista era vuota.",
            5: " Prelevare in fondo toglie il primo nodo e pStart passa al secondo, anche se il messaggio del programma dice «dalla testa».",
            6: " Prelevare in testa toglie l'ultimo nodo, percorrendo tutta la lista, e il penultimo diventa l'ultimo: pStart cambia solo se il nodo era uno solo. Il messaggio dice «dal fondo».",
        };
        return estremi + (perScelta[a.scelta] || "");
    },
    [NODO_SBAGLIATO](a) {
        const n = a.catena.length;
        if (a.scelta === 3 && n > 1) {
            return (
                "Inserire in testa percorre la lista fino all'ultimo nodo, quello il cui pnext è NULL (" +
                esadecimale(a.catena[n - 1]) +
                "): è il suo pnext a puntare al nuovo nodo, non quello del penultimo."
            );
        }
        if (a.scelta === 6 && n > 1) {
            return (
                "Prelevare in testa toglie l'ultimo nodo (" +
                esadecimale(a.catena[n - 1]) +
                ") e scrive NULL nel pnext del penultimo (" +
                esadecimale(a.catena[n - 2]) +
                "), che diventa l'ultimo."
            );
        }
        const i = posizioneDelComando(a);
        if (i < 1) {
            return "Le posizioni contano da 1, dal primo nodo: il nodo giusto è un altro.";
        }
        const verbo = a.scelta === 4 ? "inserire" : "cancellare";
        return (
            "Le posizioni contano da 1, dal primo nodo: " +
            verbo +
            " in posizione " +
            (i + 1) +
            " tocca " +
            nodoIn(a, i) +
            " e il nodo prima di lui, " +
            nodoIn(a, i - 1) +
            ", di cui cambia il pnext; non il nodo prima o dopo."
        );
    },
    [PERDE_LA_LISTA](a) {
        const r = a.ripuntato;
        const campo = r && r.campo === "pStart" ? "pStart" : "il pnext del nodo precedente";
        const resto = r && r.prima ? " (" + esadecimale(r.prima) + ")" : "";
        return (
            "Se " +
            campo +
            " puntasse al nuovo nodo prima che il suo pnext sia scritto, l'indirizzo del resto della lista" +
            resto +
            " andrebbe perso: nessun puntatore lo conterrebbe più. Per questo il programma scrive prima pNew->pnext, poi " +
            campo +
            "."
        );
    },
    [LIBERA_NON_AZZERA](a) {
        if (a.scelta === 9) {
            return (
                "delete libera la memoria di un nodo, ma non cambia i puntatori che lo indicano: dopo la scelta 9 pStart vale ancora " +
                esadecimale(a.catena[0]) +
                ", un puntatore pendente, finché la scelta 1 non vi scrive NULL."
            );
        }
        if (a.scelta === 1) {
            return (
                "pStart valeva ancora " +
                esadecimale(a.prima.pStart) +
                ", l'indirizzo di memoria liberata: delete non l'aveva cambiato. È creaLista a scrivervi NULL."
            );
        }
        return "delete non cambia i puntatori al nodo liberato: è il programma a scrivere NULL in pStart, subito dopo aver liberato l'unico nodo.";
    },
    [COLLEGA_PRIMA_DI_RIEMPIRE]() {
        return "Il programma scrive i campi del nuovo nodo, elem e pnext, prima di collegarlo alla lista: un nodo collegato mentre il suo pnext è ancora ? porterebbe chi percorre la lista a un indirizzo qualsiasi.";
    },
    [PERDITA]() {
        return "Un blocco allocato a cui nessun puntatore arriva più, e che non è stato liberato, resta occupato fino alla fine del programma: è una perdita di memoria. Questo comando non lascia indietro nessun blocco.";
    },
    [USA_DOPO_LIBERA](a) {
        if (a.scelta === 6) {
            return "Il programma libera l'ultimo nodo e poi scrive NULL nel pnext del penultimo: dopo delete il nodo liberato non appartiene più alla lista, e leggerne o scriverne i campi è un errore.";
        }
        return "Dopo delete un blocco non appartiene più alla lista: leggerne o scriverne i campi è un errore. Per questo il programma copia il pnext del nodo da togliere prima di liberarlo.";
    },
    [PSTART_E_UN_NODO](a) {
        if (a.scelta === 1) {
            return "pStart non è un nodo: contiene soltanto un indirizzo. Creare la lista non alloca alcun nodo: scrive NULL in pStart e 1 in ceLista.";
        }
        return (
            "pStart non è un nodo: contiene soltanto un indirizzo" +
            (a.prima.pStart ? " (ora " + esadecimale(a.prima.pStart) + ")" : ", ora NULL") +
            ". Il valore va in un nodo nuovo, e pStart cambia solo l'indirizzo che tiene."
        );
    },
};

// The sentence for belief `id`, for the command analysed in `a`.
export function spiega(id, a) {
    return FRASI[id](a);
}

// Every belief's id, in the order the guide lists them.
export const MISCONCEZIONI = Object.keys(FRASI);
