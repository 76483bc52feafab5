// The memory drawing as a picture that stands alone: an SVG document with
// its colours, arrows and fonts inside it and no reference to the page's
// styles, for notes and slides.
//
// It is made from the model of the memory that the page's drawing draws
// (memoria/modello.js; disegnoDi turns it into a drawing), so that whatever
// state is shown, the present one or a state between two steps, is the one
// saved, whether the page's drawing is shown or hidden. A drawing is a
// plain object:
//   {titolo, descrizione, celista, celistaScritto, pstart: {punta, stato, scritto},
//    catena: [voce or {nascosti}], nota,
//    gruppi: [{titolo, voci: [voce or {nascosti}]}], dimensione}
// where a voce is {indirizzo, elem, pnext, stato, nome, scritto}, and
// `scritto` names the field a step has just written ("elem", "pnext"; for
// pStart and ceLista, true), which is framed.
// Its visible text is each address and value drawn, and the words of the
// page's drawing; its <title> and <desc> are the drawing's text alternative.
// Its words are the interface's, in the language in force when it is made
// (the root's xml:lang says which).
import { linguaInForza, parola } from "../lingua/lingua.js";
import { esadecimale, testoPiega, VERSO_FONDO } from "../schema/parole.js";
import { CE_LISTA, ELEM, P_START, PNEXT, TESTO_NULLO } from "../vocabolario.js";

// ---- Look -----------------------------------------------------------------------------

// The page's colours, named once here.
const COLORI = {
    sfondo: "#121212",
    testo: "#ececec",
    riquadro: "#000000",
    tenue: "#b8b8b8",
    bordo: "#6a6a6a",
    nuovo: "#ffcc4d",
    avviso: "#ffb4a8",
};
// A monospace font named first, the generic family last.
const CARATTERE =
    "'DejaVu Sans Mono', 'Liberation Mono', Menlo, Consolas, 'Courier New', monospace";
const CORPO = 14;
// The width of a character of CARATTERE at CORPO, with a little to spare
// for fonts wider than DejaVu Sans Mono's 0.602 em.
const COLONNA = CORPO * 0.62;
const RIGA = 20;
const MARGINE = 16;
const RIENTRO = 8;
const FRECCIA = 26;
const LARGHEZZA_MINIMA = 360;

// How each state draws a node's border, and the key of the word it shows.
const BORDI = {
    vivo: { colore: COLORI.bordo, spessore: 2, tratto: "" },
    nuovo: { colore: COLORI.nuovo, spessore: 3, tratto: "", parola: "schema.nuovo" },
    liberato: { colore: COLORI.bordo, spessore: 2, tratto: "6 4", parola: "schema.liberato" },
    abbandonato: {
        colore: COLORI.avviso,
        spessore: 2,
        tratto: "2 3",
        parola: "schema.abbandonato",
    },
};

// ---- XML ------------------------------------------------------------------------------

