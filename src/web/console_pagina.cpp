// The console's reading and clearing on the web page (see console_web.h):
// whole lines and single keys from the page, each wait an await.
#include "console.h"
#include "console_web.h"
#include "sistema/console_sistema.h"

#include <cstdlib>
#include <emscripten.h>

// Waits for the next line the student sends and copies up to `n` of its
// bytes into `dati` (the rest comes with the next call): their number, 0 at
// the end of the input. The memory may have grown while it waited: HEAPU8
// is taken afresh after the wait.
EM_ASYNC_JS(int, ospiteRiga, (char *dati, int n), {
    const byte = await Module.listaRiga(n);
    HEAPU8.set(byte, dati);
    return byte.length;
});

// Waits until the student presses one key, or taps the page.
EM_ASYNC_JS(void, ospiteTasto, (), { await Module.listaTasto(); });

// Tells the page that the screen is cleared here.
EM_JS(void, ospitePulisci, (), { Module.listaPulisci(); });

namespace {

// Each await takes a little heap on the JavaScript side. When the list has
// used up the heap, an await would fail without a word: a reserve is given
// back for it, and taken again once it is over.
constexpr std::size_t riservaAttesa = 16 * 1024;
void *riserva = std::malloc(riservaAttesa);

// Runs `attesa`, an await, with the reserve free while it waits.
template <class Attesa>
auto conRiserva(Attesa attesa) {
    std::free(riserva);
    const auto risultato = attesa();
    riserva = std::malloc(riservaAttesa);
    return risultato;
}

} // namespace

bool ingressoDaTerminale() {
    return true;
}

Trasferimento leggiIngresso(char *dati, std::size_t n) {
    const int letti = conRiserva([&] { return ospiteRiga(dati, static_cast<int>(n)); });
    return {static_cast<std::size_t>(letti), nullptr};
}

void attendiTasto() {
    conRiserva([] {
        ospiteTasto();
        return 0;
    });
}

void pulisciTerminale() {
    // What was written before the clear is shown before it.
    svuotaUscita();
    ospitePulisci();
}
