// Doubles to and from decimal text, for conversioni.cpp. One of two files
// gives them, chosen by the build: decimali_charconv.cpp, with the standard
// library's floating-point from_chars and to_chars, or decimali_ripiego.cpp
// where the library has none (the web build): the exact fast cases by hand,
// the rest through the C library's strtod and snprintf. Both round
// correctly, so both give the same results.
#pragma once

#include "conversioni.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace decimali {

// The parts of a decimal number found at the start of a word.
struct Numero {
    bool negativo = false;
    std::string_view intera;    // digits before the point
    std::string_view frazione;  // digits after the point
    std::string_view esponente; // exponent digits, with their sign if any
};

// The exponent written in `numero`, 0 when there is none, saturated: far
// past any double's range on either side is enough here.
long long esponenteScritto(const Numero &numero);

// `numero` written in the one form that reads the same everywhere: digits,
// a point and digits, an exponent.
std::string testoCanonico(const Numero &numero);

// The magnitude of `numero`, which is not zero, rounded to the nearest
// double as strtod rounds it: an infinity past the largest double, 0 when
// even the smallest is nearer to it than half its way. Never refuses.
double leggiDouble(const Numero &numero);

// Writes `valore`, a float widened, with two decimals into `cifre`, as
// printf's "%.2f" does in the C locale; returns the bytes written.
std::size_t scriviDueDecimali(double valore, char (&cifre)[spazioNumero]);

} // namespace decimali
