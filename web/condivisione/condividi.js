// The link that replays a session: the Condividi button makes a link to this
// page whose fragment carries the input the program has read since it last
// started (registro.js, collegamento.js), shows it selected in #collegamento
// and copies it where the browser allows it; a page opened from such a link
// replays that input at its first start. A fragment that cannot be read
// gives a word in #avviso-collegamento (data-motivo: estraneo, danneggiato
// or troppo-lungo), outside the transcript, and a start with nothing typed.
//
// nuovaCondivisione(documento, registro, modi): the Condividi button shares
// what `registro` holds, and the exercises' modes on, modi(); it gives:
//   daRiprodurre()   a promise of the pieces to replay at this start: the
//                    link's at the first, none after;
//   modiIniziali()   a promise of the modes the page opened with: the
//                    link's, or none.
import * as C from "./collegamento.js";

const AVVISI = {
    [C.ESTRANEO]:
        "Questo collegamento non è una sessione di questa pagina: il programma parte da capo.",
    [C.DANNEGGIATO]: "Il collegamento è danneggiato o incompleto: il programma parte da capo.",
    [C.TROPPO_LUNGO]: "Il collegamento è troppo lungo: il programma parte da capo.",
};
const COPIATO = "Collegamento copiato negli appunti.";
const DA_COPIARE = "Copiare il collegamento dal campo.";
const TROPPO_LUNGA = "La sessione è troppo lunga per stare in un collegamento.";

// Sharing, in `documento` (see the top of this file).
export function nuovaCondivisione(documento, registro, modi) {
    const avviso = documento.getElementById("avviso-collegamento");
    const riquadro = documento.getElementById("condivisione");
    const campoLink = documento.getElementById("collegamento");
    const esito = documento.getElementById("esito-condivisione");

    // Read once, as the page opens: the fragment as the address gives it,
    // never percent-decoded.
    const letto = C.decodifica(location.hash).then((risposta) => {
        if (risposta !== null && risposta.motivo) {
            avviso.dataset.motivo = risposta.motivo;
            avviso.textContent = AVVISI[risposta.motivo];
            avviso.hidden = false;
        }
        return risposta !== null && risposta.pezzi ? risposta : { pezzi: [], modi: [] };
    });
    let primo = true;

    function daRiprodurre() {
        if (primo) {
            primo = false;
            return letto.then((risposta) => risposta.pezzi);
        }
        return Promise.resolve([]);
    }

    // This page's address without its fragment: its own name, or the frame's.
    function indirizzo() {
        const dove = location.href.indexOf("#");
        return dove < 0 ? location.href : location.href.slice(0, dove);
    }

    documento.getElementById("condividi").addEventListener("click", async () => {
        const frammento = await C.codifica(registro.pezzi(), modi());
        riquadro.hidden = false;
        if (frammento.length > C.FRAMMENTO_MASSIMO) {
            campoLink.value = "";
            esito.textContent = TROPPO_LUNGA;
            return;
        }
        const link = indirizzo() + "#" + frammento;
        campoLink.value = link;
        campoLink.focus({ preventScroll: true });
        campoLink.select();
        esito.textContent = DA_COPIARE;
        try {
            await navigator.clipboard.writeText(link);
            if (campoLink.value === link) {
                esito.textContent = COPIATO;
            }
        } catch (errore) {
            // A frame without the permission, or an older browser: the field alone.
        }
    });

    return { daRiprodurre, modiIniziali: () => letto.then((risposta) => risposta.modi || []) };
}
