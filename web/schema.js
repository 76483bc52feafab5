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
//                       passato(null);
//   presente()          the last reading again in place of such a state,
//                       from the next drawing on (the program waits: the
//                       page draws next).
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
        return indirizzo === 0 ? NULLO : "0x" + (indirizzo >>> 0).toString(16).padStart(8, "0");
    }

    // The fold of a long chain of `n` items, for the text and the drawing
    // alike: the items 0 to `primi` - 1 are shown before the fold, those from
    // `ultimiDa` on after it, and the fold hides `nascosti` (0 when there is
    // none, and nothing after it).
    function piega(n) {
        if (n <= TUTTI_FINO_A) {
            return { primi: n, nascosti: 0, ultimiDa: n };
        }
        return { primi: PRIMI, nascosti: n - PRIMI - ULTIMI, ultimiDa: n - ULTIMI };
    }

    // ---- Reading the memory ------------------------------------------------------------------

    // Where a walk keeps what it reads: the nodes' addresses and elements in
    // typed arrays that grow as needed and are used again by the next walk
    // into the same place, so that a reading allocates nothing per node.
    function nuovoPosto() {
        return { indirizzi: new Uint32Array(64), elementi: new Float32Array(64) };
    }

    function cresci(posto) {
        const indirizzi = new Uint32Array(posto.indirizzi.length * 2);
        const elementi = new Float32Array(posto.elementi.length * 2);
        indirizzi.set(posto.indirizzi);
        elementi.set(posto.elementi);
        posto.indirizzi = indirizzi;
        posto.elementi = elementi;
    }

    // One bit for each aligned address of the memory, set while a walk has met
    // the node there; each walk clears the bits it set before it returns.
    let incontrati = new Uint32Array(0);

    function bitIncontrati(byteMemoria) {
        const parole = Math.ceil(byteMemoria / ALLINEAMENTO / 32);
        if (incontrati.length < parole) {
            incontrati = new Uint32Array(parole);
        }
        return incontrati;
    }

    // Walks the chain that starts at `inizio` in `vista` (a DataView of the
    // program's memory), nodes laid out as `forma` says ({dimensione, posElem,
    // posPnext}). Gives the nodes' addresses and elements in chain order, the
    // next pointer of the last one read (`fine`: 0 when the chain ends at NULL),
    // and a note when the walk stopped before NULL: an address that cannot be a
    // node's, a node already met, or a chain too long to be one. Read into
    // `posto` (nuovoPosto), the addresses and elements are views of its typed
    // arrays, valid until the next walk into it; without it, plain arrays.
    function leggiCatena(vista, inizio, forma, posto) {
        const dove = posto || nuovoPosto();
        const bit = bitIncontrati(vista.byteLength);
        let n = 0;
        let p = inizio >>> 0;
        let nota = null;
        while (p !== 0) {
            if (p % ALLINEAMENTO !== 0 || p + forma.dimensione > vista.byteLength) {
                nota = { tipo: "indirizzo", indirizzo: p };
                break;
            }
            const parola = p >>> 7;
            const maschera = 1 << ((p >>> 2) & 31);
            if ((bit[parola] & maschera) !== 0) {
                nota = { tipo: "ciclo", indirizzo: p };
                break;
            }
            if (n >= PASSI_MASSIMI) {
                nota = { tipo: "lunga", indirizzo: p };
                break;
            }
            bit[parola] |= maschera;
            if (n === dove.indirizzi.length) {
                cresci(dove);
            }
            dove.indirizzi[n] = p;
            dove.elementi[n] = vista.getFloat32(p + forma.posElem, true);
            ++n;
            p = vista.getUint32(p + forma.posPnext, true);
        }
        for (let i = 0; i < n; ++i) {
            const a = dove.indirizzi[i];
            bit[a >>> 7] &= ~(1 << ((a >>> 2) & 31));
        }
        const indirizzi = dove.indirizzi.subarray(0, n);
        const elementi = dove.elementi.subarray(0, n);
        return posto
            ? { indirizzi, elementi, fine: p, nota }
            : { indirizzi: Array.from(indirizzi), elementi: Array.from(elementi), fine: p, nota };
    }

    // Reads the program's state at the addresses it gave (`dove`: pStart,
    // scelta, ceLista and the node's layout), the chain into `posto` if given
    // (as leggiCatena). The chain is walked only while the list exists: after
    // a deallocation the handle points to freed memory.
    function leggiStato(vista, dove, posto) {
        const ceLista = vista.getInt32(dove.ceLista, true);
        const pStart = vista.getUint32(dove.pStart, true);
        const scelta = vista.getInt32(dove.scelta, true);
        const catena =
            ceLista === 1
                ? leggiCatena(vista, pStart, dove, posto)
                : { indirizzi: [], elementi: [], fine: 0, nota: null };
        return { ceLista, pStart, scelta, catena };
    }

    // What the last command did, from the readings at its pause and at the one
    // before: the node it created, and the nodes it freed, as they were. A
    // command changes the chain in one stretch: past the nodes both readings
    // begin and end with, what is left of each is what changed, and only that
    // is compared (no address is in both a common end and a changed stretch,
    // since a chain meets each node once).
    function effetto(prima, dopo) {
        const a = prima.catena.indirizzi;
        const b = dopo.catena.indirizzi;
        const corta = Math.min(a.length, b.length);
        let inizio = 0;
        while (inizio < corta && a[inizio] === b[inizio]) {
            ++inizio;
        }
        let coda = 0;
        while (coda < corta - inizio && a[a.length - 1 - coda] === b[b.length - 1 - coda]) {
            ++coda;
        }
        const tolti = new Set(a.slice(inizio, a.length - coda));
        const messi = new Set(b.slice(inizio, b.length - coda));
        const nuovi = new Set();
        for (const indirizzo of messi) {
            if (!tolti.has(indirizzo)) {
                nuovi.add(indirizzo);
            }
        }
        const liberati = [];
        for (let i = inizio; i < a.length - coda; ++i) {
            if (!messi.has(a[i])) {
                liberati.push({
                    indirizzo: a[i],
                    elem: prima.catena.elementi[i],
                    pnext: i + 1 < a.length ? a[i + 1] : prima.catena.fine,
                });
            }
        }
        return { nuovi, liberati };
    }

    // ---- Text ----------------------------------------------------------------------------

    // "1 nodo", "2 nodi".
    function nodi(n) {
        return n === 1 ? "1 nodo" : n + " nodi";
    }

    // The values in `elementi` (an array or a typed array), as the program
    // prints them, those in the middle of a long chain left out.
    function elencoValori(elementi, formatta) {
        const valori = (da, a) => Array.from(elementi.slice(da, a), formatta).join(", ");
        const n = elementi.length;
        const { primi, nascosti, ultimiDa } = piega(n);
        if (nascosti === 0) {
            return valori(0, n);
        }
        return (
            "i primi " +
            primi +
            ": " +
            valori(0, primi) +
            "; poi " +
            nodi(nascosti) +
            " non mostrati; gli ultimi " +
            (n - ultimiDa) +
            ": " +
            valori(ultimiDa, n)
        );
    }

    // Where the first of the nodes in `nuovi` lies in `indirizzi`: -1 if none.
    function posizioneNuovo(indirizzi, nuovi) {
        let primo = -1;
        for (const indirizzo of nuovi) {
            const i = indirizzi.indexOf(indirizzo);
            if (i >= 0 && (primo < 0 || i < primo)) {
                primo = i;
            }
        }
        return primo;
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
            const i = posizioneNuovo(catena.indirizzi, fatto.nuovi);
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

    // `n` nodes in a list of class `classe`, a long chain folded; `voce(i)`
    // gives the i-th ({indirizzo, elem, pnext, stato, nome}), asked only of
    // those shown.
    function disegnaElenco(classe, n, voce) {
        const elenco = crea("ol", classe);
        const aggiungi = (i) => {
            const v = voce(i);
            elenco.appendChild(
                disegnaNodo(v.indirizzo, v.elem, v.pnext, v.stato, v.nome, v.scritto)
            );
        };
        const { primi, nascosti, ultimiDa } = piega(n);
        for (let i = 0; i < primi; ++i) {
            aggiungi(i);
        }
        if (nascosti > 0) {
            const segno = crea("li", "piega", "… " + nodi(nascosti) + " non mostrati …");
            segno.dataset.nascosti = String(nascosti);
            elenco.appendChild(segno);
        }
        for (let i = ultimiDa; i < n; ++i) {
            aggiungi(i);
        }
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

        const voce = (i) => ({
            indirizzo: catena.indirizzi[i],
            elem: formatta(catena.elementi[i]),
            pnext: i + 1 < n ? catena.indirizzi[i + 1] : catena.fine,
            stato: uscita ? "abbandonato" : fatto.nuovi.has(catena.indirizzi[i]) ? "nuovo" : "vivo",
            nome: [i === 0 ? "Fondo" : "", i === n - 1 ? "Testa" : ""].filter(Boolean).join(" e "),
            scritto: segnato(catena.indirizzi[i]),
        });
        disegno.appendChild(disegnaElenco("catena", n, voce));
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
                disegnaElenco("liberati", fatto.liberati.length, (i) => ({
                    indirizzo: fatto.liberati[i].indirizzo,
                    elem: formatta(fatto.liberati[i].elem),
                    pnext: fatto.liberati[i].pnext,
                    stato: "liberato",
                }))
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
        // The reading drawn, and the one at the last pause, each in a place of
        // its own; a reading that is not the pause's goes into the other.
        let lettura = null;
        let letturaPausa = null;
        let postoPausa = nuovoPosto();
        let postoAltro = nuovoPosto();
        // A wait for a line has come since the last reading: the memory is
        // read when the drawing is next drawn, not before.
        let daLeggere = false;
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

        // Reads the memory into the place that the pause's reading does not use.
        function leggiMemoria() {
            daLeggere = false;
            try {
                lettura = leggiStato(new DataView(programma.HEAPU8.buffer), dove, postoAltro);
            } catch (errore) {
                lettura = null;
            }
            return lettura;
        }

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
            } else {
                if (daLeggere) {
                    leggiMemoria();
                }
                if (lettura !== null) {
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
        // The page comes with it hidden, so that its first frame, the first
        // screen, is drawn without it; shown now unless the student hid it.
        mostraSezione(ricordato() !== NASCOSTO);

        return {
            // A new run of the program, in the instance `nuovo`.
            collega(nuovo) {
                programma = nuovo;
                dove = null;
                lettura = null;
                letturaPausa = null;
                daLeggere = false;
                fatto = { nuovi: new Set(), liberati: [] };
                uscita = false;
                passato = null;
            },
            // Where the program keeps the list, as it said at its start.
            trova(indirizzi) {
                dove = indirizzi;
            },
            // The program waits: for a line, or at a pause (`tipo` "tasto"). A
            // pause is read at once, since the next pause's drawing shows what
            // the command between them did; a wait for a line only when drawn.
            leggi(tipo) {
                if (programma === null || dove === null) {
                    return;
                }
                if (tipo !== "tasto") {
                    daLeggere = true;
                    return;
                }
                if (leggiMemoria() === null) {
                    return;
                }
                const vuoto = { catena: { indirizzi: [], elementi: [], fine: 0 } };
                fatto = effetto(letturaPausa || vuoto, lettura);
                letturaPausa = lettura;
                [postoPausa, postoAltro] = [postoAltro, postoPausa];
                // Choice 0 (or the end of the input) pauses once more, then ends.
                uscita =
                    lettura.scelta === 0 &&
                    lettura.ceLista === 1 &&
                    lettura.catena.indirizzi.length > 0;
            },
            disegna: ridisegna,
            disegnato: () => disegnato,
            passato(stato) {
                if (stato !== null || passato !== null) {
                    passato = stato;
                    ridisegna();
                }
            },
            presente() {
                passato = null;
            },
            formatta,
        };
    }

    const ListaSchema = {
        leggiCatena,
        leggiStato,
        effetto,
        descrivi,
        esadecimale,
        nodi,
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
