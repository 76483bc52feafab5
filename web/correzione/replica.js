// An exercise replayed in a new run of the program, out of sight: the input
// before the teacher's mark, then each item's lines and the key that ends
// its pause, read through the same queue the student's page reads from
// (console/coda.js); at each item's pause, its command as the exercises
// analyse it (esercizi/comando.js) from the steps the program reported, with
// the memory after each step. Nothing is drawn or written on the page.
//
// replica({pezzi, voci}, {compilato, crea}): `pezzi` the input before the
// mark, `voci` the items ({righe, tasto}), as a link carries them;
// `compilato` a promise of the program's compiled WebAssembly, crea() the
// program's factory (console/programma.js starts the visible run the same
// way). It gives a promise of one entry per item the program reached, in
// order: {analisi, stati} (stati[k] the memory after k of its steps), or null
// for a command that wrote nothing. Fewer entries than items means the
// program ended, or stopped for input, before the rest.
import { nuovaCoda } from "../console/coda.js";
import { analizza } from "../esercizi/comando.js";
import { copiaStato, nuovaRegistrazione } from "../passi/registrazione.js";

// A wait that never ends: the replay is over, and the run is dropped there.
const mai = () => new Promise(() => {});

// The replay of one exercise (see the top of this file).
export function replica({ pezzi, voci }, { compilato, crea }) {
    const tutti = [...pezzi, ...voci.flatMap((v) => [...v.righe, v.tasto])];
    let dati = 0; // pieces handed to the queue
    const registro = {
        riga() {},
        tasto() {},
        fine() {},
        prossimo: () => (dati < tutti.length ? tutti[dati++] : undefined),
    };
    const coda = nuovaCoda({ campo: { value: "" }, registro, trascrizione: { eco() {} } });
    const registrazione = nuovaRegistrazione();
    const analisi = [];
    let programma = null;
    let dove = null; // where the program keeps the list, as it said

    return new Promise((fatto, fallito) => {
        // The command that ended at this pause, analysed, or null.
        function comandoFinito() {
            const r = registrazione;
            const { da, a } = r.comandoDi(r.comandi - 1);
            if (a === da) {
                return null;
            }
            const passi = [];
            const stati = [];
            for (let k = da; k <= a; ++k) {
                r.vai(k);
                stati.push(copiaStato(r.stato()));
                if (k < a) {
                    passi.push(r.passo(k));
                }
            }
            const scelta = new DataView(programma.HEAPU8.buffer).getInt32(dove.scelta, true);
            return { analisi: analizza({ prima: stati[0], passi, scelta }), stati };
        }

        const ospite = {
            listaScrivi: (fd, byte) => byte.length,
            listaPulisci() {},
            listaMemoria(indirizzi) {
                dove = indirizzi;
                registrazione.collega(indirizzi, new DataView(programma.HEAPU8.buffer));
            },
            listaPasso: (tipo, indirizzo, riga, prima, dopo) =>
                registrazione.evento(tipo, indirizzo, riga, prima, dopo),
            async listaRiga(n) {
                registrazione.vai(registrazione.numero);
                const riga = coda.prendiRiga(n);
                if (riga === undefined) {
                    fatto(analisi);
                    return mai();
                }
                return riga;
            },
            async listaTasto() {
                registrazione.comando();
                // A pause once the input before the mark has all been read
                // ends an item.
                if (dati >= pezzi.length) {
                    analisi.push(comandoFinito());
                    registrazione.vai(registrazione.numero);
                    if (analisi.length === voci.length) {
                        fatto(analisi);
                        return mai();
                    }
                }
                if (coda.prendiTasto() === undefined) {
                    fatto(analisi);
                    return mai();
                }
            },
        };

        (async () => {
            const codice = await compilato;
            programma = await crea()(
                Object.assign({}, ospite, {
                    instantiateWasm(importati, ricevi) {
                        WebAssembly.instantiate(codice, importati).then(
                            (istanza) => ricevi(istanza, codice),
                            fallito
                        );
                        return {};
                    },
                })
            );
            try {
                await programma.ccall("main", "number", ["number", "number"], [0, 0], {
                    async: true,
                });
            } catch (errore) {
                if (!errore || errore.name !== "ExitStatus") {
                    throw errore;
                }
            }
            fatto(analisi);
        })().catch(fallito);
    });
}
