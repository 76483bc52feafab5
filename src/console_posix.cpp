// The console on POSIX terminals, pipes and files.
#include "console.h"
#include "console_sistema.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::string_view sequenzaPulizia = "\x1b[H\x1b[2J\x1b[3J";
constexpr std::string_view terminaleMuto = "dumb";
constexpr unsigned char esc = 0x1b;
constexpr unsigned char introduttoreCsi = '[';  // ESC [ ... final byte
constexpr unsigned char introduttoreSs3 = 'O';  // ESC O x
constexpr unsigned char finaleCsiMinimo = 0x40; // the final bytes of ESC [ ...
constexpr unsigned char finaleCsiMassimo = 0x7e;

// Tenths of a second to wait for the rest of a key that sends several bytes.
constexpr cc_t attesaSeguito = 1;

// ---- Reading one key ----------------------------------------------------------

// True when the bytes read so far hold a whole key: an escape sequence
// (ESC [ ... final, ESC O x, ESC x), a UTF-8 character, or a single byte.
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

// ---- Terminal mode for the pause ----------------------------------------------

// The terminal as it was before the pause, and as the pause wants it. The
// signal handlers read them, so they live outside the guard.
termios modoSalvato;
termios modoPausa;

constexpr int segnaliFatali[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Gives the terminal back as it was and raises `segnale` with its default
// action. Calls only async-signal-safe functions.
void restituisciEAlza(int segnale) {
    tcsetattr(STDIN_FILENO, TCSANOW, &modoSalvato);
    struct sigaction predefinita = {};
    predefinita.sa_handler = SIG_DFL;
    sigaction(segnale, &predefinita, nullptr);
    raise(segnale);
}

extern "C" void allaFine(int segnale) {
    const int errnoSalvato = errno;
    // Still held off in this handler: the signal ends the program as the
    // handler returns.
    restituisciEAlza(segnale);
    errno = errnoSalvato;
}

// The action for a stop, kept ready so that its handler can put it back.
struct sigaction azioneSospensione;

// The action that runs `gestore` with every other signal held off.
struct sigaction azione(void (*gestore)(int), int opzioni) {
    struct sigaction risultato = {};
    risultato.sa_handler = gestore;
    risultato.sa_flags = SA_RESTART | opzioni;
    sigfillset(&risultato.sa_mask);
    return risultato;
}

extern "C" void allaSospensione(int segnale) {
    const int errnoSalvato = errno;
    // Not held off here: the program stops inside raise, and carries on from
    // it when continued, taking up the pause's mode again.
    restituisciEAlza(segnale);
    sigaction(segnale, &azioneSospensione, nullptr);
    tcsetattr(STDIN_FILENO, TCSANOW, &modoPausa);
    errno = errnoSalvato;
}

extern "C" void allaRipresa(int) {
    const int errnoSalvato = errno;
    tcsetattr(STDIN_FILENO, TCSANOW, &modoPausa);
    errno = errnoSalvato;
}

// Puts the terminal in one-key mode without echo for its lifetime, and gives
// it back as it was on leaving, or on a signal that ends or stops the program.
class ModoTasto {
  public:
    ModoTasto() {
        if (tcgetattr(STDIN_FILENO, &modoSalvato) != 0) {
            return;
        }
        attivo = true;
        modoPausa = modoSalvato;
        modoPausa.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        modoPausa.c_cc[VMIN] = 1;
        modoPausa.c_cc[VTIME] = 0;
        const struct sigaction fine = azione(allaFine, 0);
        for (std::size_t i = 0; i < std::size(segnaliFatali); ++i) {
            sigaction(segnaliFatali[i], nullptr, &vecchieFatali[i]);
            // A signal the program was started to ignore stays ignored.
            if (vecchieFatali[i].sa_handler != SIG_IGN) {
                sigaction(segnaliFatali[i], &fine, nullptr);
            }
        }
        azioneSospensione = azione(allaSospensione, SA_NODEFER);
        sigdelset(&azioneSospensione.sa_mask, SIGTSTP);
        sigaction(SIGTSTP, &azioneSospensione, &vecchiaSospensione);
        const struct sigaction ripresa = azione(allaRipresa, 0);
        sigaction(SIGCONT, &ripresa, &vecchiaRipresa);
        tcsetattr(STDIN_FILENO, TCSANOW, &modoPausa);
    }

    ~ModoTasto() {
        if (!attivo) {
            return;
        }
        tcsetattr(STDIN_FILENO, TCSANOW, &modoSalvato);
        sigaction(SIGCONT, &vecchiaRipresa, nullptr);
        sigaction(SIGTSTP, &vecchiaSospensione, nullptr);
        for (std::size_t i = 0; i < std::size(segnaliFatali); ++i) {
            sigaction(segnaliFatali[i], &vecchieFatali[i], nullptr);
        }
    }

    ModoTasto(const ModoTasto &) = delete;
    ModoTasto &operator=(const ModoTasto &) = delete;

    // Waits at most a moment for each further byte instead of for ever.
    void attesaBreve() {
        termios breve = modoPausa;
        breve.c_cc[VMIN] = 0;
        breve.c_cc[VTIME] = attesaSeguito;
        tcsetattr(STDIN_FILENO, TCSANOW, &breve);
    }

  private:
    bool attivo = false;
    struct sigaction vecchieFatali[std::size(segnaliFatali)];
    struct sigaction vecchiaSospensione;
    struct sigaction vecchiaRipresa;
};

// Reads into `dati`, trying again when a signal interrupts the wait.
ssize_t leggiTasto(unsigned char *dati, std::size_t n) {
    ssize_t letti;
    do {
        letti = read(STDIN_FILENO, dati, n);
    } while (letti < 0 && errno == EINTR);
    return letti;
}

} // namespace

bool ingressoDaTerminale() {
    static const bool terminale = isatty(STDIN_FILENO) == 1;
    return terminale;
}

std::size_t leggiIngresso(char *dati, std::size_t n) {
    for (;;) {
        const ssize_t letti = read(STDIN_FILENO, dati, n);
        if (letti >= 0) {
            return static_cast<std::size_t>(letti);
        }
        if (errno != EINTR) {
            return 0;
        }
    }
}

void scriviUscita(const char *dati, std::size_t n) {
    while (n > 0) {
        const ssize_t scritti = write(STDOUT_FILENO, dati, n);
        if (scritti < 0 && errno == EINTR) {
            continue;
        }
        if (scritti <= 0) {
            return;
        }
        dati += scritti;
        n -= static_cast<std::size_t>(scritti);
    }
}

void pulisciTerminale() {
    static const bool pulibile = [] {
        const char *tipo = std::getenv("TERM");
        return isatty(STDOUT_FILENO) == 1 && (tipo == nullptr || terminaleMuto != tipo);
    }();
    if (pulibile) {
        scrivi(sequenzaPulizia);
    }
}

void attendiTasto() {
    ModoTasto modo;
    unsigned char tasto[32];
    ssize_t letti = leggiTasto(tasto, sizeof tasto);
    if (letti <= 0) {
        return;
    }
    auto n = static_cast<std::size_t>(letti);
    if (tastoCompleto(tasto, n)) {
        return;
    }
    modo.attesaBreve();
    while (n < sizeof tasto && !tastoCompleto(tasto, n)) {
        letti = leggiTasto(tasto + n, sizeof tasto - n);
        if (letti <= 0) {
            return;
        }
        n += static_cast<std::size_t>(letti);
    }
}
