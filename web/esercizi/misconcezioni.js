// The beliefs behind wrong answers, each an id (data-misconcezione) with an
// Italian sentence that says what really happens, on this program's names
// and with the student's own addresses (from the command's analysis,
// comando.js), fitted to the mistake actually made: the field, node or
// block the student chose and the value given, never another.
// docs/guide.md has the table of each sentence and the case it answers,
// and the table of mistakes (tests/comune/sbagli.js) that holds them.
//
// sbaglio(a, {modo, azione, fatti, stato}) gives the mistake's context:
// `azione` is the student's choice as an action (giudizio.js's form; an
// answer of "Mettiti alla prova" is put as the action it predicts),
// `fatti` how many of the command's steps are done and `stato` the memory
// after them (for an answer: 0 and the memory before the command).
// spiega(id, a, s) gives the sentence of belief `id` for that mistake;
// nomeBlocco, ilCampo, nelCampo and valoreDi name what the sentences name,
// as the page does ("0x00525f80 (nodo 1, Fondo)", "il nuovo nodo").
import { catenaDa } from "../memoria/catena.js";
import { nomeInCatena } from "../memoria/modello.js";
import { reale } from "../passi/frasi.js";
import { esadecimale } from "../schema/parole.js";
import {
    ALLOCA,
    CE_LISTA,
    ELEM,
    eVariabile,
    LIBERA,
    NON_SCRITTO,
    NULLO,
    P_START,
    PNEXT,
    SCELTE,
    SCRIVE,
    TESTO_NON_SCRITTO,
} from "../vocabolario.js";

export const TESTA_E_FONDO = "testa-e-fondo";
export const NODO_SBAGLIATO = "nodo-sbagliato";
export const PERDE_LA_LISTA = "perde-la-lista";
export const LIBERA_NON_AZZERA = "libera-non-azzera";
export const COLLEGA_PRIMA_DI_RIEMPIRE = "collega-prima-di-riempire";
export const PERDITA = "perdita";
export const USA_DOPO_LIBERA = "usa-dopo-libera";
export const PSTART_E_UN_NODO = "pstart-e-un-nodo";
export const VALORE_SBAGLIATO = "valore-sbagliato";

const stessa = (x, y) =>
    x !== null && y !== null && x !== undefined && y !== undefined && x >>> 0 === y >>> 0;

// ---- The mistake's context ----------------------------------------------------------------

// The context of the mistake `azione` (see the top of this file).
export function sbaglio(a, { modo, azione, fatti = 0, stato = null }) {
    const memoria = stato || a.prima;
    const catena = catenaDa(memoria.pStart, memoria.blocchi);
    const liberati = a.passi
        .slice(0, fatti)
        .filter((p) => p.tipo === LIBERA)
        .map((p) => p.indirizzo);
    const cambiata = catena.length !== a.catena.length || catena.some((x, i) => x !== a.catena[i]);
    return { a, modo, azione, fatti, stato: memoria, catena, liberati, cambiata };
}

// The command's write of the field `azione` writes, with its index, or null.
export function passoDelCampo(a, azione) {
    if (azione.tipo !== SCRIVE) {
        return null;
    }
    const i = a.passi.findIndex(
        (p) =>
            p.tipo === SCRIVE &&
            !p.guasto &&
            p.campo === azione.campo &&
            (eVariabile(p.campo) || stessa(p.indirizzo, azione.indirizzo))
    );
    return i < 0 ? null : { passo: a.passi[i], indice: i };
}

// ---- Names ---------------------------------------------------------------------------------

