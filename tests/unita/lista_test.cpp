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
#include <utility>
#include <vector>

// ---- Allocation failure on demand ------------------------------------------------

namespace {
// Shared by the replaced operator new below and the tests. Lista::TearDown sets it back, so a
// refusal cannot carry over into the next test.
bool allocazioniNegate = false;
}

// Node allocations go through the nothrow form; this one can be told to fail.
void *operator new(std::size_t dimensione, const std::nothrow_t &) noexcept {
    // Null is how the nothrow form reports failure. The plain new used by catena does not pass
    // through here, so test chains can be built whatever the flag says.
    if (allocazioniNegate) {
        return nullptr;
    }
    // Forwarding to the plain form keeps the block fit for an ordinary delete. The exception has
    // to be caught here, because leaving a noexcept function with one would end the program.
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
    // Both buffers are emptied before the switch, or text still waiting from earlier would land in
    // the capture.
    std::fflush(stdout);
    svuotaUscita();
    // The copy is the only way back to the real standard output once dup2 has replaced the
    // descriptor.
    const int originale = dup(STDOUT_FILENO);
    std::FILE *file = std::tmpfile();
    dup2(fileno(file), STDOUT_FILENO);
    operazione();
    // Must come before the descriptor is restored. Text still buffered at that point would
    // otherwise go to the real output and be absent from the result.
    svuotaUscita();
    dup2(originale, STDOUT_FILENO);
    close(originale);
    std::string testo;
    // The duplicated descriptor shares its file position with this stream, so after the writes it
    // stands at the end of the text and must go back to the start.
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
    // Points at the link to fill next: first the handle itself, then the pnext of the node just
    // added. An empty vector therefore needs no special case and gives a null chain. The caller
    // owns the nodes.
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

// Frees a chain from any node to its end and accepts null. It also releases nodes that the list
// functions linked in, so those have to come from operator new as well.
void libera(NODO *prec) {
    while (prec != nullptr) {
        // The link is read before the delete, since the node may not be touched afterwards.
        NODO *pNext = prec->pnext;
        delete prec;
        prec = pNext;
    }
}

constexpr std::string_view vuota = "\n\tLa lista e' vuota!!!\n\t";
constexpr std::string_view erroreAllocazione = "\n\tERRORE di allocazione del nodo\n\t";

// Gives each test an empty handle with the list marked as created, and frees whatever chain the
// handle holds at the end. A test that lets the code under test free a whole chain keeps it in a
// local pointer instead.
class Lista : public ::testing::Test {
  protected:
    // ceLista is a global that outlives a test, and some tests clear it. Setting it here makes the
    // tests independent of their order.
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
    // This node is on the stack, so creaLista must overwrite the old handle without freeing what
    // it points to.
    NODO vecchio{1.0f, nullptr};
    NODO *pLista = &vecchio; // a handle left over from a freed list
    EXPECT_EQ(scritto([&] { creaLista(&pLista); }),
              "\n\tLa lista e' stata creata con successo......\n\t");
    EXPECT_EQ(pLista, nullptr);
    EXPECT_EQ(ceLista, 1);
}

// The names follow the printed picture, where the first node stands beside "Fondo" and the last
// beside "Testa". Inserting 1, 2 and 3 at the fondo end thus leaves 3, 2, 1 from the first node
// on.
TEST_F(Lista, InsertsAtTheFondoEndMakeNewFirstNodes) {
    for (const float valore : {1.0f, 2.0f, 3.0f}) {
        EXPECT_EQ(scritto([&] { insertNodoFondo(&pStart, valore); }),
                  "\n\tValore inserito in fondo alla lista con successo \n\t");
    }
    EXPECT_EQ(valori(pStart), (std::vector<float>{3.0f, 2.0f, 1.0f}));
}

// The handle changes on the first insertion alone, when the list is empty. The later ones go after
// the last node, so the values stay in the order of entry.
TEST_F(Lista, InsertsAtTheTestaEndMakeNewLastNodes) {
    for (const float valore : {1.0f, 2.0f, 3.0f}) {
        EXPECT_EQ(scritto([&] { insertNodoTesta(&pStart, valore); }),
                  "\n\tValore inserito in testa alla lista con successo \n\t");
    }
    EXPECT_EQ(valori(pStart), (std::vector<float>{1.0f, 2.0f, 3.0f}));
}

// Each end's removal, step by step from {1, 2, 3} until the list is empty
// and once more: the text of each step and the values it leaves. Taking the
// first node says "testa"; taking the last says "fondo", shows its value
// only while another node remains, and frees the one node left without
// showing it.
struct CasoEstremo {
    std::string nome;
    void (*preleva)(NODO **);
    // One pair for each call, in order: the text it writes and the values left after it.
    std::vector<std::pair<std::string, std::vector<float>>> passi;
};

// WithParamInterface adds the parameter without a second Test base, which TestWithParam would
// bring in beside the one from Lista.
class PrelievoEstremo : public Lista, public ::testing::WithParamInterface<CasoEstremo> {};

TEST_P(PrelievoEstremo, TakesOneNodeAtATimeThenSaysTheListIsEmpty) {
    const CasoEstremo &caso = GetParam();
    pStart = catena({1.0f, 2.0f, 3.0f});
    for (const auto &[testo, dopo] : caso.passi) {
        EXPECT_EQ(scritto([&] { caso.preleva(&pStart); }), testo);
        EXPECT_EQ(valori(pStart), dopo);
    }
    EXPECT_EQ(pStart, nullptr);
    // Emptying the list by removals leaves it created, whereas deallocaLista clears the flag.
    EXPECT_EQ(ceLista, 1);
}

const std::string dallaTesta = "\n\tIl valore prelevato dalla testa della lista e'  ";
const std::string dalFondo = "\n\tIl valore prelevato dal fondo della lista e'  ";

// The function names run opposite to the words in the messages: prelevaNodoFondo takes the first
// node and says "testa", prelevaNodoTesta takes the last and says "fondo". From {1, 2, 3} the
// second shows 3.00, then 2.00. Its third call frees the node holding 1 but writes the empty-list
// text, the same text as the fourth call, which really finds nothing.
INSTANTIATE_TEST_SUITE_P(Tabella, PrelievoEstremo,
                         ::testing::Values(CasoEstremo{"PrimoNodo",
                                                       prelevaNodoFondo,
                                                       {{dallaTesta + "1.00  \n\t", {2, 3}},
                                                        {dallaTesta + "2.00  \n\t", {3}},
                                                        {dallaTesta + "3.00  \n\t", {}},
                                                        {std::string(vuota), {}}}},
                                           CasoEstremo{"UltimoNodo",
                                                       prelevaNodoTesta,
                                                       {{dalFondo + "3.00", {1, 2}},
                                                        {dalFondo + "2.00", {1}},
                                                        {std::string(vuota), {}},
                                                        {std::string(vuota), {}}}}),
                         [](const auto &info) { return info.param.nome; });

// ---- Inner positions --------------------------------------------------------------------

// An insertion (of 9.5) or a removal at position `pos` of a list holding
// `prima`: the text written and the values left. Both act only strictly
// inside the list, and say how long it is when they refuse.
enum class Operazione { inserimento, prelievo };

struct CasoPosizione {
    Operazione operazione;
    std::string nome;
    std::vector<float> prima;
    int pos;
    std::vector<float> dopo;
    std::string testo;
};

// Opens each refusal on a list that has nodes. The rows add the length and the reason; an empty
// list gets a different text without a count.
const std::string conteggio = "\n\tLa lista considerata ha esattamente n^ ";
constexpr Operazione inserimento = Operazione::inserimento;
constexpr Operazione prelievo = Operazione::prelievo;

class Posizione : public Lista, public ::testing::WithParamInterface<CasoPosizione> {};

TEST_P(Posizione, ActsOnlyStrictlyInside) {
    const CasoPosizione &caso = GetParam();
    // Both functions receive the first node and not the address of the handle, unlike the
    // operations at the two ends. This fits their refusal of position 1, where the handle would
    // have to change.
    pStart = catena(caso.prima);
    EXPECT_EQ(scritto([&] {
                  if (caso.operazione == inserimento) {
                      insertNodoPos(pStart, caso.pos, 9.5f);
                  } else {
                      prelevaNodoPos(pStart, caso.pos);
                  }
              }),
              caso.testo);
    EXPECT_EQ(valori(pStart), caso.dopo);
}

// Positions count from 1 and the accepted ones run from 2 to the length minus 1, so a list of two
// nodes has none. With three nodes, position 2 works, 3 is refused as the last, and 0, 4 and 7 are
// out of range. With a single node position 1 is both first and last, and the text for the first
// wins. An insertion puts the new value at the given position and moves the old one along: 9.5 at
// 2 in {1, 2, 3} gives {1, 9.5, 2, 3}.
INSTANTIATE_TEST_SUITE_P(
    Tabella, Posizione,
    ::testing::Values(
        CasoPosizione{inserimento,
                      "Vuota",
                      {},
                      2,
                      {},
                      "\n\tImpossibile inserire valore: la lista e' vuota\n\t"},
        CasoPosizione{inserimento,
                      "UnNodoPrima",
                      {1},
                      1,
                      {1},
                      conteggio +
                          "1 nodi!\n\tImpossibile inserire il valore in prima posizione \n\t"},
        CasoPosizione{inserimento,
                      "DueNodiPrima",
                      {1, 2},
                      1,
                      {1, 2},
                      conteggio +
                          "2 nodi!\n\tImpossibile inserire il valore in prima posizione \n\t"},
        CasoPosizione{inserimento,
                      "DueNodiUltima",
                      {1, 2},
                      2,
                      {1, 2},
                      conteggio +
                          "2 nodi!\n\tImpossibile inserire il valore in ultima posizione \n\t"},
        CasoPosizione{inserimento,
                      "TreNodiUltima",
                      {1, 2, 3},
                      3,
                      {1, 2, 3},
                      conteggio +
                          "3 nodi!\n\tImpossibile inserire il valore in ultima posizione \n\t"},
        CasoPosizione{inserimento,
                      "TreNodiOltre",
                      {1, 2, 3},
                      4,
                      {1, 2, 3},
                      conteggio +
                          "3 nodi!\n\tLa posizione 4 e' incongruente con la lunghezza 3 della "
                          "lista!\n\t"},
        CasoPosizione{inserimento,
                      "Zero",
                      {1, 2, 3},
                      0,
                      {1, 2, 3},
                      conteggio +
                          "3 nodi!\n\tLa posizione 0 e' incongruente con la lunghezza 3 della "
                          "lista!\n\t"},
        CasoPosizione{inserimento,
                      "TreNodiSeconda",
                      {1, 2, 3},
                      2,
                      {1, 9.5f, 2, 3},
                      "\n\tValore  9.50 inserito in posizione 2 con successo!\n\t"},
        CasoPosizione{inserimento,
                      "CinqueNodiQuarta",
                      {1, 2, 3, 4, 5},
                      4,
                      {1, 2, 3, 9.5f, 4, 5},
                      "\n\tValore  9.50 inserito in posizione 4 con successo!\n\t"},
        CasoPosizione{prelievo, "Vuota", {}, 2, {}, std::string(vuota)},
        CasoPosizione{prelievo,
                      "UnNodoPrima",
                      {1},
                      1,
                      {1},
                      conteggio +
                          "1 nodi!\n\tImpossibile cancellare il valore in prima posizione \n\t"},
        CasoPosizione{prelievo,
                      "DueNodiUltima",
                      {1, 2},
                      2,
                      {1, 2},
                      conteggio +
                          "2 nodi!\n\tImpossibile cancellare il valore in ultima posizione \n\t"},
        CasoPosizione{prelievo,
                      "TreNodiOltre",
                      {1, 2, 3},
                      7,
                      {1, 2, 3},
                      conteggio +
                          "3 nodi!\n\tLa posizione 7 e' incongruente con la lunghezza 3 della "
                          "lista!\n\t"},
        CasoPosizione{prelievo,
                      "TreNodiSeconda",
                      {1, 2, 3},
                      2,
                      {1, 3},
                      "\n\tValore  2.00 eliminato in posizione 2 con successo!\n\t"},
        CasoPosizione{prelievo,
                      "CinqueNodiQuarta",
                      {1, 2, 3, 4, 5},
                      4,
                      {1, 2, 3, 5},
                      "\n\tValore  4.00 eliminato in posizione 4 con successo!\n\t"}),
    [](const auto &info) {
        // The prefix is needed because names such as "Vuota" occur for both operations, and
        // GoogleTest requires unique names within a suite.
        return std::string(info.param.operazione == inserimento ? "Inserimento" : "Prelievo") +
               info.param.nome;
    });

// ---- Printing and freeing ------------------------------------------------------------------

TEST_F(Lista, PrintsFromTheFirstNodeBetweenRulesSixDashesPerNodePlusSix) {
    // One node gives rules of 6 * 1 + 6 = 12 dashes; the four nodes further down give 6 * 4 + 6 =
    // 30.
    pStart = catena({12.0f});
    const std::string dodici(12, '-');
    EXPECT_EQ(scritto([&] { stampaLista(pStart); }),
              "\n   " + dodici + "\nFondo   12.00   Testa\n   " + dodici +
                  "\n\n\t\n\tLista stampata con successo \n\t");
    // TearDown frees just the chain that pStart holds at the end, so the first one must go before
    // the handle is reused.
    libera(pStart);
    // The values stand in fields five characters wide with two spaces between them. 123456.00 is
    // wider than its field and is printed whole, yet it still counts for six dashes.
    pStart = catena({1.0f, 2.5f, -3.0f, 123456.0f});
    const std::string trenta(30, '-');
    EXPECT_EQ(scritto([&] { stampaLista(pStart); }),
              "\n   " + trenta + "\nFondo    1.00   2.50  -3.00  123456.00   Testa\n   " + trenta +
                  "\n\n\t\n\tLista stampata con successo \n\t");
    EXPECT_EQ(scritto([&] { stampaLista(nullptr); }), vuota);
}

TEST_F(Lista, DeallocationFreesEveryNodeAndClearsTheFlag) {
    // A local handle, because deallocaLista frees the nodes and TearDown would free them a second
    // time if they hung from pStart.
    NODO *pLista = catena({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(scritto([&] { deallocaLista(pLista); }),
              "\n\tLista deallocata con successo!\n\t"
              "(Garbage collection ad opera del programmatore)\n\t");
    EXPECT_EQ(ceLista, 0);
}

TEST_F(Lista, DeallocatingAnEmptyListIsRefusedAndKeepsItCreated) {
    // Nothing is freed, so the flag has to stay at 1 and the list remains usable.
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
    // The chain must be unchanged after all three failures, so an insertion may not alter a link
    // before it has its node.
    EXPECT_EQ(valori(pStart), (std::vector<float>{1.0f, 2.0f, 3.0f}));

    // On an empty list a failed insertion must also leave the handle null. insertNodoPos is not
    // tried here, since it refuses an empty list with another text.
    NODO *pVuota = nullptr;
    EXPECT_EQ(scritto([&] {
                  insertNodoFondo(&pVuota, 7.0f);
                  insertNodoTesta(&pVuota, 7.0f);
              }),
              std::string(erroreAllocazione) + std::string(erroreAllocazione));
    EXPECT_EQ(pVuota, nullptr);

    // With memory available again the same chain accepts the insertion that failed before, which
    // shows that the failures left its links in order.
    allocazioniNegate = false;
    EXPECT_EQ(scritto([&] { insertNodoPos(pStart, 2, 7.0f); }),
              "\n\tValore  7.00 inserito in posizione 2 con successo!\n\t");
    EXPECT_EQ(valori(pStart), (std::vector<float>{1.0f, 7.0f, 2.0f, 3.0f}));
}

} // namespace
