// The page's words in English, with the keys of it.js. The program's own
// names (pStart, pnext, ceLista, elem, Fondo, Testa, the menu's choices)
// stay as the program writes them.
import { plurale } from "./plurale.js";

const forma = (n, forme) => plurale("en", n, forme);
const SALVA_SESSIONE = "Save the session";
const SALTA = "Skip";

export default {
    pagina: {
        titolo: "lista: the singly linked list",
        aiuto:
            "Choose a command by typing its number and pressing Enter. After each command " +
            "the program waits for any key, or a tap on the dialogue.",
        lingua: "Lingua / Language",
        italiano: "Italiano",
        inglese: "English",
    },
    tema: {
        tema: "Theme",
        sistema: "Same as the system",
        chiaro: "Light",
        scuro: "Dark",
    },
    console: {
        titolo: "The program",
        dialogo: "Dialogue with the program",
        senzaWebAssembly:
            "The program cannot start: this browser does not run WebAssembly, or the security " +
            "rules of the site that shows the page forbid it. Open the file lista.html " +
            "directly in a recent browser (Chrome, Edge, Firefox or Safari); whoever runs the " +
            "site can allow it with the “wasm-unsafe-eval” rule of its Content-Security-Policy.",
        senzaScript: "The program needs JavaScript: turn it on in the browser and reload the page.",
        tasto: "Press a key, or tap the dialogue, to go on.",
        esercizio:
            "Answer the exercise's question, below the diagram, or skip it with “" +
            SALTA +
            "” or Esc; a key here skips it and goes on.",
        risposta: "Answer to the program",
        invia: "Send",
        ricomincia: "Start again",
        terminato: "The program has ended.",
        interrotto: "The program stopped on an internal error.",
        tagliate: ({ n }) =>
            forma(n, {
                one: "The first screen is no longer shown here; “" + SALVA_SESSIONE + "” keeps it.",
                other:
                    "The first " +
                    n +
                    " screens are no longer shown here; “" +
                    SALVA_SESSIONE +
                    "” keeps them all.",
            }),
    },
    condivisione: {
        salva: SALVA_SESSIONE,
        condividi: "Share",
        salvaSchema: "Save the diagram",
        stampa: "Print",
        collegamento: "Link that reopens this session",
        estraneo: "This link is not a session of this page: the program starts from the beginning.",
        danneggiato: "The link is damaged or incomplete: the program starts from the beginning.",
        troppoLungo: "The link is too long: the program starts from the beginning.",
        copiato: "Link copied to the clipboard.",
        daCopiare: "Copy the link from the field.",
        troppoLunga: "The session is too long to fit in a link.",
    },
    schema: {
        titolo: "Memory diagram",
        nascondi: "Hide the memory diagram",
        mostra: "Show the memory diagram",
        esplorato: "explored",
    },
    albero: {
        esplora: "Explore the memory",
        titolo: "The memory, block by block",
        aiuto:
            "Up and down arrows to move from one block to the next, right to open it, Enter " +
            "to follow a pointer, Backspace to go back to where you started.",
        nome: "The list's memory, block by block",
    },
    esercizi: {
        titolo: "Exercises on the program",
        prova: "Test yourself",
        faiTu: "Do it yourself",
        azione: "Action",
        alloca: "allocate a node",
        scrive: "write a field",
        libera: "free a block",
        campo: "Field",
        valore: "Value",
        blocco: "Block",
        fai: "Do",
        mostrami: "Show me",
        salta: SALTA,
        giusta: "correct",
    },
    passi: {
        titolo: "Step by step",
        indietro: "Step back",
        avanti: "Step forward",
        presente: "Back to the present",
        nessuno: "No steps so far: the commands on the list show each of their writes here.",
        adesso: ({ n }) => "The present: step " + n + " of " + n + ".",
        passato: ({ k, n }) =>
            "You are looking at step " +
            k +
            " of " +
            n +
            ": the memory as it was then. The next answer to the program brings back the present.",
        trattenuto: ({ n, k }) =>
            "The command just run has " +
            forma(n, { one: "1 step", other: n + " steps" }) +
            "; " +
            forma(k, {
                0: "none is shown yet: the memory as it was before the command.",
                one: "1 is shown: the memory as it was after it.",
                other: k + " are shown: the memory as it was after them.",
            }),
        primaDelPrimo: "Before the first step.",
        annuncioPresente: ({ frase }) => "The present. " + frase,
        annuncioPasso: ({ k, frase }) => "Step " + k + ". " + frase,
        alloca: ({ istruzione, nodo }) =>
            istruzione + ": node " + nodo + " allocated: its fields are not written yet",
        libera: ({ istruzione, nodo }) =>
            istruzione + ": node " + nodo + " freed: its memory goes back to the allocator",
        scrive: ({ istruzione, cosa, prima, dopo, guasto }) =>
            istruzione +
            ": " +
            cosa +
            " goes from " +
            prima +
            " to " +
            dopo +
            (guasto ? ": ERROR, the node has already been freed" : ""),
        campoDelNodo: ({ campo, nodo }) => "the " + campo + " field of node " + nodo,
    },
    codice: {
        titolo: "The list's code (src/lista.cpp)",
        vaiAllaRiga: "Go to the step's line",
        riga: ({ n }) => "line " + n + ": ",
    },
};
