// Runs the page's own script (pagina.js and all it imports), held in the
// page as base64 of its gzip, a third of its size as text: unpacked as soon
// as the page has read it, and run as an inline script, which the page's
// content policy names by its hash as it names the others. window.listaPagina
// is a promise of whether it ran (window.lista is there once it has).
import { scompatta } from "./base64.js";

// The page's script, unpacked and run.
async function carica() {
    const testo = await new Response(scompatta(document, "codice-pagina")).text();
    const script = document.createElement("script");
    script.textContent = testo;
    document.body.appendChild(script);
    return window.lista !== undefined;
}

window.listaPagina = carica().catch(() => false);
