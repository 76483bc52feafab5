// The host of the program under node: standard input and output as they are,
// byte for byte, read and written with node's blocking calls, and the
// program's exit status as node's own. Put before the module (--pre-js); the
// console's web side calls the lista* functions.
(function () {
    "use strict";
    const fs = require("fs");
    const tty = require("tty");

    // The C library's words for the failures that can meet a stream.
    const parole = {
        EBADF: "Bad file descriptor",
        EINVAL: "Invalid argument",
        EIO: "Input/output error",
        EISDIR: "Is a directory",
        ENOSPC: "No space left on device",
        EPIPE: "Broken pipe",
    };

    // A descriptor in non-blocking mode has nothing, or no room, yet: waits a
    // moment before the call is tried again.
    const pausa = new Int32Array(new SharedArrayBuffer(4));
    function aspetta() {
        Atomics.wait(pausa, 0, 0, 1);
    }

    // Runs `chiamata` until it is done; -1 on a failure, whose words go to
    // Module.listaGuasto.
    function riprova(chiamata) {
        for (;;) {
            try {
                return chiamata();
            } catch (errore) {
                if (errore.code === "EAGAIN") {
                    aspetta();
                } else if (errore.code === "EOF") {
                    return 0;
                } else {
                    Module.listaGuasto = parole[errore.code] || errore.code || String(errore);
                    return -1;
                }
            }
        }
    }

    Module.listaPulibile = () => tty.isatty(1) && process.env.TERM !== "dumb";

    Module.listaLeggi = (dati) => riprova(() => fs.readSync(0, dati, 0, dati.length, null));

    Module.listaScrivi = (fd, dati) => {
        let scritti = 0;
        while (scritti < dati.length) {
            const parte = riprova(() => fs.writeSync(fd, dati, scritti, dati.length - scritti));
            if (parte < 0) {
                return -1;
            }
            scritti += parte;
        }
        return scritti;
    };

    // ---- Running main --------------------------------------------------------------

    Module.onRuntimeInitialized = () => {
        try {
            process.exitCode = Module.ccall("main", "number", ["number", "number"], [0, 0]);
        } catch (errore) {
            if (errore && errore.name === "ExitStatus") {
                process.exitCode = errore.status;
                return;
            }
            fs.writeSync(2, "lista: " + ((errore && errore.stack) || errore) + "\n");
            process.exitCode = 134;
        }
    };
})();
