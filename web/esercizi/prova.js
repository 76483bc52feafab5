// The question of "Mettiti alla prova" (#domanda): its words, and its
// options as buttons (#domanda .opzione[data-valore]), the same in every
// attribute and class until one is chosen, in an order of their own each
// time; once one is chosen, #domanda[data-esito] says whether it was right.
//
// nuovaProva(documento) gives:
//   chiedi(domanda, scelto)  shows `domanda` (domande.js's) and calls
//                            scelto(opzione) at the first choice;
//   esito(giusto, valore)    marks the question answered, right or wrong,
//                            and the right option (data-giusta), `valore`;
//   guarda()                 gives the first option the keys and brings the
//                            question into view;
//   nascondi()               takes the question away;
//   rinomina(domanda)        writes again the words of the question shown
//                            and of its options (by data-valore), from
//                            `domanda`, the same question in another
//                            language: their order, choice and marks stay.

// `elenco` in a random order.
function mescola(elenco) {
    const copia = elenco.slice();
    for (let i = copia.length - 1; i > 0; --i) {
        const j = Math.floor(Math.random() * (i + 1));
        [copia[i], copia[j]] = [copia[j], copia[i]];
    }
    return copia;
}

// The question of `documento` (see the top of this file).
export function nuovaProva(documento) {
    const riquadro = documento.getElementById("domanda");
    const testo = documento.getElementById("domanda-testo");
    const opzioni = documento.getElementById("domanda-opzioni");
    let scegli = null;
    // The options shown, each with its button, in their order.
    let mostrate = [];

    // Shows `domanda`'s words and options, shuffled; scelto(opzione) at the first choice.
    function chiedi(domanda, scelto) {
        scegli = scelto;
        riquadro.dataset.tipo = domanda.tipo;
        delete riquadro.dataset.esito;
        testo.textContent = domanda.testo;
        mostrate = mescola(domanda.opzioni).map((opzione) => {
            const pulsante = documento.createElement("button");
            pulsante.type = "button";
            pulsante.className = "opzione";
            pulsante.dataset.valore = opzione.valore;
            pulsante.textContent = opzione.nome;
            pulsante.addEventListener("click", () => {
                if (scegli !== null) {
                    const chi = scegli;
                    scegli = null;
                    pulsante.setAttribute("aria-pressed", "true");
                    chi(opzione);
                }
            });
            return { opzione, pulsante };
        });
        opzioni.replaceChildren(...mostrate.map((m) => m.pulsante));
        riquadro.hidden = false;
    }

    return {
        chiedi,
        guarda() {
            if (mostrate.length > 0) {
                mostrate[0].pulsante.focus({ preventScroll: true });
            }
            riquadro.scrollIntoView({ block: "nearest" });
        },
        esito(giusto, valore) {
            riquadro.dataset.esito = giusto ? "giusto" : "sbagliato";
            for (const { opzione, pulsante } of mostrate) {
                pulsante.setAttribute("aria-disabled", "true");
                if (opzione.valore === valore) {
                    pulsante.dataset.giusta = "";
                }
            }
        },
        nascondi() {
            scegli = null;
            riquadro.hidden = true;
        },
        rinomina(domanda) {
            testo.textContent = domanda.testo;
            const nomi = new Map(domanda.opzioni.map((o) => [o.valore, o.nome]));
            for (const { opzione, pulsante } of mostrate) {
                if (nomi.has(opzione.valore)) {
                    pulsante.textContent = nomi.get(opzione.valore);
                }
            }
        },
    };
}
