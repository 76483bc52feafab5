// The memory drawing as a standalone SVG, under node: the drawing made from
// the model of the memory, as the page draws it; its visible text is
// each address and value drawn and no other, in every state a node can
// have; it names no style, class or file outside itself; its fonts end in
// monospace; its <title> and <desc> are the drawing's text alternative; and
// text from the drawing never becomes markup; its words are the
// interface's language, English or Italian.
//
// Usage: node schema_svg_test.js
import assert from "node:assert";
import { test } from "node:test";
import { disegnoDi, svg } from "../../../web/condivisione/schema_svg.js";
import { cambiaLingua } from "../../../web/lingua/lingua.js";
import { descriviMemoria } from "../../../web/memoria/modello.js";

const INDIRIZZO = /0x[0-9a-f]{8}|NULL|\?/g;
const VALORE = /-?\d+\.\d\d/g;

// The text of each <text> element of `documento`, unescaped.
function testiVisibili(documento) {
    const entita = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
    return Array.from(documento.matchAll(/<text[^>]*>([^<]*)<\/text>/g), ([, t]) =>
        t.replace(/&(\w+);/g, (_, e) => entita[e])
    );
}

const ordina = (a) => a.slice().sort();

// The addresses and values that `disegno` draws, as the page writes them.
function attesi(disegno) {
    const indirizzi = [disegno.pstart.punta];
    const valori = [];
    const voci = disegno.gruppi.reduce((tutte, g) => tutte.concat(g.voci), disegno.catena);
    for (const voce of voci) {
        if (voce.nascosti === undefined) {
            indirizzi.push(voce.indirizzo, voce.pnext);
            valori.push(voce.elem);
        }
    }
    if (disegno.catena.length > 0) {
        indirizzi.push("NULL");
    }
    return { indirizzi, valori };
}

const nodo = (indirizzo, elem, pnext, stato, nome = "") => ({
    indirizzo,
    elem,
    pnext,
    stato,
    nome,
});

const CINQUE = {
    titolo: "Schema della memoria",
    descrizione:
        "La lista ha 5 nodi: 1.00, 2.50, -3.25, 4.00, 5.75. L'ultimo comando ha liberato 1 nodo: 9.00.",
    celista: "1",
    pstart: { punta: "0x00011eb0", stato: "valido" },
    catena: [
        nodo("0x00011eb0", "1.00", "0x00011ec0", "vivo", "Fondo"),
        nodo("0x00011ec0", "2.50", "0x00011ed0", "vivo"),
        nodo("0x00011ed0", "-3.25", "0x00011ef0", "nuovo"),
        nodo("0x00011ef0", "4.00", "0x00011f00", "vivo"),
        nodo("0x00011f00", "5.75", "NULL", "vivo", "Testa"),
    ],
    nota: null,
    gruppi: [
        {
            titolo: "Liberati dall'ultimo comando",
            voci: [nodo("0x00011ee0", "9.00", "0x00011ef0", "liberato")],
        },
    ],
    dimensione: "Ogni nodo occupa 8 byte: elem a +0, pnext a +4.",
};

const TABELLA = [
    { nome: "five nodes, one new, one freed", disegno: CINQUE },
    {
        nome: "no list, the handle dangling",
        disegno: Object.assign({}, CINQUE, {
            celista: "0",
            pstart: { punta: "0x00011eb0", stato: "pendente" },
            catena: [],
            gruppi: [
                {
                    titolo: "Liberati dall'ultimo comando",
                    voci: CINQUE.catena.map((v) =>
                        Object.assign({}, v, { stato: "liberato", nome: "" })
                    ),
                },
            ],
        }),
        parole: ["pendente: memoria liberata"],
    },
    {
        nome: "an empty list",
        disegno: Object.assign({}, CINQUE, {
            pstart: { punta: "NULL", stato: "nullo" },
            catena: [],
            gruppi: [],
        }),
    },
    {
        nome: "nodes left at exit, a fold, a broken chain",
        disegno: Object.assign({}, CINQUE, {
            catena: [
                nodo("0x00011eb0", "1.00", "0x00011ec0", "abbandonato", "Fondo"),
                { nascosti: 250 },
                nodo("0x00011f00", "5.75", "0x00000003", "abbandonato", "Testa"),
            ],
            nota: "La catena si interrompe: 0x00000003 non può essere l'indirizzo di un nodo.",
            gruppi: [],
        }),
        parole: ["abbandonato", "250 nodi non mostrati"],
        extra: ["0x00000003"],
    },
    {
        nome: "a state between two steps: a block off the chain, a field written",
        disegno: Object.assign({}, CINQUE, {
            catena: [nodo("0x00011eb0", "1.00", "NULL", "vivo", "Fondo e Testa")],
            gruppi: [
                {
                    titolo: "Allocati, non collegati alla catena",
                    voci: [
                        Object.assign(nodo("0x00011ec0", "2.50", "?", "nuovo"), {
                            scritto: "elem",
                        }),
                    ],
                },
            ],
        }),
        parole: ["Allocati, non collegati alla catena", "?", "Fondo e Testa"],
        cornici: 1,
    },
    {
        nome: "text that looks like markup",
        disegno: Object.assign({}, CINQUE, {
            descrizione: "<script>alert(1)</script> & \"'",
            dimensione: "<b>&amp;</b>",
        }),
        parole: ["<b>&amp;</b>"],
    },
];

