// A model of the questions the exercises ask about each command, that the
// page's tests hold the page to: which kinds fit, the right answer and the
// belief behind each wrong option, worked out from the command and the
// list before it (never read from the page).

export const TEF = "testa-e-fondo";
export const NS = "nodo-sbagliato";
export const PLL = "perde-la-lista";
export const LNA = "libera-non-azzera";
export const CPR = "collega-prima-di-riempire";
export const UDL = "usa-dopo-libera";
export const PN = "pstart-e-un-nodo";

// The questions that fit command `scelta` (at `pos`) on the list `prima`
// ({catena: addresses from pStart, pStart}), its steps being `previsti`:
// for each kind, the right answer and the belief behind each wrong option.
export function domandeAttese(prima, scelta, pos, previsti) {
    const c0 = prima.catena;
    const n = c0.length;
    const pn = (i) => (i < 0 ? "pStart" : c0[i] + ".pnext");
    let pStartDopo = prima.pStart;
    for (const p of previsti) {
        if (p.campo === "pStart") {
            pStartDopo = p.dopo;
        }
    }
    const tipi = {};
    const pstart = {
        1: () =>
            Object.assign({ nuovo: PN }, prima.pStart !== "NULL" ? { [prima.pStart]: LNA } : {}),
        2: () => (n > 0 ? { [c0[0]]: TEF } : { NULL: PN }),
        3: () => (n > 0 ? { nuovo: TEF } : { NULL: PN }),
        5: () => ({ [c0[0]]: n > 1 ? TEF : UDL }),
        6: () => (n > 1 ? { [c0[1]]: TEF } : { [c0[0]]: UDL }),
        9: () => ({ NULL: LNA }),
    };
    if (pstart[scelta]) {
        tipi.pstart = [pStartDopo, pstart[scelta]()];
    }
    if (n > 1 && scelta === 5) {
        tipi.liberato = [c0[0], { [c0[n - 1]]: TEF }];
    } else if (n > 1 && scelta === 6) {
        tipi.liberato = [c0[n - 1], { [c0[0]]: TEF }];
    } else if (scelta === 7) {
        tipi.liberato = [c0[pos - 1], { [c0[pos - 2]]: NS, [c0[pos]]: NS }];
    }
    if (n > 0 && scelta === 2) {
        tipi.ripuntato = ["pStart", { [pn(n - 1)]: TEF }];
    } else if (n > 0 && scelta === 3) {
        tipi.ripuntato = [
            pn(n - 1),
            Object.assign({ pStart: TEF }, n > 1 ? { [pn(n - 2)]: NS } : {}),
        ];
    } else if (scelta === 4) {
        tipi.ripuntato = [pn(pos - 2), { [pn(pos - 1)]: NS, [pn(pos - 3)]: NS }];
    } else if (n > 1 && scelta === 6) {
        tipi.ripuntato = [pn(n - 2), { pStart: TEF, [pn(n - 1)]: UDL }];
    }
    if (scelta === 2 || scelta === 3 || scelta === 4) {
        const campo = scelta === 4 ? pn(pos - 2) : scelta === 3 && n > 0 ? pn(n - 1) : "pStart";
        const teneva = scelta === 4 || (scelta === 2 && n > 0);
        tipi.ordine = ["nuovo.pnext", { [campo]: teneva ? PLL : CPR }];
    }
    return tipi;
}
