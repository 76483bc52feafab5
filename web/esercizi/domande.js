// "Mettiti alla prova": the questions about a command, built from its
// analysis (comando.js): which kinds fit the command, and for each the
// question, the right answer as the steps really show it, and the wrong
// options that the beliefs of misconcezioni.js predict, each with its id.
//
// tipiPossibili(a) gives the kinds of question that fit the command (at
// least one for every command with steps); domanda(a, tipo) gives
// {tipo, testo, giusta, opzioni: [{valore, nome, misconcezione}]}, the
// right option first (the page shuffles them), misconcezione null on it.
import { esadecimale } from "../schema/parole.js";
import { inOrdine, nomeCampo, nomePuntatore, NUOVO } from "./comando.js";
import * as M from "./misconcezioni.js";

export const PSTART = "pstart";
export const LIBERATO = "liberato";
export const RIPUNTATO = "ripuntato";
export const ORDINE = "ordine";

const NULLO = 0;

// Which node of the chain before the command `indirizzo` is, in words.
function dove(a, indirizzo) {
    if (indirizzo === NULLO) {
        return "";
    }
    if (a.nuovo !== null && indirizzo === a.nuovo) {
        return " (il nodo che il comando alloca)";
    }
    const i = a.catena.indexOf(indirizzo);
    if (i < 0) {
        return " (memoria già liberata)";
    }
    const n = a.catena.length;
    const estremi = [i === 0 ? "Fondo" : "", i === n - 1 ? "Testa" : ""]
        .filter(Boolean)
        .join(" e ");
    return " (nodo " + (i + 1) + (estremi ? ", " + estremi : "") + ")";
}

// An option for the pointer value `indirizzo`.
function puntatore(a, indirizzo, misconcezione) {
    return {
        valore: nomePuntatore(indirizzo, a.nuovo),
        nome: nomePuntatore(indirizzo, a.nuovo) + dove(a, indirizzo),
        misconcezione,
    };
}

// An option for the pnext of the chain's node `i`, or for pStart when `i` is -1.
function campo(a, i, misconcezione) {
    if (i < 0) {
        return { valore: "pStart", nome: "pStart", misconcezione };
    }
    const indirizzo = a.catena[i];
    return {
        valore: esadecimale(indirizzo) + ".pnext",
        nome: "il pnext del nodo " + esadecimale(indirizzo) + dove(a, indirizzo),
        misconcezione,
    };
}

// An option for the field that step `p` writes.
function campoDi(a, p, misconcezione) {
    if (p.campo === "pStart" || p.campo === "ceLista") {
        return { valore: p.campo, nome: p.campo, misconcezione };
    }
    if (p.indirizzo === a.nuovo) {
        return {
            valore: nomeCampo(p, a.nuovo),
            nome: "il " + p.campo + " del nuovo nodo (" + NUOVO + "." + p.campo + ")",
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
        case 1:
            sbagliate.push({
                valore: NUOVO,
                nome: NUOVO + " (un primo nodo, allocato dal comando)",
                misconcezione: M.PSTART_E_UN_NODO,
            });
            if (vecchio !== NULLO) {
                aggiungi(vecchio, M.LIBERA_NON_AZZERA);
            }
            break;
        case 2:
        case 3:
            if (n > 0) {
                aggiungi(a.scelta === 2 ? vecchio : a.nuovo, M.TESTA_E_FONDO);
            } else {
                aggiungi(NULLO, M.PSTART_E_UN_NODO);
            }
            break;
        case 5:
            aggiungi(vecchio, n > 1 ? M.TESTA_E_FONDO : M.USA_DOPO_LIBERA);
            break;
        case 6:
            if (n > 1) {
                aggiungi(a.catena[1], M.TESTA_E_FONDO);
            } else {
                aggiungi(vecchio, M.USA_DOPO_LIBERA);
            }
            break;
        case 9:
            aggiungi(NULLO, M.LIBERA_NON_AZZERA);
            break;
    }
    return {
        tipo: PSTART,
        testo: "Dopo questo comando, dove punterà pStart?",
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
    if (a.scelta === 5 || a.scelta === 6) {
        sbagliate.push(puntatore(a, a.catena[a.scelta === 5 ? n - 1 : 0], M.TESTA_E_FONDO));
    } else {
        sbagliate.push(puntatore(a, a.catena[i - 1], M.NODO_SBAGLIATO));
        sbagliate.push(puntatore(a, a.catena[i + 1], M.NODO_SBAGLIATO));
    }
    return {
        tipo: LIBERATO,
        testo: "Quale blocco libererà questo comando?",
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
    if (a.scelta === 2) {
        sbagliate.push(campo(a, n - 1, M.TESTA_E_FONDO));
    } else if (a.scelta === 3) {
        sbagliate.push(campo(a, -1, M.TESTA_E_FONDO));
        if (n > 1) {
            sbagliate.push(campo(a, n - 2, M.NODO_SBAGLIATO));
        }
    } else if (a.scelta === 4) {
        const prima = a.catena.indexOf(a.ripuntato.indirizzo);
        sbagliate.push(campo(a, prima + 1, M.NODO_SBAGLIATO));
        sbagliate.push(campo(a, prima - 1, M.NODO_SBAGLIATO));
    } else if (a.scelta === 6) {
        sbagliate.push(campo(a, -1, M.TESTA_E_FONDO));
        sbagliate.push(campo(a, n - 1, M.USA_DOPO_LIBERA));
    }
    return {
        tipo: RIPUNTATO,
        testo: perNuovo
            ? "Quale campo questo comando farà puntare al nuovo nodo?"
            : "Quale campo questo comando metterà a NULL?",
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
        testo:
            "Questo comando scrive " +
            nomeCampo(a.campoNuovo, a.nuovo) +
            " e " +
            nomeCampo(a.ripuntato, a.nuovo) +
            ": quale dei due viene scritto per primo?",
        giusta,
        opzioni: [giusta, campoDi(a, dopo, sbaglio)],
    };
}

// ---- Which kinds fit --------------------------------------------------------------------

export function tipiPossibili(a) {
    const n = a.catena.length;
    const tipi = [];
    const inserisce = a.nuovo !== null && (a.scelta === 2 || a.scelta === 3 || a.scelta === 4);
    if ([1, 2, 3, 5, 6, 9].includes(a.scelta)) {
        tipi.push(PSTART);
    }
    if (a.liberati.length === 1 && n > 1 && [5, 6, 7].includes(a.scelta)) {
        tipi.push(LIBERATO);
    }
    if (a.ripuntato !== null && n > 0 && (inserisce || (a.scelta === 6 && n > 1))) {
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
        default:
            return domandaOrdine(a);
    }
}