// Block `indirizzo` in words, as the drawing names it now: the address and
// "(nodo 1, Fondo)", "(il nuovo nodo)", "(liberato)" or "(non collegato)".
export function nomeBlocco(s, indirizzo) {
    if (indirizzo === NULLO || indirizzo === null) {
        return esadecimale(indirizzo);
    }
    const i = s.catena.indexOf(indirizzo);
    const nuovo = s.a.nuovo !== null && indirizzo === s.a.nuovo;
    let parole;
    if (s.liberati.includes(indirizzo) || (i < 0 && !nuovo && !s.stato.blocchi.has(indirizzo))) {
        parole = "liberato";
    } else if (i < 0) {
        parole = nuovo ? "il nuovo nodo" : "non collegato";
    } else {
        parole = nomeInCatena(i, s.catena.length) + (nuovo ? ": il nuovo nodo" : "");
    }
    return esadecimale(indirizzo) + " (" + parole + ")";
}

// A field with its article: pStart, ceLista, "l'elem del nuovo nodo (ADDR)",
// "il pnext del nodo ADDR (nodo 2)".
export function ilCampo(s, indirizzo, campo) {
    if (eVariabile(campo)) {
        return campo;
    }
    const articolo = campo === ELEM ? "l'" + ELEM : "il " + campo;
    if (s.a.nuovo !== null && indirizzo === s.a.nuovo) {
        return articolo + " del nuovo nodo (" + esadecimale(indirizzo) + ")";
    }
    return articolo + " del nodo " + nomeBlocco(s, indirizzo);
}

