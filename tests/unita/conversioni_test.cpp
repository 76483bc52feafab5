// Tables of cases for the reads and conversions, run on strings.
#include "conversioni.h"
#include "nome_caso.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>

namespace {

// A string as an input source, telling how much of it was taken.
class SorgenteTesto {
  public:
    // Keeps a view and not a copy, so the string passed in must outlive the source.
    explicit SorgenteTesto(std::string_view testo) : testo(testo) {}
    int prossimo() const {
        // Looks at the next byte without taking it. The cast keeps a byte such as 0xc3 at 195
        // instead of a negative number, so -1 can stand for the end of the input alone.
        return posizione < testo.size() ? static_cast<unsigned char>(testo[posizione]) : -1;
    }
    // Does not check for the end. At the end resto() is still an empty view, but one step further
    // makes substr throw std::out_of_range, so a read that advances too far shows up as an error
    // in the test.
    void avanza() { ++posizione; }
    std::string_view resto() const { return testo.substr(posizione); }

  private:
    std::string_view testo;
    std::size_t posizione = 0;
};

// ---- Integer read --------------------------------------------------------------

struct CasoIntero {
    std::string ingresso;
    Esito esito;
    int valore;        // meaningful when read
    std::string resto; // what stays unread
};

class LetturaIntero : public ::testing::TestWithParam<CasoIntero> {};

TEST_P(LetturaIntero, ReadsSignAndDigitsAndLeavesTheRest) {
    const CasoIntero &caso = GetParam();
    SorgenteTesto sorgente(caso.ingresso);
    // A starting value that no row expects, so the check below can tell that a failed or ended
    // read left the variable untouched.
    int valore = -12345;
    EXPECT_EQ(leggiIntero(sorgente, valore), caso.esito);
    EXPECT_EQ(valore, caso.esito == Esito::letto ? caso.valore : -12345);
    EXPECT_EQ(sorgente.resto(), caso.resto);
}

// The rows fix what is consumed on failure as well as on success. A number out of range is taken
// to its last digit: "-2147483649 1" fails and leaves " 1". A sign without a digit right after it
// is taken too, so "- 5" leaves " 5", while "x" and ".5" stay whole. Input of blanks alone gives
// fine and not fallito, but a lone "-" is a failure, since something was there to read.
INSTANTIATE_TEST_SUITE_P(
    Tabella, LetturaIntero,
    ::testing::Values(
        CasoIntero{"3\n", Esito::letto, 3, "\n"}, CasoIntero{"3 4\n", Esito::letto, 3, " 4\n"},
        CasoIntero{"5x\n", Esito::letto, 5, "x\n"}, CasoIntero{"3abc", Esito::letto, 3, "abc"},
        CasoIntero{"-1\n", Esito::letto, -1, "\n"}, CasoIntero{"+7\n", Esito::letto, 7, "\n"},
        CasoIntero{"-0\n", Esito::letto, 0, "\n"},
        CasoIntero{"\n\n  \t 12\n", Esito::letto, 12, "\n"},
        CasoIntero{"\r\n8\r\n", Esito::letto, 8, "\r\n"}, CasoIntero{"007", Esito::letto, 7, ""},
        CasoIntero{"2147483647\n", Esito::letto, 2147483647, "\n"},
        CasoIntero{"-2147483648\n", Esito::letto, -2147483647 - 1, "\n"},
        CasoIntero{"2147483648\n", Esito::fallito, 0, "\n"},
        CasoIntero{"-2147483649 1\n", Esito::fallito, 0, " 1\n"},
        CasoIntero{"99999999999999999999999x", Esito::fallito, 0, "x"},
        CasoIntero{"x\n", Esito::fallito, 0, "x\n"}, CasoIntero{"-\n", Esito::fallito, 0, "\n"},
        CasoIntero{"- 5\n", Esito::fallito, 0, " 5\n"}, CasoIntero{"-", Esito::fallito, 0, ""},
        CasoIntero{".5", Esito::fallito, 0, ".5"}, CasoIntero{"", Esito::fine, 0, ""},
        CasoIntero{" \n\t\r\n", Esito::fine, 0, ""}),
    NomeDalTesto<&CasoIntero::ingresso>{});

// ---- Word read -------------------------------------------------------------------

struct CasoParola {
    std::string ingresso;
    Esito esito;
    std::string parola;
    std::string resto;
};

class LetturaParola : public ::testing::TestWithParam<CasoParola> {};

TEST_P(LetturaParola, TakesAtMostNineteenBytesUpToABlank) {
    const CasoParola &caso = GetParam();
    SorgenteTesto sorgente(caso.ingresso);
    Parola parola;
    EXPECT_EQ(leggiParola(sorgente, parola), caso.esito);
    // The end-of-input rows expect an empty word, so parola must hold a valid empty string after
    // Esito::fine too.
    EXPECT_EQ(std::string(parola), caso.parola);
    EXPECT_EQ(sorgente.resto(), caso.resto);
}

// The word of 25 digits is cut after 19 and the other six, "012345", stay for the next read. The
// 19-digit row sits exactly on the limit. A carriage return ends a word as a space does, and the
// two bytes of an accented letter count as ordinary ones.
INSTANTIATE_TEST_SUITE_P(
    Tabella, LetturaParola,
    ::testing::Values(
        CasoParola{"7.5\n", Esito::letto, "7.5", "\n"},
        CasoParola{"  \n\n 2.5 8\n", Esito::letto, "2.5", " 8\n"},
        CasoParola{"7.5\r\n", Esito::letto, "7.5", "\r\n"},
        CasoParola{"abc", Esito::letto, "abc", ""},
        CasoParola{"1234567890123456789012345\n", Esito::letto, "1234567890123456789", "012345\n"},
        CasoParola{"1234567890123456789\n", Esito::letto, "1234567890123456789", "\n"},
        CasoParola{"\xc3\xa8\n", Esito::letto, "\xc3\xa8", "\n"},
        CasoParola{"", Esito::fine, "", ""}, CasoParola{"\n \n", Esito::fine, "", ""}),
    NomeDalTesto<&CasoParola::ingresso>{});

TEST(LetturaParola, ANulByteEndsTheWordAsTheValueEntrySeesIt) {
    // The bytes up to the blank are taken; the word is the C string before the NUL.
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the embedded NUL, which a plain literal turned into a
    // string would lose. In the first row "0", NUL and "x" are taken and " 5" remains, yet the
    // word seen is "0". In the second the read succeeds with an empty word, which is then refused.
    for (const auto &[ingresso, vista, accettata] :
         {std::tuple{"0\0x 5\n"s, "0", true}, std::tuple{"\0\n"s, "", false},
          std::tuple{"2.5\0e3\n"s, "2.5", true}}) {
        SorgenteTesto sorgente(ingresso);
        Parola parola;
        ASSERT_EQ(leggiParola(sorgente, parola), Esito::letto);
        // The expected rest starts at the first blank of the input, so the bytes after the NUL
        // must have been consumed although the word does not show them.
        EXPECT_EQ(sorgente.resto(), ingresso.substr(ingresso.find_first_of(" \n")));
        const std::string_view testo = parola;
        EXPECT_EQ(testo, vista);
        EXPECT_EQ(parolaAccettata(testo, convertiParola(testo)), accettata) << vista;
    }
}

// The second call takes the last line and the third starts at the end of the input, where it must
// return without advancing. The same holds for "tail", which has no line break to stop at.
TEST(ScartaRiga, TakesTheLineBreakAndNothingAfterIt) {
    SorgenteTesto sorgente("abc def\nnext\n");
    scartaRiga(sorgente);
    EXPECT_EQ(sorgente.resto(), "next\n");
    scartaRiga(sorgente);
    EXPECT_EQ(sorgente.resto(), "");
    scartaRiga(sorgente);
    EXPECT_EQ(sorgente.resto(), "");
    SorgenteTesto senzaACapo("tail");
    scartaRiga(senzaACapo);
    EXPECT_EQ(senzaACapo.resto(), "");
}

// ---- Value conversion ---------------------------------------------------------------

struct CasoValore {
    std::string parola;
    bool accettata;
    double valore; // the converted double
};

class ConversioneValore : public ::testing::TestWithParam<CasoValore> {};

TEST_P(ConversioneValore, FollowsTheDecimalGrammar) {
    const CasoValore &caso = GetParam();
    const double valore = convertiParola(caso.parola);
    // The comparison is exact, so "0.1" has to give the same double as the literal 0.1. It also
    // treats 0.0 and -0.0 as equal, which is why the sign of zero has a test of its own.
    EXPECT_EQ(valore, caso.valore) << caso.parola;
    // Acceptance needs the text as well as the number: "0" and "0.0" both convert to zero, but the
    // first is accepted and the second refused.
    EXPECT_EQ(parolaAccettata(caso.parola, valore), caso.accettata) << caso.parola;
}

constexpr double infinito = std::numeric_limits<double>::infinity();

// Conversion stops at the first character that does not fit: "12,5" gives 12, and "1e+" gives 1
// because an exponent without digits is dropped. Overflow gives an accepted infinity, while a
// result of zero is refused unless the word is "0". The range is judged on the whole number:
// "0.00001e400" is 1e395 and overflows, "1000e-400" is 1e-397 and vanishes. "3e-324" rounds up to
// the smallest double, about 4.94e-324; "2e-324" is below half of it and becomes zero.
INSTANTIATE_TEST_SUITE_P(
    Tabella, ConversioneValore,
    ::testing::Values(
        CasoValore{"2.5", true, 2.5}, CasoValore{"7abc", true, 7.0}, CasoValore{".5", true, 0.5},
        CasoValore{"5.", true, 5.0}, CasoValore{"-3", true, -3.0}, CasoValore{"+4.25", true, 4.25},
        CasoValore{"1e3", true, 1000.0}, CasoValore{"1E3", true, 1000.0},
        CasoValore{"2.5e-1", true, 0.25}, CasoValore{"-.5E+1", true, -5.0},
        CasoValore{"1e", true, 1.0}, CasoValore{"1e+", true, 1.0}, CasoValore{"1e-x", true, 1.0},
        CasoValore{"3.5.7", true, 3.5}, CasoValore{"12,5", true, 12.0},
        CasoValore{"1e3e4", true, 1000.0}, CasoValore{"0.1", true, 0.1},
        CasoValore{"1e-50", true, 1e-50}, CasoValore{"4e-320", true, 4e-320},
        CasoValore{"1e400", true, infinito}, CasoValore{"-1e400", true, -infinito},
        CasoValore{"0.00001e400", true, infinito}, CasoValore{"1e-400", false, 0.0},
        CasoValore{"1000e-400", false, 0.0}, CasoValore{"1.8e308", true, infinito},
        CasoValore{"3e-324", true, 4.9406564584124654e-324}, CasoValore{"2e-324", false, 0.0},
        CasoValore{"0", true, 0.0}, CasoValore{"0.0", false, 0.0}, CasoValore{"00", false, 0.0},
        CasoValore{"-0", false, 0.0}, CasoValore{"+0", false, 0.0}, CasoValore{"0abc", false, 0.0},
        CasoValore{"0e5", false, 0.0}, CasoValore{"abc", false, 0.0}, CasoValore{".", false, 0.0},
        CasoValore{"-", false, 0.0}, CasoValore{"+.e1", false, 0.0}, CasoValore{"e5", false, 0.0},
        CasoValore{"inf", false, 0.0}, CasoValore{"nan", false, 0.0},
        CasoValore{"0x1A", false, 0.0}, CasoValore{"", false, 0.0},
        CasoValore{"1234567890123456789", true, 1234567890123456789.0}),
    NomeDalTesto<&CasoValore::parola>{});

// The sign must survive both a written zero and an underflow: "-1e-400" is too small for a double
// and becomes -0.0.
TEST(ConversioneValore, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(convertiParola("-0")));
    EXPECT_TRUE(std::signbit(convertiParola("-1e-400")));
    EXPECT_FALSE(std::signbit(convertiParola("0.0")));
}

