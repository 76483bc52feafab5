// One hand-in checked: read (lettura.js), its exercise replayed in a new run
// of the program (replica.js) and every answer judged again against that
// run (rigiudizio.js). The replay's verdicts and score are the ones that
// count; the hand-in is "ok" when its own say the same, "alterata" when
// they differ or its answers do not fit the items the replay asks, and
// "illeggibile" when it cannot be read or its exercise cannot be replayed.
// The name is the student's word and is not checked.
//
// verificaConsegna(testo, programma): `testo` the file's text, `programma`
// {compilato, crea} (as replica takes them). It gives a promise of {verifica,
// nome, motivo, esiti, conto}: `nome` the hand-in's (null where none, or
// unreadable), `motivo` why it is not "ok" (lettura.js's, PIU_NUOVA for a
// link of a later version, DANNEGGIATA for one that cannot be read,
// DIVERSA, NON_ADATTA or INCOMPLETA for an altered one) or null, `esiti`
// the replay's {esito, misconcezione} per item and `conto` its score
// (esiti.js's conta), both null for an unreadable one.
import { decodifica, PIU_NUOVO } from "../condivisione/collegamento.js";
import { conta } from "../esercitazione/esiti.js";
import { DANNEGGIATA, leggiConsegna, PIU_NUOVA } from "./lettura.js";
import { replica } from "./replica.js";
import { rigiudica } from "./rigiudizio.js";

export const OK = "ok";
export const ALTERATA = "alterata";
export const ILLEGGIBILE = "illeggibile";
// Why a hand-in is altered: its verdicts, beliefs or score are not the
// replay's; its answers do not fit the items; the program did not reach
// every item the exercise has.
export const DIVERSA = "diversa";
export const NON_ADATTA = "non-adatta";
export const INCOMPLETA = "incompleta";

// The result of a hand-in that cannot be read, for `motivo`.
export const illeggibile = (motivo, nome = null) => ({
    verifica: ILLEGGIBILE,
    nome,
    motivo,
    esiti: null,
    conto: null,
});

// True when the hand-in's own verdicts and score are the replay's `esiti`.
function concorda(consegna, esiti, conto) {
    const { risposte, punteggio } = consegna;
    return (
        risposte.every(
            (r, i) =>
                r.esito === esiti[i].esito &&
                (r.misconcezione ?? null) === (esiti[i].misconcezione ?? null)
        ) &&
        punteggio.giuste === conto.giuste &&
        punteggio.voci === esiti.length
    );
}

// The hand-in in `testo`, checked (see the top of this file).
export async function verificaConsegna(testo, programma) {
    const letta = leggiConsegna(testo);
    if (letta.motivo) {
        return illeggibile(letta.motivo);
    }
    const { consegna } = letta;
    const link = await decodifica(consegna.esercitazione);
    if (link === null || !link.esercitazione) {
        const motivo = link !== null && link.motivo === PIU_NUOVO ? PIU_NUOVA : DANNEGGIATA;
        return illeggibile(motivo, consegna.nome);
    }
    const { esercitazione } = link;
    const replay = await replica({ pezzi: link.pezzi, voci: esercitazione.voci }, programma);
    const { esiti, adatte } = rigiudica(replay, esercitazione, consegna.risposte);
    const conto = conta(esiti, esercitazione.soglia);
    let motivo = null;
    if (replay.length < esercitazione.voci.length) {
        motivo = INCOMPLETA;
    } else if (!adatte) {
        motivo = NON_ADATTA;
    } else if (!concorda(consegna, esiti, conto)) {
        motivo = DIVERSA;
    }
    return {
        verifica: motivo === null ? OK : ALTERATA,
        nome: consegna.nome,
        motivo,
        esiti,
        conto,
    };
}
