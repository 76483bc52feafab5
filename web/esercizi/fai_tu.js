// The form of "Fai tu" (#fai-tu): plain controls, keyboard first, for one
// action on the list's memory: select[name=azione] (alloca, scrive,
// libera); for a write, select[name=campo] (the new block's elem and pnext
// first, then pStart, ceLista, and elem and pnext of every other block
// drawn) and its value,
// [name=valore] (for a pointer a select of NULL and every block's address,
// for ceLista 0 or 1, for elem a text field); for a free,
// select[name=blocco]; the button "Fai" and #fai-tu-mostrami ("Mostrami").
// Every option names its block in words as the drawing does, and Enter in
// any control but a button does Fai. #fai-tu[data-esito] says how the last
// action went.
//
// nuovoFaiTu(documento, {fai, mostrami}) calls fai(azione) with each action
// made (as giudizio.js takes it; a value for elem also as `testo`, the text
// typed) and mostrami() at "Mostrami"; it gives:
//   mostra(blocchi, titolo)  the form, its fields and values for the blocks
//                            `blocchi` ({indirizzo, nome, nuovo}, in the
//                            drawing's order; `nome` in words, `nuovo` for
//                            the block the command allocated), under
//                            `titolo`;
//   guarda()                 gives the form's first control the keys and
//                            brings the form into view;
//   scegliCampo(indirizzo, campo)  a write of that field (indirizzo 0 for
//                            pStart and ceLista) put in the form, the keys
//                            on its value; false where the form lists no
//                            such field;
//   accettato(azione)        the action was the program's step: after a
//                            write the keys go to the list of fields, for
//                            the next one;
//   esito(esito)             marks how the last action went ("" for none);
//   nascondi()               takes the form away.
import { esadecimale } from "../schema/parole.js";
import {
    ALLOCA,
    CE_LISTA,
    ELEM,
    eVariabile,
    LIBERA,
    NULLO,
    P_START,
    PNEXT,
    SCRIVE,
    TESTO_NULLO,
} from "../vocabolario.js";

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
    // What each option stands for, by its value: the fields ({indirizzo,
    // campo}) and the blocks (their addresses); and the blocks as listed.
    let campi = new Map();
    let indirizzi = new Map();
    let puntatori = new Map(); // a pointer's options: the address of each
    let elencati = null; // the blocks the selects list now, as one text
    // The field and the block the student chose for this command, if any:
    // they stay chosen while listed; otherwise each list starts at its first.
    let scelti = { campo: null, blocco: null };

    const opzione = (testo, valore) => new Option(testo, valore);
    // The value and the words of each block's option.
    const valoreDi = (b) => esadecimale(b.indirizzo);
    const paroleDi = (b) => esadecimale(b.indirizzo) + " (" + b.nome + ")";

    // Puts in place of the value's control the one the field chosen takes,
    // the only element named "valore".
    function controlloValore() {
        const scelto = campi.get(campo.value);
        let controllo;
        if (scelto.campo === ELEM) {
            controllo = documento.createElement("input");
            controllo.type = "text";
            controllo.inputMode = "decimal";
            controllo.autocomplete = "off";
            controllo.spellcheck = false;
        } else {
            controllo = documento.createElement("select");
            if (scelto.campo === CE_LISTA) {
                controllo.append(opzione("0", "0"), opzione("1", "1"));
            } else {
                controllo.append(
                    opzione(TESTO_NULLO, TESTO_NULLO),
                    ...[...indirizzi.values()].map((b) => opzione(paroleDi(b), valoreDi(b)))
                );
            }
        }
        controllo.name = "valore";
        controllo.id = "fai-tu-valore-controllo";
        posto.replaceChildren(controllo);
        etichettaValore.textContent = "Valore di " + campo.selectedOptions[0].text;
    }

    // Shows the controls the action chosen takes.
    function righe() {
        const tipo = azione.value;
        rigaCampo.hidden = tipo !== SCRIVE;
        rigaValore.hidden = tipo !== SCRIVE;
        rigaBlocco.hidden = tipo !== LIBERA;
    }

    // Shows the form for the blocks `blocchi`, under the words `testo`.
    function mostra(blocchi, testo) {
        titolo.textContent = testo;
        modulo.hidden = false;
        const elenco = blocchi.map((b) => paroleDi(b) + (b.nuovo ? "+" : "")).join();
        if (elenco === elencati) {
            return;
        }
        elencati = elenco;
        indirizzi = new Map(blocchi.map((b) => [valoreDi(b), b]));
        puntatori = new Map([
            [TESTO_NULLO, NULLO],
            ...blocchi.map((b) => [valoreDi(b), b.indirizzo]),
        ]);
        // The new block's fields first, where the command is building it,
        // then pStart and ceLista, then the other blocks as drawn.
        campi = new Map();
        const diBlocchi = (elenco) => {
            for (const b of elenco) {
                for (const nome of [ELEM, PNEXT]) {
                    campi.set(valoreDi(b) + "." + nome, {
                        indirizzo: b.indirizzo,
                        campo: nome,
                        parole: valoreDi(b) + "." + nome + " (" + b.nome + ")",
                    });
                }
            }
        };
        diBlocchi(blocchi.filter((b) => b.nuovo));
        for (const v of [P_START, CE_LISTA]) {
            campi.set(v, { indirizzo: 0, campo: v, parole: v });
        }
        diBlocchi(blocchi.filter((b) => !b.nuovo));
        campo.replaceChildren(...[...campi].map(([valore, c]) => opzione(c.parole, valore)));
        blocco.replaceChildren(...blocchi.map((b) => opzione(paroleDi(b), valoreDi(b))));
        if (campi.has(scelti.campo)) {
            campo.value = scelti.campo;
        }
        if (indirizzi.has(scelti.blocco)) {
            blocco.value = scelti.blocco;
        }
        controlloValore();
        righe();
    }

    // The action the form says, as giudizio.js takes it.
    function leggi() {
        const tipo = azione.value;
        if (tipo === ALLOCA) {
            return { tipo };
        }
        if (tipo === LIBERA) {
            return { tipo, indirizzo: indirizzi.get(blocco.value).indirizzo };
        }
        const { indirizzo, campo: nome } = campi.get(campo.value);
        const testo = modulo.elements.namedItem("valore").value.trim();
        if (nome === ELEM) {
            return { tipo, indirizzo, campo: nome, valore: Number(testo.replace(",", ".")), testo };
        }
        if (nome === CE_LISTA) {
            return { tipo, indirizzo, campo: nome, valore: Number(testo) };
        }
        const valore = puntatori.get(testo);
        return { tipo, indirizzo, campo: nome, valore };
    }

    // Brings the form into view, whole if the screen can hold it.
    const inVista = () => modulo.scrollIntoView({ block: "nearest" });

    azione.addEventListener("change", righe);
    campo.addEventListener("change", () => {
        scelti.campo = campo.value;
        controlloValore();
    });
    blocco.addEventListener("change", () => (scelti.blocco = blocco.value));
    modulo.addEventListener("submit", (evento) => {
        evento.preventDefault();
        fai(leggi());
    });
    // Enter in a list does Fai, as it does in the value's text field.
    modulo.addEventListener("keydown", (evento) => {
        if (evento.key === "Enter" && evento.target instanceof HTMLSelectElement) {
            evento.preventDefault();
            modulo.requestSubmit();
        }
    });
    documento.getElementById("fai-tu-mostrami").addEventListener("click", () => mostrami());

    return {
        mostra,
        guarda() {
            azione.focus({ preventScroll: true });
            inVista();
        },
        scegliCampo(indirizzo, nome) {
            const valore = eVariabile(nome) ? nome : esadecimale(indirizzo) + "." + nome;
            if (modulo.hidden || !campi.has(valore)) {
                return false;
            }
            azione.value = SCRIVE;
            campo.value = valore;
            scelti.campo = valore;
            controlloValore();
            righe();
            modulo.elements.namedItem("valore").focus({ preventScroll: true });
            inVista();
            return true;
        },
        accettato(fatta) {
            if (fatta.tipo === SCRIVE && !modulo.hidden) {
                campo.focus({ preventScroll: true });
            }
        },
        esito(esito) {
            if (esito) {
                modulo.dataset.esito = esito;
            } else {
                delete modulo.dataset.esito;
            }
        },
        nascondi() {
            // The next command's form starts anew.
            modulo.hidden = true;
            scelti = { campo: null, blocco: null };
            elencati = null;
            azione.selectedIndex = 0;
        },
    };
}
