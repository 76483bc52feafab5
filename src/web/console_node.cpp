// The console's reading and clearing under node (see console_web.h):
// standard input as it comes, read as a stream even from a terminal.
#include "console_web.h"
#include "sistema/console_sistema.h"

#include <emscripten.h>

// True when the screen can be cleared.
EM_JS(int, ospitePulibile, (), { return Module.listaPulibile() ? 1 : 0; });

// Reads up to `n` bytes of standard input into `dati`, waiting until some
// are there: their number, 0 at the end, -1 on a failure.
EM_JS(int, ospiteLeggi, (char *dati, int n),
      { return Module.listaLeggi(HEAPU8.subarray(dati, dati + n)); });

bool ingressoDaTerminale() {
    // Read as a stream, also from a terminal: the pause never waits.
    return false;
}

Trasferimento leggiIngresso(char *dati, std::size_t n) {
    const int letti = ospiteLeggi(dati, static_cast<int>(n));
    if (letti < 0) {
        return {0, motivoGuasto()};
    }
    return {static_cast<std::size_t>(letti), nullptr};
}

void attendiTasto() {}

void pulisciTerminale() {
    static const bool pulibile = ospitePulibile() != 0;
    if (pulibile) {
        scriviPulizia();
    }
}
