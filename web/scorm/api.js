// The LMS's SCORM 1.2 API, as a course's page finds it: an object `API` in
// a window above the page's (its frame's parent, and so on up), or else
// above its opener; and every call to it made safe, so that an LMS that
// answers with errors, or throws, never stops the page.
//
// trovaApi(finestra) gives the API found from `finestra`, or null.
// nuovaApi(api, avvisa) gives the calls of SCORM 1.2 (inizia, leggi,
// scrivi, salva, finisci): each a boolean of whether the LMS took it
// (leggi: the value, or null), never throwing; avvisa() is told once, at
// the first call that fails. After finisci, or an inizia that failed,
// nothing is called again.

// How many windows up the search goes, as the standard's own finder does.
const PIANI = 7;
const VERO = "true";

// The API in `finestra` or in a window above it, or null; a window that
// cannot be read (another origin) ends the search.
function cercaDa(finestra) {
    try {
        let w = finestra;
        for (let piano = 0; w !== null && w !== undefined; ++piano) {
            const api = w.API;
            if (api !== null && (typeof api === "object" || typeof api === "function")) {
                return api;
            }
            if (piano === PIANI || w.parent === null || w.parent === w) {
                return null;
            }
            w = w.parent;
        }
    } catch (errore) {
        // Another origin's window: no API reachable there.
    }
    return null;
}

// The LMS's API for the page in `finestra`, or null where there is none.
export function trovaApi(finestra) {
    const api = cercaDa(finestra);
    if (api !== null) {
        return api;
    }
    let opener = null;
    try {
        opener = finestra.opener;
    } catch (errore) {
        return null;
    }
    return opener === null || opener === undefined ? null : cercaDa(opener);
}

// The calls of `api` made safe (see the top of this file).
export function nuovaApi(api, avvisa = () => {}) {
    let finita = false;
    let avvisato = false;

    // Tells of a failure once.
    function fallito() {
        if (!avvisato) {
            avvisato = true;
            avvisa();
        }
        return false;
    }

    // Calls api[nome](...argomenti): what it gave, or undefined where it
    // threw or is not a function, or where the session has finished.
    function chiama(nome, ...argomenti) {
        if (finita) {
            return undefined;
        }
        try {
            return typeof api[nome] === "function" ? api[nome](...argomenti) : undefined;
        } catch (errore) {
            return undefined;
        }
    }

    // Whether a call answered "true" (a string, as SCORM 1.2 says, or a
    // boolean, as some LMSs give it); a failure told.
    const riuscita = (risposta) => String(risposta) === VERO || fallito();

    return {
        inizia() {
            const esito = riuscita(chiama("LMSInitialize", ""));
            // A session that did not begin is not spoken to again.
            finita = !esito;
            return esito;
        },
        leggi(elemento) {
            const valore = chiama("LMSGetValue", elemento);
            if (typeof valore === "string") {
                return valore;
            }
            if (!finita) {
                fallito();
            }
            return null;
        },
        scrivi: (elemento, valore) => riuscita(chiama("LMSSetValue", elemento, valore)),
        salva: () => riuscita(chiama("LMSCommit", "")),
        finisci() {
            if (finita) {
                return false;
            }
            const esito = riuscita(chiama("LMSFinish", ""));
            finita = true;
            return esito;
        },
        finita: () => finita,
    };
}
