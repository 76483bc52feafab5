// A ZIP archive of a few files, each stored as it is (no compression), with
// its CRC-32: what an LMS takes as a course package.
//
// zip(file, data) gives the archive's bytes: `file` are {nome, byte} (an
// ASCII name, a Uint8Array), in order; `data` (a Date) is every file's
// time, local, to the two seconds a ZIP keeps.

// The CRC-32 table (the polynomial 0xEDB88320, reflected).
let tavola = null;
function tavolaCrc() {
    if (tavola === null) {
        tavola = new Uint32Array(256);
        for (let n = 0; n < 256; ++n) {
            let c = n;
            for (let k = 0; k < 8; ++k) {
                c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
            }
            tavola[n] = c >>> 0;
        }
    }
    return tavola;
}

// The CRC-32 of `byte` (a Uint8Array), as ZIP and gzip compute it.
export function crc32(byte) {
    const t = tavolaCrc();
    let c = 0xffffffff;
    for (let i = 0; i < byte.length; ++i) {
        c = t[(c ^ byte[i]) & 0xff] ^ (c >>> 8);
    }
    return (c ^ 0xffffffff) >>> 0;
}

// `data` as MS-DOS keeps it: [time, date], from 1980 on.
function oraDos(data) {
    const anno = Math.max(data.getFullYear(), 1980);
    const ora = (data.getHours() << 11) | (data.getMinutes() << 5) | (data.getSeconds() >> 1);
    const giorno = ((anno - 1980) << 9) | ((data.getMonth() + 1) << 5) | data.getDate();
    return [ora, giorno];
}

// The archive of `file`, each dated `data` (see the top of this file).
export function zip(file, data = new Date()) {
    const [ora, giorno] = oraDos(data);
    const codificatore = new TextEncoder();
    const voci = file.map(({ nome, byte }) => {
        if (!/^[\x20-\x7e]+$/.test(nome)) {
            throw new Error("zip: a file name must be ASCII: " + nome);
        }
        return { nome: codificatore.encode(nome), byte, crc: crc32(byte) };
    });
    const locali = voci.reduce((n, v) => n + 30 + v.nome.length + v.byte.length, 0);
    const centrali = voci.reduce((n, v) => n + 46 + v.nome.length, 0);
    const uscita = new Uint8Array(locali + centrali + 22);
    const vista = new DataView(uscita.buffer);
    let dove = 0;
    const u16 = (x) => {
        vista.setUint16(dove, x, true);
        dove += 2;
    };
    const u32 = (x) => {
        vista.setUint32(dove, x, true);
        dove += 4;
    };
    const byte = (b) => {
        uscita.set(b, dove);
        dove += b.length;
    };
    // What a local and a central header share, from the version needed on:
    // stored, no flags, the time, the CRC and the sizes, the name's length.
    const comune = (v) => {
        u16(10);
        u16(0);
        u16(0);
        u16(ora);
        u16(giorno);
        u32(v.crc);
        u32(v.byte.length);
        u32(v.byte.length);
        u16(v.nome.length);
    };
    for (const v of voci) {
        v.inizio = dove;
        u32(0x04034b50);
        comune(v);
        u16(0); // no extra field
        byte(v.nome);
        byte(v.byte);
    }
    const directory = dove;
    for (const v of voci) {
        u32(0x02014b50);
        u16(20); // made by: MS-DOS attributes, version 2.0
        comune(v);
        u16(0); // extra field
        u16(0); // comment
        u16(0); // disk
        u16(0); // internal attributes
        u32(0); // external attributes
        u32(v.inizio);
        byte(v.nome);
    }
    u32(0x06054b50);
    u16(0);
    u16(0);
    u16(voci.length);
    u16(voci.length);
    u32(centrali);
    u32(directory);
    u16(0);
    return uscita;
}
