// The drawing's show/hide toggle (#interruttore-schema): the drawing is
// shown unless the student hid it, and the page remembers the choice where
// the browser lets it keep one.
//
// nuovoInterruttore(documento, cambiato) shows or hides #schema as the
// choice remembered says, then at each click of the toggle; it calls
// cambiato(visibile) after each change (true when shown). It is the one
// writer of #schema's hidden; the other parts learn of it from the page's
// root. It gives mostra(), which shows it (and remembers that), and
// mostrato(), true while it is shown. Its words are the language in
// force's, written again at each change.
import { allaLingua, parola } from "../lingua/lingua.js";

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

// The toggle of `documento` (see the top of this file).
export function nuovoInterruttore(documento, cambiato) {
    const sezione = documento.getElementById("schema");
    const interruttore = documento.getElementById("interruttore-schema");
    let visibile = false; // the page comes with #schema hidden

    // Shows #schema, or hides it, and says so on the toggle.
    function mostraSezione(mostrato) {
        visibile = mostrato;
        sezione.hidden = !visibile;
        interruttore.setAttribute("aria-expanded", String(visibile));
        scriviNome();
        cambiato(visibile);
    }

    // Says on the toggle what a click does.
    function scriviNome() {
        interruttore.textContent = parola(visibile ? "schema.nascondi" : "schema.mostra");
    }
    allaLingua(scriviNome);

    interruttore.addEventListener("click", () => {
        ricorda(visibile ? NASCOSTO : null);
        mostraSezione(!visibile);
    });
    // The page comes with it hidden, so that its first frame, the first
    // screen, is drawn without it; shown now unless the student hid it.
    mostraSezione(ricordato() !== NASCOSTO);

    return {
        mostra() {
            if (!visibile) {
                ricorda(null);
                mostraSezione(true);
            }
        },
        mostrato: () => visibile,
    };
}
