// The page around the program: the transcript of what the program writes,
// the field where the student types, and the host that the program's
// console calls. The host only moves bytes: it hands the program each line
// sent and says when a key ends a pause; every decision about the dialogue
// is the program's.
//
// How a typed line and a written byte travel (the scripts, in the order
// they run: pagina.js, trascrizione.js, attesa.js, registro.js, invio.js,
// condividi.js, salva_schema.js, passi.js, passi_pagina.js, programma.js;
// collegamento.js and schema_svg.js before them, which need no page; and
// anticipo.js first of all, in the page's head):
//   the first screen comes with the page (made at build time by running the
//     program to its first wait, primo_schermo.js) --the program's own
//     output, piece by piece--> trascrizione.js confirms it or replaces it.
//   #riga --Enter, Ctrl-D, paste before invio.js has run--> anticipo.js,
//     kept in order --> invio.js sends it on when it starts.
//   #riga --Invio, Ctrl-D, paste--> invio.js: the queue (a line's bytes)
//     --the program's wait takes it (attesa.js: attendi, or arrivato when
//       the line comes after the wait began)--> listaRiga(n) --> program;
//     the line is echoed into the transcript (.eco) as the program takes it.
//   a key, a tap or a phone's input during a pause --> attesa.terminaPausa
//     --> listaTasto returns; a key typed ahead is the queue's next
//     character, or else the field's first one.
//   every line and key the program takes --> registro.js --Condividi-->
//     condividi.js: a link whose fragment holds them (collegamento.js);
//     a page opened from one --> registro.js replays them, one at each read,
//     ahead of the queue.
//   the drawing shown (#schema) --Salva lo schema--> salva_schema.js:
//     lista-schema.svg (schema_svg.js) and lista-schema.png.
//   program --listaScrivi(fd, byte)--> trascrizione.js, held as text
//     --at the next wait, clear or end (mostra)--> #trascrizione (.uscita).
//   listaPulisci starts a new screen; each wait reads and draws the memory
//   (schema.js), and marks #console[data-attesa].
//   program --listaPasso (each write of the list code)--> passi_pagina.js,
//     kept by passi.js; each wait returns to the present, a pause ends a
//     command; the step buttons draw a past state through schema.js.
//
// What tests read: #trascrizione (role="log"), its .uscita (what the program
// wrote) and .eco (what was typed) pieces, and its data-primo-schermo
// ("atteso", then "confermato" or "sostituito"); #console's data-attesa ("riga"
// while the program waits for a line, "tasto" during a pause, "fine" once it
// has ended) and data-attese (how many waits so far); window.lista.stato,
// the exit status once the program has ended.
//
// The page's scripts share one object, window.ListaPagina: this file makes
// it, with the memory drawing, a file offered for download and the keys
// given back to the field; each of the others adds its own part under its
// name (trascrizione, attesa, registro, invio, condividi, salvaSchema,
// passi; programma.js, the last, only starts the program) and says at its
// top what that part offers. A part uses those of the scripts before it
// when it is loaded, and those after it only from its event handlers. A new
// part is a file of its own under web/, listed in LISTA_PARTI_PAGINA
// (web/CMakeLists.txt) where its place in this order is.
(function () {
    "use strict";

    // How long a saved file's blob: address lives after its download began, in ms.
    const VITA_INDIRIZZO = 60000;

    window.ListaPagina = {
        elemento: (id) => document.getElementById(id),
        // The memory drawing, with its show/hide toggle (schema.js).
        schema: ListaSchema.nuovo(document),
        // Offers `file` (a Blob) for download as `nome`.
        offri(nome, file) {
            const collegamento = document.createElement("a");
            collegamento.href = URL.createObjectURL(file);
            collegamento.download = nome;
            document.body.appendChild(collegamento);
            collegamento.click();
            collegamento.remove();
            setTimeout(() => URL.revokeObjectURL(collegamento.href), VITA_INDIRIZZO);
        },
        // After a button's work the field has the keys again, unless the
        // program has ended.
        ridaiTasti() {
            if (!this.attesa.terminato()) {
                this.elemento("riga").focus({ preventScroll: true });
            }
        },
    };
})();
