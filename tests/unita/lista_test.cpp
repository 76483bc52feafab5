// The list operations called in-process: the chain they leave and the texts
// they write.
#include "console.h"
#include "lista.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

// ---- Allocation failure on demand ------------------------------------------------

namespace {
bool allocazioniNegate = false;
}

// Node allocations go through the nothrow form; this one can be told to fail.
void *operator new(std::size_t dimensione, const std::nothrow_t &) noexcept {
    if (allocazioniNegate) {
        return nullptr;
    }
    try {
        return ::operator new(dimensione);
    } catch (...) {
        return nullptr;
    }
}

namespace {

// ---- Helpers -----------------------------------------------------------------------

// What `operazione` writes to standard output.
template <class Operazione>
std::string scritto(Operazione operazione) {
    std::fflush(stdout);
    svuotaUscita();
    const int originale = dup(STDOUT_FILENO);
    std::FILE *file = std::tmpfile();
    dup2(fileno(file), STDOUT_FILENO);
    operazione();
    svuotaUscita();
    dup2(originale, STDOUT_FILENO);
    close(originale);
    std::string testo;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        testo.push_back(static_cast<char>(c));
    }
    std::fclose(file);
    return testo;
}

// A chain holding `valori` from the first node to the last.
NODO *catena(const std::vector<float> &valori) {
    NODO *pStart = nullptr;
    NODO **pFine = &pStart;
    for (const float valore : valori) {
        *pFine = new NODO{valore, nullptr};
        pFine = &(*pFine)->pnext;
    }
    return pStart;
}

std::vector<float> valori(const NODO *prec) {
    std::vector<float> risultato;
    for (; prec != nullptr; prec = prec->pnext) {
        risultato.push_back(prec->elem);
    }
    return risultato;
}

void libera(NODO *prec) {
    while (prec != nullptr) {
        NODO *pNext = prec->pnext;
        delete prec;
        prec = pNext;
    }
}

constexpr std::string_view vuota = "\n\tLa lista e' vuota!!!\n\t";
constexpr std::string_view erroreAllocazione = "\n\tERRORE di allocazione del nodo\n\t";

class Lista : public ::testing::Test {
  protected:
    void SetUp() override { ceLista = 1; }
    void TearDown() override {
        allocazioniNegate = false;
        libera(pStart);
    }
    NODO *pStart = nullptr;
};

// ---- Creation and the two ends ------------------------------------------------------------

TEST_F(Lista, CreationEmptiesTheHandleAndSetsTheFlag) {
    ceLista = 0;
    NODO vecchio{1.0f, nullptr};
    NODO *pLista = &vecchio; // a handle left over from a freed list
    EXPECT_EQ(scritto([&] { creaLista(&pLista); }),
              "\n\tLa lista e' stata creata con successo......\n\t");
    EXPECT_EQ(pLista, nullptr);
    EXPECT_EQ(ceLista, 1);
}

TEST_F(Lista, InsertsAtTheFondoEndMakeNewFirstNodes) {
    for (const float valore : {1.0f, 2.0f, 3.0f}) {
        EXPECT_EQ(scritto([&] { insertNodoFondo(&pStart, valore); }),
                  "\n\tValore inserito in fondo alla lista con successo \n\t");
    }
    EXPECT_EQ(valori(pStart), (std::vector<float>{3.0f, 2.0f, 1.0f}));
}

TEST_F(Lista, InsertsAtTheTestaEndMakeNewLastNodes) {
    for (const float valore : {1.0f, 2.0f, 3.0f}) {
        EXPECT_EQ(scritto([&] { insertNodoTesta(&pStart, valore); }),
                  "\n\tValore inserito in testa alla lista con successo \n\t");
    }
    EXPECT_EQ(valori(pStart), (std::vector<float>{1.0f, 2.0f, 3.0f}));
}

