// The page's words in Italian, in a section for each part that shows them;
// en.js has the same keys in English. A value is a text, or a function of
// named parameters that gives one (its plurals through plurale). The
// program's own dialogue is not here: it is the program's, in Italian.
import { plurale } from "./plurale.js";

const forma = (n, forme) => plurale("it", n, forme);
const SALVA_SESSIONE = "Salva la sessione";
const SALTA = "Salta";

export default {
    pagina: {
        titolo: "lista: la lista linkata semplice",
        aiuto:
            "Si sceglie un comando scrivendone il numero e premendo Invio. Dopo ogni comando " +
            "il programma attende un tasto qualsiasi, o un tocco sul dialogo.",
        lingua: "Lingua / Language",
        italiano: "Italiano",
        inglese: "English",
    },
    tema: {
        tema: "Tema",
        sistema: "Come il sistema",
        chiaro: "Chiaro",
        scuro: "Scuro",
    },
    console: {
        titolo: "Il programma",
        dialogo: "Dialogo con il programma",
        senzaWebAssembly:
            "Il programma non può partire: questo browser non esegue WebAssembly, oppure le " +
            "regole di sicurezza del sito che mostra la pagina lo vietano. Aprire il file " +
            "lista.html direttamente in un browser recente (Chrome, Edge, Firefox o Safari); " +
            "chi gestisce il sito può permetterlo con la regola «wasm-unsafe-eval» della sua " +
            "Content-Security-Policy.",
        senzaScript:
            "Il programma ha bisogno di JavaScript: attivarlo nel browser e ricaricare la pagina.",
        tasto: "Premere un tasto, o toccare il dialogo, per continuare.",
        esercizio:
            "Rispondere alla domanda dell'esercizio, sotto lo schema, oppure saltarla con «" +
            SALTA +
            "» o con Esc; un tasto qui la salta e continua.",
        risposta: "Risposta al programma",
        invia: "Invia",
        ricomincia: "Ricomincia",
        terminato: "Il programma è terminato.",
        interrotto: "Il programma si è interrotto per un errore interno.",
        tagliate: ({ n }) =>
            forma(n, {
                one:
                    "La prima schermata non è più mostrata qui; «" +
                    SALVA_SESSIONE +
                    "» la conserva.",
                other:
                    "Le prime " +
                    n +
                    " schermate non sono più mostrate qui; «" +
                    SALVA_SESSIONE +
                    "» le conserva tutte.",
            }),
    },
    condivisione: {
        salva: SALVA_SESSIONE,
        condividi: "Condividi",
        salvaSchema: "Salva lo schema",
        stampa: "Stampa",
        collegamento: "Collegamento che riapre questa sessione",
        estraneo:
            "Questo collegamento non è una sessione di questa pagina: il programma parte da capo.",
        danneggiato: "Il collegamento è danneggiato o incompleto: il programma parte da capo.",
        troppoLungo: "Il collegamento è troppo lungo: il programma parte da capo.",
        copiato: "Collegamento copiato negli appunti.",
        daCopiare: "Copiare il collegamento dal campo.",
        troppoLunga: "La sessione è troppo lunga per stare in un collegamento.",
    },
    schema: {
        titolo: "Schema della memoria",
        nascondi: "Nascondi lo schema della memoria",
        mostra: "Mostra lo schema della memoria",
        esplorato: "esplorato",
    },
    albero: {
        esplora: "Esplora la memoria",
        titolo: "La memoria, blocco per blocco",
        aiuto:
            "Frecce in su e in giù per passare da un blocco all'altro, a destra per aprirlo, " +
            "Invio per seguire un puntatore, Backspace per tornare da dove si è partiti.",
        nome: "La memoria della lista, blocco per blocco",
    },
    esercizi: {
        titolo: "Esercizi sul programma",
        prova: "Mettiti alla prova",
        faiTu: "Fai tu",
        azione: "Azione",
        alloca: "alloca un nodo",
        scrive: "scrive un campo",
        libera: "libera un blocco",
        campo: "Campo",
        valore: "Valore",
        blocco: "Blocco",
        fai: "Fai",
        mostrami: "Mostrami",
        salta: SALTA,
        giusta: "giusta",
    },
    passi: {
        titolo: "Passo per passo",
        indietro: "Passo indietro",
        avanti: "Passo avanti",
        presente: "Torna al presente",
        nessuno: "Nessun passo finora: i comandi sulla lista mostrano qui ogni loro scrittura.",
        adesso: ({ n }) => "Il presente: passo " + n + " di " + n + ".",
        passato: ({ k, n }) =>
            "Stai guardando il passo " +
            k +
            " di " +
            n +
            ": la memoria com'era allora. La prossima risposta al programma riporta al presente.",
        trattenuto: ({ n, k }) =>
            "Il comando appena eseguito ha " +
            forma(n, { one: "1 passo", other: n + " passi" }) +
            "; " +
            forma(k, {
                0: "nessuno è ancora mostrato: la memoria com'era prima del comando.",
                one: "ne è mostrato 1: la memoria com'era dopo di esso.",
                other: "ne sono mostrati " + k + ": la memoria com'era dopo di loro.",
            }),
        primaDelPrimo: "Prima del primo passo.",
        annuncioPresente: ({ frase }) => "Il presente. " + frase,
        annuncioPasso: ({ k, frase }) => "Passo " + k + ". " + frase,
        alloca: ({ istruzione, nodo }) =>
            istruzione + ": allocato il nodo " + nodo + ": i suoi campi non sono ancora scritti",
        libera: ({ istruzione, nodo }) =>
            istruzione + ": liberato il nodo " + nodo + ": la sua memoria torna all'allocatore",
        scrive: ({ istruzione, cosa, prima, dopo, guasto }) =>
            istruzione +
            ": " +
            cosa +
            " passa da " +
            prima +
            " a " +
            dopo +
            (guasto ? ": ERRORE, il nodo è già stato liberato" : ""),
        campoDelNodo: ({ campo, nodo }) => "il campo " + campo + " del nodo " + nodo,
    },
    codice: {
        titolo: "Il codice della lista (src/lista.cpp)",
        vaiAllaRiga: "Vai alla riga del passo",
        riga: ({ n }) => "riga " + n + ": ",
    },
};
