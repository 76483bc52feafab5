// #lingua, the interface's language: Italian where the browser's first
// language is Italian, English otherwise, until the student chooses; the
// choice is remembered across visits. A page opened from a shared link
// takes the link's language for this visit, and remembers nothing of it.
// Only the interface changes: the program, its transcript and its memory
// are left as they are.
//
// linguaDelBrowser(navigatore) is the language the browser asks for;
// linguaSalvata(archivio) the choice remembered in `archivio` (the
// browser's localStorage, or null where it is refused), or null;
// nuovaSceltaLingua(finestra, archivio) puts in force the language
// remembered, or the browser's, and each one chosen with #lingua; it gives
// daCollegamento(lingua), which puts a link's language in force.
import { cambiaLingua, INGLESE, ITALIANO, LINGUE } from "./lingua.js";

const CHIAVE = "lista-lingua";

// "it" where the first language of `navigatore` is Italian, else "en".
export function linguaDelBrowser(navigatore) {
    const prima = (navigatore.languages && navigatore.languages[0]) || navigatore.language || "";
    return /^it(-|$)/i.test(prima) ? ITALIANO : INGLESE;
}

// The language remembered in `archivio`, or null.
export function linguaSalvata(archivio) {
    try {
        const scelta = archivio === null ? null : archivio.getItem(CHIAVE);
        return LINGUE.includes(scelta) ? scelta : null;
    } catch {
        return null;
    }
}

// #lingua of the page of `finestra` (see the top of this file).
export function nuovaSceltaLingua(finestra, archivio) {
    const controllo = finestra.document.getElementById("lingua");

    // Puts `lingua` in force, and shows it on the control.
    function metti(lingua) {
        cambiaLingua(lingua);
        controllo.value = lingua;
    }

    metti(linguaSalvata(archivio) ?? linguaDelBrowser(finestra.navigator));
    controllo.addEventListener("change", () => {
        if (!LINGUE.includes(controllo.value)) {
            return;
        }
        metti(controllo.value);
        try {
            if (archivio !== null) {
                archivio.setItem(CHIAVE, controllo.value);
            }
        } catch {
            // A browser that keeps nothing: the language holds for this visit.
        }
    });

    return {
        daCollegamento(lingua) {
            if (LINGUE.includes(lingua)) {
                metti(lingua);
            }
        },
    };
}
