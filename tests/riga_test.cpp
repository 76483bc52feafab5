// A table of typed keys and the line, the echo and the ending they give.
#include "riga.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CasoRiga {
    std::vector<std::string> tasti; // one whole key each
    std::string riga;               // the line when the last key has been applied
    std::string eco;                // what the screen showed
    Effetto effetto;                // what the last key did
};

class ModificaRiga : public ::testing::TestWithParam<CasoRiga> {};

TEST_P(ModificaRiga, EditsTheLineAsATerminalDoes) {
    const CasoRiga &caso = GetParam();
    std::string riga;
    std::string eco;
    Effetto effetto = Effetto::continua;
    for (std::size_t i = 0; i < caso.tasti.size(); ++i) {
        effetto = modificaRiga(riga, caso.tasti[i], eco);
        if (i + 1 < caso.tasti.size()) {
            ASSERT_EQ(effetto, Effetto::continua) << "key " << i;
        }
    }
    EXPECT_EQ(riga, caso.riga);
    EXPECT_EQ(eco, caso.eco);
    EXPECT_EQ(effetto, caso.effetto);
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, ModificaRiga,
    ::testing::Values(
        CasoRiga{{"1", "\r"}, "1\n", "1\n", Effetto::invia},
        CasoRiga{{"7", ".", "5", "\n"}, "7.5\n", "7.5\n", Effetto::invia},
        CasoRiga{{"1", "2", "\x7f", "\r"}, "1\n", "12\b \b\n", Effetto::invia},
        CasoRiga{{"1", "\b", "3", "\r"}, "3\n", "1\b \b3\n", Effetto::invia},
        // Backspace on an empty line shows nothing.
        CasoRiga{{"\x7f", "\x7f", "\r"}, "\n", "\n", Effetto::invia},
        // A character of several bytes goes whole, and is erased whole.
        CasoRiga{{"\xc3\xa8", "x", "\x7f", "\x7f"}, "", "\xc3\xa8x\b \b\b \b", Effetto::continua},
        CasoRiga{{"a", "b", "\x15", "8", "\r"}, "8\n", "ab\b \b\b \b8\n", Effetto::invia},
        CasoRiga{{"\x04"}, "", "", Effetto::fine},
        CasoRiga{{"4", "\x04"}, "4", "4", Effetto::invia},
        CasoRiga{{"\x7f", "\x04"}, "", "", Effetto::fine},
        // Arrows, function keys, Escape and other control keys are ignored.
        CasoRiga{
            {"\x1b[A", "\x1bOP", "\x1b", "\x03", "\t", "5", "\r"}, "5\n", "5\n", Effetto::invia},
        CasoRiga{{" ", "3", " ", "4", "\r"}, " 3 4\n", " 3 4\n", Effetto::invia}));

} // namespace
