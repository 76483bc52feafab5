/*
 * Keeps a singly linked chain of heap nodes and reports the outcome of each operation through
 * scrivi. The caller owns the handle to the first node: operations that may replace that node take
 * its address, while the others take the plain pointer and leave the handle alone. Work at an
 * inner position first passes posizioneAmmessa, which counts the nodes and explains a refusal, and
 * then nodoInPosizione, which finds the node and its predecessor. The operations do not test
 * ceLista themselves; main does so before calling them, and creaLista has to come first.
 */
#include "lista.h"

#include "console.h"

#include <new>
#include <string_view>

// Shared with main, which lets creaLista run only while this is 0 and the other operations only
// while it is 1.
int ceLista = 0;

namespace {

// ---- Texts ------------------------------------------------------------------

constexpr std::string_view testoCreata = "\n\tLa lista e' stata creata con successo......\n\t";
constexpr std::string_view erroreAllocazione = "\n\tERRORE di allocazione del nodo\n\t";
constexpr std::string_view testoVuota = "\n\tLa lista e' vuota!!!\n\t";
constexpr std::string_view testoInseritoFondo =
    "\n\tValore inserito in fondo alla lista con successo \n\t";
constexpr std::string_view testoInseritoTesta =
    "\n\tValore inserito in testa alla lista con successo \n\t";
constexpr std::string_view testoPrelevatoPrimo =
    "\n\tIl valore prelevato dalla testa della lista e' %5.2f  \n\t";
constexpr std::string_view testoPrelevatoUltimo =
    "\n\tIl valore prelevato dal fondo della lista e' %5.2f";
constexpr std::string_view inserireVuota = "\n\tImpossibile inserire valore: la lista e' vuota\n\t";
constexpr std::string_view testoConteggio = "\n\tLa lista considerata ha esattamente n^ %d nodi!";
// The two numbers are the requested position and then the node count, in the order
// posizioneAmmessa passes them.
constexpr std::string_view testoIncongruente =
    "\n\tLa posizione %d e' incongruente con la lunghezza %d della lista!\n\t";
constexpr std::string_view inserirePrima =
    "\n\tImpossibile inserire il valore in prima posizione \n\t";
constexpr std::string_view inserireUltima =
    "\n\tImpossibile inserire il valore in ultima posizione \n\t";
constexpr std::string_view cancellarePrima =
    "\n\tImpossibile cancellare il valore in prima posizione \n\t";
constexpr std::string_view cancellareUltima =
    "\n\tImpossibile cancellare il valore in ultima posizione \n\t";
constexpr std::string_view testoInseritoPos =
    "\n\tValore %5.2f inserito in posizione %d con successo!\n\t";
constexpr std::string_view testoEliminatoPos =
    "\n\tValore %5.2f eliminato in posizione %d con successo!\n\t";
constexpr std::string_view rigaInizio = "\n   ";
constexpr std::string_view trattini = "--";
constexpr std::string_view fineRiga = "\n";
constexpr std::string_view etichettaFondo = "Fondo  ";
constexpr std::string_view campoValore = " %5.2f ";
constexpr std::string_view etichettaTesta = "  Testa";
constexpr std::string_view fineStampa = "\n\n\t";
constexpr std::string_view testoStampata = "\n\tLista stampata con successo \n\t";
constexpr std::string_view testoDeallocata = "\n\tLista deallocata con successo!\n\t";
constexpr std::string_view testoGarbage = "(Garbage collection ad opera del programmatore)\n\t";

// ---- Walks --------------------------------------------------------------------

// The number of nodes from `prec` to the end of the chain.
int contaNodi(const NODO *prec) {
    // The pointer is a local copy, so walking it leaves the caller's list in place; a null start
    // gives 0.
    int n = 0;
    for (; prec != nullptr; prec = prec->pnext) {
        ++n;
    }
    return n;
}

// True when `pos` lies strictly inside a list that starts at `prec`;
// otherwise writes why not, with the texts for a first and a last position.
bool posizioneAmmessa(const NODO *prec, int pos, std::string_view testoPrima,
                      std::string_view testoUltima) {
    const int n = contaNodi(prec);
    // An admitted position has a node on both sides, which the callers rely on when they relink.
    // With 4 nodes only 2 and 3 pass; with 2 nodes or fewer nothing does.
    if (pos >= 2 && pos <= n - 1) {
        return true;
    }
    scrivi(testoConteggio, n);
    // Position 1 is tested before position n, so in a list of one node, where both match, the text
    // for the first position is written.
    if (pos == 1) {
        scrivi(testoPrima);
    } else if (pos == n) {
        scrivi(testoUltima);
    } else {
        scrivi(testoIncongruente, pos, n);
    }
    return false;
}

// The node at an admissible position `pos`, `pos` - 1 steps from `prec`;
// `pPrev` gets the node before it.
NODO *nodoInPosizione(NODO *prec, int pos, NODO *&pPrev) {
    NODO *pCur = prec;
    // For pos 3 the first step leaves pPrev on node 1 and pCur on node 2, the second pPrev on node
    // 2 and pCur on node 3. With pos 1 the loop would not run and pPrev would stay unset, hence
    // the check on positions beforehand.
    for (int passo = 1; passo < pos; ++passo) {
        pPrev = pCur;
        pCur = pCur->pnext;
    }
    return pCur;
}

// One dash rule as wide as the printed line of `n` nodes, between line breaks.
void scriviRiga(int n, std::string_view dopo) {
    scrivi(rigaInizio);
    // Four nodes give 3 * 5 = 15 pairs, that is 30 dashes. The long long operands keep the sum and
    // the product from overflowing an int.
    const long long volte = 3LL * (n + 1LL);
    for (long long i = 0; i < volte; ++i) {
        scrivi(trattini);
    }
    scrivi(dopo);
}

} // namespace

