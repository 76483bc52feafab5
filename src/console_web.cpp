// The console in WebAssembly, in one of two hosts, chosen when it is built:
// - the web page (LISTA_WEB_PAGINA): a terminal with no line mode of its own,
//   so lines are edited here and every wait for a key is an await (Asyncify);
//   the host is in web/pagina.html.in;
// - node: standard input and output, read and written as they come, with
//   node's blocking calls; the host is web/ospite_node.js.
#include "console.h"
#include "console_sistema.h"
#include "riga.h"
#include "tasto.h"

#include <algorithm>
#include <cstdlib>
#include <emscripten.h>
#include <new>
#include <string>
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

// True when the screen can be cleared.
EM_JS(int, ospitePulibile, (), { return Module.listaPulibile() ? 1 : 0; });

#if defined(LISTA_WEB_PAGINA)

// The next byte typed on the page, waiting at most `attesa` milliseconds
// (for as long as it takes when negative): 0..255, or -1 when the time ran out.
EM_ASYNC_JS(int, ospiteByte, (int attesa), { return await Module.listaByte(attesa); });

#else

// Reads up to `n` bytes of standard input into `dati`, waiting until some
// are there: their number, 0 at the end, -1 on a failure.
EM_JS(int, ospiteLeggi, (char *dati, int n),
      { return Module.listaLeggi(HEAPU8.subarray(dati, dati + n)); });

#endif

namespace {

constexpr std::string_view sequenzaPulizia = "\x1b[H\x1b[2J\x1b[3J";

char guasto[128];

const char *motivoGuasto() {
    ospiteGuasto(guasto, sizeof guasto);
    return guasto;
}

#if defined(LISTA_WEB_PAGINA)

// ---- The page's keyboard ----------------------------------------------------------

constexpr int scaduto = -1;

// Each await takes a little heap on the JavaScript side. When the list has
// used up the heap, an await would fail without a word: a reserve is given
// back for it, and taken again once it is over.
constexpr std::size_t riservaAttesa = 16 * 1024;
void *riserva = std::malloc(riservaAttesa);

// Reads the next byte typed into `byte`, waiting at most `attesa`
// milliseconds, with the reserve free while it waits; false when none came.
bool byteDigitato(unsigned char &byte, int attesa) {
    std::free(riserva);
    const int letto = ospiteByte(attesa);
    riserva = std::malloc(riservaAttesa);
    if (letto == scaduto) {
        return false;
    }
    byte = static_cast<unsigned char>(letto);
    return true;
}

// The line typed and sent, not yet handed to the program.
std::string rigaPronta;
bool ingressoFinito = false;

// Lets the student type and edit a line, key by key, until it is sent, and
// puts it in rigaPronta; false when Ctrl-D on an empty line ended the input.
bool componiRiga() {
    std::string riga;
    for (;;) {
        unsigned char tasto[lunghezzaTasto];
        const std::size_t n = leggiTasto(tasto, byteDigitato);
        std::string eco;
        const Effetto effetto = modificaRiga(riga, {reinterpret_cast<const char *>(tasto), n}, eco);
        ospiteScrivi(1, eco.data(), static_cast<int>(eco.size()));
        if (effetto == Effetto::fine) {
            return false;
        }
        if (effetto == Effetto::invia) {
            rigaPronta = riga;
            return true;
        }
    }
}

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
    if (rigaPronta.empty() && (ingressoFinito || !componiRiga())) {
        ingressoFinito = true;
        return {0, nullptr};
    }
    const std::size_t parte = std::min(n, rigaPronta.size());
    rigaPronta.copy(dati, parte);
    rigaPronta.erase(0, parte);
    return {parte, nullptr};
}

void attendiTasto() {
    unsigned char tasto[lunghezzaTasto];
    leggiTasto(tasto, byteDigitato);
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

void pulisciTerminale() {
    static const bool pulibile = ospitePulibile() != 0;
    if (pulibile) {
        scrivi(sequenzaPulizia);
    }
}
