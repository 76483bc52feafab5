// The beliefs behind wrong answers, each an id (data-misconcezione) with a
// sentence (in the language in force: the catalogue's esercizi section)
// that says what really happens, on this program's names
// and with the student's own addresses (from the command's analysis,
// comando.js), fitted to the mistake actually made: the field, node or
// block the student chose and the value given, never another.
// docs/guide.md has the table of each sentence and the case it answers,
// and the table of mistakes (tests/comune/sbagli.js) that holds them.
//
// sbaglio(a, {modo, azione, fatti, stato}) gives the mistake's context:
// `azione` is the student's choice as an action (giudizio.js's form; an
// answer of "Mettiti alla prova" is put as the action it predicts),
// `fatti` how many of the command's steps are done and `stato` the memory
// after them (for an answer: 0 and the memory before the command).
// spiega(id, a, s) gives the sentence of belief `id` for that mistake;
// nomeBlocco, ilCampo, nelCampo and valoreDi name what the sentences name,
// as the page does ("0x00525f80 (nodo 1, Fondo)", "il nuovo nodo").
import { parola } from "../lingua/lingua.js";
import { catenaDa } from "../memoria/catena.js";
import { reale } from "../passi/frasi.js";
import { esadecimale } from "../schema/parole.js";
import {
    ALLOCA,
    CE_LISTA,
    ELEM,
    eVariabile,
    LIBERA,
    NON_SCRITTO,
    NULLO,
    P_START,
    PNEXT,
    SCELTE,
    SCRIVE,
    TESTO_NON_SCRITTO,
} from "../vocabolario.js";
import { paroleBlocco } from "./comando.js";

export const TESTA_E_FONDO = "testa-e-fondo";
export const NODO_SBAGLIATO = "nodo-sbagliato";
export const PERDE_LA_LISTA = "perde-la-lista";
export const LIBERA_NON_AZZERA = "libera-non-azzera";
export const COLLEGA_PRIMA_DI_RIEMPIRE = "collega-prima-di-riempire";
export const PERDITA = "perdita";
export const USA_DOPO_LIBERA = "usa-dopo-libera";
export const PSTART_E_UN_NODO = "pstart-e-un-nodo";
export const VALORE_SBAGLIATO = "valore-sbagliato";

const stessa = (x, y) =>
    x !== null && y !== null && x !== undefined && y !== undefined && x >>> 0 === y >>> 0;

// ---- The mistake's context ----------------------------------------------------------------

// The context of the mistake `azione` (see the top of this file).
export function sbaglio(a, { modo, azione, fatti = 0, stato = null }) {
    const memoria = stato || a.prima;
    const catena = catenaDa(memoria.pStart, memoria.blocchi);
    const liberati = a.passi
        .slice(0, fatti)
        .filter((p) => p.tipo === LIBERA)
        .map((p) => p.indirizzo);
    const cambiata = catena.length !== a.catena.length || catena.some((x, i) => x !== a.catena[i]);
    return { a, modo, azione, fatti, stato: memoria, catena, liberati, cambiata };
}

// The command's write of the field `azione` writes, with its index, or null.
export function passoDelCampo(a, azione) {
    if (azione.tipo !== SCRIVE) {
        return null;
    }
    const i = a.passi.findIndex(
        (p) =>
            p.tipo === SCRIVE &&
            !p.guasto &&
            p.campo === azione.campo &&
            (eVariabile(p.campo) || stessa(p.indirizzo, azione.indirizzo))
    );
    return i < 0 ? null : { passo: a.passi[i], indice: i };
}

// ---- Names ---------------------------------------------------------------------------------

// Block `indirizzo` in words, as the drawing names it now: the address and
// "(nodo 1, Fondo)", "(il nuovo nodo)", "(liberato)" or "(non collegato)".
export function nomeBlocco(s, indirizzo) {
    if (indirizzo === NULLO || indirizzo === null) {
        return esadecimale(indirizzo);
    }
    const i = s.catena.indexOf(indirizzo);
    const nuovo = s.a.nuovo !== null && indirizzo === s.a.nuovo;
    const liberato =
        s.liberati.includes(indirizzo) || (i < 0 && !nuovo && !s.stato.blocchi.has(indirizzo));
    return (
        esadecimale(indirizzo) + " (" + paroleBlocco(i, s.catena.length, { nuovo, liberato }) + ")"
    );
}

