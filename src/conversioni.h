// Text to numbers and numbers to text, with no I/O of its own.
//
// The reads work on any source that offers `int prossimo()` (the next byte as
// 0..255 without taking it, or -1 at the end of input) and `void avanza()`
// (take that byte). The console feeds them its input buffer; the tests feed
// them strings.
#pragma once

#include <cstddef>
#include <string_view>

// How a read ended: a value was read, the entry was not of the right form,
// or the input ended before anything but blanks.
enum class Esito { letto, fallito, fine };

// The longest word a word read takes; its buffer holds one more byte.
constexpr int lunghezzaParola = 19;
using Parola = char[lunghezzaParola + 1];

// True for the blanks of the C locale: space, tab and the line breaks.
constexpr bool eSpazio(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool eCifra(int c) {
    return c >= '0' && c <= '9';
}

// Takes everything up to and including the next line break, or up to the end.
template <class Sorgente>
void scartaRiga(Sorgente &s) {
    for (int c = s.prossimo(); c >= 0; c = s.prossimo()) {
        s.avanza();
        if (c == '\n') {
            return;
        }
    }
}

// Takes blanks and line breaks; returns the first other byte, still untaken,
// or -1 at the end of input.
template <class Sorgente>
int saltaSpazi(Sorgente &s) {
    int c = s.prossimo();
    while (c >= 0 && eSpazio(c)) {
        s.avanza();
        c = s.prossimo();
    }
    return c;
}

// Reads an optional sign and decimal digits after blanks. Stops at the first
// other byte, which stays untaken. No digit, or a number outside int, fails
// (the digits are taken all the same); `valore` is set only on success.
template <class Sorgente>
Esito leggiIntero(Sorgente &s, int &valore) {
    int c = saltaSpazi(s);
    if (c < 0) {
        return Esito::fine;
    }
    const bool negativo = c == '-';
    if (c == '-' || c == '+') {
        s.avanza();
        c = s.prossimo();
    }
    if (!eCifra(c)) {
        return Esito::fallito;
    }
    // The magnitude of INT_MIN, the largest one an int can take.
    const long long limite = negativo ? 2147483648LL : 2147483647LL;
    long long modulo = 0;
    bool troppoGrande = false;
    while (eCifra(c)) {
        if (!troppoGrande) {
            modulo = modulo * 10 + (c - '0');
            troppoGrande = modulo > limite;
        }
        s.avanza();
        c = s.prossimo();
    }
    if (troppoGrande) {
        return Esito::fallito;
    }
    valore = static_cast<int>(negativo ? -modulo : modulo);
    return Esito::letto;
}

// Reads a word after blanks: at most lunghezzaParola bytes up to the next
// blank, the rest staying untaken. `parola` is always terminated.
template <class Sorgente>
Esito leggiParola(Sorgente &s, Parola &parola) {
    int c = saltaSpazi(s);
    if (c < 0) {
        parola[0] = '\0';
        return Esito::fine;
    }
    int n = 0;
    while (n < lunghezzaParola && c >= 0 && !eSpazio(c)) {
        parola[n++] = static_cast<char>(c);
        s.avanza();
        c = s.prossimo();
    }
    parola[n] = '\0';
    return Esito::letto;
}

// The value of the longest leading part of `parola` that forms a decimal
// number (sign, digits with at most one point, optional exponent), in any
// locale; 0 when there is none. Too large a value gives an infinity, too
// small a one 0.
double convertiParola(std::string_view parola);

// True when the value entry takes the word: its value is not 0, or the word
// is exactly "0".
bool parolaAccettata(std::string_view parola, double valore);

// `valore` rounded to the nearest float, an infinity past the float range.
float arrotondaFloat(double valore);

// Room enough for any text the two formats below produce.
constexpr std::size_t spazioNumero = 64;

// Writes `valore`, widened to double, as printf's "%5.2f" does in the C
// locale; returns the number of bytes written.
std::size_t formattaReale(float valore, char (&testo)[spazioNumero]);

// Writes `valore` as printf's "%d" does; returns the number of bytes written.
std::size_t formattaIntero(int valore, char (&testo)[spazioNumero]);