// The same, after "in": "in pStart", "nell'elem del ...", "nel pnext del ...".
export function nelCampo(s, indirizzo, campo) {
    if (eVariabile(campo)) {
        return "in " + campo;
    }
    return ilCampo(s, indirizzo, campo).replace(/^l'/, "nell'").replace(/^il /, "nel ");
}

// A number as the program prints it.
export function numero(x) {
    return Number.isFinite(x) ? x.toFixed(2) : String(x);
}

// A value of field `campo` in words: a pointer named, elem as printed
// (`bit` true when `v` is the float's bits, as memory holds it), ceLista.
export function valoreDi(s, campo, v, bit = false) {
    if (v === null || v === undefined) {
        return TESTO_NON_SCRITTO;
    }
    if (campo === ELEM) {
        return numero(bit ? reale(v) : v);
    }
    if (campo === CE_LISTA) {
        return String(v);
    }
    return nomeBlocco(s, v);
}

// The number atof reads at the start of `testo` (0 where there is none):
// how the program reads a value typed at the console.
export function comeAtof(testo) {
    const m = /^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?/.exec(testo);
    return m ? Number(m[0]) : 0;
}

// "a", "a e b", "a, b e c".
function elenco(parti) {
    return parti.length < 2
        ? parti.join("")
        : parti.slice(0, -1).join(", ") + " e " + parti[parti.length - 1];
}

// The fields the command writes, named.
function scritture(s) {
    const nomi = [];
    for (const p of s.a.passi) {
        if (p.tipo === SCRIVE && !p.guasto) {
            const nome = ilCampo(s, p.indirizzo, p.campo);
            if (!nomi.includes(nome)) {
                nomi.push(nome);
            }
        }
    }
    return nomi;
}

// The blocks of the chain before the command that the chain would no longer
// reach with `azione` done on the memory after the command, and that the
// command does not free.
function persiCon(s, azione) {
    const dopo = new Map();
    for (const [x, b] of s.a.prima.blocchi) {
        dopo.set(x, Object.assign({}, b));
    }
    let pStart = s.a.prima.pStart;
    for (const p of s.a.passi) {
        if (p.tipo === ALLOCA) {
            dopo.set(p.indirizzo, { elem: NON_SCRITTO, pnext: NON_SCRITTO });
        } else if (p.tipo === LIBERA) {
            dopo.delete(p.indirizzo);
        } else if (p.campo === P_START) {
            pStart = p.dopo;
        } else if (p.campo !== CE_LISTA && dopo.has(p.indirizzo)) {
            dopo.get(p.indirizzo)[p.campo] = p.dopo;
        }
    }
    if (azione.campo === P_START) {
        pStart = azione.valore;
    } else if (dopo.has(azione.indirizzo)) {
        dopo.get(azione.indirizzo)[azione.campo] = azione.valore;
    }
    const raggiunti = new Set(catenaDa(pStart, dopo));
    return s.a.catena.filter((x) => !raggiunti.has(x) && !s.a.liberati.includes(x));
}

// "il nodo X " or "i nodi X e Y " followed by the words for one or for
// more, `parole` given as [one, more].
function blocchiPersi(s, persi, [uno, piu]) {
    const nomi = elenco(persi.map((x) => nomeBlocco(s, x)));
    return persi.length === 1 ? "il nodo " + nomi + " " + uno : "i nodi " + nomi + " " + piu;
}

// Who points to block `x` of the chain now: pStart or a node's pnext.
function chiLoIndica(s, x) {
    const i = s.catena.indexOf(x);
    if (i === 0) {
        return P_START;
    }
    return i > 0 ? ilCampo(s, s.catena[i - 1], PNEXT) : null;
}

// ---- The sentences ---------------------------------------------------------------------------

// The command's place in the list (choices 4 and 7): the node the choice
// names, as its index in the chain before; -1 where the steps do not say.
function posizioneDelComando(a) {
    if (a.scelta === SCELTE.INSERISCI_POSIZIONE && a.campoNuovo !== null) {
        return a.catena.indexOf(a.campoNuovo.dopo);
    }
    if (a.scelta === SCELTE.PRELEVA_POSIZIONE && a.liberati.length === 1) {
        return a.catena.indexOf(a.liberati[0]);
    }
    return -1;
}

// "il nodo in posizione 2 (ADDR)", in the chain before the command.
function nodoIn(a, i) {
    return "il nodo in posizione " + (i + 1) + " (" + esadecimale(a.catena[i]) + ")";
}

const PRELEVARE_FONDO = "Prelevare dal fondo";
const PRELEVARE_TESTA = "Prelevare dalla testa";

const FRASI = {
    [TESTA_E_FONDO](a, s) {
        const n = a.catena.length;
        const regola =
            "In questo programma il Fondo è il primo nodo, quello a cui punta pStart, e la Testa l'ultimo";
        let estremi;
        if (n === 0) {
            estremi = regola + ".";
        } else if (n === 1) {
            estremi =
                regola +
                ": con un solo nodo il Fondo e la Testa sono lo stesso nodo (" +
                esadecimale(a.catena[0]) +
                ").";
        } else if (s.cambiata) {
            estremi =
                regola +
                ": prima del comando il Fondo era " +
                esadecimale(a.catena[0]) +
                " e la Testa " +
                esadecimale(a.catena[n - 1]) +
                ".";
        } else {
            estremi =
                "In questo programma il Fondo è il primo nodo, quello a cui punta pStart (" +
                esadecimale(a.catena[0]) +
                "), e la Testa l'ultimo (" +
                esadecimale(a.catena[n - 1]) +
                ").";
        }
        const z = s.azione;
        const suoPnext =
            a.scelta === SCELTE.INSERISCI_TESTA &&
            z.tipo === SCRIVE &&
            z.campo === PNEXT &&
            z.indirizzo === a.nuovo;
        const perScelta = {
            [SCELTE.INSERISCI_FONDO]:
                " Inserire in fondo crea un nuovo primo nodo: pStart passa al nuovo nodo, che punta al vecchio primo.",
            [SCELTE.INSERISCI_TESTA]: suoPnext
                ? " Inserire in testa aggancia il nuovo nodo dopo l'ultimo: il suo pnext è NULL, perché dopo di lui non c'è nulla. Farlo puntare al primo nodo è ciò che fa l'inserimento in fondo."
                : " Inserire in testa percorre tutta la lista fino all'ultimo nodo e gli aggancia il nuovo: pStart cambia solo se la lista era vuota.",
            [SCELTE.PRELEVA_FONDO]:
                " " +
                PRELEVARE_FONDO +
                " toglie il primo nodo e pStart passa al secondo, anche se il messaggio del programma dice «dalla testa».",
            [SCELTE.PRELEVA_TESTA]:
                " " +
                PRELEVARE_TESTA +
                " toglie l'ultimo nodo, percorrendo tutta la lista, e il penultimo diventa l'ultimo: pStart cambia solo se il nodo era uno solo. Il messaggio dice «dal fondo».",
        };
        return estremi + (perScelta[a.scelta] || "");
    },
    [NODO_SBAGLIATO](a, s) {
        const n = a.catena.length;
        const z = s.azione;
        const penultimo = n > 1 ? a.catena[n - 2] : null;
        if (
            a.scelta === SCELTE.INSERISCI_TESTA &&
            z.campo === PNEXT &&
            stessa(z.indirizzo, penultimo) &&
            stessa(z.valore, a.nuovo)
        ) {
            return (
                "Inserire in testa percorre la lista fino all'ultimo nodo, quello il cui pnext è NULL (" +
                esadecimale(a.catena[n - 1]) +
                "): è il suo pnext a puntare al nuovo nodo, non quello del penultimo (" +
                esadecimale(a.catena[n - 2]) +
                ")."
            );
        }
        if (a.scelta === SCELTE.PRELEVA_TESTA && n > 1 && z.tipo === LIBERA) {
            const ultimo = a.catena[n - 1];
            const penultimo = a.catena[n - 2];
            return (
                PRELEVARE_TESTA +
                " libera soltanto l'ultimo nodo (" +
                esadecimale(ultimo) +
                ") e scrive NULL nel pnext del penultimo (" +
                esadecimale(penultimo) +
                "), che diventa l'ultimo: " +
                (stessa(z.indirizzo, penultimo)
                    ? "il penultimo resta nella lista."
                    : "il nodo " + nomeBlocco(s, z.indirizzo) + " resta nella lista.")
            );
        }
        const i = posizioneDelComando(a);
        const suUnNodo = z.tipo === LIBERA || z.campo === PNEXT || z.campo === P_START;
        if (
            (a.scelta === SCELTE.INSERISCI_POSIZIONE || a.scelta === SCELTE.PRELEVA_POSIZIONE) &&
            i >= 1 &&
            suUnNodo
        ) {
            const inserire = a.scelta === SCELTE.INSERISCI_POSIZIONE;
            const nuovoPnext = z.tipo === SCRIVE && z.campo === PNEXT && z.indirizzo === a.nuovo;
            let testa = "";
            if (nuovoPnext) {
                testa =
                    "Il pnext del nuovo nodo è il campo giusto, ma " +
                    esadecimale(z.valore) +
                    " è un nodo fuori posto. ";
            } else if (z.tipo === SCRIVE && z.campo === P_START) {
                testa =
                    "pStart cambierebbe solo " +
                    (inserire ? "inserendo" : "cancellando") +
                    " in posizione 1, che la scelta " +
                    a.scelta +
                    " non ammette. ";
            }
            return (
                testa +
                "Le posizioni contano da 1, dal primo nodo" +
                (s.cambiata ? " della lista prima del comando" : "") +
                ": " +
                (inserire
                    ? "inserire in posizione " +
                      (i + 1) +
                      " mette il nuovo nodo prima del nodo in posizione " +
                      (i + 1) +
                      " (" +
                      esadecimale(a.catena[i]) +
                      ")" +
                      ", a cui punta il suo pnext, e cambia il pnext del nodo prima di lui, " +
                      nodoIn(a, i - 1)
                    : "cancellare in posizione " +
                      (i + 1) +
                      " toglie " +
                      nodoIn(a, i) +
                      " e cambia il pnext del nodo prima di lui, " +
                      nodoIn(a, i - 1)) +
                "; non il nodo prima o dopo."
            );
        }
        // A field or block the command does not touch (the words before
        // say which, and what it holds).
        const campi = scritture(s);
        let frase =
            campi.length > 0
                ? "Questo comando scrive soltanto " + elenco(campi) + "."
                : "Questo comando non scrive alcun campo.";
        if (a.scelta === SCELTE.PRELEVA_FONDO && z.campo === PNEXT) {
            frase +=
                " Il nodo tolto viene liberato così com'è: delete non ha bisogno che il suo pnext sia NULL.";
        } else if (a.scelta === SCELTE.DEALLOCA && z.campo === PNEXT) {
            frase +=
                " La scelta 9 libera i nodi uno dopo l'altro, leggendo il pnext di ciascuno prima di liberarlo, e non scrive alcun pnext.";
        }
        return frase;
    },
    [PERDE_LA_LISTA](a, s) {
        const z = s.azione;
        if (z.tipo === SCRIVE && z.campo === PNEXT && z.indirizzo === a.nuovo) {
            const resto = a.campoNuovo.dopo;
            const da =
                a.scelta === SCELTE.INSERISCI_FONDO
                    ? P_START
                    : ilCampo(s, a.ripuntato.indirizzo, a.ripuntato.campo);
            const dal = da === P_START ? "da pStart" : da.replace(/^il /, "dal ");
            const persi = persiCon(s, z);
            return (
                "Il pnext del nuovo nodo deve tenere il resto della lista, " +
                nomeBlocco(s, resto) +
                ": il programma ve lo copia " +
                dal +
                " prima di cambiare " +
                da +
                "." +
                (persi.length > 0
                    ? " Con " +
                      esadecimale(z.valore) +
                      ", " +
                      blocchiPersi(s, persi, [
                          "andrebbe perso: nessun puntatore lo conterrebbe più.",
                          "andrebbero persi: nessun puntatore li conterrebbe più.",
                      ])
                    : "")
            );
        }
        const r = a.ripuntato;
        const campo = ilCampo(s, r.indirizzo, r.campo);
        const resto = r.prima ? " (" + esadecimale(r.prima) + ")" : "";
        return (
            "Se " +
            campo +
            " puntasse al nuovo nodo prima che il suo pnext sia scritto, l'indirizzo del resto della lista" +
            resto +
            " andrebbe perso: nessun puntatore lo conterrebbe più. Per questo il programma scrive prima il pnext del nuovo nodo, poi " +
            campo +
            "."
        );
    },
    [LIBERA_NON_AZZERA](a) {
        if (a.scelta === SCELTE.CREA) {
            return (
                "pStart valeva ancora " +
                esadecimale(a.prima.pStart) +
                ", l'indirizzo di memoria liberata: delete non l'aveva cambiato. È creaLista a scrivervi NULL."
            );
        }
        return (
            "delete libera la memoria di un nodo, ma non cambia i puntatori che lo indicano: dopo la scelta 9 pStart vale ancora " +
            esadecimale(a.catena[0]) +
            ", un puntatore pendente, finché la scelta 1 non vi scrive NULL."
        );
    },
    [COLLEGA_PRIMA_DI_RIEMPIRE](a, s) {
        const z = s.azione;
        const campo =
            z.tipo === SCRIVE ? ilCampo(s, z.indirizzo, z.campo) : "il campo che lo collega";
        return (
            "Il programma scrive i campi del nuovo nodo, elem e pnext, prima di collegarlo alla lista: " +
            campo +
            " punta al nuovo nodo solo dopo. Un nodo collegato mentre il suo pnext è ancora ? porterebbe chi percorre la lista a un indirizzo qualsiasi."
        );
    },
    [PERDITA](a, s) {
        const z = s.azione;
        const danno = " resta occupato fino alla fine del programma: è una perdita di memoria.";
        if (z.tipo === ALLOCA) {
            return (
                (a.nuovo === null
                    ? "Questo comando non alloca alcun blocco."
                    : "Questo comando alloca un solo blocco, il nuovo nodo (" +
                      esadecimale(a.nuovo) +
                      "), già allocato.") +
                " Un blocco allocato a cui nessun puntatore arriva, e che non viene liberato," +
                danno
            );
        }
        if (z.campo === CE_LISTA) {
            return (
                "Con ceLista a 0 la lista risulterebbe non creata, ma i suoi nodi (" +
                elenco(a.catena.map(esadecimale)) +
                ") resterebbero allocati senza che nessuno li liberi: una perdita di memoria. Solo la scelta 9 scrive 0 in ceLista, dopo averli liberati."
            );
        }
        const persi = persiCon(s, z);
        return (
            "Così " +
            (persi.length > 0
                ? blocchiPersi(s, persi, [
                      "non sarebbe più raggiungibile da pStart, senza essere liberato",
                      "non sarebbero più raggiungibili da pStart, senza essere liberati",
                  ])
                : "un nodo non sarebbe più raggiungibile da pStart, senza essere liberato") +
            ": un blocco a cui nessun puntatore arriva" +
            danno
        );
    },
    [USA_DOPO_LIBERA](a, s) {
        const z = s.azione;
        const n = a.catena.length;
        const liberato =
            " dopo delete un blocco non appartiene più alla lista, e leggerne o scriverne i campi è un errore.";
        // pStart left at the only node, freed.
        if (z.tipo === SCRIVE && z.campo === P_START && n === 1 && stessa(z.valore, a.catena[0])) {
            const x = esadecimale(a.catena[0]);
            return (
                (a.scelta === SCELTE.PRELEVA_FONDO
                    ? "Il programma copia in pStart il pnext del nodo (" +
                      x +
                      "), NULL, e poi libera il nodo"
                    : "Il programma libera l'unico nodo (" +
                      x +
                      ") e scrive in pStart NULL, come il pnext di quel nodo") +
                ": la lista resta vuota. pStart non può tenere " +
                x +
                ", memoria liberata:" +
                liberato
            );
        }
        // The freed node's pnext at choice 6, before or after it is freed.
        if (
            a.scelta === SCELTE.PRELEVA_TESTA &&
            z.tipo === SCRIVE &&
            n > 0 &&
            stessa(z.indirizzo, a.catena[n - 1]) &&
            s.stato.blocchi.has(z.indirizzo)
        ) {
            return (
                "Il nodo " +
                nomeBlocco(s, z.indirizzo) +
                " è quello che il comando libera, e" +
                liberato +
                " Il campo che mette a NULL è " +
                (n > 1
                    ? "il pnext del penultimo (" +
                      esadecimale(a.catena[n - 2]) +
                      "), che diventa l'ultimo."
                    : "pStart, perché la lista resta vuota.")
            );
        }
        const b = z.tipo === ALLOCA || eVariabile(z.campo) ? null : z.indirizzo;
        // A block already freed.
        if (b !== null && !s.stato.blocchi.has(b)) {
            let dopo = "";
            if (a.scelta === SCELTE.PRELEVA_TESTA) {
                dopo =
                    " Dopo averlo liberato, il programma scrive NULL " +
                    (n > 1
                        ? "nel pnext del penultimo (" + esadecimale(a.catena[n - 2]) + ")."
                        : "in pStart.");
            }
            return "Il blocco " + esadecimale(b) + " è già stato liberato:" + liberato + dopo;
        }
        // A block freed before a later step copies its pnext.
        if (z.tipo === LIBERA) {
            const pnext = s.stato.blocchi.get(b).pnext;
            const copia = a.passi
                .slice(s.fatti)
                .find(
                    (p) =>
                        p.tipo === SCRIVE &&
                        p.campo !== ELEM &&
                        p.campo !== CE_LISTA &&
                        stessa(p.dopo, pnext)
                );
            const suo = a.liberati.some((x) => stessa(x, b));
            if (copia !== undefined && suo) {
                return (
                    "Il programma copia il pnext di " +
                    nomeBlocco(s, b) +
                    ", " +
                    esadecimale(pnext) +
                    ", " +
                    nelCampo(s, copia.indirizzo, copia.campo) +
                    ", e solo dopo libera il blocco: dopo delete quel pnext non si potrebbe più leggere. Un blocco liberato non appartiene più alla lista, e leggerne o scriverne i campi è un errore."
                );
            }
            // A live block the command does not free.
            const chi = chiLoIndica(s, b);
            return (
                "Questo comando non libera " +
                (a.liberati.length === 0 ? "alcun blocco" : "il blocco " + esadecimale(b)) +
                ": " +
                nomeBlocco(s, b) +
                (chi !== null
                    ? " è nella lista, e " + chi + " lo indica ancora"
                    : b === a.nuovo
                      ? " è il nodo che il comando inserisce nella lista"
                      : " è ancora allocato") +
                ". Liberarlo lascerebbe la lista puntare a memoria liberata:" +
                liberato
            );
        }
        return "Dopo delete un blocco non appartiene più alla lista: leggerne o scriverne i campi è un errore.";
    },
    [PSTART_E_UN_NODO](a, s) {
        const z = s.azione;
        if (a.scelta === SCELTE.CREA) {
            return "pStart non è un nodo: contiene soltanto un indirizzo. Creare la lista non alloca alcun nodo: scrive NULL in pStart e 1 in ceLista.";
        }
        const ora = a.prima.pStart ? " (ora " + esadecimale(a.prima.pStart) + ")" : ", ora NULL";
        if (z.tipo === SCRIVE && z.campo === ELEM) {
            return (
                "pStart non è un nodo: contiene soltanto un indirizzo" +
                ora +
                ". Il valore va nel nuovo nodo, e " +
                ilCampo(s, z.indirizzo, z.campo) +
                " resta com'è."
            );
        }
        return (
            "pStart non è un nodo: contiene soltanto un indirizzo" +
            ora +
            ". Il valore va in un nodo nuovo, e pStart ne prende l'indirizzo: dopo il comando punta al nuovo nodo."
        );
    },
    [VALORE_SBAGLIATO](a, s) {
        const z = s.azione;
        const p = passoDelCampo(a, z);
        let frase =
            "Il campo è quello giusto, ma il programma vi scrive " +
            valoreDi(s, z.campo, p.passo.dopo, true) +
            ".";
        if (z.campo === ELEM) {
            const scritto = reale(p.passo.dopo);
            const testo = z.testo === undefined ? String(z.valore) : z.testo;
            if (testo.includes(",") && Math.fround(comeAtof(testo)) === scritto) {
                frase +=
                    " Alla console il programma legge il valore come fa atof, che si ferma alla virgola: «" +
                    testo +
                    "» vale " +
                    comeAtof(testo) +
                    ", e in elem va " +
                    numero(scritto) +
                    ". Per il programma il separatore dei decimali è il punto.";
            }
        } else if (z.campo !== CE_LISTA) {
            const persi = persiCon(s, z);
            if (persi.length > 0) {
                frase +=
                    " Con " +
                    esadecimale(z.valore) +
                    ", " +
                    blocchiPersi(s, persi, [
                        "resterebbe fuori dalla lista senza essere liberato.",
                        "resterebbero fuori dalla lista senza essere liberati.",
                    ]);
            }
        }
        return frase;
    },
};

// The sentence for belief `id` on the mistake `s` (sbaglio's; by default
// an answer of "Mettiti alla prova" on pStart's value after the command).
export function spiega(id, a, s = null) {
    const contesto =
        s ||
        sbaglio(a, {
            modo: "prova",
            azione: { tipo: SCRIVE, indirizzo: 0, campo: P_START, valore: a.pStartDopo },
        });
    return FRASI[id](a, contesto);
}

// Every belief's id, in the order the guide lists them.
export const MISCONCEZIONI = Object.keys(FRASI);
