// "Mettiti alla prova": the questions about a command, built from its
// analysis (comando.js): which kinds fit the command, and for each the
// question, the right answer as the steps really show it, and the wrong
// options that the beliefs of misconcezioni.js predict, each with its id.
//
// tipiPossibili(a) gives the kinds of question that fit the command (at
// least one for every command with steps); domanda(a, tipo) gives
// {tipo, testo, giusta, opzioni: [{valore, nome, misconcezione}]}, the
// right option first (the page shuffles them), misconcezione null on it;
// its words (testo, nome) in the language in force, its data (valore) in
// none.
import { parola } from "../lingua/lingua.js";
import { esadecimale } from "../schema/parole.js";
import { eVariabile, ignoto, NULLO, P_START, PNEXT, SCELTE } from "../vocabolario.js";
import { nomeInCatena } from "../memoria/modello.js";
import { detto, inOrdine, nomeCampo, nomePuntatore, NUOVO } from "./comando.js";
import * as M from "./misconcezioni.js";

export const PSTART = "pstart";
export const LIBERATO = "liberato";
export const RIPUNTATO = "ripuntato";
export const ORDINE = "ordine";

// Which node of the chain before the command `indirizzo` is, in words.
function dove(a, indirizzo) {
    if (indirizzo === NULLO) {
        return "";
    }
    if (a.nuovo !== null && indirizzo === a.nuovo) {
        return " (" + parola("esercizi.doveNuovo") + ")";
    }
    const i = a.catena.indexOf(indirizzo);
    if (i < 0) {
        return " (" + parola("esercizi.doveLiberata") + ")";
    }
    return " (" + nomeInCatena(i, a.catena.length) + ")";
}

// An option for the pointer value `indirizzo`.
function puntatore(a, indirizzo, misconcezione) {
    return {
        valore: nomePuntatore(indirizzo, a.nuovo),
        nome: detto(nomePuntatore(indirizzo, a.nuovo)) + dove(a, indirizzo),
        misconcezione,
        indirizzo,
    };
}

// An option for the pnext of the chain's node `i`, or for pStart when `i` is -1.
function campo(a, i, misconcezione) {
    if (i < 0) {
        return { valore: P_START, nome: P_START, misconcezione, campo: P_START, indirizzo: 0 };
    }
    const indirizzo = a.catena[i];
    return {
        campo: PNEXT,
        indirizzo,
        valore: esadecimale(indirizzo) + "." + PNEXT,
        nome:
            parola("esercizi.opzioneCampo", { campo: PNEXT, indirizzo: esadecimale(indirizzo) }) +
            dove(a, indirizzo),
        misconcezione,
    };
}

// An option for the field that step `p` writes.
function campoDi(a, p, misconcezione) {
    if (eVariabile(p.campo)) {
        return { valore: p.campo, nome: p.campo, misconcezione, campo: p.campo, indirizzo: 0 };
    }
    if (p.indirizzo === a.nuovo) {
        return {
            campo: p.campo,
            indirizzo: p.indirizzo,
            valore: nomeCampo(p, a.nuovo),
            nome: parola("esercizi.opzioneCampoNuovo", {
                campo: p.campo,
                nome: detto(NUOVO + "." + p.campo),
            }),
            misconcezione,
        };
    }
    return campo(a, a.catena.indexOf(p.indirizzo), misconcezione);
}

// ---- Each kind ---------------------------------------------------------------------------

function domandaPstart(a) {
    const n = a.catena.length;
    const vecchio = a.prima.pStart;
    const giusta = puntatore(a, a.pStartDopo, null);
    const sbagliate = [];
    const aggiungi = (indirizzo, id) => {
        if (indirizzo !== a.pStartDopo) {
            sbagliate.push(puntatore(a, indirizzo, id));
        }
    };
    switch (a.scelta) {
        case SCELTE.CREA:
            sbagliate.push({
                valore: NUOVO,
                indirizzo: null,
                nome: detto(NUOVO) + " (" + parola("esercizi.primoNodo") + ")",
                misconcezione: M.PSTART_E_UN_NODO,
            });
            if (vecchio !== NULLO) {
                aggiungi(vecchio, M.LIBERA_NON_AZZERA);
            }
            break;
        case SCELTE.INSERISCI_FONDO:
        case SCELTE.INSERISCI_TESTA:
            if (n > 0) {
                aggiungi(a.scelta === SCELTE.INSERISCI_FONDO ? vecchio : a.nuovo, M.TESTA_E_FONDO);
            } else {
                aggiungi(NULLO, M.PSTART_E_UN_NODO);
            }
            break;
        case SCELTE.PRELEVA_FONDO:
            aggiungi(vecchio, n > 1 ? M.TESTA_E_FONDO : M.USA_DOPO_LIBERA);
            break;
        case SCELTE.PRELEVA_TESTA:
            if (n > 1) {
                aggiungi(a.catena[1], M.TESTA_E_FONDO);
            } else {
                aggiungi(vecchio, M.USA_DOPO_LIBERA);
            }
            break;
        case SCELTE.DEALLOCA:
            aggiungi(NULLO, M.LIBERA_NON_AZZERA);
            break;
        default:
            // No question about pStart fits the other choices (tipiPossibili).
            return ignoto("choice for a question about pStart", a.scelta);
    }
    return {
        tipo: PSTART,
        testo: parola("esercizi.domandaPstart"),
        giusta,
        opzioni: [giusta, ...sbagliate],
    };
}

