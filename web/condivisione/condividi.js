// The link that replays a session: the Condividi button makes a link to this
// page whose fragment carries the input the program has read since it last
// started (registro.js, collegamento.js), shows it selected in #collegamento
// and copies it where the browser allows it; a page opened from such a link
// replays that input at its first start. A fragment that cannot be read
// gives a word in #avviso-collegamento (data-motivo: estraneo, danneggiato,
// troppo-lungo or piu-nuovo, a link of a later version than the page),
// outside the transcript, and a start with nothing typed.
//
// nuovaCondivisione(documento, registro, modi): the Condividi button shares
// what `registro` holds, the exercises' modes on, modi(), and the
// interface's language; it gives:
//   daRiprodurre()   a promise of the pieces to replay at this start: the
//                    link's at the first, none after;
//   modiIniziali()   a promise of the modes the page opened with: the
//                    link's, or none;
//   linguaIniziale() a promise of the language the link was made in, or
//                    null;
//   esercitazioneIniziale()  a promise of the exercise the link carries
//                    ({voci, modo, verifica, nome, soglia}), or null;
//   offri(frammento) shows and copies the link to this page with
//                    `frammento`, as Condividi does.
import * as C from "./collegamento.js";
import { allaLingua, linguaInForza, parola } from "../lingua/lingua.js";

// The words of each reason a link is refused.
const AVVISI = {
    [C.ESTRANEO]: "condivisione.estraneo",
    [C.DANNEGGIATO]: "condivisione.danneggiato",
    [C.TROPPO_LUNGO]: "condivisione.troppoLungo",
    [C.PIU_NUOVO]: "condivisione.piuNuovo",
};
const COPIATO = "condivisione.copiato";
const DA_COPIARE = "condivisione.daCopiare";
const TROPPO_LUNGA = "condivisione.troppoLunga";

// Sharing, in `documento` (see the top of this file).
export function nuovaCondivisione(documento, registro, modi) {
    const avviso = documento.getElementById("avviso-collegamento");
    const riquadro = documento.getElementById("condivisione");
    const campoLink = documento.getElementById("collegamento");
    const esito = documento.getElementById("esito-condivisione");
    // The keys of the words shown: the link refused, sharing's outcome.
    let rifiuto = null;
    let detto = null;

    // Writes the words of the keys kept, in the language in force.
    function scrivi() {
        if (rifiuto !== null) {
            avviso.textContent = parola(rifiuto);
        }
        esito.textContent = detto === null ? "" : parola(detto);
    }
    allaLingua(scrivi);

    // Says sharing's outcome, the words of `chiave`.
    function dici(chiave) {
        detto = chiave;
        scrivi();
    }

    // Read once, as the page opens: the fragment as the address gives it,
    // never percent-decoded.
    const letto = C.decodifica(location.hash).then((risposta) => {
        if (risposta !== null && risposta.motivo) {
            avviso.dataset.motivo = risposta.motivo;
            rifiuto = AVVISI[risposta.motivo];
            scrivi();
            avviso.hidden = false;
        }
        return risposta !== null && risposta.pezzi
            ? risposta
            : { pezzi: [], modi: [], lingua: null, esercitazione: null };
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

    // Shows the link to this page with `frammento`, selected, and copies it.
    async function offri(frammento) {
        riquadro.hidden = false;
        if (frammento.length > C.FRAMMENTO_MASSIMO) {
            campoLink.value = "";
            dici(TROPPO_LUNGA);
            return;
        }
        const link = indirizzo() + "#" + frammento;
        campoLink.value = link;
        campoLink.focus({ preventScroll: true });
        campoLink.select();
        dici(DA_COPIARE);
        try {
            await navigator.clipboard.writeText(link);
            if (campoLink.value === link) {
                dici(COPIATO);
            }
        } catch (errore) {
            // A frame without the permission, or an older browser: the field alone.
        }
    }

    documento.getElementById("condividi").addEventListener("click", async () => {
        offri(await C.codifica(registro.pezzi(), modi(), linguaInForza()));
    });

    return {
        daRiprodurre,
        modiIniziali: () => letto.then((risposta) => risposta.modi),
        linguaIniziale: () => letto.then((risposta) => risposta.lingua),
        esercitazioneIniziale: () => letto.then((risposta) => risposta.esercitazione ?? null),
        offri,
    };
}
