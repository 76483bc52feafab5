// The page's template of itself, so that the page can give its own file's
// exact bytes (for a course package) even where it cannot fetch its own
// address (opened from disk): the build keeps the page's text with the text
// of every <script> and <style> cut out, each cut a BUCO, and the page puts
// back into each cut the text of its element, in order, as the document
// holds it (the browser never changes it, so the content policy's hashes
// hold).

// What stands for each cut text: a character the page's file never holds.
export const BUCO = "\u0000";

// Each inline script and style element, its text between its tags.
const ELEMENTO = /(<(script|style)\b[^>]*>)([\s\S]*?)(<\/\2>)/gi;

// The template of `pagina` (its text): each element's text cut out. Throws
// where the page holds a BUCO, or a script's text that the browser's
// parser might end elsewhere than at its closing tag ("<!--" makes the
// parser look for nested script tags), so that the page given back is the
// page itself.
export function modelloDi(pagina) {
    if (pagina.includes(BUCO)) {
        throw new Error("the page holds a NUL character");
    }
    return pagina.replace(ELEMENTO, (tutto, apre, etichetta, testo, chiude) => {
        if (testo.includes("<!--")) {
            throw new Error("a script or style of the page holds <!--");
        }
        return apre + BUCO + chiude;
    });
}

// How many texts the template `modello` cuts out.
export const buchi = (modello) => modello.split(BUCO).length - 1;

// The page's text from its template `modello` and `testi`, the texts of
// its script and style elements in document order (as many as the cuts,
// or more: the rest are left out). Throws where there are fewer.
export function riempi(modello, testi) {
    const pezzi = modello.split(BUCO);
    if (testi.length < pezzi.length - 1) {
        throw new Error("the page has fewer scripts and styles than its template");
    }
    let pagina = pezzi[0];
    for (let i = 1; i < pezzi.length; ++i) {
        pagina += testi[i - 1] + pezzi[i];
    }
    return pagina;
}
