// The teacher's side of an exercise: "Da qui, l'esercitazione"
// (#segna-esercitazione) marks where the commands to ask about begin;
// "Condividi l'esercitazione" (#condividi-esercitazione) opens a form
// (#modulo-esercitazione: the mode, a written test or not, the student's
// name asked or not, the pass mark) whose submit makes the link
// (collegamento.js), shown and copied as Condividi's is. #stato-segno says
// what the mark holds and why a link was not made. "Scarica per Moodle"
// (#scarica-scorm), in the same form, saves the same exercise as a course
// package instead (scorm/pacchetto.js).
//
// nuovoSegno(documento, {registro, offri, scarica, ridaiTasti}): `registro`
// holds the input read (registro.js), offri(frammento) shows a link with
// that fragment, scarica({frammento, voci, soglia}) saves the package of
// the exercise of that fragment, its number of items and its pass mark (a
// promise of whether it could). It
// gives riparti(): the program starts again, the mark gone.
import { codificaEsercitazione } from "../condivisione/collegamento.js";
import { allaLingua, linguaInForza, parola } from "../lingua/lingua.js";
import { dividi } from "./voci.js";

// The teacher's mark and form in `documento` (see the top of this file).
export function nuovoSegno(
    documento,
    { registro, offri, scarica = async () => false, ridaiTasti }
) {
    const elemento = (id) => documento.getElementById(id);
    const segna = elemento("segna-esercitazione");
    const condividi = elemento("condividi-esercitazione");
    const modulo = elemento("modulo-esercitazione");
    const soglia = elemento("esercitazione-soglia");
    const stato = elemento("stato-segno");

    let segno = null; // the pieces read at the mark, or null
    let detto = null; // the words of #stato-segno: [chiave, parametri] or null

    // Writes #stato-segno in the language in force.
    function scrivi() {
        stato.textContent = detto === null ? "" : parola(detto[0], detto[1]);
    }
    allaLingua(scrivi);

    // Says the words of `chiave` with `parametri` in #stato-segno.
    function dici(chiave, parametri = {}) {
        detto = chiave === null ? null : [chiave, parametri];
        scrivi();
    }

    // Opens or closes the form.
    function apri(aperto) {
        modulo.hidden = !aperto;
        condividi.setAttribute("aria-expanded", String(aperto));
        if (aperto) {
            modulo.querySelector("input").focus({ preventScroll: true });
            modulo.scrollIntoView({ block: "nearest" });
        }
    }

    segna.addEventListener("click", () => {
        segno = registro.pezzi().length;
        dici("esercitazione.segnato");
        ridaiTasti();
    });

    condividi.addEventListener("click", () => {
        if (segno === null) {
            dici("esercitazione.senzaSegno");
            return;
        }
        apri(modulo.hidden);
    });

    // The form's button, outside the page's one submit button (the field's):
    // Enter in the pass mark's field submits the form as well.
    elemento("crea-esercitazione").addEventListener("click", () => modulo.requestSubmit());
    elemento("annulla-esercitazione").addEventListener("click", () => {
        apri(false);
        condividi.focus();
    });

    modulo.addEventListener("keydown", (evento) => {
        if (evento.key === "Escape") {
            evento.preventDefault();
            apri(false);
            condividi.focus();
        }
    });

    // The exercise the form describes: its fragment, its number of items and
    // its pass mark (null for none), {frammento, voci, soglia}; or null, said in
    // #stato-segno, where the form cannot make one.
    async function esercitazione() {
        // An empty pass mark is none: the exercise is completed, not passed.
        const vuota = soglia.value.trim() === "";
        const valore = vuota ? null : Number(soglia.value);
        if (!vuota && (!Number.isInteger(valore) || valore < 0 || valore > 100)) {
            dici("esercitazione.sogliaSbagliata");
            soglia.focus();
            return null;
        }
        const { pezzi, voci } = dividi(registro.pezzi(), segno);
        if (voci.length === 0) {
            dici("esercitazione.senzaVoci");
            return null;
        }
        const scelte = new FormData(modulo);
        const frammento = await codificaEsercitazione(
            {
                pezzi,
                voci,
                modo: scelte.get("modo"),
                verifica: scelte.get("verifica") !== null,
                nome: scelte.get("nome") !== null,
                soglia: valore,
            },
            linguaInForza()
        );
        return { frammento, voci: voci.length, soglia: valore };
    }

    modulo.addEventListener("submit", async (evento) => {
        evento.preventDefault();
        const fatta = await esercitazione();
        if (fatta !== null) {
            apri(false);
            dici("esercitazione.condivisa", { n: fatta.voci });
            offri(fatta.frammento);
        }
    });

    elemento("scarica-scorm").addEventListener("click", async () => {
        const fatta = await esercitazione();
        if (fatta !== null) {
            const salvato = await scarica(fatta);
            dici(salvato ? "scorm.scaricato" : "scorm.nonScaricato", { n: fatta.voci });
        }
    });

    return {
        riparti() {
            segno = null;
            dici(null);
            apri(false);
        },
    };
}
