// "Scarica per Moodle": an exercise as a course package for an LMS,
// lista-esercitazione-scorm.zip, holding imsmanifest.xml (manifesto.js) and
// the page itself (pagina_propria.js), which, launched by the LMS with the
// exercise's fragment, runs the exercise and reports to it (corso.js).
//
// nuovoPacchetto(documento) gives scarica({frammento, voci, soglia}): the
// package of the exercise of that fragment, its number of items and its
// pass mark, offered as a file; a promise of whether it could be made.
import { offri } from "../condivisione/offri.js";
import { parola } from "../lingua/lingua.js";
import { manifesto } from "./manifesto.js";
import { paginaPropria } from "./pagina_propria.js";
import { zip } from "./zip.js";

export const NOME_PACCHETTO = "lista-esercitazione-scorm.zip";
const PAGINA = "lista.html";

// The package's saving in `documento` (see the top of this file).
export function nuovoPacchetto(documento) {
    return {
        async scarica({ frammento, voci, soglia }) {
            let pagina;
            try {
                pagina = await paginaPropria(documento);
            } catch (errore) {
                return false;
            }
            const testo = manifesto({
                frammento,
                titolo: parola("scorm.titolo", { n: voci }),
                soglia,
                pagina: PAGINA,
            });
            const archivio = zip([
                { nome: "imsmanifest.xml", byte: new TextEncoder().encode(testo) },
                { nome: PAGINA, byte: pagina },
            ]);
            offri(documento, NOME_PACCHETTO, new Blob([archivio], { type: "application/zip" }));
            return true;
        },
    };
}
