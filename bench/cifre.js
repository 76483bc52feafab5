// What the benchmarks of the page share: a few figures of a list of
// timings, the lines that make a long list, and a page opened on a
// desktop's screen.
import * as c from "../tests/pagina/pagina_comune.js";

const ordinati = (valori) => [...valori].sort((a, b) => a - b);

// The `q` quantile of `valori` (0.5 the median, as the lower middle one).
export function quantile(valori, q) {
    const o = ordinati(valori);
    return o[Math.min(o.length - 1, Math.floor(q * o.length))];
}

// The median of `valori`: the middle one, or the mean of the middle two.
export function mediana(valori) {
    const o = ordinati(valori);
    return o.length % 2 ? o[(o.length - 1) / 2] : (o[o.length / 2 - 1] + o[o.length / 2]) / 2;
}

// "median M ms, 95th percentile P ms, at most X ms", to a tenth of a ms.
export function riassunto(valori) {
    return (
        "median " +
        quantile(valori, 0.5).toFixed(1) +
        " ms, 95th percentile " +
        quantile(valori, 0.95).toFixed(1) +
        " ms, at most " +
        Math.max(...valori).toFixed(1) +
        " ms"
    );
}

// "M (L to H)" followed by `unita`: the median and the range of `valori`,
// with `cifre` decimals.
export function intervallo(valori, cifre = 0, unita = " ms") {
    const o = ordinati(valori);
    const f = (v) => v.toFixed(cifre);
    return f(mediana(o)) + unita + " (" + f(o[0]) + " to " + f(o[o.length - 1]) + ")";
}

// The lines that create the list and insert `n` values at the Testa end,
// each with its pause's key.
export function righeLista(n) {
    const righe = ["1", "x"];
    for (let i = 0; i < n; ++i) {
        righe.push("3", String(i / 4), "x");
    }
    return righe;
}

// The page at `percorso` opened in a new context of `browser`, on a
// desktop's screen, at its first menu: {contesto, pagina}.
export async function paginaDesktop(browser, percorso) {
    const contesto = await browser.newContext({
        viewport: { width: 1366, height: 768 },
        locale: "it-IT",
    });
    const pagina = await contesto.newPage();
    await c.apri(pagina, "file://" + percorso);
    return { contesto, pagina };
}