TEST(ArrotondaFloat, RoundsToNearestAndOverflowsToInfinity) {
    EXPECT_EQ(arrotondaFloat(2.675), 2.675f);
    // The float nearest to 2.675 lies slightly below it, which is why the formatting test expects
    // 2.67 and not 2.68.
    EXPECT_LT(static_cast<double>(arrotondaFloat(2.675)), 2.675);
    EXPECT_EQ(arrotondaFloat(1e-50), 0.0f);
    EXPECT_EQ(arrotondaFloat(static_cast<double>(FLT_MAX)), FLT_MAX);
    // Just above the largest float, below the halfway point: rounds down to it.
    EXPECT_EQ(arrotondaFloat(static_cast<double>(FLT_MAX) * (1.0 + 1e-9)), FLT_MAX);
    EXPECT_EQ(arrotondaFloat(-static_cast<double>(FLT_MAX) * (1.0 + 1e-9)), -FLT_MAX);
    // 1e39 is far beyond the largest float, about 3.4e38, so it becomes infinity instead of
    // stopping at FLT_MAX as the values just above do.
    EXPECT_EQ(arrotondaFloat(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(arrotondaFloat(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(arrotondaFloat(infinito), std::numeric_limits<float>::infinity());
}

// ---- Formatting --------------------------------------------------------------------

std::string reale(float valore) {
    // spazioNumero must cover the longest text, that of -FLT_MAX: a sign, 39 digits, the point and
    // two decimals, 43 characters. The string is built from the returned length, so no closing NUL
    // is relied on.
    char testo[spazioNumero];
    return std::string(testo, formattaReale(valore, testo));
}

std::string comePrintf(float valore) {
    char testo[128];
    std::snprintf(testo, sizeof testo, "%5.2f", static_cast<double>(valore));
    return testo;
}

TEST(FormattaReale, MatchesPrintfOnChosenValues) {
    // 0.125 and 0.375 are exact ties at two decimals, where the rounding rule shows. 2.675, 0.005
    // and 1.005 only look like ties, since their floats lie slightly to one side.
    const float valori[] = {0.0f,
                            -0.0f,
                            7.5f,
                            2.675f,
                            0.125f,
                            0.375f,
                            -0.001f,
                            12.0f,
                            -3.0f,
                            99.995f,
                            123456.0f,
                            -98765.43f,
                            1e-45f,
                            FLT_MAX,
                            -FLT_MAX,
                            1e10f,
                            0.005f,
                            1.005f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (const float valore : valori) {
        EXPECT_EQ(reale(valore), comePrintf(valore)) << valore;
    }
    // Fixed texts, independent of the library's printf. The width of five pads "7.50" with one
    // space and "inf" with two, and leaves "-0.00" as it is.
    EXPECT_EQ(reale(7.5f), " 7.50");
    EXPECT_EQ(reale(2.675f), " 2.67");
    EXPECT_EQ(reale(-0.0f), "-0.00");
    EXPECT_EQ(reale(std::numeric_limits<float>::infinity()), "  inf");
}

// The step is three short of 2^20, so the low bits change from sample to sample and about eight
// samples fall on each exponent. The counter has 64 bits because a 32-bit one would wrap before
// reaching the bound.
TEST(FormattaReale, MatchesPrintfAcrossTheFloatRange) {
    // About four thousand bit patterns spread over every sign and exponent.
    for (std::uint64_t bit = 0; bit < 0x100000000ULL; bit += 1048573) {
        float valore;
        const auto parola = static_cast<std::uint32_t>(bit);
        // Copying the bytes reads the pattern as a float without breaking the aliasing rules.
        std::memcpy(&valore, &parola, sizeof valore);
        // NaN is left out because the C standard lets printf choose its exact text.
        if (!std::isnan(valore)) {
            ASSERT_EQ(reale(valore), comePrintf(valore)) << std::hex << parola;
        }
    }
}

// The smallest int is written as a subtraction because 2147483648 does not fit an int. Its
// opposite does not fit either, so a formatter that simply negated the value would overflow.
TEST(FormattaIntero, MatchesPrintf) {
    char testo[spazioNumero];
    for (const int valore : {0, 7, -1, 2147483647, -2147483647 - 1}) {
        char atteso[32];
        std::snprintf(atteso, sizeof atteso, "%d", valore);
        EXPECT_EQ(std::string(testo, formattaIntero(valore, testo)), atteso);
    }
}

} // namespace
