// The table of mistakes of the exercises: for each, the command and the
// list it is made on, the wrong action of "Fai tu" and/or the wrong answer
// of "Mettiti alla prova" that makes it, the belief's id that
// #riscontro[data-misconcezione] must carry, and what #riscontro's sentence
// must name and must not mention. The unit tests (tests/unita/pagina/
// esercizi_test.js) run it on made-up commands, the page's
// (tests/pagina/sbagli_test.js) on the real program, and docs/guide.md
// shows it, between its two markers, as righeGuida() writes it.
//
// Each row: sbaglio, the mistake in words; scelta, the menu's choice;
// nodi, how many nodes the list has before (made by choice 3 with the
// values 1, 2, ...); valore, the text typed for the value (choices 2 to
// 4); pos, the position (choices 4 and 7); fai, {dopo, azione}: after the
// command's first `dopo` steps done right, the action, written as
// "CAMPO = VALORE", "libera BLOCCO" or "alloca" (CAMPO pStart, ceLista or
// BLOCCO.elem, BLOCCO.pnext; BLOCCO nodoK, the list's node K before the
// command, or nuovo, the block the command allocates; VALORE NULL, a
// BLOCCO or, for elem, the text typed); prova, {domanda, opzione}: the
// kind of question (domande.js's) and the option chosen, by its
// data-valore with the blocks written as BLOCCO; id; nomina, the words the
// sentence must hold ({nodoK} and {nuovo} for their addresses); tace, the
// words it must not hold; inglese, {nomina, tace} the same for the
// sentence in English (the guide shows the Italian).