// A field named in the form `forma` ("il": with its article, "nel": after
// "in", "dal": after "da"): pStart, ceLista, "l'elem del nuovo nodo
// (ADDR)", "nel pnext del nodo ADDR (nodo 2)".
function campoIn(forma, s, indirizzo, campo) {
    const chiavi = {
        il: ["", "esercizi.ilCampoDelNuovo", "esercizi.ilCampoDelNodo"],
        nel: ["esercizi.nellaVariabile", "esercizi.nelCampoDelNuovo", "esercizi.nelCampoDelNodo"],
        dal: ["esercizi.dallaVariabile", "esercizi.dalCampoDelNuovo", "esercizi.dalCampoDelNodo"],
    }[forma];
    if (eVariabile(campo)) {
        return chiavi[0] === "" ? campo : parola(chiavi[0], { campo });
    }
    if (s.a.nuovo !== null && indirizzo === s.a.nuovo) {
        return parola(chiavi[1], { campo, indirizzo: esadecimale(indirizzo) });
    }
    return parola(chiavi[2], { campo, blocco: nomeBlocco(s, indirizzo) });
}

// A field with its article: pStart, ceLista, "l'elem del nuovo nodo (ADDR)",
// "il pnext del nodo ADDR (nodo 2)".
export function ilCampo(s, indirizzo, campo) {
    return campoIn("il", s, indirizzo, campo);
}

// The same, after "in": "in pStart", "nell'elem del ...", "nel pnext del ...".
export function nelCampo(s, indirizzo, campo) {
    return campoIn("nel", s, indirizzo, campo);
}

// A number as the program prints it.
export function numero(x) {
    return Number.isFinite(x) ? x.toFixed(2) : String(x);
}

// A value of field `campo` in words: a pointer named, elem as printed
// (`bit` true when `v` is the float's bits, as memory holds it), ceLista.
export function valoreDi(s, campo, v, bit = false) {
    if (v === null || v === undefined) {
        return TESTO_NON_SCRITTO;
    }
    if (campo === ELEM) {
        return numero(bit ? reale(v) : v);
    }
    if (campo === CE_LISTA) {
        return String(v);
    }
    return nomeBlocco(s, v);
}

// The number atof reads at the start of `testo` (0 where there is none):
// how the program reads a value typed at the console.
export function comeAtof(testo) {
    const m = /^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?/.exec(testo);
    return m ? Number(m[0]) : 0;
}

// "a", "a e b", "a, b e c".
function elenco(parti) {
    return parti.length < 2
        ? parti.join("")
        : parti.slice(0, -1).join(", ") + parola("esercizi.e") + parti[parti.length - 1];
}

// The fields the command writes, named.
function scritture(s) {
    const nomi = [];
    for (const p of s.a.passi) {
        if (p.tipo === SCRIVE && !p.guasto) {
            const nome = ilCampo(s, p.indirizzo, p.campo);
            if (!nomi.includes(nome)) {
                nomi.push(nome);
            }
        }
    }
    return nomi;
}

// The blocks of the chain before the command that the chain would no longer
// reach with `azione` done on the memory after the command, and that the
// command does not free.
function persiCon(s, azione) {
    const dopo = new Map();
    for (const [x, b] of s.a.prima.blocchi) {
        dopo.set(x, Object.assign({}, b));
    }
    let pStart = s.a.prima.pStart;
    for (const p of s.a.passi) {
        if (p.tipo === ALLOCA) {
            dopo.set(p.indirizzo, { elem: NON_SCRITTO, pnext: NON_SCRITTO });
        } else if (p.tipo === LIBERA) {
            dopo.delete(p.indirizzo);
        } else if (p.campo === P_START) {
            pStart = p.dopo;
        } else if (p.campo !== CE_LISTA && dopo.has(p.indirizzo)) {
            dopo.get(p.indirizzo)[p.campo] = p.dopo;
        }
    }
    if (azione.campo === P_START) {
        pStart = azione.valore;
    } else if (dopo.has(azione.indirizzo)) {
        dopo.get(azione.indirizzo)[azione.campo] = azione.valore;
    }
    const raggiunti = new Set(catenaDa(pStart, dopo));
    return s.a.catena.filter((x) => !raggiunti.has(x) && !s.a.liberati.includes(x));
}

