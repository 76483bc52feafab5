// What the page tests of an exercise share: a teacher's session that makes a
// list, marks and types five commands (a model says what each item must
// ask), the exercise shared in the mode chosen, Fai tu's form driven by
// keyboard, and a student's run of it that ends handed in. And the wait for a
// correction of hand-ins.
//
// The page is the one named on the command line (process.argv[2]).
import assert from "node:assert";
import path from "node:path";
import * as c from "./pagina_comune.js";
import { domandeAttese } from "../comune/modello_domande.js";
import { imparaNuovo, NUOVO, passiAttesi } from "../comune/modello_passi.js";
const { nuovaPagina } = c;

const INDIRIZZO = "file://" + path.resolve(process.argv[2]);

// The steps of the last command, as the page lists them.
export function elencati(pagina) {
    return pagina.evaluate(() =>
        Array.from(document.querySelectorAll("#passi .passo"), (p) => ({
            tipo: p.dataset.tipo,
            indirizzo: p.dataset.indirizzo,
        }))
    );
}

// What the exercise's parts show.
export function leggi(pagina) {
    return pagina.evaluate(() => {
        const sezione = document.getElementById("esercitazione");
        const domanda = document.getElementById("domanda");
        return {
            stato: sezione.dataset.stato || null,
            numero: Number(sezione.dataset.domanda || 0),
            domanda: domanda.hidden
                ? null
                : {
                      tipo: domanda.dataset.tipo,
                      esito: domanda.dataset.esito || null,
                      valori: Array.from(
                          domanda.querySelectorAll(".opzione"),
                          (o) => o.dataset.valore
                      ).sort(),
                  },
            faiTu: !document.getElementById("fai-tu").hidden,
            riscontro: document.getElementById("riscontro").dataset.misconcezione || null,
            punteggio: document.getElementById("punteggio").textContent,
            esiti: Array.from(document.querySelectorAll("#esercitazione-esiti li"), (li) => ({
                esito: li.dataset.esito,
                misconcezione: li.dataset.misconcezione || null,
            })),
            risultato: document.getElementById("esercitazione-risultato").dataset.superata || null,
            avanti: !document.getElementById("avanti-esercitazione").hidden,
            attesa: document.getElementById("console").dataset.attesa,
            attese: Number(document.getElementById("console").dataset.attese),
        };
    });
}

// ---- Mettiti alla prova ---------------------------------------------------------------------

// ---- Fai tu's form, by keyboard ---------------------------------------------------------------

// Moves the keys by Tab to the element `selettore`.
export async function tabFino(pagina, selettore) {
    for (let i = 0; i < 120; ++i) {
        if (
            await pagina.evaluate(
                (s) => document.activeElement === document.querySelector(s),
                selettore
            )
        ) {
            return;
        }
        await pagina.keyboard.press("Tab");
    }
    throw new Error("Tab never reached " + selettore);
}

// Chooses `valore` in the select `selettore` by keyboard: Home, then Down.
export async function scegli(pagina, selettore, valore) {
    await tabFino(pagina, selettore);
    const indice = await pagina.evaluate(
        ([s, v]) => [...document.querySelector(s).options].findIndex((o) => o.value === v),
        [selettore, valore]
    );
    assert.ok(
        indice >= 0,
        valore +
            " is not an option of " +
            selettore +
            ": " +
            (await pagina.evaluate(
                (s) => [...document.querySelector(s).options].map((o) => o.value).join(" "),
                selettore
            ))
    );
    await pagina.keyboard.press("Home");
    for (let i = 0; i < indice; ++i) {
        await pagina.keyboard.press("ArrowDown");
    }
}