// ---- Creation -------------------------------------------------------------------

void creaLista(NODO **pprec) {
    *pprec = nullptr;
    // The handle is emptied here because deallocaLista receives only a copy of it and cannot reset
    // it for the next list.
    ceLista = 1;
    scrivi(testoCreata);
}

// ---- The two ends -----------------------------------------------------------------

void insertNodoFondo(NODO **pprec, float elem) {
    // The nothrow form returns null instead of throwing, so a failed allocation is reported while
    // the list is still untouched.
    NODO *pNew = new (std::nothrow) NODO;
    if (pNew == nullptr) {
        scrivi(erroreAllocazione);
        return;
    }
    pNew->elem = elem;
    // The new node must take over the old first node before the handle moves, or the rest of the
    // chain would be lost. In an empty list this stores null, which makes the node the last one as
    // well.
    pNew->pnext = *pprec;
    *pprec = pNew;
    scrivi(testoInseritoFondo);
}

void insertNodoTesta(NODO **pprec, float elem) {
    NODO *pNew = new (std::nothrow) NODO;
    if (pNew == nullptr) {
        scrivi(erroreAllocazione);
        return;
    }
    NODO *pCur = *pprec;
    // Stops on the last node, whose pnext is to be changed; pCur is null here only when the list
    // is empty, and that test has to come first.
    while (pCur != nullptr && pCur->pnext != nullptr) {
        pCur = pCur->pnext;
    }
    pNew->elem = elem;
    pNew->pnext = nullptr;
    // With no last node to link from, the caller's handle itself must point to the new node.
    if (pCur == nullptr) {
        *pprec = pNew;
    } else {
        pCur->pnext = pNew;
    }
    scrivi(testoInseritoTesta);
}

void prelevaNodoFondo(NODO **pprec) {
    NODO *pCur = *pprec;
    if (pCur == nullptr) {
        scrivi(testoVuota);
        return;
    }
    scrivi(testoPrelevatoPrimo, pCur->elem);
    *pprec = pCur->pnext;
    // Freed last, because both the message and the new handle are read from this node.
    delete pCur;
}

void prelevaNodoTesta(NODO **pprec) {
    NODO *pCur = *pprec;
    if (pCur == nullptr) {
        scrivi(testoVuota);
        return;
    }
    // Stays null when the loop makes no step, which marks a list of a single node.
    NODO *pPrev = nullptr;
    while (pCur->pnext != nullptr) {
        pPrev = pCur;
        pCur = pCur->pnext;
    }
    if (pPrev != nullptr) {
        scrivi(testoPrelevatoUltimo, pCur->elem);
        delete pCur;
        // The predecessor becomes the last node, so its link must be cleared to end the chain.
        pPrev->pnext = nullptr;
    } else {
        // The only node is also the first, so the handle is emptied; the list still counts as
        // created, since ceLista is not changed.
        delete pCur;
        *pprec = nullptr;
        scrivi(testoVuota);
    }
}

// ---- Inner positions ------------------------------------------------------------------

void insertNodoPos(NODO *prec, int pos, float elem) {
    if (prec == nullptr) {
        scrivi(inserireVuota);
        return;
    }
    if (!posizioneAmmessa(prec, pos, inserirePrima, inserireUltima)) {
        return;
    }
    // The position check has ensured pos is at least 2, so nodoInPosizione sets this before it is
    // used.
    NODO *pPrev = nullptr;
    NODO *pCur = nodoInPosizione(prec, pos, pPrev);
    NODO *pNew = new (std::nothrow) NODO;
    if (pNew == nullptr) {
        scrivi(erroreAllocazione);
        return;
    }
    pNew->elem = elem;
    // The new node goes in front of the one now at pos: inserting 9 at position 2 of 1, 2, 3 gives
    // 1, 9, 2, 3.
    pNew->pnext = pCur;
    pPrev->pnext = pNew;
    scrivi(testoInseritoPos, elem, pos);
}

void prelevaNodoPos(NODO *prec, int pos) {
    if (prec == nullptr) {
        scrivi(testoVuota);
        return;
    }
    if (!posizioneAmmessa(prec, pos, cancellarePrima, cancellareUltima)) {
        return;
    }
    NODO *pPrev = nullptr;
    NODO *pCur = nodoInPosizione(prec, pos, pPrev);
    // The node is bypassed and its value copied before it is freed, as the message that follows
    // still needs the value.
    pPrev->pnext = pCur->pnext;
    const float elem = pCur->elem;
    delete pCur;
    scrivi(testoEliminatoPos, elem, pos);
}

// ---- Printing and freeing -----------------------------------------------------------------

void stampaLista(NODO *prec) {
    if (prec == nullptr) {
        scrivi(testoVuota);
        return;
    }
    // Counted ahead of the printing because the rule above the values already depends on the
    // number of nodes.
    const int n = contaNodi(prec);
    scriviRiga(n, fineRiga);
    scrivi(etichettaFondo);
    for (const NODO *pCur = prec; pCur != nullptr; pCur = pCur->pnext) {
        scrivi(campoValore, pCur->elem);
    }
    scrivi(etichettaTesta);
    scriviRiga(n, fineStampa);
    scrivi(testoStampata);
}

void deallocaLista(NODO *prec) {
    if (prec == nullptr) {
        scrivi(testoVuota);
        return;
    }
    while (prec != nullptr) {
        // The link must be saved first, since the node cannot be read once it is deleted.
        NODO *pNext = prec->pnext;
        delete prec;
        prec = pNext;
    }
    // From here on ceLista, not the caller's pointer, tells that there is no list, and main will
    // accept a new creation.
    ceLista = 0;
    scrivi(testoDeallocata);
    scrivi(testoGarbage);
}
