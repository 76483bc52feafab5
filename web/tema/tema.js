// The page's colours: a light theme (dark text on a light console, for a
// projector in a lit room), the dark one, or the system's choice
// (prefers-color-scheme, followed as it changes), chosen with #tema and
// remembered across visits. The theme in force is <html data-tema="chiaro">
// or "scuro"; the style sheet does the rest.
//
// archivioDi(finestra) is the browser's localStorage, or null where it is
// refused; temaSalvato(archivio) is the choice remembered in `archivio`
// (the system's where it holds none, or it cannot be read);
// applica(finestra, scelta) puts the theme of `scelta` on the page of
// `finestra`; nuovoTema(finestra, archivio) sets #tema to the choice
// remembered, and applies and remembers each new one.
export const SISTEMA = "sistema";
export const CHIARO = "chiaro";
export const SCURO = "scuro";
const SCELTE = [SISTEMA, CHIARO, SCURO];
const CHIAVE = "lista-tema";
const CHIARO_DEL_SISTEMA = "(prefers-color-scheme: light)";

// The localStorage of `finestra`, or null where the browser refuses it.
export function archivioDi(finestra) {
    try {
        return finestra.localStorage;
    } catch {
        return null;
    }
}

// The choice remembered in `archivio`, or the system's.
export function temaSalvato(archivio) {
    try {
        const scelta = archivio === null ? null : archivio.getItem(CHIAVE);
        return SCELTE.includes(scelta) ? scelta : SISTEMA;
    } catch {
        return SISTEMA;
    }
}

// Puts on the page of `finestra` the theme that `scelta` gives.
export function applica(finestra, scelta) {
    const chiaro =
        scelta === SISTEMA ? finestra.matchMedia(CHIARO_DEL_SISTEMA).matches : scelta === CHIARO;
    finestra.document.documentElement.dataset.tema = chiaro ? CHIARO : SCURO;
}

// #tema of the page of `finestra`, applied and remembered in `archivio` at
// each change; the system's theme followed while it is the choice.
export function nuovoTema(finestra, archivio) {
    const controllo = finestra.document.getElementById("tema");
    let scelta = temaSalvato(archivio);
    controllo.value = scelta;
    applica(finestra, scelta);
    controllo.addEventListener("change", () => {
        scelta = SCELTE.includes(controllo.value) ? controllo.value : SISTEMA;
        applica(finestra, scelta);
        try {
            if (archivio !== null) {
                archivio.setItem(CHIAVE, scelta);
            }
        } catch {
            // A browser that keeps nothing: the theme holds for this visit.
        }
    });
    finestra.matchMedia(CHIARO_DEL_SISTEMA).addEventListener("change", () => {
        applica(finestra, scelta);
    });
}
