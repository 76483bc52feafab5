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
// misconcezione an id or null; testo in the language in force, made anew
// by calling again. azionePrevista(a, d, opzione) gives the
// action that an answer predicts, the same mistake in "Fai tu".
import { parola } from "../lingua/lingua.js";
import { esadecimale } from "../schema/parole.js";
import {
    ALLOCA,
    ELEM,
    eVariabile,
    ignoto,
    LIBERA,
    P_START,
    PNEXT,
    SCRIVE,
} from "../vocabolario.js";
import { inOrdine, nomeCampo } from "./comando.js";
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

// The action that the answer `opzione` to question `d` predicts: the
// write, free or allocation that "Fai tu" would take for the same mistake.
export function azionePrevista(a, d, opzione) {
    switch (d.tipo) {
        case PSTART:
            if (opzione.indirizzo === null) {
                return { tipo: ALLOCA };
            }
            return { tipo: SCRIVE, indirizzo: 0, campo: P_START, valore: opzione.indirizzo };
        case LIBERATO:
            return { tipo: LIBERA, indirizzo: opzione.indirizzo };
        case RIPUNTATO:
        case ORDINE: {
            const { campo, indirizzo } = opzione;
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
            return parola("esercizi.realePstart", {
                valore: esadecimale(a.pStartDopo),
                nuovo: a.nuovo !== null && a.pStartDopo === a.nuovo,
            });
        case LIBERATO: {
            const detto = parola("esercizi.realeLiberato", { blocco: esadecimale(a.liberati[0]) });
            if (opzione.valore === d.giusta.valore) {
                return detto;
            }
            return (
                detto +
                "; " +
                parola("esercizi.realeNonLiberato", {
                    blocco: nomeBlocco(s, opzione.indirizzo),
                })
            );
        }
        case RIPUNTATO: {
            const detto = parola("esercizi.realeVale", {
                campo: nome(a.ripuntato),
                valore: esadecimale(a.ripuntato.dopo),
            });
            if (opzione.valore === d.giusta.valore) {
                return detto;
            }
            const z = azionePrevista(a, d, opzione);
            if (z.campo === P_START) {
                return (
                    detto +
                    "; " +
                    parola("esercizi.realeResta", {
                        campo: P_START,
                        valore: esadecimale(a.prima.pStart),
                    })
                );
            }
            if (a.liberati.includes(z.indirizzo)) {
                return (
                    detto +
                    "; " +
                    parola("esercizi.realeNodoLiberato", { blocco: esadecimale(z.indirizzo) })
                );
            }
            return (
                detto +
                "; " +
                parola("esercizi.realeResta", {
                    campo: ilCampo(s, z.indirizzo, z.campo),
                    valore: esadecimale(a.prima.blocchi.get(z.indirizzo).pnext),
                })
            );
        }
        case ORDINE: {
            const [x, y] = inOrdine(a);
            return parola("esercizi.realeOrdine", { primo: nome(x), secondo: nome(y) });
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
    const fatto = parola("esercizi.haiScelto", {
        scelta: opzione.nome,
        reale: reale(a, d, opzione, s),
    });
    if (giusto) {
        return {
            esito: GIUSTO,
            misconcezione: null,
            testo: parola("esercizi.previsioneGiusta", { fatto }),
        };
    }
    return {
        esito: SBAGLIATO,
        misconcezione: opzione.misconcezione,
        testo: parola("esercizi.previsioneSbagliata", {
            fatto,
            perche: spiega(opzione.misconcezione, a, s),
        }),
    };
}

// The wrong action `azione` in words, and what the program did there (the
// value it writes in the field is left to the sentence of VALORE_SBAGLIATO).
function fattoDi(s, id) {
    const { a, azione: z, fatti, stato } = s;
    if (z.tipo === ALLOCA) {
        return parola("esercizi.haiAllocato");
    }
    if (z.tipo === LIBERA) {
        const detto = parola("esercizi.haiLiberato", { blocco: nomeBlocco(s, z.indirizzo) });
        if (!stato.blocchi.has(z.indirizzo)) {
            return detto;
        }
        const dopo = a.passi
            .slice(fatti)
            .some((p) => p.tipo === LIBERA && p.indirizzo === z.indirizzo);
        return detto + " " + parola(dopo ? "esercizi.loLiberaDopo" : "esercizi.nonLoLibera");
    }
    const scritto =
        z.campo === ELEM && z.testo !== undefined ? z.testo : valoreDi(s, z.campo, z.valore);
    const detto = parola("esercizi.haiScritto", {
        valore: scritto,
        dove: nelCampo(s, z.indirizzo, z.campo),
    });
    const suo = passoDelCampo(a, z);
    if (!eVariabile(z.campo) && !stato.blocchi.has(z.indirizzo)) {
        return detto;
    }
    if (suo === null) {
        const ora = eVariabile(z.campo) ? stato[z.campo] : stato.blocchi.get(z.indirizzo)[z.campo];
        return (
            detto +
            " " +
            parola("esercizi.nonScriveCampo", {
                valore: valoreDi(s, z.campo, ora, z.campo === ELEM),
            })
        );
    }
    if (suo.indice < fatti) {
        return detto + " " + parola("esercizi.giaScritto", { passo: suo.indice + 1 });
    }
    const giusto = valoreDi(s, z.campo, suo.passo.dopo, true);
    if (giusto === valoreDi(s, z.campo, z.valore)) {
        return detto + " " + parola("esercizi.scritturaDopo");
    }
    return id === VALORE_SBAGLIATO
        ? detto
        : detto + " " + parola("esercizi.viScrive", { valore: giusto });
}

// What the page says of the action `azione` (see the top of this file).
export function riscontroAzione(a, fatti, stato, azione) {
    const { esito, misconcezione } = giudica(a, fatti, stato, azione);
    if (esito === GIUSTO) {
        return { esito, misconcezione, testo: parola("esercizi.azioneGiusta") };
    }
    if (esito === PRESTO) {
        return {
            esito,
            misconcezione,
            testo: parola("esercizi.azionePresto"),
        };
    }
    const s = sbaglio(a, { modo: "fai-tu", azione, fatti, stato });
    return {
        esito,
        misconcezione,
        testo: parola("esercizi.azioneSbagliata", {
            fatto: maiuscola(fattoDi(s, misconcezione)),
            perche: spiega(misconcezione, a, s),
        }),
    };
}