// Does the model's step `p` through the form (the new block at `nuovo`,
// the value typed `valore`).
export async function fai(pagina, p, nuovo, valore) {
    const sostituisci = (v) => (v === NUOVO ? nuovo : v);
    await pagina.focus("#modo-fai-tu");
    await scegli(pagina, "#fai-tu [name=azione]", p.tipo);
    if (p.tipo === "scrive") {
        const campo =
            p.campo === "pStart" || p.campo === "ceLista"
                ? p.campo
                : sostituisci(p.indirizzo) + "." + p.campo;
        await scegli(pagina, "#fai-tu [name=campo]", campo);
        if (p.campo === "elem") {
            await tabFino(pagina, "#fai-tu [name=valore]");
            await pagina.keyboard.type(String(valore));
        } else {
            await scegli(pagina, "#fai-tu [name=valore]", sostituisci(p.dopo));
        }
    } else if (p.tipo === "libera") {
        await scegli(pagina, "#fai-tu [name=blocco]", sostituisci(p.indirizzo));
    }
    await tabFino(pagina, "#fai-tu button[type=submit]");
    await pagina.keyboard.press("Enter");
}

// ---- The teacher ------------------------------------------------------------------------------

// The commands before the mark (create, then 5 and 9 at the Testa end) and
// the five after it: insert at the Testa end and at the Fondo end, insert at
// position 2, delete at position 3, take from the Fondo end.
export const PRIMA = [
    { righe: ["1"] },
    { righe: ["3", "5"], valore: 5 },
    { righe: ["3", "9"], valore: 9 },
];
export const VOCI = [
    { righe: ["3", "7"], scelta: 3, valore: 7 },
    { righe: ["2", "4"], scelta: 2, valore: 4 },
    { righe: ["4", "8", "2"], scelta: 4, valore: 8, pos: 2 },
    { righe: ["7", "3"], scelta: 7, pos: 3 },
    { righe: ["5"], scelta: 5 },
];

// Types command `comando` on the teacher's page, ends its pause, and moves
// the model `m` on: what the model expects of it ({questions, steps, the
// new block's address}).
export async function comandoMaestro(pagina, m, comando) {
    const prima = { catena: m.nodi.map((x) => x.indirizzo), pStart: m.pStart };
    const scelta = Number(comando.righe[0]);
    const previsti = passiAttesi(m, scelta, comando.valore, comando.pos);
    for (const riga of comando.righe) {
        await c.invia(pagina, riga);
    }
    await c.aspetta(pagina, "tasto");
    const alloca = (await elencati(pagina)).find((p) => p.tipo === "alloca");
    if (alloca) {
        imparaNuovo(m, alloca.indirizzo);
    }
    await c.continua(pagina);
    return {
        attese: domandeAttese(prima, scelta, comando.pos, previsti),
        previsti,
        nuovo: alloca ? alloca.indirizzo : null,
    };
}

// The teacher's session: the list made, the mark, the five commands; it
// gives the page, what the model expects of each item, and the dialogue and
// drawing at the mark.
export async function maestro() {
    const pagina = await nuovaPagina({ bypassCSP: true });
    await c.apri(pagina, INDIRIZZO);
    const m = { ceLista: 0, nodi: [], pStart: "NULL" };
    for (const comando of PRIMA) {
        await comandoMaestro(pagina, m, comando);
    }
    // Without a mark there is nothing to share.
    await pagina.click("#condividi-esercitazione");
    assert.ok(await pagina.isHidden("#modulo-esercitazione"));
    assert.match(await pagina.textContent("#stato-segno"), /Segna prima/);
    await pagina.click("#segna-esercitazione");
    const alSegno = { dialogo: await c.trascrizione(pagina), disegno: await c.disegno(pagina) };
    const voci = [];
    for (const comando of VOCI) {
        voci.push(await comandoMaestro(pagina, m, comando));
    }
    return { pagina, voci, alSegno };
}

