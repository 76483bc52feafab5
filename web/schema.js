// "Schema della memoria": the list drawn as it lies in the program's memory.
// Each time the program waits, the page reads the created flag, the handle
// and the current choice at the addresses the program gave it, walks the
// chain of nodes from the handle, and draws what it found: nothing of the
// list is kept here but the reading at the last pause, which tells what the
// last command created and freed (a freed node's bytes are the allocator's
// once it is freed, so it is drawn from that reading).
//
// What tests read: #schema; .celista[data-valore]; .pstart[data-punta]
// [data-stato] (valido, nullo or pendente); each .nodo[data-indirizzo]
// [data-elem][data-pnext][data-stato] (vivo, nuovo, liberato or
// abbandonato), addresses as 0x and 8 hex digits or NULL; .piega
// [data-nascosti] where a long chain is folded; .nota where a walk stopped.
// A state between two steps (Passo per passo, passi_pagina.js) is drawn
// through the same entry point: a field not yet written is "?", the blocks
// allocated and not on the chain are .sciolti > .nodo, and the field the
// step wrote carries data-scritto.
//
// Loaded in the page (window.ListaSchema) and under node (module.exports),
// where its walk is tested on memory made up by the test. In the page,
// ListaSchema.nuovo(document) gives the drawing of one run at a time, with
// its show/hide toggle (#interruttore-schema), the choice remembered:
//   collega(programma)  a new run, in that instance of the program;
//   trova(indirizzi)    where the program keeps the list, as it said;
//   leggi(tipo)         the program waits ("tasto" at a pause): reads it;
//   disegna()           draws the last reading, if the drawing is shown;
//   disegnato()         when it last drew (performance.now());
//   passato(stato)      draws `stato` ({lettura, fatto}, as disegna takes
//                       them) in place of the last reading, until
//                       passato(null).
(function () {
    "use strict";

    const NULLO = "NULL";
    // Up to this many nodes every one is shown; past it, the first PRIMI and
    // the last ULTIMI, with a fold between (piega).
    const TUTTI_FINO_A = 200;
    const PRIMI = 100;
    const ULTIMI = 50;
    // A walk longer than this is taken for a broken chain.
    const PASSI_MASSIMI = 1 << 24;
    // The alignment of a node's address: a node holds a float and a pointer.
    const ALLINEAMENTO = 4;

    const NON_SCRITTO = "?";

    // An address as the drawing writes it; null for a pointer not yet written.
    function esadecimale(indirizzo) {
        if (indirizzo === null) {
            return NON_SCRITTO;
        }
        return indirizzo === 0 ? NULLO : "0x" + indirizzo.toString(16).padStart(8, "0");
    }

    // The fold of a long chain, for the text and the drawing alike: the items
    // of `voci` shown before the fold and after it, and how many it hides (0
    // when there is no fold, and nothing after it).
    function piega(voci) {
        if (voci.length <= TUTTI_FINO_A) {
            return { prima: voci, nascosti: 0, dopo: [] };
        }
        return {
            prima: voci.slice(0, PRIMI),
            nascosti: voci.length - PRIMI - ULTIMI,
            dopo: voci.slice(voci.length - ULTIMI),
        };
    }

    // ---- Reading the memory ------------------------------------------------------------------

    // Walks the chain that starts at `inizio` in `vista` (a DataView of the
    // program's memory), nodes laid out as `forma` says ({dimensione, posElem,
    // posPnext}). Gives the nodes' addresses and elements in chain order, the
    // next pointer of the last one read (`fine`: 0 when the chain ends at NULL),
    // and a note when the walk stopped before NULL: an address that cannot be a
    // node's, a node already met, or a chain too long to be one.
    function leggiCatena(vista, inizio, forma) {
        const indirizzi = [];
        const elementi = [];
        const visti = new Set();
        let p = inizio >>> 0;
        let nota = null;
        while (p !== 0) {
            if (p % ALLINEAMENTO !== 0 || p + forma.dimensione > vista.byteLength) {
                nota = { tipo: "indirizzo", indirizzo: p };
                break;
            }
            if (visti.has(p)) {
                nota = { tipo: "ciclo", indirizzo: p };
                break;
            }
            if (indirizzi.length >= PASSI_MASSIMI) {
                nota = { tipo: "lunga", indirizzo: p };
                break;
            }
            visti.add(p);
            indirizzi.push(p);
            elementi.push(vista.getFloat32(p + forma.posElem, true));
            p = vista.getUint32(p + forma.posPnext, true);
        }
        return { indirizzi, elementi, fine: p, nota };
    }

    // Reads the program's state at the addresses it gave (`dove`: pStart,
    // scelta, ceLista and the node's layout). The chain is walked only while
    // the list exists: after a deallocation the handle points to freed memory.
    function leggiStato(vista, dove) {
        const ceLista = vista.getInt32(dove.ceLista, true);
        const pStart = vista.getUint32(dove.pStart, true);
        const scelta = vista.getInt32(dove.scelta, true);
        const catena =
            ceLista === 1
                ? leggiCatena(vista, pStart, dove)
                : { indirizzi: [], elementi: [], fine: 0, nota: null };
        return { ceLista, pStart, scelta, catena };
    }

    // What the last command did, from the readings at its pause and at the one
    // before: the node it created, and the nodes it freed, as they were.
    function effetto(prima, dopo) {
        const primaInsieme = new Set(prima.catena.indirizzi);
        const dopoInsieme = new Set(dopo.catena.indirizzi);
        const nuovi = new Set(dopo.catena.indirizzi.filter((a) => !primaInsieme.has(a)));
        const liberati = [];
        prima.catena.indirizzi.forEach((a, i) => {
            if (!dopoInsieme.has(a)) {
                const successivo =
                    i + 1 < prima.catena.indirizzi.length
                        ? prima.catena.indirizzi[i + 1]
                        : prima.catena.fine;
                liberati.push({ indirizzo: a, elem: prima.catena.elementi[i], pnext: successivo });
            }
        });
        return { nuovi, liberati };
    }

    // ---- Text ----------------------------------------------------------------------------

    function nodi(n) {
        return n === 1 ? "1 nodo" : n + " nodi";
    }

    // The values in `elementi`, as the program prints them, those in the middle
    // of a long chain left out.
    function elencoValori(elementi, formatta) {
        const valori = (parte) => parte.map(formatta).join(", ");
        const { prima, nascosti, dopo } = piega(elementi);
        if (nascosti === 0) {
            return valori(prima);
        }
        return (
            "i primi " +
            prima.length +
            ": " +
            valori(prima) +
            "; poi " +
            nodi(nascosti) +
            " non mostrati; gli ultimi " +
            dopo.length +
            ": " +
            valori(dopo)
        );
    }

    function testoNota(nota) {
        switch (nota.tipo) {
            case "indirizzo":
                return (
                    "La catena si interrompe: " +
                    esadecimale(nota.indirizzo) +
                    " non può essere l'indirizzo di un nodo."
                );
            case "ciclo":
                return (
                    "La catena torna su un nodo già incontrato (" +
                    esadecimale(nota.indirizzo) +
                    "): il disegno si ferma qui."
                );
            default:
                return "La catena è troppo lunga per essere disegnata: il disegno si ferma qui.";
        }
    }

    // The text alternative: what the drawing shows, in words.
    function descrivi(lettura, fatto, uscita, formatta) {
        const frasi = [];
        const { catena } = lettura;
        const n = catena.indirizzi.length;
        if (lettura.ceLista !== 1) {
            frasi.push("La lista non esiste (ceLista vale " + lettura.ceLista + ").");
            frasi.push(
                lettura.pStart === 0
                    ? "pStart vale NULL."
                    : "pStart vale ancora " +
                          esadecimale(lettura.pStart) +
                          ": punta a memoria già liberata (puntatore pendente)."
            );
        } else if (n === 0) {
            frasi.push("La lista è vuota (ceLista vale 1). pStart vale NULL.");
        } else {
            frasi.push(
                "La lista ha " + nodi(n) + ": " + elencoValori(catena.elementi, formatta) + "."
            );
            frasi.push("pStart punta al primo nodo.");
        }
        if (catena.nota !== null) {
            frasi.push(testoNota(catena.nota));
        }
        const sciolti = lettura.sciolti || [];
        if (sciolti.length > 0) {
            frasi.push(
                "Allocati e non collegati alla catena: " +
                    sciolti.map((b) => esadecimale(b.indirizzo)).join(", ") +
                    "."
            );
        }
        if (uscita && n > 0) {
            frasi.push(
                "Il programma termina lasciando " +
                    nodi(n) +
                    " al sistema operativo: nodi abbandonati, mai liberati."
            );
        } else if (fatto.nuovi.size > 0) {
            const i = catena.indirizzi.findIndex((a) => fatto.nuovi.has(a));
            frasi.push(
                "L'ultimo comando ha creato il nodo in posizione " +
                    (i + 1) +
                    ", con " +
                    formatta(catena.elementi[i]) +
                    "."
            );
        }
        if (fatto.liberati.length > 0) {
            frasi.push(
                "L'ultimo comando ha liberato " +
                    nodi(fatto.liberati.length) +
                    ": " +
                    elencoValori(
                        fatto.liberati.map((l) => l.elem),
                        formatta
                    ) +
                    "."
            );
        }
        return frasi.join(" ");
    }

    // ---- Drawing ------------------------------------------------------------------------

    function crea(etichetta, classe, testo) {
        const e = document.createElement(etichetta);
        if (classe) {
            e.className = classe;
        }
        if (testo !== undefined) {
            e.textContent = testo;
        }
        return e;
    }

    const NOMI_STATO = {
        nuovo: "nuovo",
        liberato: "liberato",
        abbandonato: "abbandonato",
        pendente: "pendente",
    };

    // One node: its name at the ends, its address, its element and its next
    // pointer, and its state in words as well as in its look.
    function disegnaNodo(indirizzo, elem, pnext, stato, nome, scritto) {
        const nodo = crea("li", "nodo");
        if (scritto) {
            nodo.dataset.scritto = scritto;
        }
        nodo.dataset.indirizzo = esadecimale(indirizzo);
        nodo.dataset.elem = elem;
        nodo.dataset.pnext = esadecimale(pnext);
        nodo.dataset.stato = stato;
        const testa = crea("div", "nodo-testa");
        if (nome) {
            testa.appendChild(crea("span", "nome", nome));
        }
        testa.appendChild(crea("span", "indirizzo", esadecimale(indirizzo)));
        if (NOMI_STATO[stato]) {
            testa.appendChild(crea("span", "etichetta", NOMI_STATO[stato]));
        }
        const campi = crea("div", "campi");
        campi.appendChild(crea("span", "campo campo-elem", "elem " + elem));
        campi.appendChild(crea("span", "campo campo-pnext", "pnext " + esadecimale(pnext)));
        const riquadro = crea("div", "riquadro");
        riquadro.append(testa, campi);
        nodo.appendChild(riquadro);
        return nodo;
    }

    // The nodes of `voci` ({indirizzo, elem, pnext, stato, nome}) in a list of
    // class `classe`, a long chain folded.
    function disegnaElenco(classe, voci) {
        const elenco = crea("ol", classe);
        const aggiungi = (voce) =>
            elenco.appendChild(
                disegnaNodo(
                    voce.indirizzo,
                    voce.elem,
                    voce.pnext,
                    voce.stato,
                    voce.nome,
                    voce.scritto
                )
            );
        const { prima, nascosti, dopo } = piega(voci);
        prima.forEach(aggiungi);
        if (nascosti > 0) {
            const segno = crea("li", "piega", "… " + nodi(nascosti) + " non mostrati …");
            segno.dataset.nascosti = String(nascosti);
            elenco.appendChild(segno);
        }
        dopo.forEach(aggiungi);
        return elenco;
    }

    // Fills `contenitore` with the drawing of `lettura` (a reading, as
    // leggiStato gives it) and `descrizione` with its text: `fatto` is what the
    // last command did, `uscita` true at the pause of leaving, `dove` the
    // node's layout, `formatta` the program's way of printing a value.
    // Between two steps `lettura` may also hold null elements (not yet
    // written), `sciolti` (blocks off the chain: {indirizzo, elem, pnext}),
    // `pendente` (pStart points to a freed block) and `scritto` (the field
    // the step wrote: {indirizzo, campo}, indirizzo 0 for pStart and ceLista).
    function disegna(stato) {
        const { contenitore, descrizione, lettura, fatto, uscita, dove } = stato;
        const formatta = (v) => (v === null ? NON_SCRITTO : stato.formatta(v));
        const { catena } = lettura;
        const n = catena.indirizzi.length;
        const scritto = lettura.scritto || { indirizzo: -1, campo: null };
        const segnato = (indirizzo) => (scritto.indirizzo === indirizzo ? scritto.campo : null);
        const disegno = document.createDocumentFragment();

        const variabili = crea("div", "variabili");
        const celista = crea("p", "celista");
        celista.dataset.valore = String(lettura.ceLista);
        if (scritto.campo === "ceLista") {
            celista.dataset.scritto = "ceLista";
        }
        celista.appendChild(crea("span", "variabile", "ceLista"));
        celista.appendChild(document.createTextNode(" = " + lettura.ceLista));
        variabili.appendChild(celista);
        const pstart = crea("p", "pstart");
        pstart.dataset.punta = esadecimale(lettura.pStart);
        pstart.dataset.stato =
            lettura.pStart === 0
                ? "nullo"
                : lettura.ceLista === 1 && !lettura.pendente
                  ? "valido"
                  : "pendente";
        if (scritto.campo === "pStart") {
            pstart.dataset.scritto = "pStart";
        }
        pstart.appendChild(crea("span", "variabile", "pStart"));
        pstart.appendChild(document.createTextNode(" = "));
        pstart.appendChild(crea("span", "valore", esadecimale(lettura.pStart)));
        if (pstart.dataset.stato === "valido") {
            pstart.appendChild(document.createTextNode(" \u2192 Fondo"));
        } else if (pstart.dataset.stato === "pendente") {
            pstart.appendChild(crea("span", "etichetta", "pendente: memoria liberata"));
        }
        variabili.appendChild(pstart);
        disegno.appendChild(variabili);

        const voci = catena.indirizzi.map((indirizzo, i) => ({
            indirizzo,
            elem: formatta(catena.elementi[i]),
            pnext: i + 1 < n ? catena.indirizzi[i + 1] : catena.fine,
            stato: uscita ? "abbandonato" : fatto.nuovi.has(indirizzo) ? "nuovo" : "vivo",
            nome: [i === 0 ? "Fondo" : "", i === n - 1 ? "Testa" : ""].filter(Boolean).join(" e "),
            scritto: segnato(indirizzo),
        }));
        disegno.appendChild(disegnaElenco("catena", voci));
        if (catena.nota !== null) {
            disegno.appendChild(crea("p", "nota", testoNota(catena.nota)));
        }
        const sciolti = lettura.sciolti || [];
        if (sciolti.length > 0) {
            disegno.appendChild(
                crea("h3", "titolo-sciolti", "Allocati, non collegati alla catena")
            );
            const elenco = crea("ol", "sciolti");
            for (const b of sciolti) {
                elenco.appendChild(
                    disegnaNodo(
                        b.indirizzo,
                        formatta(b.elem),
                        b.pnext,
                        fatto.nuovi.has(b.indirizzo) ? "nuovo" : "vivo",
                        "",
                        segnato(b.indirizzo)
                    )
                );
            }
            disegno.appendChild(elenco);
        }
        if (fatto.liberati.length > 0) {
            disegno.appendChild(crea("h3", "titolo-liberati", "Liberati dall'ultimo comando"));
            disegno.appendChild(
                disegnaElenco(
                    "liberati",
                    fatto.liberati.map((l) => ({
                        indirizzo: l.indirizzo,
                        elem: formatta(l.elem),
                        pnext: l.pnext,
                        stato: "liberato",
                    }))
                )
            );
        }
        disegno.appendChild(
            crea(
                "p",
                "dimensione",
                "Ogni nodo occupa " +
                    dove.dimensione +
                    " byte: elem a +" +
                    dove.posElem +
                    ", pnext a +" +
                    dove.posPnext +
                    "."
            )
        );
        contenitore.replaceChildren(disegno);
        descrizione.textContent = descrivi(lettura, fatto, uscita, formatta);
    }

    // ---- Remembering whether it is shown ----------------------------------------------------

    // The drawing is shown unless the student hid it; the page remembers the
    // choice where the browser lets it keep one.
    const CHIAVE_SCHEMA = "lista.schema";
    const NASCOSTO = "nascosto";

    function ricorda(valore) {
        try {
            if (valore === null) {
                localStorage.removeItem(CHIAVE_SCHEMA);
            } else {
                localStorage.setItem(CHIAVE_SCHEMA, valore);
            }
        } catch (errore) {
            // A frame or a setting without storage: the choice lasts for this visit.
        }
    }

    function ricordato() {
        try {
            return localStorage.getItem(CHIAVE_SCHEMA);
        } catch (errore) {
            return null;
        }
    }

    // ---- The schema of one run of the program -------------------------------------------------

    // Follows one instance of the program at a time (`programma`: its HEAPU8,
    // taken anew at each read since it is replaced when memory grows, and its
    // value formatter) and draws into `pagina`'s #schema, which its toggle
    // shows and hides.
    function nuovoSchema(pagina) {
        const sezione = pagina.getElementById("schema");
        const interruttore = pagina.getElementById("interruttore-schema");
        const contenitore = pagina.getElementById("schema-disegno");
        const descrizione = pagina.getElementById("schema-testo");
        let programma = null;
        let dove = null;
        let lettura = null;
        let letturaPausa = null;
        let fatto = { nuovi: new Set(), liberati: [] };
        let uscita = false;
        let disegnato = 0;
        let passato = null; // a state between two steps, shown in place of the reading

        const formatta = (valore) => {
            const indirizzo = programma._listaValoreStampato(valore);
            const byte = programma.HEAPU8;
            let zero = indirizzo;
            while (byte[zero] !== 0) {
                ++zero;
            }
            return String.fromCharCode(...byte.subarray(indirizzo, zero)).trim();
        };

        function ridisegna() {
            if (sezione.hidden) {
                return;
            }
            if (passato !== null) {
                disegna(
                    Object.assign(
                        { contenitore, descrizione, uscita: false, dove, formatta },
                        passato
                    )
                );
            } else if (lettura !== null) {
                performance.mark("lista-schema-inizio");
                disegna({
                    contenitore,
                    descrizione,
                    lettura,
                    fatto,
                    uscita,
                    dove,
                    formatta,
                });
                performance.measure("lista-schema", "lista-schema-inizio");
            }
            disegnato = performance.now();
        }

        function mostraSezione(visibile) {
            sezione.hidden = !visibile;
            interruttore.setAttribute("aria-expanded", String(visibile));
            interruttore.textContent = visibile
                ? "Nascondi lo schema della memoria"
                : "Mostra lo schema della memoria";
            ridisegna();
        }

        interruttore.addEventListener("click", () => {
            const visibile = sezione.hidden;
            ricorda(visibile ? null : NASCOSTO);
            mostraSezione(visibile);
        });
        mostraSezione(ricordato() !== NASCOSTO);

        return {
            // A new run of the program, in the instance `nuovo`.
            collega(nuovo) {
                programma = nuovo;
                dove = null;
                lettura = null;
                letturaPausa = null;
                fatto = { nuovi: new Set(), liberati: [] };
                uscita = false;
                passato = null;
            },
            // Where the program keeps the list, as it said at its start.
            trova(indirizzi) {
                dove = indirizzi;
            },
            // The program waits: for a line, or at a pause (`tipo` "tasto").
            leggi(tipo) {
                if (programma === null || dove === null) {
                    return;
                }
                try {
                    lettura = leggiStato(new DataView(programma.HEAPU8.buffer), dove);
                } catch (errore) {
                    lettura = null;
                    return;
                }
                if (tipo === "tasto") {
                    const vuoto = { catena: { indirizzi: [], elementi: [], fine: 0 } };
                    fatto = effetto(letturaPausa || vuoto, lettura);
                    letturaPausa = lettura;
                    // Choice 0 (or the end of the input) pauses once more, then ends.
                    uscita =
                        lettura.scelta === 0 &&
                        lettura.ceLista === 1 &&
                        lettura.catena.indirizzi.length > 0;
                }
            },
            disegna: ridisegna,
            disegnato: () => disegnato,
            passato(stato) {
                if (stato !== null || passato !== null) {
                    passato = stato;
                    ridisegna();
                }
            },
            formatta: (valore) => formatta(valore),
        };
    }

    const ListaSchema = {
        leggiCatena,
        leggiStato,
        effetto,
        descrivi,
        esadecimale,
        nuovo: nuovoSchema,
        TUTTI_FINO_A,
        PRIMI,
        ULTIMI,
    };
    if (typeof module === "object" && module.exports) {
        module.exports = ListaSchema;
    } else {
        window.ListaSchema = ListaSchema;
    }
})();
