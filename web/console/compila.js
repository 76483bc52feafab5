// Starts compiling the program's WebAssembly, held in the page as base64, as
// soon as the page has read it: a script of its own, right after it, so that
// the browser compiles it in the background while it reads the scripts that
// follow. programma.js takes the result from window.listaCompilato.

function byte() {
    const testo = document.getElementById("codice-programma").textContent.trim();
    if (typeof Uint8Array.fromBase64 === "function") {
        return Uint8Array.fromBase64(testo);
    }
    const binario = atob(testo);
    const risultato = new Uint8Array(binario.length);
    for (let i = 0; i < binario.length; ++i) {
        risultato[i] = binario.charCodeAt(i);
    }
    return risultato;
}

let compilato;
try {
    compilato = WebAssembly.compile(byte());
} catch (errore) {
    // No WebAssembly at all, or a policy that forbids compiling it.
    compilato = Promise.reject(errore);
}
// Whoever waits for it hears of a failure; it is not a failure of its own.
compilato.catch(() => {});
window.listaCompilato = compilato;
