// The console on POSIX terminals, pipes and files.
#include "console.h"
#include "console_sistema.h"
#include "tasto.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::string_view terminaleMuto = "dumb";

// ---- Waiting on a descriptor ----------------------------------------------------

// Waits until `fd` is ready for `evento` (or has failed or hung up), at most
// `attesa` milliseconds (attesaSenzaFine: for as long as it takes); false
// when the time ran out first.
bool attendiPronto(int fd, short evento, int attesa) {
    pollfd voce = {fd, evento, 0};
    for (;;) {
        const int pronti = poll(&voce, 1, attesa);
        if (pronti >= 0) {
            return pronti > 0;
        }
        if (errno != EINTR) {
            // The transfer that follows tells what is wrong.
            return true;
        }
    }
}

bool bloccherebbe(int errore) {
    return errore == EAGAIN || errore == EWOULDBLOCK;
}

// ---- Terminal mode for the pause ----------------------------------------------

// The terminal as it was before the pause, and as the pause wants it. The
// signal handlers and the exit handler read them, so they live outside the
// guard.
termios modoSalvato;
termios modoPausa;
volatile std::sig_atomic_t inPausa = 0;

// Gives the terminal back when the program ends by exit during a pause.
extern "C" void allUscita() {
    if (inPausa != 0) {
        tcsetattr(STDIN_FILENO, TCSANOW, &modoSalvato);
    }
}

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
        static const bool registrato = std::atexit(allUscita) == 0;
        (void)registrato;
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
        inPausa = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &modoPausa);
    }

    ~ModoTasto() {
        if (!attivo) {
            return;
        }
        tcsetattr(STDIN_FILENO, TCSANOW, &modoSalvato);
        inPausa = 0;
        sigaction(SIGCONT, &vecchiaRipresa, nullptr);
        sigaction(SIGTSTP, &vecchiaSospensione, nullptr);
        for (std::size_t i = 0; i < std::size(segnaliFatali); ++i) {
            sigaction(segnaliFatali[i], &vecchieFatali[i], nullptr);
        }
    }

    ModoTasto(const ModoTasto &) = delete;
    ModoTasto &operator=(const ModoTasto &) = delete;

  private:
    bool attivo = false;
    struct sigaction vecchieFatali[std::size(segnaliFatali)];
    struct sigaction vecchiaSospensione;
    struct sigaction vecchiaRipresa;
};

// Reads one byte of the key into `byte`, waiting at most `attesa`
// milliseconds for it; false when none came, or the input ended or failed.
bool leggiByteTasto(unsigned char &byte, int attesa) {
    for (;;) {
        if (!attendiPronto(STDIN_FILENO, POLLIN, attesa)) {
            return false;
        }
        const ssize_t letti = read(STDIN_FILENO, &byte, 1);
        if (letti >= 0) {
            return letti == 1;
        }
        if (errno != EINTR && !bloccherebbe(errno)) {
            return false;
        }
    }
}

// Writes the `n` bytes of `dati` to `fd`, waiting whenever it cannot take
// more: all of them, or those written before it failed and the reason.
Trasferimento scriviTutto(int fd, const char *dati, std::size_t n) {
    Trasferimento scritti;
    while (scritti.n < n) {
        const ssize_t parte = write(fd, dati + scritti.n, n - scritti.n);
        if (parte > 0) {
            scritti.n += static_cast<std::size_t>(parte);
        } else if (parte < 0 && bloccherebbe(errno)) {
            attendiPronto(fd, POLLOUT, attesaSenzaFine);
        } else if (parte == 0 || errno != EINTR) {
            scritti.guasto = std::strerror(parte == 0 ? EIO : errno);
            return scritti;
        }
    }
    return scritti;
}

} // namespace

bool ingressoDaTerminale() {
    static const bool terminale = isatty(STDIN_FILENO) == 1;
    return terminale;
}

Trasferimento leggiIngresso(char *dati, std::size_t n) {
    for (;;) {
        const ssize_t letti = read(STDIN_FILENO, dati, n);
        if (letti >= 0) {
            return {static_cast<std::size_t>(letti), nullptr};
        }
        if (bloccherebbe(errno)) {
            attendiPronto(STDIN_FILENO, POLLIN, attesaSenzaFine);
        } else if (errno != EINTR) {
            return {0, std::strerror(errno)};
        }
    }
}

Trasferimento scriviUscita(const char *dati, std::size_t n) {
    return scriviTutto(STDOUT_FILENO, dati, n);
}

void scriviErrore(std::string_view testo) {
    // Nowhere is left to say that this one failed.
    (void)scriviTutto(STDERR_FILENO, testo.data(), testo.size());
}

void pulisciTerminale() {
    static const bool pulibile = [] {
        const char *tipo = std::getenv("TERM");
        return isatty(STDOUT_FILENO) == 1 && (tipo == nullptr || terminaleMuto != tipo);
    }();
    if (pulibile) {
        scriviPulizia();
    }
}

void attendiTasto() {
    ModoTasto modo;
    unsigned char tasto[lunghezzaTasto];
    leggiTasto(tasto, leggiByteTasto);
}
