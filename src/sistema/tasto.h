// The keys of a terminal: which bytes make one whole key, so that the pause
// takes one key and leaves the next for the following read. No I/O of its own.
#pragma once

#include <cstddef>

// The most bytes the pause takes for one key; a longer sequence ends there.
constexpr std::size_t lunghezzaTasto = 32;

// True when the `n` bytes of `tasto` read so far make one whole key: an
// escape sequence (ESC [ ... final byte, ESC O x, ESC x), a UTF-8 character,
// or any other single byte. Once it is true, the next byte belongs to the
// next key.
bool tastoCompleto(const unsigned char *tasto, std::size_t n);

// Milliseconds to wait for each further byte of a key that sends several;
// the first byte is waited for as long as it takes (attesaSenzaFine).
constexpr int attesaSeguitoTasto = 100;
constexpr int attesaSenzaFine = -1;

// Reads one whole key into `tasto`, a byte at a time, so that no byte of the
// next key is taken: `leggiByte(byte, attesa)` reads one byte, waiting at
// most `attesa` milliseconds, and is false when none came. Returns the
// number of bytes the key sent.
template <class LeggiByte>
std::size_t leggiTasto(unsigned char (&tasto)[lunghezzaTasto], LeggiByte leggiByte) {
    std::size_t n = 0;
    int attesa = attesaSenzaFine;
    while (n < lunghezzaTasto && !tastoCompleto(tasto, n) && leggiByte(tasto[n], attesa)) {
        ++n;
        attesa = attesaSeguitoTasto;
    }
    return n;
}
