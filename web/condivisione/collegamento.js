// The fragment of a link that replays a session: the input the program has
// read, made into the text after "#" in the page's address, and read back.
//
// The fragment is MARCA, then the input compressed by the browser's own
// CompressionStream ("deflate": its Adler-32 checksum catches damage), in
// URL-safe base64 without padding. The input is a JSON array of pieces, in
// the order the program read them: a string for each line (with its line
// break, or without one where Ctrl-D sent it) and for each key that ended a
// pause, null for the end of the input. A session shared with an exercise's
// mode on is MARCA_MODI instead, then, in the same way, a JSON object
// {"pezzi": [...], "modi": [...]}, the modes as strings.
//
// Reading a fragment never throws and never percent-decodes it (an address
// gives its fragment back percent-encoded): a fragment that is not ours, one
// longer than FRAMMENTO_MASSIMO (refused before any decoding), one whose
// decompressed text would pass TESTO_MASSIMO (the reader stops there), and a
// damaged or truncated one are each refused with a reason.

// The marks of our fragments, with the version of their format: the input
// alone, and the input with the modes on.
export const MARCA = "lista1.";
export const MARCA_MODI = "lista2.";
// The longest fragment read, in characters: 1 MiB, well below the 2 MiB
// that Chromium allows a whole address.
export const FRAMMENTO_MASSIMO = 1 << 20;
// The longest input a fragment may unpack to, in bytes of UTF-8.
export const TESTO_MASSIMO = 8 << 20;
const FORMATO = "deflate";

// Why a fragment was refused.
export const ESTRANEO = "estraneo";
export const TROPPO_LUNGO = "troppo-lungo";
export const DANNEGGIATO = "danneggiato";

const BASE64_URL = /^[A-Za-z0-9_-]*$/;

// ---- Base64 ---------------------------------------------------------------------------

function inBase64(byte) {
    let binario = "";
    const PASSO = 0x8000;
    for (let i = 0; i < byte.length; i += PASSO) {
        binario += String.fromCharCode(...byte.subarray(i, i + PASSO));
    }
    return btoa(binario).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

// The bytes of `testo`, or null where it is not URL-safe base64 as
// inBase64 writes it (the unused bits of the last character included,
// so that each text stands for one sequence of bytes only).
function daBase64(testo) {
    if (!BASE64_URL.test(testo) || testo.length % 4 === 1) {
        return null;
    }
    let binario;
    try {
        binario = atob(testo.replace(/-/g, "+").replace(/_/g, "/"));
    } catch (errore) {
        return null;
    }
    const byte = new Uint8Array(binario.length);
    for (let i = 0; i < binario.length; ++i) {
        byte[i] = binario.charCodeAt(i);
    }
    return inBase64(byte) === testo ? byte : null;
}

// ---- Streams --------------------------------------------------------------------------

// Runs `byte` through `trasforma` (a CompressionStream or a
// DecompressionStream) and gives back what comes out, or null once more
// than `massimo` bytes have come out. Rejects when the stream fails.
async function attraverso(trasforma, byte, massimo) {
    const scrittore = trasforma.writable.getWriter();
    // Their failures are the reader's too, and are seen there.
    scrittore.write(byte).catch(() => {});
    scrittore.close().catch(() => {});
    const lettore = trasforma.readable.getReader();
    const parti = [];
    let totale = 0;
    for (;;) {
        const { done, value } = await lettore.read();
        if (done) {
            break;
        }
        totale += value.length;
        if (totale > massimo) {
            lettore.cancel().catch(() => {});
            return null;
        }
        parti.push(value);
    }
    const uscita = new Uint8Array(totale);
    let dove = 0;
    for (const parte of parti) {
        uscita.set(parte, dove);
        dove += parte.length;
    }
    return uscita;
}

// ---- The fragment ---------------------------------------------------------------------

// True when `pezzi` is input as this file writes it.
function ePezzi(pezzi) {
    return Array.isArray(pezzi) && pezzi.every((p) => p === null || typeof p === "string");
}

// The fragment, without "#", that carries `pezzi`.
// True when `modi` are modes as this file writes them.
function eModi(modi) {
    return Array.isArray(modi) && modi.every((m) => typeof m === "string");
}

// The fragment, without "#", that carries `pezzi` and the modes `modi`.
export async function codifica(pezzi, modi = []) {
    const conModi = modi.length > 0;
    const dati = conModi ? { pezzi, modi } : pezzi;
    const testo = new TextEncoder().encode(JSON.stringify(dati));
    const compresso = await attraverso(new CompressionStream(FORMATO), testo, Infinity);
    return (conModi ? MARCA_MODI : MARCA) + inBase64(compresso);
}

// Reads `frammento` (an address's hash: "#" first, or not): {pezzi} for
// one of ours, {pezzi, modi} for one with modes, {motivo} (ESTRANEO,
// TROPPO_LUNGO or DANNEGGIATO) for one refused, null for an empty one.
export async function decodifica(frammento) {
    const testo = String(frammento).replace(/^#/, "");
    if (testo === "") {
        return null;
    }
    if (testo.length > FRAMMENTO_MASSIMO) {
        return { motivo: TROPPO_LUNGO };
    }
    const conModi = testo.startsWith(MARCA_MODI);
    if (!testo.startsWith(MARCA) && !conModi) {
        return { motivo: ESTRANEO };
    }
    const compresso = daBase64(testo.slice(MARCA.length));
    if (compresso === null || compresso.length === 0) {
        return { motivo: DANNEGGIATO };
    }
    let byte;
    try {
        byte = await attraverso(new DecompressionStream(FORMATO), compresso, TESTO_MASSIMO);
    } catch (errore) {
        return { motivo: DANNEGGIATO };
    }
    if (byte === null) {
        return { motivo: TROPPO_LUNGO };
    }
    let dati;
    try {
        dati = JSON.parse(new TextDecoder("utf-8", { fatal: true }).decode(byte));
    } catch (errore) {
        return { motivo: DANNEGGIATO };
    }
    if (!conModi) {
        return ePezzi(dati) ? { pezzi: dati } : { motivo: DANNEGGIATO };
    }
    return dati !== null && ePezzi(dati.pezzi) && eModi(dati.modi)
        ? { pezzi: dati.pezzi, modi: dati.modi }
        : { motivo: DANNEGGIATO };
}
