// The console on Windows: the console window, or redirected handles.
#include "console.h"
#include "console_sistema.h"

#include <cerrno>
#include <cstring>
#include <io.h>
#include <string_view>
#include <windows.h>

namespace {

// The keys that only change what another key means: pressed alone, they do
// not end the pause.
constexpr WORD modificatori[] = {VK_SHIFT, VK_CONTROL, VK_MENU, VK_CAPITAL};

// True for the press of a key that ends the pause.
bool tastoPremuto(const INPUT_RECORD &evento) {
    if (evento.EventType != KEY_EVENT || !evento.Event.KeyEvent.bKeyDown) {
        return false;
    }
    for (const WORD modificatore : modificatori) {
        if (evento.Event.KeyEvent.wVirtualKeyCode == modificatore) {
            return false;
        }
    }
    return true;
}

// True when `fd` is a console, not a file, a pipe or a device.
bool eConsole(int fd, DWORD handle) {
    DWORD modo = 0;
    return _isatty(fd) != 0 && GetConsoleMode(GetStdHandle(handle), &modo) != 0;
}

// How the screen of the output console is cleared, decided once.
enum class Pulizia { nessuna, sequenza, api };

Pulizia modoPulizia() {
    if (!eConsole(1, STD_OUTPUT_HANDLE)) {
        return Pulizia::nessuna;
    }
    const HANDLE uscita = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD modo = 0;
    GetConsoleMode(uscita, &modo);
    if (SetConsoleMode(uscita, modo | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) {
        return Pulizia::sequenza;
    }
    return Pulizia::api;
}

// Blanks the whole screen buffer and puts the cursor at its top left.
void pulisciConApi() {
    const HANDLE uscita = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(uscita, &info) == 0) {
        return;
    }
    const DWORD celle = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD origine = {0, 0};
    DWORD scritte = 0;
    FillConsoleOutputCharacterA(uscita, ' ', celle, origine, &scritte);
    FillConsoleOutputAttribute(uscita, info.wAttributes, celle, origine, &scritte);
    SetConsoleCursorPosition(uscita, origine);
}

// The C error for a failed write: a pipe whose reader has gone is a broken
// pipe, which the runtime would call an invalid argument.
int erroreScrittura() {
    const DWORD errore = GetLastError();
    const bool rotta = errore == ERROR_NO_DATA || errore == ERROR_BROKEN_PIPE ||
                       errore == ERROR_PIPE_NOT_CONNECTED;
    return rotta ? EPIPE : errno;
}

// Writes the `n` bytes of `dati` to `fd` in text mode, each line break
// reaching the file or console as CR LF: all of them, or those written
// before it failed and the reason.
Trasferimento scriviTutto(int fd, const char *dati, std::size_t n) {
    Trasferimento scritti;
    while (scritti.n < n) {
        const int parte = _write(fd, dati + scritti.n, static_cast<unsigned int>(n - scritti.n));
        if (parte <= 0) {
            scritti.guasto = std::strerror(parte == 0 ? EIO : erroreScrittura());
            return scritti;
        }
        scritti.n += static_cast<std::size_t>(parte);
    }
    return scritti;
}

} // namespace

bool ingressoDaTerminale() {
    static const bool console = eConsole(0, STD_INPUT_HANDLE);
    return console;
}

Trasferimento leggiIngresso(char *dati, std::size_t n) {
    // A pipe whose writer has gone reads as the end of input.
    const int letti = _read(0, dati, static_cast<unsigned int>(n));
    if (letti < 0) {
        return {0, std::strerror(errno)};
    }
    return {static_cast<std::size_t>(letti), nullptr};
}

Trasferimento scriviUscita(const char *dati, std::size_t n) {
    return scriviTutto(1, dati, n);
}

void scriviErrore(std::string_view testo) {
    // Nowhere is left to say that this one failed.
    (void)scriviTutto(2, testo.data(), testo.size());
}

void pulisciTerminale() {
    static const Pulizia modo = modoPulizia();
    if (modo == Pulizia::sequenza) {
        scriviPulizia();
    } else if (modo == Pulizia::api) {
        svuotaUscita();
        pulisciConApi();
    }
}

void attendiTasto() {
    // The console's own key events, one at a time, so that every event after
    // the key stays for the next read. Ctrl-C is the system's, as at the menu.
    const HANDLE ingresso = GetStdHandle(STD_INPUT_HANDLE);
    INPUT_RECORD evento;
    DWORD letti = 0;
    while (ReadConsoleInputW(ingresso, &evento, 1, &letti) != 0 && letti == 1) {
        if (tastoPremuto(evento)) {
            return;
        }
    }
}
