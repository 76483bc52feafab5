// The page's own file, byte for byte, made again in the browser from the
// template the page carries of itself (modello.js, #modello-pagina) and the
// text of its script and style elements, so that it can be put into a
// course package even where the page cannot fetch its own address.
import { scompatta } from "../console/base64.js";
import { riempi } from "./modello.js";

// A promise of the bytes of the page's file in `documento` (a Uint8Array);
// rejects where the browser cannot unpack the template.
export async function paginaPropria(documento) {
    const modello = await new Response(scompatta(documento, "modello-pagina")).text();
    const testi = Array.from(documento.querySelectorAll("script, style"), (e) => e.textContent);
    return new TextEncoder().encode(riempi(modello, testi));
}
