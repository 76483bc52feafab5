// The words of #riscontro: what the page says of an answer in "Mettiti alla
// prova" and of an action in "Fai tu", with the belief it names (the id
// that #riscontro[data-misconcezione] carries), from the command's analysis
// (comando.js) and what the program really did.
//
// riscontroPrevisione(a, d, opzione): the answer `opzione` to the question
// `d` (domande.js's) about the command `a`; riscontroAzione(a, fatti,
// stato, azione): the action `azione` (as giudizio.js takes it) done after
// `fatti` of the command's steps, the memory being `stato`. Each gives
// {esito, misconcezione, testo}: esito "giusto" or "sbagliato" (and, for an
// action, "presto"), misconcezione an id or null.
import { esadecimale } from "../schema/parole.js";
import { inOrdine, nomeCampo } from "./comando.js";
import { LIBERATO, PSTART, RIPUNTATO } from "./domande.js";
import { GIUSTO, giudica, PRESTO, SBAGLIATO } from "./giudizio.js";
import { spiega } from "./misconcezioni.js";

// What memory holds after the command, for the question asked, in words.
function reale(a, d) {
    const nome = (p) => nomeCampo(p, a.nuovo, false);
    switch (d.tipo) {
        case PSTART:
            return (
                "pStart vale " +
                esadecimale(a.pStartDopo) +
                (a.nuovo !== null && a.pStartDopo === a.nuovo ? ", il nuovo nodo" : "")
            );
        case LIBERATO:
            return "il comando ha liberato il blocco " + esadecimale(a.liberati[0]);
        case RIPUNTATO:
            return nome(a.ripuntato) + " vale " + esadecimale(a.ripuntato.dopo);
        default: {
            const [x, y] = inOrdine(a);
            return "il comando scrive prima " + nome(x) + ", poi " + nome(y);
        }
    }
}

// What the page says of the answer `opzione` (see the top of this file).
export function riscontroPrevisione(a, d, opzione) {
    const fatto = "Hai scelto " + opzione.nome + "; in memoria: " + reale(a, d) + ".";
    if (opzione.valore === d.giusta.valore) {
        return { esito: GIUSTO, misconcezione: null, testo: "Giusto. " + fatto };
    }
    return {
        esito: SBAGLIATO,
        misconcezione: opzione.misconcezione,
        testo: "Non è così. " + fatto + " " + spiega(opzione.misconcezione, a),
    };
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
    return {
        esito,
        misconcezione,
        testo: "Non è il passo del programma. " + spiega(misconcezione, a),
    };
}
