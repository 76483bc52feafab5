// The page's steps (Passo per passo): the list code built for the page is
// instrumented (web/strumenta_passi.js) to call these three functions at
// every node it allocates, every word it writes outside its own stack frame
// and every node it frees, with the line of the source file that does it.
// They hand each report to the page as it happens (Module.listaPasso, when
// the page has one); the page keeps those that touch the list. Nothing here
// decides anything.
#include <emscripten.h>

// A node's block was allocated at `indirizzo` (0 when the allocation failed).
EM_JS(void, passoAlloca, (unsigned indirizzo, int riga), {
    if (Module.listaPasso) {
        Module.listaPasso("alloca", indirizzo >>> 0, riga, 0, 0);
    }
});

// The word at `indirizzo` was written: it held `prima` and now holds `dopo`.
EM_JS(void, passoScrive, (unsigned indirizzo, unsigned prima, unsigned dopo, int riga), {
    if (Module.listaPasso) {
        Module.listaPasso("scrive", indirizzo >>> 0, riga, prima >>> 0, dopo >>> 0);
    }
});

// The node's block at `indirizzo` is about to be freed.
EM_JS(void, passoLibera, (unsigned indirizzo, int riga), {
    if (Module.listaPasso) {
        Module.listaPasso("libera", indirizzo >>> 0, riga, 0, 0);
    }
});
