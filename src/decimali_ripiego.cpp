// Doubles to and from decimal text where the standard library has no
// floating-point charconv (see decimali.h): the exact fast cases by hand,
// the rest through the C library's strtod and snprintf, which follow the
// locale; this program never leaves the C locale, so the point is always '.'.
#include "decimali.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace decimali {

namespace {

// Every power of ten up to 10^22 is a double exactly.
constexpr double potenzeDieci[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int cifreEsatte = 15; // fewer than 2^53 as an integer
constexpr long long esponenteEsatto = 22;

// Reads the magnitude of `numero` when its digits, leading zeros aside, are
// at most cifreEsatte and its power of ten is within esponenteEsatto; false
// when it is not of that form.
bool leggiSemplice(const Numero &numero, double &valore) {
    unsigned long long cifre = 0;
    int contate = 0;
    const auto aggiungi = [&](std::string_view parte) {
        for (const char c : parte) {
            if (cifre == 0 && c == '0') {
                continue;
            }
            if (++contate > cifreEsatte) {
                return false;
            }
            cifre = cifre * 10 + static_cast<unsigned long long>(c - '0');
        }
        return true;
    };
    if (!aggiungi(numero.intera) || !aggiungi(numero.frazione)) {
        return false;
    }
    // Each digit of the fraction is a power of ten less.
    const long long esponente =
        esponenteScritto(numero) - static_cast<long long>(numero.frazione.size());
    if (esponente > esponenteEsatto || esponente < -esponenteEsatto) {
        return false;
    }
    // Both operands are exact, so the one operation rounds once, correctly.
    const auto intero = static_cast<double>(cifre);
    valore = esponente < 0 ? intero / potenzeDieci[-esponente] : intero * potenzeDieci[esponente];
    return true;
}

} // namespace

double leggiDouble(const Numero &numero) {
    double valore = 0.0;
    if (!leggiSemplice(numero, valore)) {
        valore = std::strtod(testoCanonico(numero).c_str(), nullptr);
    }
    return valore;
}

// `valore` is a float widened: a hundred times it is a double exactly, and
// rounding that to a whole number, ties to even, is printf's own rounding.
// Past the digits that this exactness covers, snprintf writes them.
std::size_t scriviDueDecimali(double valore, char (&cifre)[spazioNumero]) {
    const double centesimi = valore * 100.0;
    constexpr double limite = 1e15;
    if (!(std::fabs(centesimi) < limite)) {
        const int n = std::snprintf(cifre, spazioNumero, "%.2f", valore);
        return n > 0 ? std::min(static_cast<std::size_t>(n), spazioNumero - 1) : 0;
    }
    auto resto = static_cast<unsigned long long>(std::fabs(std::nearbyint(centesimi)));
    // The digits from the last, then turned round.
    char rovescio[spazioNumero];
    std::size_t n = 0;
    do {
        if (n == 2) {
            rovescio[n++] = '.';
        }
        rovescio[n++] = static_cast<char>('0' + resto % 10);
        resto /= 10;
    } while (resto > 0 || n < 4);
    std::size_t k = 0;
    if (std::signbit(valore)) {
        cifre[k++] = '-';
    }
    while (n > 0) {
        cifre[k++] = rovescio[--n];
    }
    return k;
}

} // namespace decimali
