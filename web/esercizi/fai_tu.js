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
//   nascondi()               takes the form away;
//   rinomina(blocchi, titolo)  writes again the words of the form shown:
//                            its title, and its options' words for the same
//                            blocks named anew (in another language); what
//                            is chosen, typed and focused stays. With the
//                            form hidden (blocchi and titolo unused), its
//                            lists emptied and the value's label for no
//                            field.
import { parola } from "../lingua/lingua.js";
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
        etichetta();
    }

    // The value's label, on the field chosen.
    function etichetta() {
        etichettaValore.textContent = parola("esercizi.valoreDi", {
            campo: campo.selectedOptions[0].text,
        });
    }

    // The blocks `blocchi` as one text, to tell when they change.
    const elencoDi = (blocchi) => blocchi.map((b) => paroleDi(b) + (b.nuovo ? "+" : "")).join();

    // The fields of the blocks `blocchi`, by their options' values: the new
    // block's first, where the command is building it, then pStart and
    // ceLista, then the other blocks as drawn.
    function campiDi(blocchi) {
        const tutti = new Map();
        const diBlocchi = (elenco) => {
            for (const b of elenco) {
                for (const nome of [ELEM, PNEXT]) {
                    tutti.set(valoreDi(b) + "." + nome, {
                        indirizzo: b.indirizzo,
                        campo: nome,
                        parole: valoreDi(b) + "." + nome + " (" + b.nome + ")",
                    });
                }
            }
        };
        diBlocchi(blocchi.filter((b) => b.nuovo));
        for (const v of [P_START, CE_LISTA]) {
            tutti.set(v, { indirizzo: 0, campo: v, parole: v });
        }
        diBlocchi(blocchi.filter((b) => !b.nuovo));
        return tutti;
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
        const elenco = elencoDi(blocchi);
        if (elenco === elencati) {
            return;
        }
        elencati = elenco;
        indirizzi = new Map(blocchi.map((b) => [valoreDi(b), b]));
        puntatori = new Map([
            [TESTO_NULLO, NULLO],
            ...blocchi.map((b) => [valoreDi(b), b.indirizzo]),
        ]);
        campi = campiDi(blocchi);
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

    etichettaValore.textContent = parola("esercizi.valore");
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

    // The form's words written again for the blocks `blocchi`, the same as
    // shown, under `testo`: each option keeps its value and its place.
    function rinomina(blocchi, testo) {
        if (modulo.hidden) {
            // Nothing listed (nascondi: the next form is made anew), and the
            // label waits for a field, in the words of no field yet.
            titolo.textContent = "";
            campo.replaceChildren();
            blocco.replaceChildren();
            posto.replaceChildren();
            etichettaValore.textContent = parola("esercizi.valore");
            return;
        }
        titolo.textContent = testo;
        elencati = elencoDi(blocchi);
        indirizzi = new Map(blocchi.map((b) => [valoreDi(b), b]));
        campi = campiDi(blocchi);
        const valore = modulo.elements.namedItem("valore");
        const blocchiNominati = [blocco, ...(valore.tagName === "SELECT" ? [valore] : [])];
        for (const o of campo.options) {
            if (campi.has(o.value)) {
                o.text = campi.get(o.value).parole;
            }
        }
        for (const lista of blocchiNominati) {
            for (const o of lista.options) {
                if (indirizzi.has(o.value)) {
                    o.text = paroleDi(indirizzi.get(o.value));
                }
            }
        }
        etichetta();
    }

    return {
        mostra,
        rinomina,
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
