// The words of #riscontro: what the page says of an answer in "Mettiti alla
// prova" and of an action in "Fai tu", with the belief it names (the id
// that #riscontro[data-misconcezione] carries), from the command's analysis
// (comando.js) and what the program really did. A wrong one is told on
// the mistake actually made: the field, node or block the student chose,
// the value given, and what the program did there instead; then the
// sentence of its belief (misconcezioni.js), fitted to the same choice.
//
// riscontroPrevisione(a, d, opzione): the answer `opzione` to the question
// `d` (domande.js's) about the command `a`; riscontroAzione(a, fatti,
// stato, azione): the action `azione` (as giudizio.js takes it, with the
// text typed for elem as `testo`) done after `fatti` of the command's
// steps, the memory being `stato`. Each gives {esito, misconcezione,
// testo}: esito "giusto" or "sbagliato" (and, for an action, "presto"),
// misconcezione an id or null. azionePrevista(a, d, opzione) gives the
// action that an answer predicts, the same mistake in "Fai tu".
import { esadecimale } from "../schema/parole.js";
import {
    ALLOCA,
    ELEM,
    eVariabile,
    ignoto,
    LIBERA,
    NULLO,
    P_START,
    PNEXT,
    SCRIVE,
    TESTO_NULLO,
} from "../vocabolario.js";
import { inOrdine, nomeCampo, NUOVO } from "./comando.js";
import { LIBERATO, ORDINE, PSTART, RIPUNTATO } from "./domande.js";
import { GIUSTO, giudica, PRESTO, SBAGLIATO } from "./giudizio.js";
import {
    ilCampo,
    nelCampo,
    nomeBlocco,
    passoDelCampo,
    sbaglio,
    spiega,
    valoreDi,
    VALORE_SBAGLIATO,
} from "./misconcezioni.js";

const maiuscola = (testo) => testo.charAt(0).toUpperCase() + testo.slice(1);

// The block an option's value names: an address, "nuovo" or NULL.
function indirizzoDi(a, valore) {
    if (valore === NUOVO) {
        return a.nuovo;
    }
    return valore === TESTO_NULLO ? NULLO : parseInt(valore, 16);
}

// The action that the answer `opzione` to question `d` predicts: the
// write, free or allocation that "Fai tu" would take for the same mistake.
export function azionePrevista(a, d, opzione) {
    switch (d.tipo) {
        case PSTART:
            if (opzione.valore === NUOVO && a.nuovo === null) {
                return { tipo: ALLOCA };
            }
            return {
                tipo: SCRIVE,
                indirizzo: 0,
                campo: P_START,
                valore: indirizzoDi(a, opzione.valore),
            };
        case LIBERATO:
            return { tipo: LIBERA, indirizzo: indirizzoDi(a, opzione.valore) };
        case RIPUNTATO:
        case ORDINE: {
            const [campo, indirizzo] =
                opzione.valore === P_START
                    ? [P_START, 0]
                    : [
                          opzione.valore.replace(/^.*\./, ""),
                          indirizzoDi(a, opzione.valore.replace(/\.[a-z]+$/, "")),
                      ];
            const valore =
                d.tipo === ORDINE && campo === PNEXT && indirizzo === a.nuovo
                    ? a.campoNuovo.dopo
                    : a.ripuntato.dopo;
            return { tipo: SCRIVE, indirizzo, campo, valore };
        }
        default:
            return ignoto("kind of question", d.tipo);
    }
}

// What memory holds after the command, for the question asked and the
// option chosen, in words.
function reale(a, d, opzione, s) {
    const nome = (p) => nomeCampo(p, a.nuovo, false);
    switch (d.tipo) {
        case PSTART:
            return (
                "pStart vale " +
                esadecimale(a.pStartDopo) +
                (a.nuovo !== null && a.pStartDopo === a.nuovo ? ", il nuovo nodo" : "")
            );
        case LIBERATO: {
            const detto = "il comando ha liberato il blocco " + esadecimale(a.liberati[0]);
            if (opzione.valore === d.giusta.valore) {
                return detto;
            }
            return detto + "; " + nomeBlocco(s, indirizzoDi(a, opzione.valore)) + " non è liberato";
        }
        case RIPUNTATO: {
            const detto = nome(a.ripuntato) + " vale " + esadecimale(a.ripuntato.dopo);
            if (opzione.valore === d.giusta.valore) {
                return detto;
            }
            const z = azionePrevista(a, d, opzione);
            if (z.campo === P_START) {
                return detto + "; pStart resta " + esadecimale(a.prima.pStart);
            }
            if (a.liberati.includes(z.indirizzo)) {
                return detto + "; il nodo " + esadecimale(z.indirizzo) + " è liberato";
            }
            return (
                detto +
                "; " +
                ilCampo(s, z.indirizzo, z.campo) +
                " resta " +
                esadecimale(a.prima.blocchi.get(z.indirizzo).pnext)
            );
        }
        case ORDINE: {
            const [x, y] = inOrdine(a);
            return "il comando scrive prima " + nome(x) + ", poi " + nome(y);
        }
        default:
            return ignoto("kind of question", d.tipo);
    }
}

