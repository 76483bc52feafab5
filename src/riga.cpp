/*
 * Applies one key to the caller's line and appends the matching screen output to the echo, keeping
 * no state between calls.
 */
#include "riga.h"

namespace {

constexpr char invio = '\r';
constexpr char aCapo = '\n';
constexpr char cancella = 0x7f;
constexpr char indietro = '\b';
constexpr char cancellaRiga = 0x15; // Ctrl-U
constexpr char fineIngresso = 0x04; // Ctrl-D
constexpr std::string_view cancellaCarattere = "\b \b";

// Bytes after a UTF-8 lead byte look like 10xxxxxx: in C3 A8, A8 masks to 80 but C3 masks to C0.
bool eContinuazione(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// Takes the last character, all its bytes, off `riga`; false when it is empty.
bool togliUltimo(std::string &riga) {
    if (riga.empty()) {
        return false;
    }
    // Stopping at one byte leaves something for the pop below, even in a line of continuation
    // bytes alone.
    while (riga.size() > 1 && eContinuazione(riga.back())) {
        riga.pop_back();
    }
    riga.pop_back();
    return true;
}

// Needs a non-empty `tasto`. The first byte decides, so a sequence starting with ESC (0x1b) is
// refused whole.
bool eStampabile(std::string_view tasto) {
    const auto primo = static_cast<unsigned char>(tasto[0]);
    return primo >= 0x20 && primo != 0x7f;
}

} // namespace

Effetto modificaRiga(std::string &riga, std::string_view tasto, std::string &eco) {
    if (tasto.empty()) {
        return Effetto::continua;
    }
    if (tasto.size() == 1) {
        switch (tasto[0]) {
        case invio:
        case aCapo:
            riga += aCapo;
            eco += aCapo;
            return Effetto::invia;
        case cancella:
        case indietro:
            if (togliUltimo(riga)) {
                eco += cancellaCarattere;
            }
            return Effetto::continua;
        case cancellaRiga:
            // One erase per character, not per byte: C3 A8 gives one.
            while (togliUltimo(riga)) {
                eco += cancellaCarattere;
            }
            return Effetto::continua;
        case fineIngresso:
            return riga.empty() ? Effetto::fine : Effetto::invia;
        default:
            break;
        }
    }
    if (eStampabile(tasto)) {
        riga += tasto;
        eco += tasto;
    }
    return Effetto::continua;
}
