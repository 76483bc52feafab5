#include "tasto.h"

namespace {

constexpr unsigned char esc = 0x1b;
constexpr unsigned char introduttoreCsi = '[';  // ESC [ ... final byte
constexpr unsigned char introduttoreSs3 = 'O';  // ESC O x
constexpr unsigned char finaleCsiMinimo = 0x40; // the final bytes of ESC [ ...
constexpr unsigned char finaleCsiMassimo = 0x7e;

} // namespace

bool tastoCompleto(const unsigned char *tasto, std::size_t n) {
    if (n == 0) {
        return false;
    }
    if (tasto[0] == esc) {
        if (n < 2) {
            return false;
        }
        if (tasto[1] == introduttoreCsi) {
            for (std::size_t i = 2; i < n; ++i) {
                if (tasto[i] >= finaleCsiMinimo && tasto[i] <= finaleCsiMassimo) {
                    return true;
                }
            }
            return false;
        }
        return tasto[1] != introduttoreSs3 || n >= 3;
    }
    // A UTF-8 lead byte tells how many bytes its character has.
    std::size_t lunghezza = 1;
    if ((tasto[0] & 0xe0) == 0xc0) {
        lunghezza = 2;
    } else if ((tasto[0] & 0xf0) == 0xe0) {
        lunghezza = 3;
    } else if ((tasto[0] & 0xf8) == 0xf0) {
        lunghezza = 4;
    }
    return n >= lunghezza;
}
