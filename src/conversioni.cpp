#include "conversioni.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace {

// The parts of a decimal number found at the start of a word.
struct Numero {
    bool negativo = false;
    std::string_view intera;    // digits before the point
    std::string_view frazione;  // digits after the point
    std::string_view esponente; // exponent digits, with their sign if any
};

// Finds the longest leading decimal number of `parola`; false when there is none.
bool scomponi(std::string_view parola, Numero &numero) {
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

// The exponent written in `numero`, 0 when there is none, saturated: far
// past any double's range on either side is enough here.
long long esponenteScritto(const Numero &numero) {
    long long esponente = 0;
    std::size_t k = 0;
    bool negativo = false;
    if (!numero.esponente.empty() && (numero.esponente[0] == '+' || numero.esponente[0] == '-')) {
        negativo = numero.esponente[0] == '-';
        k = 1;
    }
    for (; k < numero.esponente.size(); ++k) {
        esponente = std::min(esponente * 10 + (numero.esponente[k] - '0'), 100000LL);
    }
    return negativo ? -esponente : esponente;
}

// The decimal order of magnitude of a number that is not zero, saturated as
// its exponent is.
long long ordine(const Numero &numero) {
    const long long esponente = esponenteScritto(numero);
    const std::size_t primaCifra = numero.intera.find_first_not_of('0');
    if (primaCifra != std::string_view::npos) {
        return esponente + static_cast<long long>(numero.intera.size() - primaCifra);
    }
    const std::size_t primaFrazione = numero.frazione.find_first_not_of('0');
    return esponente - static_cast<long long>(primaFrazione);
}

bool tuttiZeri(std::string_view cifre) {
    return cifre.find_first_not_of('0') == cifre.npos;
}

// ---- Doubles to and from decimal text ---------------------------------------------

// `numero` written in the one form that reads the same everywhere: digits,
// a point and digits, an exponent.
std::string testoCanonico(const Numero &numero) {
    std::string testo(numero.intera.empty() ? std::string_view("0") : numero.intera);
    if (!numero.frazione.empty()) {
        testo.append(".").append(numero.frazione);
    }
    if (!numero.esponente.empty()) {
        testo.append("e").append(numero.esponente);
    }
    return testo;
}

// The standard library's floating-point from_chars and to_chars where it has
// them. Where it has not: the exact fast cases by hand, the rest through the
// C library's strtod and snprintf, all of them correctly rounded as from_chars
// and to_chars are. Those two follow the locale, but this program never leaves
// the C locale, so the point is always '.'.
#if defined(__cpp_lib_to_chars) && !defined(LISTA_SENZA_CHARCONV)

// Reads the magnitude of `numero` into `valore`; false when it lies outside
// the range of a double.
bool leggiDouble(const Numero &numero, double &valore) {
    const std::string testo = testoCanonico(numero);
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    (void)fine;
    return errore != std::errc::result_out_of_range;
}

// Writes `valore` with two decimals into `cifre`; returns the bytes written.
std::size_t scriviDueDecimali(double valore, char (&cifre)[spazioNumero]) {
    const auto risultato =
        std::to_chars(cifre, cifre + spazioNumero, valore, std::chars_format::fixed, 2);
    return static_cast<std::size_t>(risultato.ptr - cifre);
}

#else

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

bool leggiDouble(const Numero &numero, double &valore) {
    if (!leggiSemplice(numero, valore)) {
        // Past the range strtod gives an infinity or 0, as the caller would.
        valore = std::strtod(testoCanonico(numero).c_str(), nullptr);
    }
    return true;
}

// `valore` is a float widened: a hundred times it is a double exactly, and
// rounding that to a whole number, ties to even, is printf's own rounding.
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

#endif

} // namespace

double convertiParola(std::string_view parola) {
    Numero numero;
    if (!scomponi(parola, numero)) {
        return 0.0;
    }
    const double segno = numero.negativo ? -1.0 : 1.0;
    if (tuttiZeri(numero.intera) && tuttiZeri(numero.frazione)) {
        return segno * 0.0;
    }
    double valore = 0.0;
    if (!leggiDouble(numero, valore)) {
        valore = ordine(numero) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return segno * valore;
}

bool parolaAccettata(std::string_view parola, double valore) {
    return valore != 0.0 || parola == "0";
}

float arrotondaFloat(double valore) {
    constexpr double massimo = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two: from
    // there on, rounding to nearest gives an infinity.
    const double soglia = massimo + std::ldexp(1.0, 103);
    if (std::fabs(valore) <= massimo || std::isnan(valore)) {
        return static_cast<float>(valore);
    }
    const float oltre = std::fabs(valore) < soglia ? std::numeric_limits<float>::max()
                                                   : std::numeric_limits<float>::infinity();
    return std::signbit(valore) ? -oltre : oltre;
}

std::size_t formattaReale(float valore, char (&testo)[spazioNumero]) {
    constexpr std::size_t larghezza = 5;
    char cifre[spazioNumero];
    const std::size_t n = scriviDueDecimali(static_cast<double>(valore), cifre);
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
    return static_cast<std::size_t>(risultato.ptr - testo);
}
