// A model of the list that the page's tests hold the page to: what the list
// should be after each command, worked out here from the commands alone
// (never read from the page), but for where each node lies, which the
// allocator decides: a test takes a node's address from the page when the
// node first appears, then holds the page to it.

// A value as the program prints it (%5.2f, without its leading blanks).
export const formatta = (v) => v.toFixed(2);

// What the list should be after each command: its values from Fondo to
// Testa, where each node lies (taken from the drawing when it first appears,
// then held to), whether the handle dangles, and what the last command did.
export function nuovoModello() {
    return { ceLista: 0, valori: [], indirizzi: [], pendente: null, nuovo: -1, liberati: [] };
}

// Applies choice `scelta`, with `valore` and `pos` where it asks for them.
export function applica(m, scelta, valore, pos) {
    m.nuovo = -1;
    m.liberati = [];
    const n = m.valori.length;
    const inserisci = (i) => {
        m.valori.splice(i, 0, valore);
        m.indirizzi.splice(i, 0, null);
        m.nuovo = i;
    };
    const togli = (i, conta = 1) => {
        const valori = m.valori.splice(i, conta);
        const indirizzi = m.indirizzi.splice(i, conta);
        m.liberati = valori.map((v, k) => ({ valore: v, indirizzo: indirizzi[k] }));
    };
    if (scelta === 1) {
        if (m.ceLista === 0) {
            Object.assign(m, { ceLista: 1, valori: [], indirizzi: [], pendente: null });
        }
        return;
    }
    if (m.ceLista === 0 || scelta === 8 || scelta === 0) {
        return;
    }
    const interna = pos >= 2 && pos <= n - 1;
    if (scelta === 2) {
        inserisci(0);
    } else if (scelta === 3) {
        inserisci(n);
    } else if (scelta === 4 && n > 0 && interna) {
        inserisci(pos - 1);
    } else if ((scelta === 5 || scelta === 6) && n > 0) {
        togli(scelta === 5 ? 0 : n - 1);
    } else if (scelta === 7 && n > 0 && interna) {
        togli(pos - 1);
    } else if (scelta === 9 && n > 0) {
        m.pendente = m.indirizzi[0];
        togli(0, n);
        m.ceLista = 0;
    }
}
