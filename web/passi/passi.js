// "Passo per passo" on the page: the steps of the last command (#passi),
// the list code with the line of the step chosen (codice.js), and the
// buttons that move through every step of the session (#passo-indietro,
// #passo-avanti, #passo-presente). The steps come from the program as it
// runs (registrazione.js keeps them); a state of the past is drawn by the
// memory drawing (schema.passato) from those steps (passato.js), the present
// from the program's memory.
//
// Data flow: program --listaPasso--> evento() --> the recording (one per
// run); each wait --> attende(): back to the present, a pause ends a
// command; where the page draws the memory --> mostra(), which gives the
// drawing the state to draw (schema.passato); a button --> vai() -->
// mostra(), the drawing drawn, and the sentence announced once
// (#passo-annuncio).
//
// What tests read: #passi .passo[data-tipo][data-indirizzo][data-campo]
// [data-prima][data-dopo][data-riga][data-guasto], aria-current="step" on
// the step chosen in the past; #codice .riga[data-numero], the line of the
// step chosen aria-current="true"; #schema[data-passo][data-passi] (the
// state shown, 0 before the first step, and the steps so far).
//
// nuoviPassi(documento, schema) follows the program's steps and draws the
// past through `schema` (the memory drawing); it gives:
//   collega(programma)      a new run of the program: no step yet;
//   trova(indirizzi)        where the program keeps the list, as it said;
//   evento(...)             a report of the program (Module.listaPasso);
//   attende(pausa)          the program waits, at a pause when `pausa`;
//   mostra()                shows the state chosen;
// and, for the exercises, the command that has just ended held back:
//   trattieni()             shows the state before that command, none of its
//                           steps listed (drawn where the page draws next),
//                           and gives {prima, passi}: that
//                           state (a copy) and its steps; null when it has
//                           none;
//   avanza()                shows one more of its steps;
//   fatti(), stato()        how many of them are shown, and the state after
//                           them (read it, do not keep it);
//   passiUltimo()           how many steps the last command ended made;
//   rilascia()              back to the present. While a command is held
//                           back the step buttons do nothing.
import { eVariabile, SCRIVE } from "../vocabolario.js";
import { nuovoCodice } from "./codice.js";
import { frase, valore } from "./frasi.js";
import { statoPassato } from "./passato.js";
import { copiaStato, nuovaRegistrazione } from "./registrazione.js";
import { esadecimale } from "../schema/parole.js";
import { allaLingua, parola } from "../lingua/lingua.js";

