// The plural forms of the catalogues' sentences.

const regole = new Map();

// The form of `forme` for the number `n` in `lingua`: forme[n] where the
// catalogue gives one for that very number (forme[0], say), else the form
// of n's plural category in that language ("one", "other", ...), else
// forme.other.
export function plurale(lingua, n, forme) {
    if (Object.hasOwn(forme, n)) {
        return forme[n];
    }
    if (!regole.has(lingua)) {
        regole.set(lingua, new Intl.PluralRules(lingua));
    }
    return forme[regole.get(lingua).select(n)] ?? forme.other;
}
