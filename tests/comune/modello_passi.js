// A model of each command's writes that the page's tests hold the page's
// steps to: what the program's list code must write, worked out here from
// the command and a model of the list (never read from the page), but for
// the addresses, which the allocator decides and a test learns from the
// page as the blocks first appear.

const f2 = (v) => v.toFixed(2);
// The address of the block the command allocates, learnt from its step.
export const NUOVO = "nuovo";

// The steps that choice `scelta` should make on model `m` ({ceLista,
// nodi: [{indirizzo, valore}] from Fondo, pStart as drawn}), each as
// {tipo, indirizzo, campo, prima, dopo}, NUOVO standing for the new
// block; `m` is brought to the state after the command.
export function passiAttesi(m, scelta, valore, pos) {
    const n = m.nodi.length;
    const ind = (i) => (i < n ? m.nodi[i].indirizzo : "NULL");
    const scrive = (indirizzo, campo, prima, dopo) => ({
        tipo: "scrive",
        indirizzo,
        campo,
        prima,
        dopo,
    });
    const alloca = { tipo: "alloca", indirizzo: NUOVO };
    const libera = (i) => ({ tipo: "libera", indirizzo: ind(i) });
    const interna = pos >= 2 && pos <= n - 1;
    let passi = [];
    const inserisci = (i) => m.nodi.splice(i, 0, { indirizzo: NUOVO, valore });
    if (scelta === 1 && m.ceLista === 0) {
        passi = [
            scrive("pStart", "pStart", m.pStart, "NULL"),
            scrive("ceLista", "ceLista", "0", "1"),
        ];
        m.ceLista = 1;
        m.nodi = [];
    } else if (m.ceLista !== 1 || scelta === 1 || scelta === 8 || scelta === 0) {
        passi = [];
    } else if (scelta === 2) {
        passi = [
            alloca,
            scrive(NUOVO, "elem", "?", f2(valore)),
            scrive(NUOVO, "pnext", "?", ind(0)),
            scrive("pStart", "pStart", ind(0), NUOVO),
        ];
        inserisci(0);
    } else if (scelta === 3) {
        passi = [
            alloca,
            scrive(NUOVO, "elem", "?", f2(valore)),
            scrive(NUOVO, "pnext", "?", "NULL"),
            n === 0
                ? scrive("pStart", "pStart", "NULL", NUOVO)
                : scrive(ind(n - 1), "pnext", "NULL", NUOVO),
        ];
        inserisci(n);
    } else if (scelta === 4 && n > 0 && interna) {
        // The new node points to its successor before its predecessor points to it.
        passi = [
            alloca,
            scrive(NUOVO, "elem", "?", f2(valore)),
            scrive(NUOVO, "pnext", "?", ind(pos - 1)),
            scrive(ind(pos - 2), "pnext", ind(pos - 1), NUOVO),
        ];
        inserisci(pos - 1);
    } else if (scelta === 5 && n > 0) {
        passi = [scrive("pStart", "pStart", ind(0), ind(1)), libera(0)];
        m.nodi.shift();
    } else if (scelta === 6 && n > 1) {
        passi = [libera(n - 1), scrive(ind(n - 2), "pnext", ind(n - 1), "NULL")];
        m.nodi.pop();
    } else if (scelta === 6 && n === 1) {
        passi = [libera(0), scrive("pStart", "pStart", ind(0), "NULL")];
        m.nodi.pop();
    } else if (scelta === 7 && n > 0 && interna) {
        passi = [scrive(ind(pos - 2), "pnext", ind(pos - 1), ind(pos)), libera(pos - 1)];
        m.nodi.splice(pos - 1, 1);
    } else if (scelta === 9 && n > 0) {
        passi = m.nodi.map((x, i) => libera(i));
        passi.push(scrive("ceLista", "ceLista", "1", "0"));
        m.ceLista = 0;
        m.nodi = [];
    }
    // After choice 9 the handle still points where the first node was.
    if (m.ceLista === 1) {
        m.pStart = m.nodi.length > 0 ? m.nodi[0].indirizzo : "NULL";
    }
    return passi;
}

// Puts the new block's address, `indirizzo` (learnt from the page), in
// place of NUOVO in model `m`.
export function imparaNuovo(m, indirizzo) {
    for (const x of m.nodi) {
        x.indirizzo = x.indirizzo === NUOVO ? indirizzo : x.indirizzo;
    }
    m.pStart = m.pStart === NUOVO ? indirizzo : m.pStart;
}
