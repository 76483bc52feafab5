// The form of "Fai tu" (#fai-tu): plain controls, keyboard first, for one
// action on the list's memory: select[name=azione] (alloca, scrive,
// libera); for a write, select[name=campo] (pStart, ceLista, and elem and
// pnext of every block drawn) and its value, [name=valore] (for a pointer a
// select of NULL and every block's address, for ceLista 0 or 1, for elem a
// text field); for a free, select[name=blocco]; the button "Fai" and
// #fai-tu-mostrami ("Mostrami"). #fai-tu[data-esito] says how the last
// action went.
//
// nuovoFaiTu(documento, {fai, mostrami}) calls fai(azione) with each action
// made (as giudizio.js takes it) and mostrami() at "Mostrami"; it gives:
//   mostra(blocchi, titolo)  the form, its fields and values for the blocks
//                            `blocchi` (their addresses, in order), under
//                            `titolo`;
//   esito(esito)             marks how the last action went ("" for none);
//   nascondi()               takes the form away.
import { esadecimale } from "../schema/parole.js";

const NULLO = "NULL";

// The form of `documento` (see the top of this file).
export function nuovoFaiTu(documento, { fai, mostrami }) {
    const modulo = documento.getElementById("fai-tu");
    const titolo = documento.getElementById("fai-tu-titolo");
    const azione = modulo.elements.namedItem("azione");
    const campo = modulo.elements.namedItem("campo");
    const blocco = modulo.elements.namedItem("blocco");
    const posto = documento.getElementById("fai-tu-valore");
    const rigaCampo = documento.getElementById("fai-tu-riga-campo");
    const rigaValore = documento.getElementById("fai-tu-riga-valore");
    const rigaBlocco = documento.getElementById("fai-tu-riga-blocco");
    const etichettaValore = documento.getElementById("fai-tu-etichetta-valore");
    let indirizzi = [];
    let elencati = null; // the blocks the selects list now, as one text

    const opzione = (valore) => new Option(valore, valore);

    // Puts in place of the value's control the one the field chosen takes,
    // the only element named "valore".
    function controlloValore() {
        const scelto = campo.value;
        let controllo;
        if (scelto.endsWith(".elem")) {
            controllo = documento.createElement("input");
            controllo.type = "text";
            controllo.inputMode = "decimal";
            controllo.autocomplete = "off";
            controllo.spellcheck = false;
        } else {
            controllo = documento.createElement("select");
            const valori = scelto === "ceLista" ? ["0", "1"] : [NULLO, ...indirizzi];
            controllo.append(...valori.map((v) => opzione(v)));
        }
        controllo.name = "valore";
        controllo.id = "fai-tu-valore-controllo";
        posto.replaceChildren(controllo);
        etichettaValore.textContent = "Valore di " + scelto;
    }

    // Shows the controls the action chosen takes.
    function righe() {
        const tipo = azione.value;
        rigaCampo.hidden = tipo !== "scrive";
        rigaValore.hidden = tipo !== "scrive";
        rigaBlocco.hidden = tipo !== "libera";
    }

    // Shows the form for the blocks `blocchi`, under the words `testo`.
    function mostra(blocchi, testo) {
        titolo.textContent = testo;
        modulo.hidden = false;
        const nuovi = blocchi.map(esadecimale);
        if (nuovi.join() === elencati) {
            return;
        }
        indirizzi = nuovi;
        elencati = nuovi.join();
        const campoPrima = campo.value;
        const bloccoPrima = blocco.value;
        campo.replaceChildren(
            opzione("pStart"),
            opzione("ceLista"),
            ...indirizzi.flatMap((a) => [opzione(a + ".elem"), opzione(a + ".pnext")])
        );
        blocco.replaceChildren(...indirizzi.map((a) => opzione(a)));
        // A choice still there stays chosen.
        if ([...campo.options].some((o) => o.value === campoPrima)) {
            campo.value = campoPrima;
        }
        if ([...blocco.options].some((o) => o.value === bloccoPrima)) {
            blocco.value = bloccoPrima;
        }
        controlloValore();
        righe();
    }

    // The action the form says, as giudizio.js takes it.
    function leggi() {
        const tipo = azione.value;
        if (tipo === "alloca") {
            return { tipo };
        }
        if (tipo === "libera") {
            return { tipo, indirizzo: parseInt(blocco.value, 16) };
        }
        const scelto = campo.value;
        const valore = modulo.elements.namedItem("valore").value.trim();
        if (scelto === "pStart" || scelto === "ceLista") {
            return {
                tipo,
                indirizzo: 0,
                campo: scelto,
                valore: scelto === "ceLista" ? Number(valore) : puntatore(valore),
            };
        }
        const [indirizzo, nome] = scelto.split(".");
        return {
            tipo,
            indirizzo: parseInt(indirizzo, 16),
            campo: nome,
            valore: nome === "elem" ? Number(valore.replace(",", ".")) : puntatore(valore),
        };
    }

    const puntatore = (valore) => (valore === NULLO ? 0 : parseInt(valore, 16));

    azione.addEventListener("change", righe);
    campo.addEventListener("change", controlloValore);
    modulo.addEventListener("submit", (evento) => {
        evento.preventDefault();
        fai(leggi());
    });
    documento.getElementById("fai-tu-mostrami").addEventListener("click", () => mostrami());

    return {
        mostra,
        esito(esito) {
            if (esito) {
                modulo.dataset.esito = esito;
            } else {
                delete modulo.dataset.esito;
            }
        },
        nascondi() {
            modulo.hidden = true;
        },
    };
}