const ENTITA = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&apos;" };
// `testo` as XML character data or an attribute's value. Characters XML
// cannot hold at all are left out.
function xml(testo) {
    return String(testo)
        .replace(/[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]/g, "")
        .replace(/[&<>"']/g, (c) => ENTITA[c]);
}

function attributi(valori) {
    return Object.entries(valori)
        .filter(([, v]) => v !== undefined && v !== "")
        .map(([k, v]) => " " + k + '="' + xml(v) + '"')
        .join("");
}

function larghezzaTesto(testo, corpo = CORPO) {
    return [...String(testo)].length * COLONNA * (corpo / CORPO);
}

// ---- Layout ---------------------------------------------------------------------------

// Lays the drawing out top to bottom: `parti` collects the SVG elements,
// `y` is the next free line, `larghezza` the widest thing drawn.
function nuovoFoglio() {
    const foglio = { parti: [], y: MARGINE, larghezza: LARGHEZZA_MINIMA };
    // Writes `testo` with its left end at `x` on the line `y`; gives its
    // right end. Runs of spaces are kept as the gaps they make (SVG text
    // folds them into one).
    foglio.testo = (x, y, testo, opzioni = {}) => {
        const corpo = opzioni.corpo || CORPO;
        let dove = x;
        for (const [, spazi, parole] of String(testo).matchAll(/( *)([^ ]+(?: [^ ]+)*|$)/g)) {
            dove += larghezzaTesto(spazi, corpo);
            if (parole === "") {
                continue;
            }
            foglio.parti.push(
                "<text" +
                    attributi({
                        x: dove.toFixed(1),
                        y: y.toFixed(1),
                        fill: opzioni.colore || COLORI.testo,
                        "font-size": corpo === CORPO ? undefined : corpo,
                        "font-weight": opzioni.grassetto ? "bold" : undefined,
                        "font-style": opzioni.corsivo ? "italic" : undefined,
                    }) +
                    ">" +
                    xml(parole) +
                    "</text>"
            );
            dove += larghezzaTesto(parole, corpo);
        }
        foglio.larghezza = Math.max(foglio.larghezza, dove + MARGINE);
        return dove;
    };
    foglio.elemento = (nome, valori) => {
        foglio.parti.push("<" + nome + attributi(valori) + "/>");
    };
    // A downward arrow from `y` to the next line, at `x`.
    foglio.freccia = (x, da, a) => {
        foglio.elemento("line", {
            x1: x,
            y1: da,
            x2: x,
            y2: a - 6,
            stroke: COLORI.testo,
            "stroke-width": 2,
        });
        foglio.elemento("path", {
            d:
                "M" +
                (x - 5) +
                " " +
                (a - 8) +
                " L" +
                (x + 5) +
                " " +
                (a - 8) +
                " L" +
                x +
                " " +
                a +
                " Z",
            fill: COLORI.testo,
        });
    };
    return foglio;
}

// A word in a small box, as the page marks a state: its right end.
function etichetta(foglio, x, linea, parola, colore) {
    const larghezza = larghezzaTesto(parola) + 8;
    foglio.elemento("rect", {
        x: x.toFixed(1),
        y: (linea - CORPO + 1).toFixed(1),
        width: larghezza.toFixed(1),
        height: CORPO + 4,
        rx: 3,
        fill: "none",
        stroke: colore,
        "stroke-width": 1,
    });
    foglio.testo(x + 4, linea, parola, { colore, grassetto: true });
    return x + larghezza;
}

// A frame around the text from `da` to `a` on the line `linea`: the field
// a step has just written.
function cornice(foglio, da, a, linea) {
    foglio.elemento("rect", {
        x: (da - 3).toFixed(1),
        y: (linea - CORPO).toFixed(1),
        width: (a - da + 6).toFixed(1),
        height: CORPO + 6,
        fill: "none",
        stroke: COLORI.nuovo,
        "stroke-width": 2,
    });
}

// One node's box at the top of the free line: its name, address and
// state word, then its fields.
function nodo(foglio, voce) {
    const bordo = BORDI[voce.stato] || BORDI.vivo;
    const liberato = voce.stato === "liberato";
    const coloreTesto = liberato ? COLORI.tenue : COLORI.testo;
    const cima = foglio.y;
    const x = MARGINE + RIENTRO;
    const prima = cima + RIGA - 4;
    const seconda = prima + RIGA;
    const scatola = foglio.parti.length;
    let fine = x;
    if (voce.nome) {
        fine =
            foglio.testo(fine, prima, voce.nome, { colore: coloreTesto, grassetto: true }) +
            COLONNA;
    }
    fine = foglio.testo(fine, prima, voce.indirizzo, { colore: coloreTesto }) + COLONNA;
    if (bordo.parola) {
        fine = etichetta(
            foglio,
            fine,
            prima,
            parola(bordo.parola),
            voce.stato === "nuovo" ? COLORI.nuovo : liberato ? COLORI.tenue : COLORI.avviso
        );
    }
    const fineElem = foglio.testo(x, seconda, ELEM + " " + voce.elem, { colore: coloreTesto });
    const inizioPnext = fineElem + 3 * COLONNA;
    const fineCampi = foglio.testo(inizioPnext, seconda, PNEXT + " " + voce.pnext, {
        colore: coloreTesto,
    });
    if (voce.scritto === ELEM) {
        cornice(foglio, x, fineElem, seconda);
    } else if (voce.scritto === PNEXT) {
        cornice(foglio, inizioPnext, fineCampi, seconda);
    }
    if (liberato) {
        foglio.elemento("line", {
            x1: x,
            y1: seconda - 4,
            x2: fineCampi.toFixed(1),
            y2: seconda - 4,
            stroke: COLORI.tenue,
            "stroke-width": 1,
        });
    }
    const larghezza = Math.max(fine, fineCampi) - MARGINE + RIENTRO;
    // The box goes under its text, drawn first.
    foglio.parti.splice(
        scatola,
        0,
        "<rect" +
            attributi({
                x: MARGINE,
                y: cima,
                width: larghezza.toFixed(1),
                height: 2 * RIGA + 6,
                rx: 4,
                fill: COLORI.riquadro,
                stroke: bordo.colore,
                "stroke-width": bordo.spessore,
                "stroke-dasharray": bordo.tratto,
            }) +
            "/>"
    );
    foglio.larghezza = Math.max(foglio.larghezza, MARGINE + larghezza + MARGINE);
    foglio.y = cima + 2 * RIGA + 6;
}

// ---- The picture ----------------------------------------------------------------------

// The SVG document of `disegno`, as text.
export function svg(disegno) {
    const foglio = nuovoFoglio();
    const linea = () => (foglio.y += RIGA) - 5;
    const xFreccia = MARGINE + 2 * RIENTRO;
    // The fold of a chain or a group, in place of `n` nodes not shown.
    const nonMostrati = (n) =>
        foglio.testo(MARGINE + RIENTRO, linea(), testoPiega(n), {
            colore: COLORI.tenue,
            corsivo: true,
        });

    const titolo = disegno.titolo || parola("schema.titolo");
    foglio.testo(MARGINE, linea(), titolo, {
        grassetto: true,
        corpo: 16,
    });
    foglio.y += 6;
    const lineaCelista = linea();
    let x = foglio.testo(MARGINE, lineaCelista, CE_LISTA, { grassetto: true });
    x = foglio.testo(x, lineaCelista, " = " + disegno.celista);
    if (disegno.celistaScritto) {
        cornice(foglio, MARGINE, x, lineaCelista);
    }

    const { punta, stato } = disegno.pstart;
    const lineaPstart = linea();
    x = foglio.testo(MARGINE, lineaPstart, P_START, { grassetto: true });
    x = foglio.testo(x, lineaPstart, " = ");
    const inizioValore = x;
    x = foglio.testo(x, lineaPstart, punta);
    if (disegno.pstart.scritto) {
        cornice(foglio, MARGINE, x, lineaPstart);
    }
    if (stato === "pendente") {
        foglio.elemento("line", {
            x1: inizioValore.toFixed(1),
            y1: lineaPstart - 4,
            x2: x.toFixed(1),
            y2: lineaPstart - 4,
            stroke: COLORI.testo,
            "stroke-width": 1,
        });
        etichetta(foglio, x + COLONNA, lineaPstart, parola("schema.pendente"), COLORI.avviso);
    } else if (stato === "valido") {
        foglio.testo(x, lineaPstart, VERSO_FONDO);
    }

    const catena = disegno.catena || [];
    if (catena.length > 0) {
        for (const voce of catena) {
            const da = foglio.y + 2;
            foglio.y += FRECCIA;
            foglio.freccia(xFreccia, da, foglio.y - 2);
            if (voce.nascosti !== undefined) {
                nonMostrati(voce.nascosti);
                foglio.y += 4;
            } else {
                nodo(foglio, voce);
            }
        }
        const da = foglio.y + 2;
        foglio.y += FRECCIA;
        foglio.freccia(xFreccia, da, foglio.y - 2);
        foglio.testo(MARGINE + RIENTRO, linea(), TESTO_NULLO);
    }
    if (disegno.nota) {
        foglio.y += 8;
        const cima = foglio.y;
        const fine = foglio.testo(MARGINE + RIENTRO, linea() + 4, disegno.nota, {
            colore: COLORI.avviso,
        });
        foglio.elemento("rect", {
            x: MARGINE,
            y: cima,
            width: (fine - MARGINE + RIENTRO).toFixed(1),
            height: RIGA + 8,
            fill: "none",
            stroke: COLORI.avviso,
            "stroke-width": 2,
        });
        foglio.y += 8;
    }
    for (const gruppo of disegno.gruppi || []) {
        foglio.y += 10;
        foglio.testo(MARGINE, linea(), gruppo.titolo, { grassetto: true });
        for (const voce of gruppo.voci) {
            foglio.y += 6;
            if (voce.nascosti !== undefined) {
                nonMostrati(voce.nascosti);
            } else {
                nodo(foglio, voce);
            }
        }
    }
    if (disegno.dimensione) {
        foglio.y += 10;
        foglio.testo(MARGINE, linea(), disegno.dimensione, { colore: COLORI.tenue });
    }
    foglio.y += MARGINE;

    const larghezza = Math.ceil(foglio.larghezza);
    const altezza = Math.ceil(foglio.y);
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n' +
        "<svg" +
        attributi({
            xmlns: "http://www.w3.org/2000/svg",
            "xml:lang": linguaInForza(),
            width: larghezza,
            height: altezza,
            viewBox: "0 0 " + larghezza + " " + altezza,
            role: "img",
            "aria-labelledby": "titolo descrizione",
            "font-family": CARATTERE,
            "font-size": CORPO,
        }) +
        ">\n" +
        '<title id="titolo">' +
        xml(titolo) +
        "</title>\n" +
        '<desc id="descrizione">' +
        xml(disegno.descrizione || "") +
        "</desc>\n" +
        "<rect" +
        attributi({ width: "100%", height: "100%", fill: COLORI.sfondo }) +
        "/>\n" +
        foglio.parti.join("\n") +
        "\n</svg>\n"
    );
}

// ---- The drawing of a model -------------------------------------------------------------

// The drawing of `modello` (memoria/modello.js's, or null before any
// reading), as svg takes it: what the page's drawing shows of it, the same
// nodes folded the same way, under the same headings.
export function disegnoDi(modello) {
    const titolo = parola("schema.titolo");
    if (modello === null) {
        return {
            titolo,
            descrizione: "",
            celista: "",
            pstart: { punta: "", stato: "" },
            catena: [],
            nota: null,
            gruppi: [],
            dimensione: "",
        };
    }
    const voce = (b) => ({
        indirizzo: esadecimale(b.indirizzo),
        elem: b.testoElem,
        pnext: esadecimale(b.pnext),
        stato: b.stato,
        nome: b.nome,
        scritto: b.scritto,
    });
    const piegate = (elenco, p) => [
        ...elenco.slice(0, p.primi).map(voce),
        ...(p.nascosti > 0 ? [{ nascosti: p.nascosti }] : []),
        ...elenco.slice(p.ultimiDa).map(voce),
    ];
    const gruppi = [];
    if (modello.sciolti.length > 0) {
        gruppi.push({ titolo: parola("schema.sciolti"), voci: modello.sciolti.map(voce) });
    }
    if (modello.liberati.length > 0) {
        gruppi.push({
            titolo: parola("schema.liberati"),
            voci: piegate(modello.liberati, modello.piegaLiberati),
        });
    }
    return {
        titolo,
        descrizione: modello.testo,
        celista: String(modello.ceLista.valore),
        celistaScritto: modello.ceLista.scritto,
        pstart: {
            punta: esadecimale(modello.pStart.valore),
            stato: modello.pStart.stato,
            scritto: modello.pStart.scritto,
        },
        catena: piegate(modello.catena, modello.piega),
        nota: modello.nota === null ? null : modello.nota.testo,
        gruppi,
        dimensione: modello.dimensione,
    };
}
