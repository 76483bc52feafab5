// "Schema della memoria": the list drawn as it lies in the program's memory.
// Each time the program waits, the page reads the created flag, the handle
// and the current choice at the addresses the program gave it, walks the
// chain of nodes from the handle (lettura.js), and draws what it found
// (disegno.js): nothing of the list is kept here but the reading at the last
// pause, which tells what the last command created and freed (effetto.js; a
// freed node's bytes are the allocator's once it is freed, so it is drawn
// from that reading).
//
// What tests read: #schema; .celista[data-valore]; .pstart[data-punta]
// [data-stato] (valido, nullo or pendente); each .nodo[data-indirizzo]
// [data-elem][data-pnext][data-stato] (vivo, nuovo, liberato or
// abbandonato), addresses as 0x and 8 hex digits or NULL; .piega
// [data-nascosti] where a long chain is folded; .nota where a walk stopped.
// A state between two steps (Passo per passo) is drawn through the same
// entry point: a field not yet written is "?", the blocks allocated and not
// on the chain are .sciolti > .nodo, and the field the step wrote carries
// data-scritto.
//
// nuovoSchema(documento) gives the drawing of one run at a time, in
// #schema-disegno and #schema-testo:
//   collega(programma)  a new run, in that instance of the program;
//   trova(indirizzi)    where the program keeps the list, as it said;
//   leggi(tipo)         the program waits ("tasto" at a pause): reads it;
//   disegna(inCorsa)    draws the last reading, if the drawing is shown
//                       (inCorsa: the program runs on input given ahead,
//                       and alDisegno waits for the next drawing);
//   disegnato()         when it last drew (performance.now());
//   passato(stato)      from the next drawing on, draws `stato` ({lettura,
//                       fatto}, as disegna takes them) in place of the last
//                       reading, until passato(null);
//   presente()          the last reading again in place of such a state,
//                       from the next drawing on (the program waits: the
//                       page draws next);
//   formatta(valore)    a value as the program prints it;
//   scelta()            the choice the program held at the last pause;
//   mostra(visibile)    #schema is shown, or hidden (it draws only while
//                       shown), as the page's toggle says;
//   modello()           the model of what it shows now (memoria/modello.js),
//                       the drawing shown or, while hidden, the one it would
//                       show; null before the first reading;
//   segna(indirizzo)    marks the node of that address in the drawing
//                       (.nodo[data-esplorato]), null for none; the mark
//                       stays on that address across drawings.
// Each time it draws, it tells alDisegno(modello) the model it drew, for
// what follows the drawing; after a change of language it draws again what
// it shows, in the new one, and tells alDisegno too. A click on a field
// drawn (pStart, ceLista, a node's elem or pnext) is told to
// alCampo(indirizzo, campo), indirizzo 0 for pStart and ceLista, after a
// click on a node is told to alNodo(indirizzo).
import { TASTO } from "../console/attesa.js";
import { allaLingua } from "../lingua/lingua.js";
import { descriviMemoria } from "../memoria/modello.js";
import { SCELTE } from "../vocabolario.js";
import { disegna } from "./disegno.js";
import { effetto } from "./effetto.js";
import { leggiStato, nuovoPosto } from "./lettura.js";

// Follows one instance of the program at a time (`programma`: its HEAPU8,
// taken anew at each read since it is replaced when memory grows, and its
// value formatter) and draws into `documento`'s #schema-disegno.
export function nuovoSchema(
    documento,
    alDisegno = () => {},
    alCampo = () => {},
    alNodo = () => {}
) {
    const contenitore = documento.getElementById("schema-disegno");
    // What each element of the drawing draws: the fields, the nodes.
    let segni = { campi: new WeakMap(), nodi: new Map(), blocchi: new WeakMap() };
    const descrizione = documento.getElementById("schema-testo");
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
    let visibile = false; // #schema is shown
    let ultimo = null; // the model last drawn
    let segnato = null; // the address marked, or null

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

    // The state to show: the state of the past chosen, or the last reading
    // (read now if a wait for a line came since); null when there is none.
    function statoMostrato() {
        if (passato !== null) {
            return Object.assign({ uscita: false, dove }, passato);
        }
        if (daLeggere) {
            leggiMemoria();
        }
        return lettura === null ? null : { lettura, fatto, uscita, dove };
    }

    // Puts the mark on the node of the address marked, if it is drawn.
    function segnaNodo() {
        const nodo = segnato === null ? undefined : segni.nodi.get(segnato);
        if (nodo !== undefined) {
            nodo.dataset.esplorato = "";
        }
    }

    // Draws the last reading, or the state of the past chosen, if the drawing is shown.
    function ridisegna(inCorsa = false) {
        if (!visibile) {
            return;
        }
        const presente = passato === null;
        const stato = statoMostrato();
        if (stato !== null) {
            if (presente) {
                performance.mark("lista-schema-inizio");
            }
            ultimo = descriviMemoria(stato, formatta);
            segni = { campi: new WeakMap(), nodi: new Map(), blocchi: new WeakMap() };
            disegna({ contenitore, descrizione, modello: ultimo, segni });
            segnaNodo();
            if (presente) {
                performance.measure("lista-schema", "lista-schema-inizio");
            }
            if (!inCorsa) {
                alDisegno(ultimo);
            }
        }
        disegnato = performance.now();
    }

    // The words of the drawing, the text and the tree, in the new language.
    allaLingua(() => ridisegna());

    contenitore.addEventListener("click", (evento) => {
        let campo;
        let nodo;
        for (let e = evento.target; e !== null && e !== contenitore; e = e.parentElement) {
            if (campo === undefined) {
                campo = segni.campi.get(e);
            }
            if (nodo === undefined) {
                nodo = segni.blocchi.get(e);
            }
        }
        if (nodo !== undefined) {
            alNodo(nodo);
        }
        if (campo !== undefined) {
            alCampo(campo.indirizzo, campo.campo);
        }
    });

    return {
        collega(nuovo) {
            programma = nuovo;
            dove = null;
            lettura = null;
            letturaPausa = null;
            daLeggere = false;
            fatto = { nuovi: new Set(), liberati: [] };
            uscita = false;
            passato = null;
            ultimo = null;
        },
        trova(indirizzi) {
            dove = indirizzi;
        },
        // A pause is read at once, since the next pause's drawing shows what
        // the command between them did; a wait for a line only when drawn.
        leggi(tipo) {
            if (programma === null || dove === null) {
                return;
            }
            if (tipo !== TASTO) {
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
            // Leaving (or the end of the input) pauses once more, then ends.
            uscita =
                lettura.scelta === SCELTE.USCITA &&
                lettura.ceLista === 1 &&
                lettura.catena.indirizzi.length > 0;
        },
        disegna: ridisegna,
        disegnato: () => disegnato,
        passato(stato) {
            passato = stato;
        },
        presente() {
            passato = null;
        },
        formatta,
        scelta: () => (letturaPausa === null ? -1 : letturaPausa.scelta),
        mostra(mostrato) {
            visibile = mostrato;
            ridisegna();
        },
        modello() {
            if (visibile && ultimo !== null) {
                return ultimo;
            }
            const stato = programma === null || dove === null ? null : statoMostrato();
            return stato === null ? null : descriviMemoria(stato, formatta);
        },
        segna(indirizzo) {
            const prima = segnato === null ? undefined : segni.nodi.get(segnato);
            if (prima !== undefined) {
                delete prima.dataset.esplorato;
            }
            segnato = indirizzo;
            segnaNodo();
        },
    };
}
