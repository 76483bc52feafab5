// The interface's language in force, and its words: parola(chiave,
// parametri) gives the words of `chiave` in it (cataloghi.js says how keys
// are made). Each part of the page that writes words asks allaLingua to be
// told of each change, and then writes its own elements again; none reads
// another's. The state has one writer, cambiaLingua, which only the
// language control (scelta.js) calls. Until it does, the language is
// Italian, as the page is built.
import { ITALIANO, LINGUE, testo } from "./cataloghi.js";

export { INGLESE, ITALIANO, LINGUE } from "./cataloghi.js";

let inForza = ITALIANO;
const ascoltatori = [];

// The language in force: "it" or "en".
export function linguaInForza() {
    return inForza;
}

// The words of `chiave` in the language in force.
export function parola(chiave, parametri) {
    return testo(inForza, chiave, parametri);
}

// Calls ascolta(lingua) at each change of language, after it is in force.
export function allaLingua(ascolta) {
    ascoltatori.push(ascolta);
}

// Puts `lingua` in force, if it is one of LINGUE and not already, and
// tells every part that asked.
export function cambiaLingua(lingua) {
    if (!LINGUE.includes(lingua) || lingua === inForza) {
        return;
    }
    inForza = lingua;
    for (const ascolta of ascoltatori) {
        ascolta(lingua);
    }
}
