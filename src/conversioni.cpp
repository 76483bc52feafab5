// Text to numbers and numbers to text (see conversioni.h); the doubles'
// own decimal text is in decimali.h.
#include "conversioni.h"

#include "decimali.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

using decimali::Numero;

// Finds the longest leading decimal number of `parola`; false when there is none.
bool scomponi(std::string_view parola, Numero &numero) {
    // The lambda below moves i along the word, and a part that is absent leaves its field as it
    // was. For "-12.5e+3x" negativo is true, intera "12", frazione "5" and esponente "+3"; the x
    // is ignored.
    std::size_t i = 0;
    const auto cifre = [&](std::size_t da) {
        while (i < parola.size() && eCifra(parola[i])) {
            ++i;
        }
        return parola.substr(da, i - da);
    };
    if (i < parola.size() && (parola[i] == '+' || parola[i] == '-')) {
        numero.negativo = parola[i] == '-';
        ++i;
    }
    numero.intera = cifre(i);
    if (i < parola.size() && parola[i] == '.') {
        ++i;
        numero.frazione = cifre(i);
    }
    if (numero.intera.empty() && numero.frazione.empty()) {
        return false;
    }
    if (i < parola.size() && (parola[i] == 'e' || parola[i] == 'E')) {
        const std::size_t inizio = i + 1;
        // A second index tries the exponent, so i moves on only once a digit is found: "2e+" is
        // read as 2 with no exponent.
        std::size_t j = inizio;
        if (j < parola.size() && (parola[j] == '+' || parola[j] == '-')) {
            ++j;
        }
        if (j < parola.size() && eCifra(parola[j])) {
            i = j;
            cifre(j);
            numero.esponente = parola.substr(inizio, i - inizio);
        }
    }
    return true;
}

// An empty run counts as zeros too, because the search then gives npos.
bool tuttiZeri(std::string_view cifre) {
    return cifre.find_first_not_of('0') == cifre.npos;
}

} // namespace

long long decimali::esponenteScritto(const Numero &numero) {
    long long esponente = 0;
    std::size_t k = 0;
    bool negativo = false;
    if (!numero.esponente.empty() && (numero.esponente[0] == '+' || numero.esponente[0] == '-')) {
        negativo = numero.esponente[0] == '-';
        k = 1;
    }
    for (; k < numero.esponente.size(); ++k) {
        // Clamping at each digit keeps a long exponent from overflowing: after 99999 another 9
        // would give 999999, which becomes 100000 and stays there.
        esponente = std::min(esponente * 10 + (numero.esponente[k] - '0'), 100000LL);
    }
    return negativo ? -esponente : esponente;
}

std::string decimali::testoCanonico(const Numero &numero) {
    // The sign is left out, since convertiParola applies it afterwards; ".5e3" becomes "0.5e3".
    std::string testo(numero.intera.empty() ? std::string_view("0") : numero.intera);
    if (!numero.frazione.empty()) {
        testo.append(".").append(numero.frazione);
    }
    if (!numero.esponente.empty()) {
        testo.append("e").append(numero.esponente);
    }
    return testo;
}

double convertiParola(std::string_view parola) {
    Numero numero;
    if (!scomponi(parola, numero)) {
        return 0.0;
    }
    const double segno = numero.negativo ? -1.0 : 1.0;
    // leggiDouble must not be given a zero, so zeros are settled here; the product keeps the sign,
    // and "-0" gives -0.0.
    if (tuttiZeri(numero.intera) && tuttiZeri(numero.frazione)) {
        return segno * 0.0;
    }
    return segno * decimali::leggiDouble(numero);
}

bool parolaAccettata(std::string_view parola, double valore) {
    // convertiParola returns 0 both for a zero and for no number, so "0.0" is refused just as
    // "abc" is, while "12abc" passes as 12.
    return valore != 0.0 || parola == "0";
}

float arrotondaFloat(double valore) {
    constexpr double massimo = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two: from
    // there on, rounding to nearest gives an infinity.
    const double soglia = massimo + std::ldexp(1.0, 103);
    // Casting a finite double beyond the float range is undefined in C++, so such values go on to
    // the choice below; NaN fails the comparison and needs its own test.
    if (std::fabs(valore) <= massimo || std::isnan(valore)) {
        return static_cast<float>(valore);
    }
    // For example, 3.4028235e38 is still under soglia and gives the largest float, while
    // 3.4028236e38 gives an infinity.
    const float oltre = std::fabs(valore) < soglia ? std::numeric_limits<float>::max()
                                                   : std::numeric_limits<float>::infinity();
    return std::signbit(valore) ? -oltre : oltre;
}

std::size_t formattaReale(float valore, char (&testo)[spazioNumero]) {
    constexpr std::size_t larghezza = 5;
    char cifre[spazioNumero];
    const std::size_t n = decimali::scriviDueDecimali(static_cast<double>(valore), cifre);
    // Testing first keeps the unsigned subtraction from wrapping: "3.50" gets one space, "-12.50"
    // none.
    const std::size_t riempimento = n < larghezza ? larghezza - n : 0;
    std::size_t k = 0;
    for (; k < riempimento; ++k) {
        testo[k] = ' ';
    }
    for (std::size_t j = 0; j < n; ++j) {
        testo[k++] = cifre[j];
    }
    return k;
}

std::size_t formattaIntero(int valore, char (&testo)[spazioNumero]) {
    const auto risultato = std::to_chars(testo, testo + spazioNumero, valore);
    // No terminator is written, so the caller must use the returned length.
    return static_cast<std::size_t>(risultato.ptr - testo);
}
