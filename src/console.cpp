#include "console.h"

#include "sistema/console_sistema.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::string_view testoPausa = "Premere un tasto per continuare . . . ";
constexpr std::string_view fineRiga = "\n";
constexpr std::string_view formatoReale = "%5.2f";
constexpr std::string_view formatoIntero = "%d";

// The clear of a terminal that reads escape sequences, in its order.
constexpr std::string_view cursoreInAlto = "\x1b[H";    // the cursor home, top left
constexpr std::string_view cancellaSchermo = "\x1b[2J"; // the whole screen erased
constexpr std::string_view cancellaStorico = "\x1b[3J"; // the scrollback erased

constexpr std::string_view nomeProgramma = "lista: ";
constexpr std::string_view guastoScrittura = "impossibile scrivere lo standard output: ";
constexpr std::string_view guastoLettura = "impossibile leggere lo standard input: ";

// The exit status when one of the program's own streams failed.
constexpr int statoGuasto = 1;

constexpr std::size_t dimensioneBuffer = 64 * 1024;

// ---- Stream failures -------------------------------------------------------

// Says on standard error, in one line, what failed and why. The line is
// made in place, without allocating: memory may be what ran out.
void segnalaGuasto(std::string_view cosa, const char *motivo) {
    char riga[256];
    const int n =
        std::snprintf(riga, sizeof riga, "%.*s%.*s%s\n", static_cast<int>(nomeProgramma.size()),
                      nomeProgramma.data(), static_cast<int>(cosa.size()), cosa.data(), motivo);
    if (n > 0) {
        scriviErrore({riga, std::min(static_cast<std::size_t>(n), sizeof riga - 1)});
    }
}

// True once standard input has failed: the program then ends with statoGuasto.
bool ingressoGuasto = false;

// ---- Output buffer -------------------------------------------------------

char uscita[dimensioneBuffer];
std::size_t usati = 0;

// ---- Input buffer ----------------------------------------------------------

// Standard input, read a buffer at a time. Reaching the end is final.
class Ingresso {
  public:
    int prossimo() {
        return inizio < fine ? static_cast<unsigned char>(dati[inizio]) : dopoRiempito();
    }
    void avanza() { ++inizio; }

  private:
    // The next byte once more input has come; -1 at the end.
    int dopoRiempito() { return riempi() ? static_cast<unsigned char>(dati[inizio]) : -1; }

    // Waits for more input, showing all output first; false at the end.
    bool riempi() {
        if (finito) {
            return false;
        }
        svuotaUscita();
        inizio = 0;
        const Trasferimento letti = leggiIngresso(dati, sizeof dati);
        fine = letti.n;
        finito = fine == 0;
        if (letti.guasto != nullptr) {
            segnalaGuasto(guastoLettura, letti.guasto);
            ingressoGuasto = true;
        }
        return !finito;
    }

    char dati[dimensioneBuffer];
    std::size_t inizio = 0;
    std::size_t fine = 0;
    bool finito = false;
};

Ingresso ingresso;

// True when a read stopped inside a line that scartaInput must finish.
bool rigaAperta = false;

// Records, after a read, whether it left a line unfinished.
Esito dopoLettura(Esito esito) {
    rigaAperta = esito != Esito::fine;
    return esito;
}

} // namespace

void scrivi(std::string_view testo) {
    while (testo.size() > dimensioneBuffer - usati) {
        const std::size_t parte = dimensioneBuffer - usati;
        std::memcpy(uscita + usati, testo.data(), parte);
        usati += parte;
        testo.remove_prefix(parte);
        svuotaUscita();
    }
    std::memcpy(uscita + usati, testo.data(), testo.size());
    usati += testo.size();
}

void scriviCampi(std::string_view formato, std::initializer_list<Campo> campi) {
    const Campo *campo = campi.begin();
    char numero[spazioNumero];
    for (;;) {
        const std::size_t segno = formato.find('%');
        scrivi(formato.substr(0, segno));
        if (segno == formato.npos) {
            return;
        }
        formato.remove_prefix(segno);
        assert(campo != campi.end());
        if (formato.substr(0, formatoReale.size()) == formatoReale) {
            assert(campo->reale);
            scrivi({numero, formattaReale(campo->valoreReale, numero)});
            formato.remove_prefix(formatoReale.size());
        } else {
            assert(formato.substr(0, formatoIntero.size()) == formatoIntero && !campo->reale);
            scrivi({numero, formattaIntero(campo->valoreIntero, numero)});
            formato.remove_prefix(formatoIntero.size());
        }
        ++campo;
    }
}

void svuotaUscita() {
    const Trasferimento scritti = scriviUscita(uscita, usati);
    usati = 0;
    if (scritti.guasto != nullptr) {
        segnalaGuasto(guastoScrittura, scritti.guasto);
        std::exit(statoGuasto);
    }
}

int chiudiConsole() {
    svuotaUscita();
    return ingressoGuasto ? statoGuasto : 0;
}

void pulisciSchermo() {
    pulisciTerminale();
}

void scriviPulizia() {
    scrivi(cursoreInAlto);
    scrivi(cancellaSchermo);
    scrivi(cancellaStorico);
}

void pausa() {
    scrivi(testoPausa);
    if (ingressoDaTerminale()) {
        svuotaUscita();
        attendiTasto();
    }
    scrivi(fineRiga);
}

void scartaInput() {
    if (rigaAperta) {
        scartaRiga(ingresso);
        rigaAperta = false;
    }
}

Esito leggiIntero(int &valore) {
    scartaInput();
    return dopoLettura(leggiIntero(ingresso, valore));
}

Esito leggiParola(Parola &parola) {
    scartaInput();
    return dopoLettura(leggiParola(ingresso, parola));
}
