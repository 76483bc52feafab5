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
//   scelta()            the choice the program held at the last pause.
// Each time it draws, it tells alDisegno(stato, formatta) what it drew
// ({lettura, fatto, uscita}), for what follows the drawing; a click on a
// field drawn (pStart, ceLista, a node's elem or pnext) is told to
// alCampo(indirizzo, campo), indirizzo 0 for pStart and ceLista.
import { disegna } from "./disegno.js";
import { effetto } from "./effetto.js";
import { leggiStato, nuovoPosto } from "./lettura.js";
import { NON_SCRITTO } from "./parole.js";

// Follows one instance of the program at a time (`programma`: its HEAPU8,
// taken anew at each read since it is replaced when memory grows, and its
// value formatter) and draws into `documento`'s #schema.
export function nuovoSchema(documento, alDisegno = () => {}, alCampo = () => {}) {
    const sezione = documento.getElementById("schema");
    const contenitore = documento.getElementById("schema-disegno");
    // The field that each field's element of the drawing draws.
    let campi = new WeakMap();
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

    // A value as the program prints it; a field not yet written as "?".
    const scritto = (valore) => (valore === null ? NON_SCRITTO : formatta(valore));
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

    // Draws the last reading, or the state of the past chosen, if the drawing is shown.
    function ridisegna(inCorsa = false) {
        if (sezione.hidden) {
            return;
        }
        if (passato !== null) {
            campi = new WeakMap();
            disegna(
                Object.assign(
                    { contenitore, descrizione, uscita: false, dove, formatta, campi },
                    passato
                )
            );
            if (!inCorsa) {
                alDisegno(Object.assign({ uscita: false }, passato), scritto);
            }
        } else {
            if (daLeggere) {
                leggiMemoria();
            }
            if (lettura !== null) {
                performance.mark("lista-schema-inizio");
                campi = new WeakMap();
                disegna({
                    contenitore,
                    descrizione,
                    lettura,
                    fatto,
                    uscita,
                    dove,
                    formatta,
                    campi,
                });
                performance.measure("lista-schema", "lista-schema-inizio");
                if (!inCorsa) {
                    alDisegno({ lettura, fatto, uscita }, scritto);
                }
            }
        }
        disegnato = performance.now();
    }

    contenitore.addEventListener("click", (evento) => {
        for (let e = evento.target; e !== null && e !== contenitore; e = e.parentElement) {
            const campo = campi.get(e);
            if (campo !== undefined) {
                alCampo(campo.indirizzo, campo.campo);
                return;
            }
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
            passato = stato;
        },
        presente() {
            passato = null;
        },
        formatta,
        scelta: () => (letturaPausa === null ? -1 : letturaPausa.scelta),
    };
}
