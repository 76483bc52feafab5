// Names for the cases of a table, made of the text each case reads, so that
// the name of a failing test says which case broke: letters and digits as
// they are, every other byte as a short word ("3 4\n" is 3_spazio_4_LF).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace nome_caso {

// The word for a byte that cannot stand in a test name; empty for a letter
// or a digit.
inline std::string parola(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        return {};
    }
    switch (c) {
    case ' ':
        return "spazio";
    case '\n':
        return "LF";
    case '\r':
        return "CR";
    case '\t':
        return "TAB";
    case '.':
        return "punto";
    case ',':
        return "virgola";
    case ';':
        return "puntoevirgola";
    case '-':
        return "meno";
    case '+':
        return "piu";
    case '[':
        return "quadra";
    case '~':
        return "tilde";
    case 0x1b:
        return "ESC";
    case 0x7f:
        return "DEL";
    case 0:
        return "NUL";
    default:
        break;
    }
    char esadecimale[4];
    std::snprintf(esadecimale, sizeof esadecimale, "x%02X", c);
    return esadecimale;
}

} // namespace nome_caso

// The test name for a case that reads `testo`; "vuoto" for an empty text.
inline std::string nomeCaso(std::string_view testo) {
    if (testo.empty()) {
        return "vuoto";
    }
    std::string nome;
    for (const char c : testo) {
        const std::string voce = nome_caso::parola(static_cast<unsigned char>(c));
        if (voce.empty()) {
            nome += c;
            continue;
        }
        if (!nome.empty() && nome.back() != '_') {
            nome += '_';
        }
        nome += voce + '_';
    }
    if (nome.back() == '_') {
        nome.pop_back();
    }
    return nome;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: the case's field `Campo`
// gives the text.
template <auto Campo>
struct NomeDalTesto {
    template <class Info>
    std::string operator()(const Info &info) const {
        return nomeCaso(info.param.*Campo);
    }
};