// Shares the exercise from the teacher's page with `scelte` ({modo,
// verifica, nome, soglia}) through the form, by keyboard: the link.
export async function condividi(pagina, scelte) {
    await pagina.click("#condividi-esercitazione");
    assert.ok(await pagina.isVisible("#modulo-esercitazione"));
    if (!controllati.has("modulo")) {
        controllati.add("modulo");
        await c.controllaAudit(pagina, "the form open");
    }
    await pagina.check(`#modulo-esercitazione input[name=modo][value="${scelte.modo}"]`);
    await pagina.setChecked("#esercitazione-verifica", scelte.verifica);
    await pagina.setChecked("#esercitazione-nome", scelte.nome);
    // A pass mark out of range is refused, the form kept.
    await pagina.fill("#esercitazione-soglia", "101");
    await pagina.focus("#esercitazione-soglia");
    await pagina.keyboard.press("Enter");
    assert.ok(await pagina.isVisible("#modulo-esercitazione"));
    assert.match(await pagina.textContent("#stato-segno"), /da 0 a 100/);
    await pagina.fill("#esercitazione-soglia", scelte.soglia === null ? "" : String(scelte.soglia));
    await pagina.keyboard.press("Enter");
    await pagina.waitForFunction(() => document.getElementById("collegamento").value !== "");
    const link = await pagina.inputValue("#collegamento");
    assert.match(link, /#lista4\.[A-Za-z0-9_-]+$/);
    await pagina.evaluate(() => {
        document.getElementById("collegamento").value = "";
    });
    return link;
}

// The parts the audit has seen.
export const controllati = new Set();

// ---- Handing in --------------------------------------------------------------------------------

// A step of the model, or the form's action for it, as the file lists an
// action: addresses as numbers (0 for NULL, pStart and ceLista), the new
// block at `nuovo`, an elem's value `valore`.
export function comeAzione(p, nuovo, valore) {
    const numero = (x) => (x === "NULL" ? 0 : parseInt(x === NUOVO ? nuovo : x, 16));
    if (p.tipo === "alloca") {
        return { tipo: "alloca" };
    }
    const variabile = p.campo === "pStart" || p.campo === "ceLista";
    const indirizzo = variabile ? 0 : numero(p.indirizzo);
    if (p.tipo === "libera") {
        return { tipo: "libera", indirizzo };
    }
    const v = p.campo === "elem" ? valore : p.campo === "ceLista" ? Number(p.dopo) : numero(p.dopo);
    return { tipo: "scrive", indirizzo, campo: p.campo, valore: v };
}

// A field a step writes, as the page names it: pStart, ceLista or ADDR.campo.
export const campoScritto = (p, nuovo) =>
    p.campo === "pStart" || p.campo === "ceLista"
        ? p.campo
        : (p.indirizzo === NUOVO ? nuovo : p.indirizzo) + "." + p.campo;

// The wrong action of Fai tu's first item (an insertion at the Fondo end of
// a list of two): pStart made NULL, which the command never writes.
export const AZIONE_SBAGLIATA = {
    tipo: "scrive",
    indirizzo: "pStart",
    campo: "pStart",
    dopo: "NULL",
};

// A student's run of the exercise at `link` (made with `scelte`) that ends
// handed in: `risposte[k]` is what is done at item k ("giusta", "sbagliata",
// "salta"; in Fai tu, "sbagliata" is AZIONE_SBAGLIATA then the steps (in a
// written test, which shows the first step for it, the rest), and
// "mostrami" Mostrami at every step). Gives the page, the items the file
// must hold ({voce, tipo, valore or azioni, esito, misconcezione}) and what
// the print must show of each ({testo, data, giusta}: words the item must
// show), and the time the run took, in seconds.
export async function consegnata(link, scelte, m, risposte) {
    const pagina = await nuovaPagina({ bypassCSP: true });
    const partita = Date.now();
    await pagina.goto(link);
    if (scelte.nome) {
        await pagina.waitForSelector("#esercitazione[data-stato=nome]");
        await pagina.fill("#nome-studente", "Ada <b>L</b>");
        await pagina.keyboard.press("Enter");
    }
    const voci = [];
    const stampate = [];
    for (let k = 0; k < VOCI.length; ++k) {
        const voce = m.voci[k];
        await pagina.waitForFunction(
            (n) =>
                document.getElementById("esercitazione").dataset.domanda === String(n) &&
                document.getElementById("console").dataset.attesa === "tasto",
            k + 1
        );
        assert.ok(await pagina.isHidden("#consegna"), "Consegna before the end");
        const l = await leggi(pagina);
        const risposta = risposte[k];
        if (scelte.modo === "prova") {
            const [giusta, sbagliate] = voce.attese[l.domanda.tipo];
            const nome = (v) => pagina.textContent(`#domanda .opzione[data-valore="${v}"]`);
            const scelto =
                risposta === "salta"
                    ? null
                    : risposta === "giusta"
                      ? giusta
                      : Object.keys(sbagliate).sort()[0];
            stampate.push({
                testo: await pagina.textContent("#domanda-testo"),
                data: scelto === null ? "nessuna" : await nome(scelto),
                giusta: await nome(giusta),
            });
            await pagina.click(
                scelto === null ? "#salta" : `#domanda .opzione[data-valore="${scelto}"]`
            );
            voci.push({
                voce: k + 1,
                tipo: l.domanda.tipo,
                valore: scelto,
                esito: { giusta: "giusto", sbagliata: "sbagliato", salta: "saltato" }[risposta],
                misconcezione: risposta === "sbagliata" ? sbagliate[scelto] : null,
            });
        } else {
            const fatte = [];
            if (risposta === "salta") {
                await pagina.focus("#fai-tu [name=azione]");
                await pagina.keyboard.press("Escape");
            } else if (risposta === "mostrami") {
                for (let i = 0; i < voce.previsti.length; ++i) {
                    await pagina.click("#fai-tu-mostrami");
                    fatte.push({ tipo: "mostrami" });
                }
            } else {
                // In a written test the wrong action shows the first step.
                const azioni = [
                    ...(risposta === "sbagliata" ? [AZIONE_SBAGLIATA] : []),
                    ...(risposta === "sbagliata" && scelte.verifica
                        ? voce.previsti.slice(1)
                        : voce.previsti),
                ];
                for (const p of azioni) {
                    await fai(pagina, p, voce.nuovo, VOCI[k].valore);
                    fatte.push(comeAzione(p, voce.nuovo, VOCI[k].valore));
                }
            }
            const scritti = voce.previsti
                .filter((p) => p.tipo === "scrive")
                .map((p) => campoScritto(p, voce.nuovo));
            stampate.push({
                testo: "i passi del comando: " + voce.previsti.length + ".",
                data: {
                    sbagliata: ["pStart = NULL", ...scritti],
                    mostrami: ["Mostrami"],
                    giusta: scritti,
                    salta: ["nessuna"],
                }[risposta],
                giusta: scritti,
            });
            voci.push({
                voce: k + 1,
                tipo: "fai-tu",
                azioni: fatte,
                esito: {
                    giusta: "giusto",
                    sbagliata: "sbagliato",
                    mostrami: "sbagliato",
                    salta: "saltato",
                }[risposta],
                misconcezione: null, // the page's own, read at the end
            });
        }
        if (k < VOCI.length - 1) {
            await pagina.click("#avanti-esercitazione");
        }
    }
    await pagina.waitForSelector("#esercitazione[data-stato=finita]");
    // The belief behind a wrong action in Fai tu is the page's own, tested
    // in the exercise's tests.
    if (scelte.modo === "fai-tu") {
        const mostrate = await pagina.$$eval("#esercitazione-esiti li", (li) =>
            li.map((x) => x.dataset.misconcezione || null)
        );
        voci.forEach((v, k) => {
            v.misconcezione = mostrate[k];
        });
    }
    return { pagina, voci, stampate, durata: (Date.now() - partita) / 1000 };
}

// ---- The correction ---------------------------------------------------------------------------

// Waits until `pagina`'s correction has a row for each of `n` files, the
// hand-ins, all checked.
export function corretti(pagina, n, timeout = 60000) {
    return pagina.waitForFunction(
        (n) =>
            document.querySelectorAll("#registro-classe tbody tr").length === n &&
            document.getElementById("correzione").dataset.stato === "pronta",
        n,
        { timeout }
    );
}
