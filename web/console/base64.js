// The bytes of a base64 text, as the page holds its packed blocks.

// The bytes of the base64 text `testo`.
export function daBase64(testo) {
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

// A stream of what the block `id` of `documento` holds, unpacked: base64 of
// a gzip.
export function scompatta(documento, id) {
    const compresso = daBase64(documento.getElementById(id).textContent.trim());
    return new Blob([compresso]).stream().pipeThrough(new DecompressionStream("gzip"));
}