// The sentence `chiave` ("il nodo X ..." or "i nodi X e Y ...") on the
// blocks `persi`.
function blocchiPersi(s, persi, chiave) {
    return parola(chiave, { n: persi.length, nomi: elenco(persi.map((x) => nomeBlocco(s, x))) });
}

// Who points to block `x` of the chain now: pStart or a node's pnext.
function chiLoIndica(s, x) {
    const i = s.catena.indexOf(x);
    if (i === 0) {
        return P_START;
    }
    return i > 0 ? ilCampo(s, s.catena[i - 1], PNEXT) : null;
}

// ---- The sentences ---------------------------------------------------------------------------

// The command's place in the list (choices 4 and 7): the node the choice
// names, as its index in the chain before; -1 where the steps do not say.
function posizioneDelComando(a) {
    if (a.scelta === SCELTE.INSERISCI_POSIZIONE && a.campoNuovo !== null) {
        return a.catena.indexOf(a.campoNuovo.dopo);
    }
    if (a.scelta === SCELTE.PRELEVA_POSIZIONE && a.liberati.length === 1) {
        return a.catena.indexOf(a.liberati[0]);
    }
    return -1;
}

// "il nodo in posizione 2 (ADDR)", in the chain before the command.
function nodoIn(a, i) {
    return parola("esercizi.nodoInPosizione", {
        posizione: i + 1,
        indirizzo: esadecimale(a.catena[i]),
    });
}

