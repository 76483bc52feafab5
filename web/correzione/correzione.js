// A teacher's correction of a class's hand-ins (#correzione): opened by
// "Correggi le consegne" (#correggi-consegne) or by the page's fragment
// #correggi; the files chosen in #consegne (several at once) or dropped on
// the section are checked one after another (verifica.js: each replayed in
// a new run of the program, out of sight), each a row of #registro-classe
// as it is done, and the chart (#grafico-classe) drawn again; "Esporta CSV"
// (#esporta-csv) saves the table. The rows are this part's own state, and
// the table, the chart and the file are written from them.
//
// What tests read: #registro-classe tr[data-nome][data-verifica] ("ok",
// "alterata", "illeggibile"), its td[data-colonna] and td[data-misconcezione]
// cells; #correzione[data-stato] ("in-corso" while files are being checked,
// "pronta" after); #grafico-classe .barra-grafico[data-misconcezione]
// [data-studenti].
//
// nuovaCorrezione(documento, {programma, ridaiTasti}): `programma` is
// {compilato, crea}, as the replay takes them. It gives apri(), which shows
// the section and puts the keys on the file input.
import { offri } from "../condivisione/offri.js";
import { giorno } from "../esercitazione/consegna.js";
import { allaLingua, parola } from "../lingua/lingua.js";
import { disegnaGrafico } from "./grafico.js";
import { celle, csv, intestazione } from "./tabella.js";
import { illeggibile, verificaConsegna } from "./verifica.js";

// Why a file could not even be read as text.
const NON_LETTO = "non-letto";
// The longest file taken, in bytes: a hand-in of many items is far smaller.
const FILE_MASSIMO = 4 << 20;

// The correction in `documento` (see the top of this file).
export function nuovaCorrezione(documento, { programma, ridaiTasti }) {
    const elemento = (id) => documento.getElementById(id);
    const sezione = elemento("correzione");
    const scelta = elemento("consegne");
    const stato = elemento("correzione-stato");
    const tabella = elemento("registro-classe");
    const riquadro = elemento("registro-classe-riquadro");
    const esporta = elemento("esporta-csv");
    const grafico = elemento("grafico-figura");

    const righe = []; // the checked hand-ins, in the order they came
    let attesi = 0; // files taken and not yet checked
    let coda = Promise.resolve();

    // Writes the table, the chart and the state, in the language in force.
    function scrivi() {
        const cella = (tipo, { colonna, misconcezione, testo }) => {
            const td = documento.createElement(tipo);
            if (colonna) {
                td.dataset.colonna = colonna;
            } else {
                td.dataset.misconcezione = misconcezione;
            }
            if (tipo === "th") {
                td.scope = "col";
            }
            td.textContent = testo;
            return td;
        };
        const testa = documento.createElement("tr");
        testa.append(...intestazione().map((c) => cella("th", c)));
        const corpo = righe.map((riga) => {
            const tr = documento.createElement("tr");
            const testi = celle(riga);
            tr.dataset.nome = testi[0].testo;
            tr.dataset.verifica = riga.verifica;
            tr.append(...testi.map((c) => cella("td", c)));
            return tr;
        });
        tabella.tHead.replaceChildren(testa);
        tabella.tBodies[0].replaceChildren(...corpo);
        riquadro.hidden = righe.length === 0;
        esporta.hidden = righe.length === 0;
        grafico.hidden = righe.length === 0;
        disegnaGrafico(documento, righe);
        sezione.dataset.stato = attesi > 0 ? "in-corso" : "pronta";
        stato.textContent =
            attesi > 0
                ? parola("correzione.inCorso", {
                      fatte: righe.length,
                      totale: righe.length + attesi,
                  })
                : righe.length > 0
                  ? parola("correzione.fatte", { n: righe.length })
                  : parola("correzione.nessuna");
    }
    allaLingua(() => {
        if (!sezione.hidden) {
            scrivi();
        }
    });

    // The file `file` checked: its row.
    async function controlla(file) {
        let testo;
        try {
            if (file.size > FILE_MASSIMO) {
                throw new RangeError(file.name);
            }
            testo = await file.text();
        } catch (errore) {
            return illeggibile(NON_LETTO);
        }
        try {
            return await verificaConsegna(testo, programma);
        } catch (errore) {
            console.error(errore);
            return illeggibile(NON_LETTO);
        }
    }

    // Takes the files `file` (a FileList or an array), one after another.
    function prendi(file) {
        const elenco = Array.from(file);
        attesi += elenco.length;
        scrivi();
        for (const f of elenco) {
            coda = coda.then(async () => {
                const riga = await controlla(f);
                riga.file = f.name;
                righe.push(riga);
                attesi -= 1;
                scrivi();
            });
        }
    }

    function apri() {
        sezione.hidden = false;
        scrivi();
        scelta.focus({ preventScroll: true });
        sezione.scrollIntoView({ block: "nearest" });
    }

    elemento("correggi-consegne").addEventListener("click", apri);
    scelta.addEventListener("change", () => {
        prendi(scelta.files);
        scelta.value = "";
    });
    // Files dropped anywhere on the section.
    sezione.addEventListener("dragover", (evento) => {
        if (evento.dataTransfer && Array.from(evento.dataTransfer.types).includes("Files")) {
            evento.preventDefault();
            evento.dataTransfer.dropEffect = "copy";
        }
    });
    sezione.addEventListener("drop", (evento) => {
        if (evento.dataTransfer && evento.dataTransfer.files.length > 0) {
            evento.preventDefault();
            prendi(evento.dataTransfer.files);
        }
    });
    esporta.addEventListener("click", () => {
        const nome = "lista-registro-classe-" + giorno(new Date()) + ".csv";
        offri(documento, nome, new Blob([csv(righe)], { type: "text/csv;charset=utf-8" }));
        ridaiTasti();
    });

    return { apri };
}