// Which block the command frees.
function domandaLiberato(a) {
    const n = a.catena.length;
    const i = a.catena.indexOf(a.liberati[0]);
    const giusta = puntatore(a, a.liberati[0], null);
    const sbagliate = [];
    if (a.scelta === SCELTE.PRELEVA_FONDO || a.scelta === SCELTE.PRELEVA_TESTA) {
        const altro = a.scelta === SCELTE.PRELEVA_FONDO ? n - 1 : 0;
        sbagliate.push(puntatore(a, a.catena[altro], M.TESTA_E_FONDO));
    } else {
        sbagliate.push(puntatore(a, a.catena[i - 1], M.NODO_SBAGLIATO));
        sbagliate.push(puntatore(a, a.catena[i + 1], M.NODO_SBAGLIATO));
    }
    return {
        tipo: LIBERATO,
        testo: parola("esercizi.domandaLiberato"),
        giusta,
        opzioni: [giusta, ...sbagliate],
    };
}

// Which field the command points to the new node, or sets to NULL.
function domandaRipuntato(a) {
    const n = a.catena.length;
    const giusta = campoDi(a, a.ripuntato, null);
    const sbagliate = [];
    const perNuovo = a.ripuntato.dopo !== NULLO;
    if (a.scelta === SCELTE.INSERISCI_FONDO) {
        sbagliate.push(campo(a, n - 1, M.TESTA_E_FONDO));
    } else if (a.scelta === SCELTE.INSERISCI_TESTA) {
        sbagliate.push(campo(a, -1, M.TESTA_E_FONDO));
        if (n > 1) {
            sbagliate.push(campo(a, n - 2, M.NODO_SBAGLIATO));
        }
    } else if (a.scelta === SCELTE.INSERISCI_POSIZIONE) {
        const prima = a.catena.indexOf(a.ripuntato.indirizzo);
        sbagliate.push(campo(a, prima + 1, M.NODO_SBAGLIATO));
        sbagliate.push(campo(a, prima - 1, M.NODO_SBAGLIATO));
    } else if (a.scelta === SCELTE.PRELEVA_TESTA) {
        sbagliate.push(campo(a, -1, M.TESTA_E_FONDO));
        sbagliate.push(campo(a, n - 1, M.USA_DOPO_LIBERA));
    }
    return {
        tipo: RIPUNTATO,
        testo: parola(perNuovo ? "esercizi.domandaRipuntato" : "esercizi.domandaNullo"),
        giusta,
        opzioni: [giusta, ...sbagliate],
    };
}

// Which of the new node's pnext and the field that links it comes first.
function domandaOrdine(a) {
    const [prima, dopo] = inOrdine(a);
    // Linking first: the rest lost where the field held an address, else a
    // node linked before it is filled.
    const sbaglio =
        dopo === a.ripuntato && a.ripuntato.prima !== NULLO && a.ripuntato.prima !== null
            ? M.PERDE_LA_LISTA
            : M.COLLEGA_PRIMA_DI_RIEMPIRE;
    const giusta = campoDi(a, prima, null);
    return {
        tipo: ORDINE,
        testo: parola("esercizi.domandaOrdine", {
            primo: detto(nomeCampo(a.campoNuovo, a.nuovo)),
            secondo: detto(nomeCampo(a.ripuntato, a.nuovo)),
        }),
        giusta,
        opzioni: [giusta, campoDi(a, dopo, sbaglio)],
    };
}

// ---- Which kinds fit --------------------------------------------------------------------

// The choices that insert a node, that take one out, and those asked where
// pStart points after them.
const INSERIMENTI = [SCELTE.INSERISCI_FONDO, SCELTE.INSERISCI_TESTA, SCELTE.INSERISCI_POSIZIONE];
const PRELIEVI = [SCELTE.PRELEVA_FONDO, SCELTE.PRELEVA_TESTA, SCELTE.PRELEVA_POSIZIONE];
const SU_PSTART = [
    SCELTE.CREA,
    SCELTE.INSERISCI_FONDO,
    SCELTE.INSERISCI_TESTA,
    SCELTE.PRELEVA_FONDO,
    SCELTE.PRELEVA_TESTA,
    SCELTE.DEALLOCA,
];

// The kinds of question that fit the command analysed in `a`.

export function tipiPossibili(a) {
    const n = a.catena.length;
    const tipi = [];
    const inserisce = a.nuovo !== null && INSERIMENTI.includes(a.scelta);
    if (SU_PSTART.includes(a.scelta)) {
        tipi.push(PSTART);
    }
    if (a.liberati.length === 1 && n > 1 && PRELIEVI.includes(a.scelta)) {
        tipi.push(LIBERATO);
    }
    const prelevaTesta = a.scelta === SCELTE.PRELEVA_TESTA && n > 1;
    if (a.ripuntato !== null && n > 0 && (inserisce || prelevaTesta)) {
        tipi.push(RIPUNTATO);
    }
    if (inserisce && a.ripuntato !== null && a.campoNuovo !== null) {
        tipi.push(ORDINE);
    }
    return tipi.filter((tipo) => domanda(a, tipo).opzioni.length >= 2);
}

// The question of kind `tipo` about the command analysed in `a`.
export function domanda(a, tipo) {
    switch (tipo) {
        case PSTART:
            return domandaPstart(a);
        case LIBERATO:
            return domandaLiberato(a);
        case RIPUNTATO:
            return domandaRipuntato(a);
        case ORDINE:
            return domandaOrdine(a);
        default:
            return ignoto("kind of question", tipo);
    }
}
