// The list's memory, handed to the web page that draws it (see memoria.h).
// The calls between the program and the page are listed in console_web.h.
#include "memoria.h"

#include "conversioni.h"
#include "lista.h"

#include <cstddef>
#include <emscripten.h>

// Tells the page where the list lies in memory: the handle, the current
// choice and the created flag, and the size and layout of a node.
EM_JS(void, ospiteMemoria,
      (const void *pStart, const int *scelta, const int *ceLista, int dimensione, int posElem,
       int posPnext),
      {
          Module.listaMemoria({pStart, scelta, ceLista, dimensione, posElem, posPnext});
      });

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
