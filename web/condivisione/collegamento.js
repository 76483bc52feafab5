// The fragment of a link that replays a session: the input the program has
// read, made into the text after "#" in the page's address, and read back.
//
// The fragment is MARCA, then a JSON object {"pezzi": [...], "modi": [...],
// "lingua": "en"} compressed by the browser's own CompressionStream
// ("deflate": its Adler-32 checksum catches damage), in URL-safe base64
// without padding. The pieces are the input, in the order the program read
// it: a string for each line (with its line break, or without one where
// Ctrl-D sent it) and for each key that ended a pause, null for the end of
// the input; the modes are the exercises' modes on, as strings; the
// language is the interface's, a string (left out where none is given).
// The older fragments are still read: MARCA_PEZZI, then in the same way a
// JSON array of the pieces alone, and MARCA_MODI, then an object with the
// pieces and the modes.
//
// An exercise's fragment is MARCA_ESERCITAZIONE, then in the same way an
// object {"pezzi": [...], "voci": [{"righe": [...], "tasto": "x"}...],
// "modo": "prova" or "fai-tu", "verifica": bool, "nome": bool, "soglia":
// 0 to 100 or null for none, "lingua": "it"}: the input before the teacher's mark, each item
// (the lines of one command, and the key that ended its pause), and how the
// student is asked. A fragment marked as a later version than these
// ("lista5." and on) is refused as PIU_NUOVO: the page is older than it.
//
// The fragment CORREGGI is the page's own: it opens the correction of
// hand-ins (correzione/), and is no link to replay.
//
// Reading a fragment never throws and never percent-decodes it (an address
// gives its fragment back percent-encoded): a fragment that is not ours, one
// longer than FRAMMENTO_MASSIMO (refused before any decoding), one whose
// decompressed text would pass TESTO_MASSIMO (the reader stops there), and a
// damaged or truncated one are each refused with a reason.

// The marks of our fragments, with the version of their format: the one
// written (the input, the modes and the language), and the older ones, read
// only (the input alone; the input and the modes). All have one length.
export const MARCA = "lista3.";
export const MARCA_PEZZI = "lista1.";
export const MARCA_MODI = "lista2.";
export const MARCA_ESERCITAZIONE = "lista4.";
const ULTIMA_VERSIONE = 4;
const VERSIONE = /^lista([0-9]+)\./;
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
export const PIU_NUOVO = "piu-nuovo";
// The page's own fragment that opens the correction.
export const CORREGGI = "correggi";

// The modes an exercise may ask in.
const MODI_ESERCITAZIONE = ["prova", "fai-tu"];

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

// True when `modi` are modes as this file writes them.
function eModi(modi) {
    return Array.isArray(modi) && modi.every((m) => typeof m === "string");
}

// The fragment, without "#", that carries `pezzi`, the modes `modi` and the
// language `lingua` (null: none).
export async function codifica(pezzi, modi = [], lingua = null) {
    const dati = lingua === null ? { pezzi, modi } : { pezzi, modi, lingua };
    const testo = new TextEncoder().encode(JSON.stringify(dati));
    const compresso = await attraverso(new CompressionStream(FORMATO), testo, Infinity);
    return MARCA + inBase64(compresso);
}

// The fragment, without "#", of the exercise `esercitazione` ({pezzi, voci,
// modo, verifica, nome, soglia}) in the language `lingua`.
export async function codificaEsercitazione(esercitazione, lingua) {
    const { pezzi, voci, modo, verifica, nome, soglia } = esercitazione;
    const dati = { pezzi, voci, modo, verifica, nome, soglia, lingua };
    const testo = new TextEncoder().encode(JSON.stringify(dati));
    const compresso = await attraverso(new CompressionStream(FORMATO), testo, Infinity);
    return MARCA_ESERCITAZIONE + inBase64(compresso);
}

// True when `voci` are an exercise's items as codificaEsercitazione writes
// them: at least one, each with lines and its pause's key.
function eVoci(voci) {
    return (
        Array.isArray(voci) &&
        voci.length > 0 &&
        voci.every(
            (v) =>
                v !== null &&
                typeof v === "object" &&
                Array.isArray(v.righe) &&
                v.righe.length > 0 &&
                v.righe.every((r) => typeof r === "string") &&
                typeof v.tasto === "string"
        )
    );
}

// What an exercise's JSON `dati` carries, as decodifica gives it, or null.
function esercitazioneDa(dati) {
    const { voci, modo, verifica, nome, soglia, lingua = null } = dati;
    const valida =
        eVoci(voci) &&
        MODI_ESERCITAZIONE.includes(modo) &&
        typeof verifica === "boolean" &&
        typeof nome === "boolean" &&
        (soglia === null || (Number.isInteger(soglia) && soglia >= 0 && soglia <= 100)) &&
        (lingua === null || typeof lingua === "string");
    if (!valida) {
        return null;
    }
    const righe = voci.map((v) => ({ righe: v.righe.slice(), tasto: v.tasto }));
    return {
        pezzi: dati.pezzi,
        modi: [],
        lingua,
        esercitazione: { voci: righe, modo, verifica, nome, soglia },
    };
}

// What the JSON `dati` of a fragment marked `marca` carries, as decodifica
// gives it, or null where it is not what that version writes.
function contenuto(marca, dati) {
    if (marca === MARCA_PEZZI) {
        return ePezzi(dati) ? { pezzi: dati, modi: [], lingua: null } : null;
    }
    if (dati === null || typeof dati !== "object" || !ePezzi(dati.pezzi)) {
        return null;
    }
    if (marca === MARCA_ESERCITAZIONE) {
        return esercitazioneDa(dati);
    }
    if (!eModi(dati.modi)) {
        return null;
    }
    if (marca === MARCA_MODI) {
        return { pezzi: dati.pezzi, modi: dati.modi, lingua: null };
    }
    const { lingua = null } = dati;
    return lingua === null || typeof lingua === "string"
        ? { pezzi: dati.pezzi, modi: dati.modi, lingua }
        : null;
}

// Reads `frammento` (an address's hash: "#" first, or not): {pezzi, modi,
// lingua} for one of ours (no modes and a null language where an older one
// carries none; an exercise's with its `esercitazione` too), {motivo}
// (ESTRANEO, TROPPO_LUNGO, DANNEGGIATO or PIU_NUOVO) for one refused, null
// for an empty one and for CORREGGI.
export async function decodifica(frammento) {
    const testo = String(frammento).replace(/^#/, "");
    if (testo === "" || testo === CORREGGI) {
        return null;
    }
    if (testo.length > FRAMMENTO_MASSIMO) {
        return { motivo: TROPPO_LUNGO };
    }
    const versione = VERSIONE.exec(testo);
    if (versione !== null && Number(versione[1]) > ULTIMA_VERSIONE) {
        return { motivo: PIU_NUOVO };
    }
    const marca = [MARCA, MARCA_PEZZI, MARCA_MODI, MARCA_ESERCITAZIONE].find((m) =>
        testo.startsWith(m)
    );
    if (marca === undefined) {
        return { motivo: ESTRANEO };
    }
    const compresso = daBase64(testo.slice(marca.length));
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
    return contenuto(marca, dati) ?? { motivo: DANNEGGIATO };
}