for (const { nome, disegno, parole = [], extra = [], cornici: scritti = 0 } of TABELLA) {
    test(nome, () => {
        const documento = svg(disegno);
        const visibili = testiVisibili(documento);
        const tutto = visibili.join("\n");
        const { indirizzi, valori } = attesi(disegno);
        assert.deepStrictEqual(
            ordina(tutto.match(INDIRIZZO) || []),
            ordina(indirizzi.concat(extra)),
            nome + ": addresses"
        );
        assert.deepStrictEqual(
            ordina(tutto.match(VALORE) || []),
            ordina(valori),
            nome + ": values"
        );
        for (const parola of ["ceLista", "pStart", ...parole]) {
            assert.ok(tutto.includes(parola), nome + ": no " + parola);
        }
        if (disegno.catena.some((v) => v.stato === "nuovo")) {
            assert.ok(visibili.includes("nuovo"), nome + ": the new node is not marked");
        }
        for (const { titolo } of disegno.gruppi) {
            assert.ok(visibili.includes(titolo), nome + ": no " + titolo);
        }
        const cornici = documento.match(
            /<rect [^>]*fill="none" stroke="#ffcc4d" stroke-width="2"/g
        );
        assert.strictEqual((cornici || []).length, scritti, nome + ": frames of written fields");
        if (disegno.gruppi.some((g) => g.voci.some((v) => v.stato === "liberato"))) {
            assert.ok(visibili.includes("Liberati dall'ultimo comando"), nome + ": no freed nodes");
        }
        // Standalone: no style sheet, class, link or outside address.
        assert.doesNotMatch(
            documento,
            /<style|class=|href|url\(|<image|<foreignObject|@import/i,
            nome
        );
        for (const [, famiglia] of documento.matchAll(/font-family="([^"]*)"/g)) {
            assert.match(famiglia, /, monospace$/, nome + ": " + famiglia);
        }
        assert.ok(documento.includes('<title id="titolo">Schema della memoria</title>'), nome);
        const desc = /<desc id="descrizione">([^<]*)<\/desc>/.exec(documento);
        assert.ok(desc, nome + ": no desc");
        assert.strictEqual(
            desc[1].replace(
                /&(\w+);/g,
                (_, e) => ({ amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" })[e]
            ),
            disegno.descrizione,
            nome
        );
        // Only the document's own elements: nothing the drawing's text wrote.
        const elementi = new Set(Array.from(documento.matchAll(/<([a-zA-Z]+)/g), ([, e]) => e));
        assert.deepStrictEqual(
            [...elementi].filter(
                (e) => !["svg", "title", "desc", "rect", "text", "line", "path"].includes(e)
            ),
            [],
            nome
        );
        // Every box lies inside the picture.
        const larghezza = Number(/<svg[^>]* width="(\d+)"/.exec(documento)[1]);
        for (const [, x, w] of documento.matchAll(
            /<rect x="([\d.]+)" y="[\d.]+" width="([\d.]+)"/g
        )) {
            assert.ok(Number(x) + Number(w) <= larghezza, nome + ": a box past the edge");
        }
    });
}

// The drawing of a model: the chain folded as the page folds it, the
// headings of the lists beside it in the page's order, the field written.
test("the drawing of a model of the memory", () => {
    const n = 201;
    const indirizzo = (i) => 0x1000 + 16 * i;
    const indirizzi = Array.from({ length: n }, (_, i) => indirizzo(i));
    const esa = (x) => "0x" + x.toString(16).padStart(8, "0");
    const modello = descriviMemoria(
        {
            lettura: {
                ceLista: 1,
                pStart: indirizzo(0),
                catena: {
                    indirizzi,
                    elementi: indirizzi.map((_, i) => i),
                    fine: 0,
                    nota: null,
                },
                sciolti: [{ indirizzo: 0x9000, elem: null, pnext: null }],
                scritto: { indirizzo: 0x9000, campo: "pnext" },
            },
            fatto: {
                nuovi: new Set([0x9000]),
                liberati: [{ indirizzo: 0x8000, elem: 7, pnext: 0 }],
            },
            uscita: false,
            dove: { dimensione: 8, posElem: 0, posPnext: 4 },
        },
        (v) => v.toFixed(2)
    );
    const disegno = disegnoDi(modello);
    const nodoDi = (i) =>
        Object.assign(
            nodo(
                esa(indirizzo(i)),
                i.toFixed(2),
                i + 1 < n ? esa(indirizzo(i + 1)) : "NULL",
                "vivo",
                i === 0 ? "Fondo" : i === n - 1 ? "Testa" : ""
            ),
            { scritto: null }
        );
    assert.deepStrictEqual(disegno.catena, [
        ...Array.from({ length: 100 }, (_, i) => nodoDi(i)),
        { nascosti: 51 },
        ...Array.from({ length: 50 }, (_, i) => nodoDi(151 + i)),
    ]);
    assert.deepStrictEqual(disegno.gruppi, [
        {
            titolo: "Allocati, non collegati alla catena",
            voci: [Object.assign(nodo("0x00009000", "?", "?", "nuovo"), { scritto: "pnext" })],
        },
        {
            titolo: "Liberati dall'ultimo comando",
            voci: [
                Object.assign(nodo("0x00008000", "7.00", "NULL", "liberato"), { scritto: null }),
            ],
        },
    ]);
    assert.deepStrictEqual(
        [disegno.titolo, disegno.celista, disegno.celistaScritto, disegno.pstart],
        [
            "Schema della memoria",
            "1",
            false,
            { punta: "0x00001000", stato: "valido", scritto: false },
        ]
    );
    assert.strictEqual(disegno.descrizione, modello.testo);
    assert.strictEqual(disegno.dimensione, "Ogni nodo occupa 8 byte: elem a +0, pnext a +4.");
    // Drawn: one frame, the field written; the fold's words.
    const documento = svg(disegno);
    const tutto = testiVisibili(documento).join("\n");
    assert.ok(tutto.includes("51 nodi non mostrati"), "no fold");
    assert.strictEqual(
        (documento.match(/<rect [^>]*fill="none" stroke="#ffcc4d" stroke-width="2"/g) || []).length,
        1
    );
    // Before any reading: a picture with the title alone.
    assert.deepStrictEqual(disegnoDi(null).catena, []);
    assert.ok(svg(disegnoDi(null)).includes('<title id="titolo">Schema della memoria</title>'));
});

// The picture of a model in the language in force: its visible words, its
// title and its description, and the language its root says.
test("the picture speaks the interface's language: English, then Italian again", () => {
    const indirizzo = (i) => 0x1000 + 16 * i;
    const lettura = (n, altro) =>
        Object.assign(
            {
                ceLista: 1,
                pStart: indirizzo(0),
                catena: {
                    indirizzi: Array.from({ length: n }, (_, i) => indirizzo(i)),
                    elementi: new Array(n).fill(2),
                    fine: 0,
                    nota: null,
                },
            },
            altro
        );
    const dove = { dimensione: 8, posElem: 0, posPnext: 4 };
    const stati = [
        // A long chain with a new node, a block off it, one freed.
        {
            lettura: lettura(201, { sciolti: [{ indirizzo: 0x9000, elem: null, pnext: null }] }),
            fatto: {
                nuovi: new Set([indirizzo(3)]),
                liberati: [{ indirizzo: 0x8000, elem: 7, pnext: 0 }],
            },
            uscita: false,
            dove,
        },
        // Leaving: the nodes abandoned.
        { lettura: lettura(2), fatto: { nuovi: new Set(), liberati: [] }, uscita: true, dove },
        // The list freed, pStart dangling.
        {
            lettura: Object.assign(lettura(0), { ceLista: 0 }),
            fatto: { nuovi: new Set(), liberati: [] },
            uscita: false,
            dove,
        },
    ];
    const figure = () =>
        stati.map((stato) => svg(disegnoDi(descriviMemoria(stato, (v) => v.toFixed(2)))));
    const parole = (documenti) => {
        const testi = documenti.flatMap((d) => [
            ...testiVisibili(d),
            d.match(/<title[^>]*>([^<]*)</)[1],
            d.match(/<desc[^>]*>([^<]*)</)[1],
        ]);
        return { testi, parole: new Set(testi.join(" ").match(/\p{L}{2,}/gu)) };
    };
    const italiane = figure();
    try {
        cambiaLingua("en");
        const inglesi = figure();
        const { testi, parole: inInglese } = parole(inglesi);
        for (const atteso of [
            "Memory diagram",
            "new",
            "freed",
            "abandoned",
            "dangling: memory freed",
            "Allocated, not linked to the chain",
            "Freed by the last command",
            "\u2026 51 nodes not shown \u2026",
            "Each node takes 8 bytes: elem at +0, pnext at +4.",
            "Fondo",
            "Testa",
        ]) {
            assert.ok(testi.includes(atteso), "not drawn in English: " + atteso);
        }
        assert.ok(inglesi[1].includes("abandoned nodes, never freed."), "the description");
        const ITALIANE = [
            "Schema",
            "memoria",
            "nuovo",
            "liberato",
            "abbandonato",
            "pendente",
            "Allocati",
            "Liberati",
            "nodi",
            "mostrati",
            "Ogni",
            "occupa",
            "lista",
            "vale",
            "comando",
        ];
        assert.deepStrictEqual(
            ITALIANE.filter((p) => inInglese.has(p)),
            [],
            "Italian words in the English picture"
        );
        assert.ok(inglesi.every((d) => /<svg [^>]*xml:lang="en"/.test(d)));
        cambiaLingua("it");
        assert.deepStrictEqual(figure(), italiane, "back in Italian");
        assert.ok(italiane.every((d) => /<svg [^>]*xml:lang="it"/.test(d)));
        assert.ok(parole(italiane).testi.includes("pendente: memoria liberata"));
    } finally {
        cambiaLingua("it");
    }
});
