// The list code (#codice), one list item per line: its number shown, and
// said apart from its code ("riga 123: *pprec = pNew;"); the line of the
// step chosen marked aria-current="true", scrolled into view inside the
// code's own box, and reached at once by #vai-alla-riga. Made from the
// source text that the page holds (#sorgente-lista), once the program waits
// and the browser is idle, or when a line is first marked: the first menu
// waits for none.
//
// The words "riga 123: " are the interface's, in its language; the code is
// the program's (#codice is lang="it").
//
// nuovoCodice(documento) gives:
//   righe              the source's lines, as text;
//   prepara()          makes the lines' elements when the browser is idle;
//   segnaRiga(numero)  marks line `numero` (from 1; 0 for none).
import { allaLingua, linguaInForza, parola } from "../lingua/lingua.js";

// Writes in `detto` the words that say line `numero`, in the language in force.
function diciRiga(detto, numero) {
    detto.lang = linguaInForza();
    detto.textContent = parola("codice.riga", { n: numero });
}

// The list code of `documento` (see the top of this file).
export function nuovoCodice(documento) {
    const codice = documento.getElementById("codice");
    const vaiAllaRiga = documento.getElementById("vai-alla-riga");
    const righe = documento
        .getElementById("sorgente-lista")
        .textContent.replace(/^\n/, "")
        .split("\n");
    if (righe[righe.length - 1] === "") {
        righe.pop();
    }
    let elementiRiga = null;
    let elementiChiesti = false; // the idle time to make them asked for
    // The lines' elements, made the first time they are asked for.
    function elementi() {
        if (elementiRiga === null) {
            elementiRiga = righe.map((testo, i) => {
                const riga = documento.createElement("li");
                riga.className = "riga";
                riga.dataset.numero = String(i + 1);
                riga.tabIndex = -1;
                const numero = documento.createElement("span");
                numero.className = "numero";
                numero.setAttribute("aria-hidden", "true");
                numero.textContent = String(i + 1);
                const detto = documento.createElement("span");
                detto.className = "nascosto";
                diciRiga(detto, i + 1);
                const codiceRiga = documento.createElement("code");
                codiceRiga.textContent = testo;
                riga.append(numero, detto, codiceRiga);
                return riga;
            });
            codice.replaceChildren(...elementiRiga);
        }
        return elementiRiga;
    }
    let rigaSegnata = null;
    allaLingua(() => {
        if (elementiRiga !== null) {
            elementiRiga.forEach((riga, i) => diciRiga(riga.children[1], i + 1));
        }
    });

    // Marks line `numero` (0 for none), into view in the code's box.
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
        vaiAllaRiga.setAttribute("aria-disabled", String(rigaSegnata === null));
        if (rigaSegnata !== null) {
            rigaSegnata.setAttribute("aria-current", "true");
            // Into view inside the code's own box, not the page.
            const alto = rigaSegnata.offsetTop - codice.offsetTop;
            if (alto < codice.scrollTop || alto > codice.scrollTop + codice.clientHeight - 20) {
                codice.scrollTop = Math.max(0, alto - codice.clientHeight / 3);
            }
        }
    }

    vaiAllaRiga.addEventListener("click", () => {
        if (rigaSegnata !== null) {
            rigaSegnata.focus({ preventScroll: true });
        }
    });

    // Makes the lines' elements once the browser is idle.
    function prepara() {
        if (!elementiChiesti) {
            elementiChiesti = true;
            (window.requestIdleCallback || setTimeout)(elementi);
        }
    }

    return { righe, prepara, segnaRiga };
}
