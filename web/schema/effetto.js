// What the last command did, from the readings at its pause and at the one
// before: the node it created, and the nodes it freed, as they were. A
// command changes the chain in one stretch: past the nodes both readings
// begin and end with, what is left of each is what changed, and only that
// is compared (no address is in both a common end and a changed stretch,
// since a chain meets each node once).
export function effetto(prima, dopo) {
    const a = prima.catena.indirizzi;
    const b = dopo.catena.indirizzi;
    const corta = Math.min(a.length, b.length);
    let inizio = 0;
    while (inizio < corta && a[inizio] === b[inizio]) {
        ++inizio;
    }
    let coda = 0;
    while (coda < corta - inizio && a[a.length - 1 - coda] === b[b.length - 1 - coda]) {
        ++coda;
    }
    const tolti = new Set(a.slice(inizio, a.length - coda));
    const messi = new Set(b.slice(inizio, b.length - coda));
    const nuovi = new Set();
    for (const indirizzo of messi) {
        if (!tolti.has(indirizzo)) {
            nuovi.add(indirizzo);
        }
    }
    const liberati = [];
    for (let i = inizio; i < a.length - coda; ++i) {
        if (!messi.has(a[i])) {
            liberati.push({
                indirizzo: a[i],
                elem: prima.catena.elementi[i],
                pnext: i + 1 < a.length ? a[i + 1] : prima.catena.fine,
            });
        }
    }
    return { nuovi, liberati };
}
