// The cases of a page test that runs under node alone, with no browser
// (pagina_comune.js runs those that need one): each is reported as it
// ends, "ok: name" or "FAILED: name" and why, and the process exits with
// status 1 if one failed.

"use strict";

const casi = [];

// A case: `prova` throws, or gives a promise that rejects, on failure.
function caso(nome, prova) {
    casi.push({ nome, prova });
}

// Runs the cases in the order they were given, one at a time, then exits.
async function esegui() {
    let falliti = 0;
    for (const { nome, prova } of casi) {
        try {
            await prova();
            console.log("ok: %s", nome);
        } catch (errore) {
            ++falliti;
            console.log("FAILED: %s\n%s", nome, (errore && errore.stack) || errore);
        }
    }
    process.exit(falliti > 0 ? 1 : 0);
}

module.exports = { caso, esegui };
