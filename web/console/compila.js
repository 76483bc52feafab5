// Starts compiling the program's WebAssembly, held in the page as base64 of
// its gzip, as soon as the page has read it: a script of its own, right
// after it, so that the browser unpacks and compiles it in the background
// while it reads the scripts that follow. programma.js takes the result
// from window.listaCompilato.

// The bytes of the base64 text `testo`.
function daBase64(testo) {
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

// The program's module, compiled from the block that holds it.
async function compila() {
    const compresso = daBase64(document.getElementById("codice-programma").textContent.trim());
    const flusso = new Blob([compresso]).stream().pipeThrough(new DecompressionStream("gzip"));
    return WebAssembly.compile(await new Response(flusso).arrayBuffer());
}

// No WebAssembly or no DecompressionStream at all, or a policy that forbids
// compiling: a promise that rejects.
const compilato = compila();
// Whoever waits for it hears of a failure; it is not a failure of its own.
compilato.catch(() => {});
window.listaCompilato = compilato;