export const SBAGLI = [
    {
        sbaglio: "the new node's elem given another number than the one the program read",
        scelta: 2,
        nodi: 3,
        valore: "7.5",
        fai: { dopo: 1, azione: "nuovo.elem = 8" },
        id: "valore-sbagliato",
        nomina: ["elem del nuovo nodo", "campo è quello giusto", "7.50"],
        tace: ["posizion", "il nodo giusto"],
        inglese: {
            nomina: ["elem of the new node", "field is the right one", "7.50"],
            tace: ["position", "the right node"],
        },
    },
    {
        sbaglio: "a decimal comma: the program read 7,5 at the console as atof does, 7",
        scelta: 2,
        nodi: 3,
        valore: "7,5",
        fai: { dopo: 1, azione: "nuovo.elem = 7,5" },
        id: "valore-sbagliato",
        nomina: ["elem del nuovo nodo", "7.00", "atof", "«7,5» vale 7"],
        tace: ["posizion"],
        inglese: {
            nomina: ["elem of the new node", "7.00", "atof", "“7,5” is 7"],
            tace: ["position"],
        },
    },
    {
        sbaglio: "the new node's pnext pointed to the first node, as inserting at Fondo does",
        scelta: 3,
        nodi: 2,
        fai: { dopo: 2, azione: "nuovo.pnext = nodo1" },
        id: "testa-e-fondo",
        nomina: ["pnext del nuovo nodo", "NULL", "inserimento in fondo"],
        tace: ["penultimo", "posizion"],
        inglese: {
            nomina: ["pnext of the new node", "NULL", "inserting at the Fondo"],
            tace: ["last but one", "position"],
        },
    },
    {
        sbaglio: "the new node's pnext pointed one node off",
        scelta: 4,
        nodi: 3,
        pos: 2,
        fai: { dopo: 2, azione: "nuovo.pnext = nodo1" },
        id: "nodo-sbagliato",
        nomina: ["pnext del nuovo nodo", "campo giusto", "{nodo2}", "posizione 2"],
        tace: ["andrebbe perso", "prima che il suo pnext sia scritto"],
        inglese: {
            nomina: ["new node's pnext", "right field", "{nodo2}", "position 2"],
            tace: ["would be lost", "before the new node's pnext is written"],
        },
    },
    {
        sbaglio: "a pnext written by a choice that writes none",
        scelta: 9,
        nodi: 2,
        fai: { dopo: 0, azione: "nodo1.pnext = NULL" },
        id: "nodo-sbagliato",
        nomina: ["pnext del nodo {nodo1}", "non scrive", "ceLista"],
        tace: ["posizion"],
        inglese: {
            nomina: ["pnext of node {nodo1}", "does not write", "ceLista"],
            tace: ["position"],
        },
    },
    {
        sbaglio: "NULL for pStart, on an empty list",
        scelta: 2,
        nodi: 0,
        fai: { dopo: 0, azione: "pStart = NULL" },
        prova: { domanda: "pstart", opzione: "NULL" },
        id: "pstart-e-un-nodo",
        nomina: ["pStart non è un nodo", "nuovo nodo"],
        tace: ["posizion"],
        inglese: { nomina: ["pStart is not a node", "new node"], tace: ["position"] },
    },
    {
        sbaglio: "the pnext of the node taken off set to NULL",
        scelta: 5,
        nodi: 2,
        fai: { dopo: 1, azione: "nodo1.pnext = NULL" },
        id: "nodo-sbagliato",
        nomina: ["pnext del nodo {nodo1}", "non scrive", "pStart"],
        tace: ["posizion"],
        inglese: {
            nomina: ["pnext of node {nodo1}", "does not write", "pStart"],
            tace: ["position"],
        },
    },
    {
        sbaglio: "the right pnext given NULL, leaving a node out",
        scelta: 7,
        nodi: 3,
        pos: 2,
        fai: { dopo: 0, azione: "nodo1.pnext = NULL" },
        id: "valore-sbagliato",
        nomina: ["pnext del nodo {nodo1}", "campo è quello giusto", "{nodo3}"],
        tace: ["posizion", "il nodo giusto"],
        inglese: {
            nomina: ["pnext of node {nodo1}", "field is the right one", "{nodo3}"],
            tace: ["position", "the right node"],
        },
    },
    {
        sbaglio: "a node of the list freed by an insertion",
        scelta: 2,
        nodi: 3,
        fai: { dopo: 1, azione: "libera nodo1" },
        id: "usa-dopo-libera",
        nomina: ["{nodo1}", "non libera", "pStart lo indica"],
        tace: ["da togliere", "posizion"],
        inglese: {
            nomina: ["{nodo1}", "does not free", "pStart still points to it"],
            tace: ["to take off", "position"],
        },
    },
    {
        sbaglio: "the last but one freed in place of the last",
        scelta: 6,
        nodi: 3,
        fai: { dopo: 0, azione: "libera nodo2" },
        id: "nodo-sbagliato",
        nomina: ["{nodo2}", "{nodo3}", "il penultimo resta"],
        tace: ["posizion"],
        inglese: { nomina: ["{nodo2}", "{nodo3}", "the last but one stays"], tace: ["position"] },
    },
    {
        sbaglio: "the freed node's pnext written, on a list of one node",
        scelta: 6,
        nodi: 1,
        fai: { dopo: 1, azione: "nodo1.pnext = NULL" },
        id: "usa-dopo-libera",
        nomina: ["{nodo1}", "già stato liberato", "in pStart"],
        tace: ["penultimo"],
        inglese: {
            nomina: ["{nodo1}", "already been freed", "into pStart"],
            tace: ["last but one"],
        },
    },
    {
        sbaglio: "the last but one's pnext pointed to the new node",
        scelta: 3,
        nodi: 3,
        fai: { dopo: 3, azione: "nodo2.pnext = nuovo" },
        prova: { domanda: "ripuntato", opzione: "nodo2.pnext" },
        id: "nodo-sbagliato",
        nomina: ["pnext del nodo {nodo2}", "{nodo3}", "penultimo"],
        tace: ["posizion", "perdita"],
        inglese: {
            nomina: ["pnext of node {nodo2}", "{nodo3}", "last but one"],
            tace: ["position", "leak"],
        },
    },
    {
        sbaglio: "the last but one's pnext pointed to the new node, on two nodes",
        scelta: 3,
        nodi: 2,
        fai: { dopo: 3, azione: "nodo1.pnext = nuovo" },
        prova: { domanda: "ripuntato", opzione: "nodo1.pnext" },
        id: "nodo-sbagliato",
        nomina: ["pnext del nodo {nodo1}", "{nodo2}", "penultimo"],
        tace: ["posizion", "Fondo è il primo"],
        inglese: {
            nomina: ["pnext of node {nodo1}", "{nodo2}", "last but one"],
            tace: ["position", "Fondo is the first"],
        },
    },
    {
        sbaglio: "pStart kept on the only node, taken from Fondo",
        scelta: 5,
        nodi: 1,
        fai: { dopo: 0, azione: "pStart = nodo1" },
        prova: { domanda: "pstart", opzione: "nodo1" },
        id: "usa-dopo-libera",
        nomina: ["pStart il pnext del nodo ({nodo1}), NULL", "memoria liberata"],
        tace: ["penultimo", "da togliere"],
        inglese: {
            nomina: ["pStart the pnext of the node ({nodo1}), NULL", "freed memory"],
            tace: ["last but one", "to take off"],
        },
    },
    {
        sbaglio: "pStart kept on the only node, taken from Testa",
        scelta: 6,
        nodi: 1,
        fai: { dopo: 1, azione: "pStart = nodo1" },
        prova: { domanda: "pstart", opzione: "nodo1" },
        id: "usa-dopo-libera",
        nomina: ["in pStart NULL, come il pnext", "{nodo1}", "memoria liberata"],
        tace: ["penultimo", "non cambia i puntatori"],
        inglese: {
            nomina: ["NULL into pStart, like that node's pnext", "{nodo1}", "freed memory"],
            tace: ["last but one", "does not change the pointers"],
        },
    },
    {
        sbaglio: "pStart pointed to the new node inserted at Testa, on one node",
        scelta: 3,
        nodi: 1,
        fai: { dopo: 3, azione: "pStart = nuovo" },
        prova: { domanda: "pstart", opzione: "nuovo" },
        id: "testa-e-fondo",
        nomina: ["il Fondo e la Testa sono lo stesso nodo ({nodo1})"],
        tace: ["e la Testa l'ultimo ("],
        inglese: {
            nomina: ["the Fondo and the Testa are the same node ({nodo1})"],
            tace: ["and the Testa is the last ("],
        },
    },
    {
        sbaglio: "pStart left on the old first node, inserting at Fondo",
        scelta: 2,
        nodi: 3,
        fai: { dopo: 3, azione: "pStart = nodo1" },
        prova: { domanda: "pstart", opzione: "nodo1" },
        id: "testa-e-fondo",
        nomina: ["Inserire in fondo", "{nodo1}"],
        tace: ["posizion"],
        inglese: { nomina: ["Inserting at the Fondo", "{nodo1}"], tace: ["position"] },
    },
    {
        sbaglio: "the other end's pnext pointed to the new node, inserting at Fondo",
        scelta: 2,
        nodi: 3,
        fai: { dopo: 1, azione: "nodo3.pnext = nuovo" },
        prova: { domanda: "ripuntato", opzione: "nodo3.pnext" },
        id: "testa-e-fondo",
        nomina: ["pnext del nodo {nodo3}", "Inserire in fondo"],
        tace: ["posizion"],
        inglese: {
            nomina: ["pnext of node {nodo3}", "Inserting at the Fondo"],
            tace: ["position"],
        },
    },
    {
        sbaglio: "pStart pointed to the new node at position 2: position 1",
        scelta: 4,
        nodi: 3,
        pos: 2,
        fai: { dopo: 3, azione: "pStart = nuovo" },
        prova: { domanda: "ripuntato", opzione: "pStart" },
        id: "nodo-sbagliato",
        nomina: ["pStart", "posizione 1", "posizione 2"],
        tace: ["andrebbe perso"],
        inglese: { nomina: ["pStart", "position 1", "position 2"], tace: ["would be lost"] },
    },
    {
        sbaglio: "the node after the one deleted freed",
        scelta: 7,
        nodi: 3,
        pos: 2,
        fai: { dopo: 0, azione: "libera nodo3" },
        prova: { domanda: "liberato", opzione: "nodo3" },
        id: "nodo-sbagliato",
        nomina: ["{nodo3}", "posizione 2", "{nodo2}"],
        tace: ["penultimo"],
        inglese: { nomina: ["{nodo3}", "position 2", "{nodo2}"], tace: ["last but one"] },
    },
    {
        sbaglio: "the node before the one deleted freed",
        scelta: 7,
        nodi: 3,
        pos: 2,
        fai: { dopo: 0, azione: "libera nodo1" },
        prova: { domanda: "liberato", opzione: "nodo1" },
        id: "nodo-sbagliato",
        nomina: ["{nodo1}", "posizione 2", "{nodo2}"],
        tace: ["penultimo"],
        inglese: { nomina: ["{nodo1}", "position 2", "{nodo2}"], tace: ["last but one"] },
    },
    {
        sbaglio: "the Testa's pnext set to NULL, the node being freed",
        scelta: 6,
        nodi: 3,
        fai: { dopo: 0, azione: "nodo3.pnext = NULL" },
        prova: { domanda: "ripuntato", opzione: "nodo3.pnext" },
        id: "usa-dopo-libera",
        nomina: ["pnext del nodo {nodo3}", "pnext del penultimo ({nodo2})"],
        tace: ["posizion"],
        inglese: {
            nomina: ["pnext of node {nodo3}", "pnext of the last but one ({nodo2})"],
            tace: ["position"],
        },
    },
    {
        sbaglio: "pStart linked to the new node before its pnext is written",
        scelta: 2,
        nodi: 3,
        fai: { dopo: 1, azione: "pStart = nuovo" },
        prova: { domanda: "ordine", opzione: "pStart" },
        id: "perde-la-lista",
        nomina: ["Se pStart puntasse", "{nodo1}"],
        tace: ["posizion"],
        inglese: { nomina: ["If pStart pointed", "{nodo1}"], tace: ["position"] },
    },
    {
        sbaglio: "node 1's pnext linked to the new node before its pnext is written",
        scelta: 4,
        nodi: 3,
        pos: 2,
        fai: { dopo: 1, azione: "nodo1.pnext = nuovo" },
        prova: { domanda: "ordine", opzione: "nodo1.pnext" },
        id: "perde-la-lista",
        nomina: ["Se il pnext del nodo {nodo1}", "{nodo2}"],
        tace: ["nodo precedente", "posizion"],
        inglese: {
            nomina: ["If the pnext of node {nodo1}", "{nodo2}"],
            tace: ["previous node", "position"],
        },
    },
    {
        sbaglio: "the Testa's pnext linked to the new node before its pnext is written",
        scelta: 3,
        nodi: 3,
        fai: { dopo: 2, azione: "nodo3.pnext = nuovo" },
        prova: { domanda: "ordine", opzione: "nodo3.pnext" },
        id: "collega-prima-di-riempire",
        nomina: ["il pnext del nodo {nodo3}", "prima di collegarlo"],
        tace: ["posizion"],
        inglese: { nomina: ["the pnext of node {nodo3}", "before linking it"], tace: ["position"] },
    },
    {
        sbaglio: "the new node's pnext set to NULL at Fondo, the rest lost",
        scelta: 2,
        nodi: 3,
        fai: { dopo: 2, azione: "nuovo.pnext = NULL" },
        id: "perde-la-lista",
        nomina: ["pnext del nuovo nodo", "{nodo1}", "andrebbero persi"],
        tace: ["prima che il suo pnext sia scritto", "posizion"],
        inglese: {
            nomina: [
                "pnext of the new node",
                "{nodo1}",
                "would be lost: no pointer would hold them",
            ],
            tace: ["before the new node's pnext is written", "position"],
        },
    },
    {
        sbaglio: "NULL for pStart after freeing the list",
        scelta: 9,
        nodi: 2,
        fai: { dopo: 0, azione: "pStart = NULL" },
        prova: { domanda: "pstart", opzione: "NULL" },
        id: "libera-non-azzera",
        nomina: ["pStart vale ancora {nodo1}"],
        tace: ["posizion"],
        inglese: { nomina: ["pStart still holds {nodo1}"], tace: ["position"] },
    },
    {
        sbaglio: "the Testa freed in place of the Fondo",
        scelta: 5,
        nodi: 3,
        fai: { dopo: 0, azione: "libera nodo3" },
        prova: { domanda: "liberato", opzione: "nodo3" },
        id: "testa-e-fondo",
        nomina: ["{nodo3}", "Prelevare dal fondo", "«dalla testa»"],
        tace: ["Prelevare in", "posizion"],
        inglese: {
            nomina: ["{nodo3}", "Taking from the Fondo", "“dalla testa”"],
            tace: ["Taking from the Testa", "position"],
        },
    },
    {
        sbaglio: "pStart moved to the second node, taking from Testa",
        scelta: 6,
        nodi: 3,
        fai: { dopo: 0, azione: "pStart = nodo2" },
        prova: { domanda: "pstart", opzione: "nodo2" },
        id: "testa-e-fondo",
        nomina: ["Prelevare dalla testa", "«dal fondo»"],
        tace: ["Prelevare in", "posizion"],
        inglese: {
            nomina: ["Taking from the Testa", "“dal fondo”"],
            tace: ["Taking from the Fondo", "position"],
        },
    },
    {
        sbaglio: "pStart moved to another node than the second, taking from Fondo",
        scelta: 5,
        nodi: 3,
        fai: { dopo: 0, azione: "pStart = nodo3" },
        id: "valore-sbagliato",
        nomina: ["campo è quello giusto", "{nodo2}", "fuori dalla lista"],
        tace: ["posizion"],
        inglese: {
            nomina: ["field is the right one", "{nodo2}", "out of the list"],
            tace: ["position"],
        },
    },
    {
        sbaglio: "the node taken off freed before its pnext is copied into pStart",
        scelta: 5,
        nodi: 3,
        fai: { dopo: 0, azione: "libera nodo1" },
        id: "usa-dopo-libera",
        nomina: ["{nodo1}", "{nodo2}", "in pStart"],
        tace: ["posizion"],
        inglese: { nomina: ["{nodo1}", "{nodo2}", "into pStart"], tace: ["position"] },
    },
    {
        sbaglio: "a second block allocated",
        scelta: 2,
        nodi: 3,
        fai: { dopo: 1, azione: "alloca" },
        id: "perdita",
        nomina: ["un solo blocco", "{nuovo}", "perdita di memoria"],
        tace: ["posizion"],
        inglese: { nomina: ["one block only", "{nuovo}", "memory leak"], tace: ["position"] },
    },
    {
        sbaglio: "the value written into the node pStart points to",
        scelta: 2,
        nodi: 3,
        fai: { dopo: 2, azione: "nodo1.elem = 5" },
        id: "pstart-e-un-nodo",
        nomina: ["elem del nodo {nodo1}", "pStart non è un nodo"],
        tace: ["posizion"],
        inglese: { nomina: ["elem of node {nodo1}", "pStart is not a node"], tace: ["position"] },
    },
];

