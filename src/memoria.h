// Handing the list's memory to a host that can look into it: the web page,
// which draws the list from the program's memory. Everywhere else there is
// no such host, and handing it over does nothing.
#pragma once

struct nodo;

#if defined(LISTA_WEB_PAGINA)

// Lets the page find the list: the handle `pStart` and the current choice
// `scelta`, which main keeps for the whole run, with the created flag and a
// node's size and layout.
void esponiMemoria(nodo *const *pStart, const int *scelta);

#else

inline void esponiMemoria(nodo *const *, const int *) {}

#endif
