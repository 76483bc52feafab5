// Doubles to and from decimal text with the standard library's
// floating-point charconv (see decimali.h).
#include "decimali.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace decimali {

namespace {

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

} // namespace

double leggiDouble(const Numero &numero) {
    const std::string testo = testoCanonico(numero);
    double valore = 0.0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    (void)fine;
    if (errore == std::errc::result_out_of_range) {
        // Out of range only where strtod gives an infinity or 0.
        return ordine(numero) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return valore;
}

std::size_t scriviDueDecimali(double valore, char (&cifre)[spazioNumero]) {
    const auto risultato =
        std::to_chars(cifre, cifre + spazioNumero, valore, std::chars_format::fixed, 2);
    return static_cast<std::size_t>(risultato.ptr - cifre);
}

} // namespace decimali