// What the page says of the answer `opzione` (see the top of this file).
export function riscontroPrevisione(a, d, opzione) {
    const giusto = opzione.valore === d.giusta.valore;
    const azione = azionePrevista(a, d, opzione);
    const s = sbaglio(a, { modo: "prova", azione });
    const fatto = "Hai scelto " + opzione.nome + "; in memoria: " + reale(a, d, opzione, s) + ".";
    if (giusto) {
        return { esito: GIUSTO, misconcezione: null, testo: "Giusto. " + fatto };
    }
    return {
        esito: SBAGLIATO,
        misconcezione: opzione.misconcezione,
        testo: "Non è così. " + fatto + " " + spiega(opzione.misconcezione, a, s),
    };
}

// The wrong action `azione` in words, and what the program did there (the
// value it writes in the field is left to the sentence of VALORE_SBAGLIATO).
function fattoDi(s, id) {
    const { a, azione: z, fatti, stato } = s;
    if (z.tipo === ALLOCA) {
        return "Hai allocato un blocco.";
    }
    if (z.tipo === LIBERA) {
        const detto = "Hai liberato il blocco " + nomeBlocco(s, z.indirizzo) + ".";
        if (!stato.blocchi.has(z.indirizzo)) {
            return detto;
        }
        const dopo = a.passi
            .slice(fatti)
            .some((p) => p.tipo === LIBERA && p.indirizzo === z.indirizzo);
        return (
            detto +
            (dopo
                ? " Il programma lo libera, ma più avanti."
                : " Il programma non lo libera in questo comando.")
        );
    }
    const scritto =
        z.campo === ELEM && z.testo !== undefined ? z.testo : valoreDi(s, z.campo, z.valore);
    const detto = "Hai scritto " + scritto + " " + nelCampo(s, z.indirizzo, z.campo) + ".";
    const suo = passoDelCampo(a, z);
    if (!eVariabile(z.campo) && !stato.blocchi.has(z.indirizzo)) {
        return detto;
    }
    if (suo === null) {
        const ora = eVariabile(z.campo) ? stato[z.campo] : stato.blocchi.get(z.indirizzo)[z.campo];
        return (
            detto +
            " Il programma non scrive questo campo in questo comando: resta " +
            valoreDi(s, z.campo, ora, z.campo === ELEM) +
            "."
        );
    }
    if (suo.indice < fatti) {
        return detto + " Il programma l'ha già scritto, al passo " + (suo.indice + 1) + ".";
    }
    const giusto = valoreDi(s, z.campo, suo.passo.dopo, true);
    if (giusto === valoreDi(s, z.campo, z.valore)) {
        return detto + " Il programma fa questa scrittura, ma più avanti.";
    }
    return id === VALORE_SBAGLIATO ? detto : detto + " Il programma vi scrive " + giusto + ".";
}

// What the page says of the action `azione` (see the top of this file).
export function riscontroAzione(a, fatti, stato, azione) {
    const { esito, misconcezione } = giudica(a, fatti, stato, azione);
    if (esito === GIUSTO) {
        return { esito, misconcezione, testo: "Giusto: è il passo che il programma ha fatto." };
    }
    if (esito === PRESTO) {
        return {
            esito,
            misconcezione,
            testo: "Questo passo il programma lo fa, ma più avanti: prima ne viene un altro.",
        };
    }
    const s = sbaglio(a, { modo: "fai-tu", azione, fatti, stato });
    return {
        esito,
        misconcezione,
        testo:
            "Non è il passo del programma. " +
            maiuscola(fattoDi(s, misconcezione)) +
            " " +
            spiega(misconcezione, a, s),
    };
}