// ---- Reading a row ----------------------------------------------------------------------------

// A block of the row's words: {nodo: K - 1} for nodoK, {nuovo: true} for
// nuovo, {nullo: true} for NULL.
function bloccoDi(parola) {
    if (parola === "NULL") {
        return { nullo: true };
    }
    if (parola === "nuovo") {
        return { nuovo: true };
    }
    const m = /^nodo(\d+)$/.exec(parola);
    if (m === null) {
        throw new Error("not a block: " + parola);
    }
    return { nodo: Number(m[1]) - 1 };
}

// The action of a row's `fai` in parts: {tipo: "alloca"}, {tipo: "libera",
// blocco} or {tipo: "scrive", blocco (null for pStart and ceLista), campo,
// valore (a block, or the text for elem and ceLista)}.
export function leggiAzione(testo) {
    if (testo === "alloca") {
        return { tipo: "alloca" };
    }
    let m = /^libera (\S+)$/.exec(testo);
    if (m !== null) {
        return { tipo: "libera", blocco: bloccoDi(m[1]) };
    }
    m = /^(\S+) = (.+)$/.exec(testo);
    if (m === null) {
        throw new Error("not an action: " + testo);
    }
    const [, dove, valore] = m;
    if (dove === "pStart" || dove === "ceLista") {
        return {
            tipo: "scrive",
            blocco: null,
            campo: dove,
            valore: dove === "pStart" ? bloccoDi(valore) : valore,
        };
    }
    const [blocco, campo] = dove.split(".");
    return {
        tipo: "scrive",
        blocco: bloccoDi(blocco),
        campo,
        valore: campo === "elem" ? valore : bloccoDi(valore),
    };
}