TEST_F(Lista, TakingTheFirstNodeShowsItsValueWithTheTestaText) {
    pStart = catena({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(scritto([&] { prelevaNodoFondo(&pStart); }),
              "\n\tIl valore prelevato dalla testa della lista e'  1.00  \n\t");
    EXPECT_EQ(valori(pStart), (std::vector<float>{2.0f, 3.0f}));
    EXPECT_EQ(scritto([&] {
                  prelevaNodoFondo(&pStart);
                  prelevaNodoFondo(&pStart);
              }),
              "\n\tIl valore prelevato dalla testa della lista e'  2.00  \n\t"
              "\n\tIl valore prelevato dalla testa della lista e'  3.00  \n\t");
    EXPECT_EQ(pStart, nullptr);
    EXPECT_EQ(scritto([&] { prelevaNodoFondo(&pStart); }), vuota);
    EXPECT_EQ(ceLista, 1);
}

TEST_F(Lista, TakingTheLastNodeShowsItsValueOnlyWhileAnotherRemains) {
    pStart = catena({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(scritto([&] { prelevaNodoTesta(&pStart); }),
              "\n\tIl valore prelevato dal fondo della lista e'  3.00");
    EXPECT_EQ(valori(pStart), (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(scritto([&] { prelevaNodoTesta(&pStart); }),
              "\n\tIl valore prelevato dal fondo della lista e'  2.00");
    EXPECT_EQ(scritto([&] { prelevaNodoTesta(&pStart); }), vuota);
    EXPECT_EQ(pStart, nullptr);
    EXPECT_EQ(scritto([&] { prelevaNodoTesta(&pStart); }), vuota);
    EXPECT_EQ(ceLista, 1);
}

// ---- Inner positions --------------------------------------------------------------------

struct CasoPosizione {
    std::string nome;
    std::vector<float> prima;
    int pos;
    std::vector<float> dopo;
    std::string testo;
};

const std::string conteggio = "\n\tLa lista considerata ha esattamente n^ ";

class InserimentoPosizione : public Lista, public ::testing::WithParamInterface<CasoPosizione> {};

TEST_P(InserimentoPosizione, InsertsOnlyStrictlyInside) {
    const CasoPosizione &caso = GetParam();
    pStart = catena(caso.prima);
    EXPECT_EQ(scritto([&] { insertNodoPos(pStart, caso.pos, 9.5f); }), caso.testo);
    EXPECT_EQ(valori(pStart), caso.dopo);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, InserimentoPosizione,
    ::testing::Values(
        CasoPosizione{"Vuota", {}, 2, {}, "\n\tImpossibile inserire valore: la lista e' vuota\n\t"},
        CasoPosizione{"UnNodoPrima",
                      {1},
                      1,
                      {1},
                      conteggio +
                          "1 nodi!\n\tImpossibile inserire il valore in prima posizione \n\t"},
        CasoPosizione{"DueNodiPrima",
                      {1, 2},
                      1,
                      {1, 2},
                      conteggio +
                          "2 nodi!\n\tImpossibile inserire il valore in prima posizione \n\t"},
        CasoPosizione{"DueNodiUltima",
                      {1, 2},
                      2,
                      {1, 2},
                      conteggio +
                          "2 nodi!\n\tImpossibile inserire il valore in ultima posizione \n\t"},
        CasoPosizione{"TreNodiUltima",
                      {1, 2, 3},
                      3,
                      {1, 2, 3},
                      conteggio +
                          "3 nodi!\n\tImpossibile inserire il valore in ultima posizione \n\t"},
        CasoPosizione{"TreNodiOltre",
                      {1, 2, 3},
                      4,
                      {1, 2, 3},
                      conteggio +
                          "3 nodi!\n\tLa posizione 4 e' incongruente con la lunghezza 3 della "
                          "lista!\n\t"},
        CasoPosizione{"Zero",
                      {1, 2, 3},
                      0,
                      {1, 2, 3},
                      conteggio +
                          "3 nodi!\n\tLa posizione 0 e' incongruente con la lunghezza 3 della "
                          "lista!\n\t"},
        CasoPosizione{"TreNodiSeconda",
                      {1, 2, 3},
                      2,
                      {1, 9.5f, 2, 3},
                      "\n\tValore  9.50 inserito in posizione 2 con successo!\n\t"},
        CasoPosizione{"CinqueNodiQuarta",
                      {1, 2, 3, 4, 5},
                      4,
                      {1, 2, 3, 9.5f, 4, 5},
                      "\n\tValore  9.50 inserito in posizione 4 con successo!\n\t"}),
    [](const auto &info) { return info.param.nome; });

class PrelievoPosizione : public Lista, public ::testing::WithParamInterface<CasoPosizione> {};

TEST_P(PrelievoPosizione, RemovesOnlyStrictlyInside) {
    const CasoPosizione &caso = GetParam();
    pStart = catena(caso.prima);
    EXPECT_EQ(scritto([&] { prelevaNodoPos(pStart, caso.pos); }), caso.testo);
    EXPECT_EQ(valori(pStart), caso.dopo);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, PrelievoPosizione,
    ::testing::Values(
        CasoPosizione{"Vuota", {}, 2, {}, std::string(vuota)},
        CasoPosizione{"UnNodoPrima",
                      {1},
                      1,
                      {1},
                      conteggio +
                          "1 nodi!\n\tImpossibile cancellare il valore in prima posizione \n\t"},
        CasoPosizione{"DueNodiUltima",
                      {1, 2},
                      2,
                      {1, 2},
                      conteggio +
                          "2 nodi!\n\tImpossibile cancellare il valore in ultima posizione \n\t"},
        CasoPosizione{"TreNodiOltre",
                      {1, 2, 3},
                      7,
                      {1, 2, 3},
                      conteggio +
                          "3 nodi!\n\tLa posizione 7 e' incongruente con la lunghezza 3 della "
                          "lista!\n\t"},
        CasoPosizione{"TreNodiSeconda",
                      {1, 2, 3},
                      2,
                      {1, 3},
                      "\n\tValore  2.00 eliminato in posizione 2 con successo!\n\t"},
        CasoPosizione{"CinqueNodiQuarta",
                      {1, 2, 3, 4, 5},
                      4,
                      {1, 2, 3, 5},
                      "\n\tValore  4.00 eliminato in posizione 4 con successo!\n\t"}),
    [](const auto &info) { return info.param.nome; });

// ---- Printing and freeing ------------------------------------------------------------------

TEST_F(Lista, PrintsFromTheFirstNodeBetweenRulesSixDashesPerNodePlusSix) {
    pStart = catena({12.0f});
    const std::string dodici(12, '-');
    EXPECT_EQ(scritto([&] { stampaLista(pStart); }),
              "\n   " + dodici + "\nFondo   12.00   Testa\n   " + dodici +
                  "\n\n\t\n\tLista stampata con successo \n\t");
    libera(pStart);
    pStart = catena({1.0f, 2.5f, -3.0f, 123456.0f});
    const std::string trenta(30, '-');
    EXPECT_EQ(scritto([&] { stampaLista(pStart); }),
              "\n   " + trenta + "\nFondo    1.00   2.50  -3.00  123456.00   Testa\n   " + trenta +
                  "\n\n\t\n\tLista stampata con successo \n\t");
    EXPECT_EQ(scritto([&] { stampaLista(nullptr); }), vuota);
}

TEST_F(Lista, DeallocationFreesEveryNodeAndClearsTheFlag) {
    NODO *pLista = catena({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(scritto([&] { deallocaLista(pLista); }),
              "\n\tLista deallocata con successo!\n\t"
              "(Garbage collection ad opera del programmatore)\n\t");
    EXPECT_EQ(ceLista, 0);
}

TEST_F(Lista, DeallocatingAnEmptyListIsRefusedAndKeepsItCreated) {
    EXPECT_EQ(scritto([&] { deallocaLista(nullptr); }), vuota);
    EXPECT_EQ(ceLista, 1);
}

// ---- Allocation failure ------------------------------------------------------------------------

TEST_F(Lista, EveryInsertReportsAFailedAllocationAndLeavesTheListAsItWas) {
    pStart = catena({1.0f, 2.0f, 3.0f});
    allocazioniNegate = true;
    EXPECT_EQ(scritto([&] { insertNodoFondo(&pStart, 7.0f); }), erroreAllocazione);
    EXPECT_EQ(scritto([&] { insertNodoTesta(&pStart, 7.0f); }), erroreAllocazione);
    EXPECT_EQ(scritto([&] { insertNodoPos(pStart, 2, 7.0f); }), erroreAllocazione);
    EXPECT_EQ(valori(pStart), (std::vector<float>{1.0f, 2.0f, 3.0f}));

    NODO *pVuota = nullptr;
    EXPECT_EQ(scritto([&] {
                  insertNodoFondo(&pVuota, 7.0f);
                  insertNodoTesta(&pVuota, 7.0f);
              }),
              std::string(erroreAllocazione) + std::string(erroreAllocazione));
    EXPECT_EQ(pVuota, nullptr);

    allocazioniNegate = false;
    insertNodoPos(pStart, 2, 7.0f);
    EXPECT_EQ(valori(pStart), (std::vector<float>{1.0f, 7.0f, 2.0f, 3.0f}));
}

} // namespace