const FRASI = {
    [TESTA_E_FONDO](a, s) {
        const n = a.catena.length;
        let estremi;
        if (n === 0) {
            estremi = parola("esercizi.estremiVuota");
        } else if (n === 1) {
            estremi = parola("esercizi.estremiUno", { nodo: esadecimale(a.catena[0]) });
        } else {
            estremi = parola(s.cambiata ? "esercizi.estremiPrima" : "esercizi.estremi", {
                fondo: esadecimale(a.catena[0]),
                testa: esadecimale(a.catena[n - 1]),
            });
        }
        const z = s.azione;
        const suoPnext =
            a.scelta === SCELTE.INSERISCI_TESTA &&
            z.tipo === SCRIVE &&
            z.campo === PNEXT &&
            z.indirizzo === a.nuovo;
        const perScelta = {
            [SCELTE.INSERISCI_FONDO]: "esercizi.inserireFondo",
            [SCELTE.INSERISCI_TESTA]: suoPnext
                ? "esercizi.inserireTestaPnext"
                : "esercizi.inserireTesta",
            [SCELTE.PRELEVA_FONDO]: "esercizi.prelevareFondo",
            [SCELTE.PRELEVA_TESTA]: "esercizi.prelevareTesta",
        };
        return estremi + (perScelta[a.scelta] ? " " + parola(perScelta[a.scelta]) : "");
    },
    [NODO_SBAGLIATO](a, s) {
        const n = a.catena.length;
        const z = s.azione;
        const penultimo = n > 1 ? a.catena[n - 2] : null;
        if (
            a.scelta === SCELTE.INSERISCI_TESTA &&
            z.campo === PNEXT &&
            stessa(z.indirizzo, penultimo) &&
            stessa(z.valore, a.nuovo)
        ) {
            return parola("esercizi.penultimo", {
                ultimo: esadecimale(a.catena[n - 1]),
                penultimo: esadecimale(a.catena[n - 2]),
            });
        }
        if (a.scelta === SCELTE.PRELEVA_TESTA && n > 1 && z.tipo === LIBERA) {
            const ultimo = a.catena[n - 1];
            const penultimo = a.catena[n - 2];
            return parola("esercizi.liberaTesta", {
                ultimo: esadecimale(ultimo),
                penultimo: esadecimale(penultimo),
                blocco: stessa(z.indirizzo, penultimo) ? "" : nomeBlocco(s, z.indirizzo),
            });
        }
        const i = posizioneDelComando(a);
        const suUnNodo = z.tipo === LIBERA || z.campo === PNEXT || z.campo === P_START;
        if (
            (a.scelta === SCELTE.INSERISCI_POSIZIONE || a.scelta === SCELTE.PRELEVA_POSIZIONE) &&
            i >= 1 &&
            suUnNodo
        ) {
            const inserire = a.scelta === SCELTE.INSERISCI_POSIZIONE;
            const nuovoPnext = z.tipo === SCRIVE && z.campo === PNEXT && z.indirizzo === a.nuovo;
            let testa = "";
            if (nuovoPnext) {
                testa = parola("esercizi.pnextFuoriPosto", { valore: esadecimale(z.valore) }) + " ";
            } else if (z.tipo === SCRIVE && z.campo === P_START) {
                testa = parola("esercizi.pStartInPosizione", { inserire, scelta: a.scelta }) + " ";
            }
            return (
                testa +
                parola("esercizi.posizioni", {
                    cambiata: s.cambiata,
                    inserire,
                    posizione: i + 1,
                    indirizzo: esadecimale(a.catena[i]),
                    nodo: nodoIn(a, i),
                    precedente: nodoIn(a, i - 1),
                })
            );
        }
        // A field or block the command does not touch (the words before
        // say which, and what it holds).
        const campi = scritture(s);
        let frase =
            campi.length > 0
                ? parola("esercizi.scriveSoltanto", { campi: elenco(campi) })
                : parola("esercizi.nonScrive");
        if (a.scelta === SCELTE.PRELEVA_FONDO && z.campo === PNEXT) {
            frase += " " + parola("esercizi.liberatoComE");
        } else if (a.scelta === SCELTE.DEALLOCA && z.campo === PNEXT) {
            frase += " " + parola("esercizi.deallocaNonScrive");
        }
        return frase;
    },
    [PERDE_LA_LISTA](a, s) {
        const z = s.azione;
        if (z.tipo === SCRIVE && z.campo === PNEXT && z.indirizzo === a.nuovo) {
            const resto = a.campoNuovo.dopo;
            const [indirizzo, campo] =
                a.scelta === SCELTE.INSERISCI_FONDO
                    ? [0, P_START]
                    : [a.ripuntato.indirizzo, a.ripuntato.campo];
            const persi = persiCon(s, z);
            return (
                parola("esercizi.perdeNuovoPnext", {
                    resto: nomeBlocco(s, resto),
                    dal: campoIn("dal", s, indirizzo, campo),
                    da: ilCampo(s, indirizzo, campo),
                }) +
                (persi.length > 0
                    ? " " +
                      parola("esercizi.con", {
                          valore: esadecimale(z.valore),
                          frase: blocchiPersi(s, persi, "esercizi.persi"),
                      })
                    : "")
            );
        }
        const r = a.ripuntato;
        return parola("esercizi.perdePrima", {
            campo: ilCampo(s, r.indirizzo, r.campo),
            resto: r.prima ? esadecimale(r.prima) : "",
        });
    },
    [LIBERA_NON_AZZERA](a) {
        if (a.scelta === SCELTE.CREA) {
            return parola("esercizi.nonAzzeraCrea", { indirizzo: esadecimale(a.prima.pStart) });
        }
        return parola("esercizi.nonAzzera", { indirizzo: esadecimale(a.catena[0]) });
    },
    [COLLEGA_PRIMA_DI_RIEMPIRE](a, s) {
        const z = s.azione;
        const campo =
            z.tipo === SCRIVE
                ? ilCampo(s, z.indirizzo, z.campo)
                : parola("esercizi.campoCheLoCollega");
        return parola("esercizi.collegaPrima", { campo });
    },
    [PERDITA](a, s) {
        const z = s.azione;
        if (z.tipo === ALLOCA) {
            return parola("esercizi.perditaAlloca", {
                nuovo: a.nuovo === null ? "" : esadecimale(a.nuovo),
            });
        }
        if (z.campo === CE_LISTA) {
            return parola("esercizi.perditaCeLista", { nodi: elenco(a.catena.map(esadecimale)) });
        }
        const persi = persiCon(s, z);
        return parola("esercizi.perditaPersi", {
            frase: persi.length > 0 ? blocchiPersi(s, persi, "esercizi.irraggiungibili") : "",
        });
    },
    [USA_DOPO_LIBERA](a, s) {
        const z = s.azione;
        const n = a.catena.length;
        // pStart left at the only node, freed.
        if (z.tipo === SCRIVE && z.campo === P_START && n === 1 && stessa(z.valore, a.catena[0])) {
            return parola("esercizi.pStartUnico", {
                fondo: a.scelta === SCELTE.PRELEVA_FONDO,
                nodo: esadecimale(a.catena[0]),
            });
        }
        // The freed node's pnext at choice 6, before or after it is freed.
        if (
            a.scelta === SCELTE.PRELEVA_TESTA &&
            z.tipo === SCRIVE &&
            n > 0 &&
            stessa(z.indirizzo, a.catena[n - 1]) &&
            s.stato.blocchi.has(z.indirizzo)
        ) {
            return parola("esercizi.nodoCheLibera", {
                blocco: nomeBlocco(s, z.indirizzo),
                penultimo: n > 1 ? esadecimale(a.catena[n - 2]) : "",
            });
        }
        const b = z.tipo === ALLOCA || eVariabile(z.campo) ? null : z.indirizzo;
        // A block already freed.
        if (b !== null && !s.stato.blocchi.has(b)) {
            const dopo =
                a.scelta === SCELTE.PRELEVA_TESTA
                    ? " " +
                      parola("esercizi.nullDopoTesta", {
                          penultimo: n > 1 ? esadecimale(a.catena[n - 2]) : "",
                      })
                    : "";
            return parola("esercizi.giaLiberato", { blocco: esadecimale(b) }) + dopo;
        }
        // A block freed before a later step copies its pnext.
        if (z.tipo === LIBERA) {
            const pnext = s.stato.blocchi.get(b).pnext;
            const copia = a.passi
                .slice(s.fatti)
                .find(
                    (p) =>
                        p.tipo === SCRIVE &&
                        p.campo !== ELEM &&
                        p.campo !== CE_LISTA &&
                        stessa(p.dopo, pnext)
                );
            const suo = a.liberati.some((x) => stessa(x, b));
            if (copia !== undefined && suo) {
                return parola("esercizi.copiaPrima", {
                    blocco: nomeBlocco(s, b),
                    pnext: esadecimale(pnext),
                    dove: nelCampo(s, copia.indirizzo, copia.campo),
                });
            }
            // A live block the command does not free.
            const chi = chiLoIndica(s, b);
            return parola("esercizi.nonLibera", {
                libera: a.liberati.length === 0 ? "" : esadecimale(b),
                blocco: nomeBlocco(s, b),
                chi: chi === null ? "" : chi,
                nuovo: b === a.nuovo,
            });
        }
        return parola("esercizi.dopoDelete");
    },
    [PSTART_E_UN_NODO](a, s) {
        const z = s.azione;
        if (a.scelta === SCELTE.CREA) {
            return parola("esercizi.nodoCrea");
        }
        const ora = a.prima.pStart ? esadecimale(a.prima.pStart) : "";
        if (z.tipo === SCRIVE && z.campo === ELEM) {
            return parola("esercizi.nodoElem", { ora, campo: ilCampo(s, z.indirizzo, z.campo) });
        }
        return parola("esercizi.nodoPstart", { ora });
    },
    [VALORE_SBAGLIATO](a, s) {
        const z = s.azione;
        const p = passoDelCampo(a, z);
        let frase = parola("esercizi.valoreGiusto", {
            valore: valoreDi(s, z.campo, p.passo.dopo, true),
        });
        if (z.campo === ELEM) {
            const scritto = reale(p.passo.dopo);
            const testo = z.testo === undefined ? String(z.valore) : z.testo;
            if (testo.includes(",") && Math.fround(comeAtof(testo)) === scritto) {
                frase +=
                    " " +
                    parola("esercizi.atof", {
                        testo,
                        letto: comeAtof(testo),
                        scritto: numero(scritto),
                    });
            }
        } else if (z.campo !== CE_LISTA) {
            const persi = persiCon(s, z);
            if (persi.length > 0) {
                frase +=
                    " " +
                    parola("esercizi.con", {
                        valore: esadecimale(z.valore),
                        frase: blocchiPersi(s, persi, "esercizi.fuori"),
                    });
            }
        }
        return frase;
    },
};

// The sentence for belief `id` on the mistake `s` (sbaglio's; by default
// an answer of "Mettiti alla prova" on pStart's value after the command).
export function spiega(id, a, s = null) {
    const contesto =
        s ||
        sbaglio(a, {
            modo: "prova",
            azione: { tipo: SCRIVE, indirizzo: 0, campo: P_START, valore: a.pStartDopo },
        });
    return FRASI[id](a, contesto);
}

// Every belief's id, in the order the guide lists them.
export const MISCONCEZIONI = Object.keys(FRASI);