// The address of block `b` (bloccoDi's) as `indirizzi` ({nodi, nuovo,
// nullo}) holds it.
export function indirizzoDi(b, indirizzi) {
    if (b.nullo) {
        return indirizzi.nullo;
    }
    return b.nuovo ? indirizzi.nuovo : indirizzi.nodi[b.nodo];
}

// The option's data-valore of a row's `prova`, the blocks as `nome(b)`
// writes them.
export function valoreOpzione(opzione, nome) {
    return opzione.replace(/\b(nodo\d+|nuovo|NULL)\b/g, (parola) => nome(bloccoDi(parola)));
}

// `testo` with {nodoK} and {nuovo} as `nome(b)` writes their blocks.
export function conIndirizzi(testo, nome) {
    return testo.replace(/\{(nodo\d+|nuovo)\}/g, (_, parola) => nome(bloccoDi(parola)));
}

// The lines typed for the row's command.
export function righeComando(r) {
    const righe = [String(r.scelta)];
    if (r.scelta >= 2 && r.scelta <= 4) {
        righe.push(r.valore === undefined ? "5" : r.valore);
    }
    if (r.scelta === 4 || r.scelta === 7) {
        righe.push(String(r.pos));
    }
    return righe;
}

// ---- The guide's table --------------------------------------------------------------------------

