// Starts compiling the program's WebAssembly, held in the page as base64 of
// its gzip, as soon as the page has read it: a script of its own, right
// after it, so that the browser unpacks and compiles it in the background
// while it reads the scripts that follow. programma.js takes the result
// from window.listaCompilato.
import { scompatta } from "./base64.js";

// The program's module, compiled from the block that holds it.
async function compila() {
    const flusso = scompatta(document, "codice-programma");
    return WebAssembly.compile(await new Response(flusso).arrayBuffer());
}

// No WebAssembly or no DecompressionStream at all, or a policy that forbids
// compiling: a promise that rejects.
const compilato = compila();
// Whoever waits for it hears of a failure; it is not a failure of its own.
compilato.catch(() => {});
window.listaCompilato = compilato;