// Passo per passo in `documento` (see the top of this file).
export function nuoviPassi(documento, schema) {
    const elemento = (id) => documento.getElementById(id);
    const sezione = elemento("schema");
    const riquadro = elemento("passo-passo");
    const elenco = elemento("passi");
    const statoTesto = elemento("passo-stato");
    const annuncio = elemento("passo-annuncio");
    const indietro = elemento("passo-indietro");
    const avanti = elemento("passo-avanti");
    const presente = elemento("passo-presente");
    const codice = nuovoCodice(documento);
    const { righe, segnaRiga } = codice;

    // ---- The state ---------------------------------------------------------------------------

    let registrazione = null; // the recording of this run
    let programma = null; // the instance of the program it follows
    let mostrato = { comando: -1, numero: -1, elementi: [] }; // what #passi holds
    let trattenuto = null; // the command held back for an exercise: {comando, da, a}

    const formatta = (v) => schema.formatta(v);
    const testoDi = (p) => frase(p, righe[p.riga - 1] || "", formatta);
    const nomeBlocco = (p) => (eVariabile(p.campo) ? p.campo : esadecimale(p.indirizzo));

    // The element of #passi for step `p`.
    function elementoPasso(p) {
        const e = documento.createElement("li");
        e.className = "passo";
        e.dataset.tipo = p.tipo;
        e.dataset.indirizzo = nomeBlocco(p);
        if (p.tipo === SCRIVE) {
            e.dataset.campo = p.campo;
            e.dataset.prima = valore(p.campo, p.prima, formatta);
            e.dataset.dopo = valore(p.campo, p.dopo, formatta);
        }
        if (p.guasto) {
            e.dataset.guasto = "";
        }
        e.dataset.riga = String(p.riga);
        e.textContent = testoDi(p);
        return e;
    }

    // The command shown and the step chosen (-1: none), at the present or
    // in the past.
    function scelta() {
        const r = registrazione;
        if (r.cursore < r.numero) {
            if (r.cursore === 0) {
                return { comando: -1, passo: -1 };
            }
            return { comando: r.passo(r.cursore - 1).comando, passo: r.cursore - 1 };
        }
        // The command running, once it has a step; else the last one ended.
        let c = r.comandi;
        let { da, a } = r.comandoDi(c);
        if (a === da && c > 0) {
            ({ da, a } = r.comandoDi(--c));
        }
        return { comando: c, passo: a > da ? a - 1 : -1 };
    }

    // Shows the state chosen: the steps, the line of code, the words and the buttons.
    function mostra() {
        if (registrazione === null) {
            return;
        }
        const r = registrazione;
        const passato = r.cursore < r.numero;
        const { comando, passo } = trattenuto === null ? scelta() : sceltaTrattenuta();
        sezione.dataset.passo = String(r.cursore);
        sezione.dataset.passi = String(r.numero);
        riquadro.classList.toggle("passato", passato);

        // The steps of the command shown, rebuilt only when it changed; of a
        // command held back, those shown so far.
        let { da, a } = comando >= 0 ? r.comandoDi(comando) : { da: 0, a: 0 };
        if (trattenuto !== null) {
            ({ da } = trattenuto);
            a = r.cursore;
        }
        if (mostrato.comando !== comando || mostrato.numero !== a - da) {
            const elementi = [];
            const passi = [];
            for (let i = da; i < a; ++i) {
                passi.push(r.passo(i));
                elementi.push(elementoPasso(r.passo(i)));
            }
            elenco.replaceChildren(...elementi);
            mostrato = { comando, numero: a - da, elementi, passi, corrente: null };
        }
        const corrente =
            (passato || trattenuto !== null) && passo >= da ? mostrato.elementi[passo - da] : null;
        if (mostrato.corrente !== corrente) {
            if (mostrato.corrente) {
                mostrato.corrente.removeAttribute("aria-current");
            }
            if (corrente) {
                corrente.setAttribute("aria-current", "step");
            }
            mostrato.corrente = corrente;
        }
        segnaRiga(passo >= 0 ? r.passo(passo).riga : 0);

        statoTesto.textContent = testoStato();
        const fermi = trattenuto !== null;
        indietro.setAttribute("aria-disabled", String(fermi || r.cursore === 0));
        avanti.setAttribute("aria-disabled", String(fermi || !passato));
        presente.setAttribute("aria-disabled", String(fermi || !passato));
        schema.passato(passato ? statoPassato(r, passo, comando) : null);
    }

    // The words of #passo-stato: which state is shown. A command held back
    // of n steps, k of them shown, shows the memory after those.
    function testoStato() {
        const r = registrazione;
        if (trattenuto !== null) {
            return parola("passi.trattenuto", {
                n: trattenuto.a - trattenuto.da,
                k: r.cursore - trattenuto.da,
            });
        }
        if (r.cursore < r.numero) {
            return parola("passi.passato", { k: r.cursore, n: r.numero });
        }
        return r.numero === 0 ? parola("passi.nessuno") : parola("passi.adesso", { n: r.numero });
    }

    // Writes the words shown again, in the language in force; what was
    // announced was said, and goes.
    allaLingua(() => {
        if (registrazione === null) {
            return;
        }
        statoTesto.textContent = testoStato();
        mostrato.elementi.forEach((e, i) => {
            e.textContent = testoDi(mostrato.passi[i]);
        });
        annuncio.textContent = "";
    });

    // The step chosen of the command held back: the last of its steps shown;
    // before the first none, so that the state before the command is drawn
    // as it is, without the marks of the command before.
    function sceltaTrattenuta() {
        const r = registrazione;
        if (r.cursore === trattenuto.da) {
            return { comando: -1, passo: -1 };
        }
        return { comando: trattenuto.comando, passo: r.cursore - 1 };
    }

    // Shows the state chosen, and draws it.
    function ridisegna() {
        mostra();
        schema.disegna();
    }

    // Moves to the state after `k` steps, shows it, and says its step once.
    function vai(k) {
        if (registrazione === null || trattenuto !== null) {
            return;
        }
        const r = registrazione;
        const prima = r.cursore;
        r.vai(k);
        if (r.cursore === prima) {
            return;
        }
        ridisegna();
        if (r.cursore === 0) {
            annuncio.textContent = parola("passi.primaDelPrimo");
        } else {
            const frase = testoDi(r.passo(r.cursore - 1));
            annuncio.textContent =
                r.cursore === r.numero
                    ? parola("passi.annuncioPresente", { frase })
                    : parola("passi.annuncioPasso", { k: r.cursore, frase });
        }
    }

    indietro.addEventListener("click", () => registrazione && vai(registrazione.cursore - 1));
    avanti.addEventListener("click", () => registrazione && vai(registrazione.cursore + 1));
    presente.addEventListener("click", () => registrazione && vai(registrazione.numero));

    return {
        collega(nuovo) {
            programma = nuovo;
            registrazione = nuovaRegistrazione();
            trattenuto = null;
            mostrato = { comando: -1, numero: -1, elementi: [] };
            annuncio.textContent = "";
            mostra();
        },
        trova(indirizzi) {
            registrazione.collega(indirizzi, new DataView(programma.HEAPU8.buffer));
        },
        evento: (tipo, indirizzo, riga, prima, dopo) =>
            registrazione.evento(tipo, indirizzo, riga, prima, dopo),
        attende(pausa) {
            if (registrazione === null) {
                return;
            }
            codice.prepara();
            if (pausa) {
                registrazione.comando();
            }
            // The program runs on from its present, which the page draws
            // next; a command's first step has brought the recording there.
            registrazione.vai(registrazione.numero);
            schema.presente();
        },
        mostra,
        trattieni() {
            const r = registrazione;
            const comando = r === null ? -1 : r.comandi - 1;
            const { da, a } = comando >= 0 ? r.comandoDi(comando) : { da: 0, a: 0 };
            if (a === da) {
                return null;
            }
            trattenuto = { comando, da, a };
            mostrato = { comando: -1, numero: -1, elementi: [] };
            r.vai(da);
            const prima = copiaStato(r.stato());
            const passi = [];
            for (let i = da; i < a; ++i) {
                passi.push(r.passo(i));
            }
            mostra();
            return { prima, passi };
        },
        avanza() {
            const r = registrazione;
            if (trattenuto !== null && r.cursore < trattenuto.a) {
                r.vai(r.cursore + 1);
                ridisegna();
                annuncio.textContent = testoDi(r.passo(r.cursore - 1));
            }
        },
        fatti: () => (trattenuto === null ? 0 : registrazione.cursore - trattenuto.da),
        passiUltimo() {
            const r = registrazione;
            if (r === null || r.comandi === 0) {
                return 0;
            }
            const { da, a } = r.comandoDi(r.comandi - 1);
            return a - da;
        },
        stato: () => registrazione.stato(),
        rilascia() {
            if (trattenuto !== null) {
                trattenuto = null;
                mostrato = { comando: -1, numero: -1, elementi: [] };
                registrazione.vai(registrazione.numero);
                ridisegna();
            }
        },
    };
}
