// A state of the past (Passo per passo) as the memory drawing takes it in
// place of its reading (schema.passato), made from the steps alone, so that
// a past state is drawn as the present is.
import { percorri } from "../memoria/catena.js";
import { ALLOCA, LIBERA, NULLO, SCRIVE } from "../vocabolario.js";
import { reale } from "./frasi.js";

// The drawing of the state that the recording `r` shows, after step `passo`
// of command `comando` (-1 for none): the chain from pStart while the list
// exists, the blocks off it, what the command did so far, and the field the
// step wrote.
export function statoPassato(r, passo, comando) {
    const s = r.stato();
    let indirizzi = [];
    let fine = NULLO;
    let pendente = false;
    if (s.ceLista === 1) {
        ({ indirizzi, fine } = percorri(s.pStart, s.blocchi));
        pendente = indirizzi.length === 0 && s.pStart !== NULLO;
    }
    const elementi = indirizzi.map((q) => reale(s.blocchi.get(q).elem));
    const visti = new Set(indirizzi);
    const sciolti = [];
    for (const [indirizzo, b] of s.blocchi) {
        if (!visti.has(indirizzo)) {
            sciolti.push({
                indirizzo,
                elem: reale(b.elem),
                pnext: b.pnext,
                nato: b.nato,
            });
        }
    }
    sciolti.sort((x, y) => x.nato - y.nato);
    const nuovi = new Set();
    const liberati = [];
    if (comando >= 0) {
        const { da } = r.comandoDi(comando);
        for (let i = da; i <= passo; ++i) {
            const p = r.passo(i);
            if (p.tipo === ALLOCA) {
                nuovi.add(p.indirizzo);
            } else if (p.tipo === LIBERA) {
                liberati.push({
                    indirizzo: p.indirizzo,
                    elem: reale(p.campi.elem),
                    pnext: p.campi.pnext,
                });
            }
        }
    }
    const p = passo >= 0 ? r.passo(passo) : null;
    const scritto =
        p !== null && p.tipo === SCRIVE && !p.guasto
            ? { indirizzo: p.indirizzo, campo: p.campo }
            : null;
    return {
        lettura: {
            ceLista: s.ceLista,
            pStart: s.pStart,
            scelta: -1,
            catena: { indirizzi, elementi, fine, nota: null },
            sciolti,
            pendente,
            scritto,
        },
        fatto: { nuovi, liberati },
    };
}