const cella = (testo) => testo.replace(/\|/g, "\\|");
const codice = (testo) => "`" + testo + "`";

// The guide's table of mistakes, as Markdown lines: its head, then a line
// for each row.
export function righeGuida() {
    const righe = [
        "| the mistake | choice | the list before | what the student does | id | the sentence names | and never |",
        "|---|---|---|---|---|---|---|",
    ];
    for (const r of SBAGLI) {
        const lista =
            (r.nodi === 0 ? "empty" : r.nodi === 1 ? "1 node" : r.nodi + " nodes") +
            (r.pos !== undefined ? ", position " + r.pos : "") +
            (r.valore !== undefined ? ", value " + codice(r.valore) : "");
        const fa = [];
        if (r.fai) {
            fa.push(
                "Fai tu: " +
                    codice(r.fai.azione) +
                    (r.fai.dopo > 0
                        ? " after " + r.fai.dopo + (r.fai.dopo === 1 ? " step" : " steps")
                        : " first")
            );
        }
        if (r.prova) {
            fa.push(
                "Mettiti alla prova: " +
                    codice(r.prova.opzione) +
                    " to the question " +
                    codice(r.prova.domanda)
            );
        }
        righe.push(
            "| " +
                [
                    r.sbaglio,
                    String(r.scelta),
                    lista,
                    fa.join("; "),
                    codice(r.id),
                    r.nomina.map(codice).join(", "),
                    r.tace.map(codice).join(", "),
                ]
                    .map(cella)
                    .join(" | ") +
                " |"
        );
    }
    return righe;
}
