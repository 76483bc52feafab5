// The console's writing in WebAssembly, the same for both hosts (see
// console_web.h); each host's reading is in its own file.
#include "console_web.h"

#include "sistema/console_sistema.h"

#include <cstdlib>
#include <emscripten.h>
#include <new>
#include <string_view>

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

const char *motivoGuasto() {
    static char guasto[128];
    ospiteGuasto(guasto, sizeof guasto);
    return guasto;
}

// Without exceptions, the library's nothrow new would end the program when
// memory runs out; this one gives null, as on the other platforms.
void *operator new(std::size_t dimensione, const std::nothrow_t &) noexcept {
    return std::malloc(dimensione != 0 ? dimensione : 1);
}

Trasferimento scriviUscita(const char *dati, std::size_t n) {
    if (n > 0 && ospiteScrivi(1, dati, static_cast<int>(n)) < 0) {
        return {0, motivoGuasto()};
    }
    return {n, nullptr};
}

void scriviErrore(std::string_view testo) {
    ospiteScrivi(2, testo.data(), static_cast<int>(testo.size()));
}
