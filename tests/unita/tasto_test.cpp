// Which bytes make one whole key, read a byte at a time as the pause reads them.
#include "sistema/tasto.h"

#include "nome_caso.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasoTasto {
    std::string byte;  // what the terminal sent
    std::size_t tasto; // how many of those bytes the first key has
};

class TastoCompleto : public ::testing::TestWithParam<CasoTasto> {};

TEST_P(TastoCompleto, EndsAtTheLastByteOfTheFirstKey) {
    const CasoTasto &caso = GetParam();
    std::size_t dati = 0;
    // Byte by byte, as the pause reads them; none comes once all are given.
    const auto leggiByte = [&](unsigned char &byte, int) {
        if (dati == caso.byte.size()) {
            return false;
        }
        byte = static_cast<unsigned char>(caso.byte[dati++]);
        return true;
    };
    unsigned char tasto[lunghezzaTasto];
    const std::size_t n = leggiTasto(tasto, leggiByte);
    EXPECT_EQ(n, caso.tasto) << ::testing::PrintToString(caso.byte);
    EXPECT_EQ(dati, n) << "a byte of the next key was taken";
}

INSTANTIATE_TEST_SUITE_P(Tabella, TastoCompleto,
                         ::testing::Values(CasoTasto{"k8\n", 1}, CasoTasto{"\n8\n", 1},
                                           CasoTasto{"\x1b[A8", 3}, CasoTasto{"\x1b[15~k", 5},
                                           CasoTasto{"\x1b[1;5Cx", 6}, CasoTasto{"\x1bOPx", 3},
                                           CasoTasto{"\x1bOHk", 3}, CasoTasto{"\x1bxk", 2},
                                           CasoTasto{"\x1b\x1b[A", 2},
                                           CasoTasto{"\xc3\xa8"
                                                     "8",
                                                     2},
                                           CasoTasto{"\xe2\x82\xac"
                                                     "8",
                                                     3},
                                           CasoTasto{"\xf0\x9f\x98\x80"
                                                     "8",
                                                     4},
                                           CasoTasto{"\x7f"
                                                     "8",
                                                     1},
                                           // Cut short: the bytes that came are all the key has.
                                           CasoTasto{"\x1b", 1}, CasoTasto{"\x1b[15", 4},
                                           CasoTasto{"\xe2\x82", 2}),
                         NomeDalTesto<&CasoTasto::byte>{});

} // namespace
