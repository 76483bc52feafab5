// "Passo per passo" on the page: the steps of the last command (#passi),
// the list code with the line of the step chosen (#codice), and the buttons
// that move through every step of the session (#passo-indietro,
// #passo-avanti, #passo-presente). The steps come from the program as it
// runs (web/passi.js keeps them); a state of the past is drawn by the
// memory drawing (schema.passato) from those steps, the present from the
// program's memory.
//
// Data flow: program --listaPasso--> evento() --> the recording (one per
// run); each wait --> attende(): back to the present, a pause ends a
// command; where the page draws the memory --> mostra(); a button --> vai()
// --> mostra() and the sentence announced once (#passo-annuncio).
//
// What tests read: #passi .passo[data-tipo][data-indirizzo][data-campo]
// [data-prima][data-dopo][data-riga][data-guasto], aria-current="step" on
// the step chosen in the past; #codice .riga[data-numero], the line of the
// step chosen aria-current="true"; #schema[data-passo][data-passi] (the
// state shown, 0 before the first step, and the steps so far).
//
// ListaPagina.passi:
//   collega(programma)      a new run of the program: no step yet;
//   trova(indirizzi)        where the program keeps the list, as it said;
//   evento(...)             a report of the program (Module.listaPasso);
//   attende(tipo)           the program waits ("tasto" at a pause);
//   mostra()                shows the state chosen.
(function () {
    "use strict";

    const P = window.ListaPagina;
    const L = window.ListaPassi;

    const sezione = P.elemento("schema");
    const riquadro = P.elemento("passo-passo");
    const elenco = P.elemento("passi");
    const codice = P.elemento("codice");
    const statoTesto = P.elemento("passo-stato");
    const annuncio = P.elemento("passo-annuncio");
    const indietro = P.elemento("passo-indietro");
    const avanti = P.elemento("passo-avanti");
    const presente = P.elemento("passo-presente");

    // ---- The list code, one element per line -------------------------------------------------

    const righe = P.elemento("sorgente-lista").textContent.replace(/^\n/, "").split("\n");
    if (righe[righe.length - 1] === "") {
        righe.pop();
    }
    // Made one element per line once the program waits and the browser is
    // idle, or when a line is first marked: the first menu waits for none.
    let elementiRiga = null;
    let elementiChiesti = false; // the idle time to make them asked for
    function elementi() {
        if (elementiRiga === null) {
            elementiRiga = righe.map((testo, i) => {
                const riga = document.createElement("span");
                riga.className = "riga";
                riga.dataset.numero = String(i + 1);
                riga.textContent = testo + "\n";
                return riga;
            });
            codice.replaceChildren(...elementiRiga);
        }
        return elementiRiga;
    }
    let rigaSegnata = null;

    function segnaRiga(numero) {
        if (numero === 0 && rigaSegnata === null) {
            return;
        }
        const riga = numero > 0 ? elementi()[numero - 1] : null;
        if (riga === rigaSegnata) {
            return;
        }
        if (rigaSegnata !== null) {
            rigaSegnata.removeAttribute("aria-current");
        }
        rigaSegnata = riga || null;
        if (rigaSegnata !== null) {
            rigaSegnata.setAttribute("aria-current", "true");
            // Into view inside the code's own box, not the page.
            const alto = rigaSegnata.offsetTop - codice.offsetTop;
            if (alto < codice.scrollTop || alto > codice.scrollTop + codice.clientHeight - 20) {
                codice.scrollTop = Math.max(0, alto - codice.clientHeight / 3);
            }
        }
    }

    // ---- The state ---------------------------------------------------------------------------

    let registrazione = null; // the recording of this run
    let programma = null; // the instance of the program it follows
    let mostrato = { comando: -1, numero: -1, elementi: [] }; // what #passi holds

    const formatta = (v) => P.schema.formatta(v);
    const testoDi = (p) => L.frase(p, righe[p.riga - 1] || "", formatta);
    const nomeBlocco = (p) =>
        p.campo === "pStart" || p.campo === "ceLista" ? p.campo : L.esadecimale(p.indirizzo);

    function elementoPasso(p) {
        const e = document.createElement("li");
        e.className = "passo";
        e.dataset.tipo = p.tipo;
        e.dataset.indirizzo = nomeBlocco(p);
        if (p.tipo === "scrive") {
            e.dataset.campo = p.campo;
            e.dataset.prima = L.valore(p.campo, p.prima, formatta);
            e.dataset.dopo = L.valore(p.campo, p.dopo, formatta);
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

    // The drawing of the state after the step chosen in the past, from the
    // steps alone: the chain from pStart while the list exists, the blocks
    // off it, what the command did so far, and the field the step wrote.
    function statoPassato(passo, comando) {
        const r = registrazione;
        const s = r.stato();
        const indirizzi = [];
        const elementi = [];
        const visti = new Set();
        let fine = 0;
        let pendente = false;
        if (s.ceLista === 1) {
            let q = s.pStart;
            while (q !== 0 && q !== null && !visti.has(q) && s.blocchi.has(q)) {
                const b = s.blocchi.get(q);
                visti.add(q);
                indirizzi.push(q);
                elementi.push(L.reale(b.elem));
                q = b.pnext;
            }
            fine = q;
            pendente = indirizzi.length === 0 && s.pStart !== 0;
        }
        const sciolti = [];
        for (const [indirizzo, b] of s.blocchi) {
            if (!visti.has(indirizzo)) {
                sciolti.push({
                    indirizzo,
                    elem: L.reale(b.elem),
                    pnext: b.pnext,
                    nato: b.nato,
                });
            }
        }
        sciolti.sort((x, y) => x.nato - y.nato);
        const nuovi = new Set();
        const liberati = [];
        if (comando >= 0) {
            const { da } = r.comandoDi(comando);
            for (let i = da; i <= passo; ++i) {
                const p = r.passo(i);
                if (p.tipo === "alloca") {
                    nuovi.add(p.indirizzo);
                } else if (p.tipo === "libera") {
                    liberati.push({
                        indirizzo: p.indirizzo,
                        elem: L.reale(p.campi.elem),
                        pnext: p.campi.pnext,
                    });
                }
            }
        }
        const p = passo >= 0 ? r.passo(passo) : null;
        const scritto =
            p !== null && p.tipo === "scrive" && !p.guasto
                ? { indirizzo: p.indirizzo, campo: p.campo }
                : null;
        return {
            lettura: {
                ceLista: s.ceLista,
                pStart: s.pStart,
                scelta: -1,
                catena: { indirizzi, elementi, fine, nota: null },
                sciolti,
                pendente,
                scritto,
            },
            fatto: { nuovi, liberati },
        };
    }

    function mostra() {
        if (registrazione === null) {
            return;
        }
        const r = registrazione;
        const passato = r.cursore < r.numero;
        const { comando, passo } = scelta();
        sezione.dataset.passo = String(r.cursore);
        sezione.dataset.passi = String(r.numero);
        riquadro.classList.toggle("passato", passato);

        // The steps of the command shown, rebuilt only when it changed.
        const { da, a } = comando >= 0 ? r.comandoDi(comando) : { da: 0, a: 0 };
        if (mostrato.comando !== comando || mostrato.numero !== a - da) {
            const elementi = [];
            for (let i = da; i < a; ++i) {
                elementi.push(elementoPasso(r.passo(i)));
            }
            elenco.replaceChildren(...elementi);
            mostrato = { comando, numero: a - da, elementi, corrente: null };
        }
        const corrente = passato && passo >= da ? mostrato.elementi[passo - da] : null;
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

        statoTesto.textContent = passato
            ? "Stai guardando il passo " +
              r.cursore +
              " di " +
              r.numero +
              ": la memoria com'era allora. La prossima risposta al programma riporta al presente."
            : r.numero === 0
              ? "Nessun passo finora: i comandi sulla lista mostrano qui ogni loro scrittura."
              : "Il presente: passo " + r.numero + " di " + r.numero + ".";
        indietro.setAttribute("aria-disabled", String(r.cursore === 0));
        avanti.setAttribute("aria-disabled", String(!passato));
        presente.setAttribute("aria-disabled", String(!passato));
        P.schema.passato(passato ? statoPassato(passo, comando) : null);
    }

    // Moves to the state after `k` steps, shows it, and says its step once.
    function vai(k) {
        if (registrazione === null) {
            return;
        }
        const r = registrazione;
        const prima = r.cursore;
        r.vai(k);
        if (r.cursore === prima) {
            return;
        }
        mostra();
        annuncio.textContent =
            r.cursore === 0
                ? "Prima del primo passo."
                : (r.cursore === r.numero ? "Il presente. " : "Passo " + r.cursore + ". ") +
                  testoDi(r.passo(r.cursore - 1));
    }

    indietro.addEventListener("click", () => registrazione && vai(registrazione.cursore - 1));
    avanti.addEventListener("click", () => registrazione && vai(registrazione.cursore + 1));
    presente.addEventListener("click", () => registrazione && vai(registrazione.numero));

    P.passi = {
        collega(nuovo) {
            programma = nuovo;
            registrazione = L.nuova();
            mostrato = { comando: -1, numero: -1, elementi: [] };
            annuncio.textContent = "";
            mostra();
        },
        trova(indirizzi) {
            registrazione.collega(indirizzi, new DataView(programma.HEAPU8.buffer));
        },
        evento: (tipo, indirizzo, riga, prima, dopo) =>
            registrazione.evento(tipo, indirizzo, riga, prima, dopo),
        attende(tipo) {
            if (registrazione === null) {
                return;
            }
            if (!elementiChiesti) {
                elementiChiesti = true;
                (window.requestIdleCallback || setTimeout)(elementi);
            }
            if (tipo === P.attesa.TASTO) {
                registrazione.comando();
            }
            // The program runs on from its present, which the page draws
            // next; a command's first step has brought the recording there.
            registrazione.vai(registrazione.numero);
            P.schema.presente();
        },
        mostra,
    };
})();
