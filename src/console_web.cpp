// The console in WebAssembly, in one of two hosts, chosen when it is built:
// - the web page (LISTA_WEB_PAGINA): the page draws the dialogue and has a
//   text field of its own, so it hands over whole lines and single keys;
//   every wait for one is an await (Asyncify). The host is web/pagina.js.
// - node: standard input and output, read and written as they come, with
//   node's blocking calls; the host is web/ospite_node.js.
// Either way this side only moves bytes: every decision about the dialogue
// is the program's, as on the other platforms.
#include "console.h"
#include "console_sistema.h"
#include "lista.h"

#include <cstddef>
#include <cstdlib>
#include <emscripten.h>
#include <new>
#include <string_view>

// ---- The host -----------------------------------------------------------------------

// Writes the `n` bytes of `dati` to stream `fd` (1 or 2): the number
// written, or -1 on a failure. The host sees the bytes in place, and copies
// them if it keeps them.
EM_JS(int, ospiteScrivi, (int fd, const char *dati, int n),
      { return Module.listaScrivi(fd, HEAPU8.subarray(dati, dati + n)); });

// Copies the words for the last failure, plain ASCII, into `testo`.
EM_JS(void, ospiteGuasto, (char *testo, int n), {
    const parole = String(Module.listaGuasto || "Input/output error");
    let i = 0;
    for (; i < parole.length && i < n - 1; ++i) {
        HEAPU8[testo + i] = parole.charCodeAt(i) & 0x7f;
    }
    HEAPU8[testo + i] = 0;
});

#if defined(LISTA_WEB_PAGINA)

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

// Tells the page where the list lies in memory: the handle, the current
// choice and the created flag, and the size and layout of a node.
EM_JS(void, ospiteMemoria,
      (const void *pStart, const int *scelta, const int *ceLista, int dimensione, int posElem,
       int posPnext),
      {
          Module.listaMemoria({pStart, scelta, ceLista, dimensione, posElem, posPnext});
      });

#else

// True when the screen can be cleared.
EM_JS(int, ospitePulibile, (), { return Module.listaPulibile() ? 1 : 0; });

// Reads up to `n` bytes of standard input into `dati`, waiting until some
// are there: their number, 0 at the end, -1 on a failure.
EM_JS(int, ospiteLeggi, (char *dati, int n),
      { return Module.listaLeggi(HEAPU8.subarray(dati, dati + n)); });

#endif

namespace {

char guasto[128];

const char *motivoGuasto() {
    ospiteGuasto(guasto, sizeof guasto);
    return guasto;
}

#if defined(LISTA_WEB_PAGINA)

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

#else

constexpr std::string_view sequenzaPulizia = "\x1b[H\x1b[2J\x1b[3J";

#endif

} // namespace

// ---- Memory ----------------------------------------------------------------------------

// Without exceptions, the library's nothrow new would end the program when
// memory runs out; this one gives null, as on the other platforms.
void *operator new(std::size_t dimensione, const std::nothrow_t &) noexcept {
    return std::malloc(dimensione != 0 ? dimensione : 1);
}

// ---- The platform's functions -------------------------------------------------------------

#if defined(LISTA_WEB_PAGINA)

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

void esponiMemoria(nodo *const *pStart, const int *scelta) {
    ospiteMemoria(pStart, scelta, &ceLista, sizeof(NODO), offsetof(NODO, elem),
                  offsetof(NODO, pnext));
}

// A value as the program prints it ("%5.2f"), for the page's drawing of the
// list: the text, ended by a NUL, in a buffer that the next call reuses.
extern "C" EMSCRIPTEN_KEEPALIVE const char *listaValoreStampato(float valore) {
    static char testo[spazioNumero];
    const std::size_t n = formattaReale(valore, testo);
    testo[n < spazioNumero ? n : spazioNumero - 1] = '\0';
    return testo;
}

#else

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

void esponiMemoria(nodo *const *, const int *) {}

void pulisciTerminale() {
    static const bool pulibile = ospitePulibile() != 0;
    if (pulibile) {
        scrivi(sequenzaPulizia);
    }
}

#endif

Trasferimento scriviUscita(const char *dati, std::size_t n) {
    if (n > 0 && ospiteScrivi(1, dati, static_cast<int>(n)) < 0) {
        return {0, motivoGuasto()};
    }
    return {n, nullptr};
}

void scriviErrore(std::string_view testo) {
    ospiteScrivi(2, testo.data(), static_cast<int>(testo.size()));
}
