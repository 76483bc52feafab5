// "Salva la sessione" (#salva): the whole dialogue as the transcript holds
// it, typed lines included, saved as lista-sessione.txt.
//
// avviaSalvaSessione(documento, {trascrizione, ridaiTasti, primaDiSalvare}):
// the button calls primaDiSalvare() (whatever the page holds back of the
// program's output is shown then), saves trascrizione.testo(), then gives
// the field its keys back.
import { offri } from "./offri.js";

const NOME_SESSIONE = "lista-sessione.txt";

// Takes the button that saves the session (see the top of this file).
export function avviaSalvaSessione(documento, parti) {
    const { trascrizione, ridaiTasti, primaDiSalvare = () => {} } = parti;
    documento.getElementById("salva").addEventListener("click", () => {
        primaDiSalvare();
        const testo = trascrizione.testo();
        offri(documento, NOME_SESSIONE, new Blob([testo], { type: "text/plain;charset=utf-8" }));
        ridaiTasti();
    });
}
