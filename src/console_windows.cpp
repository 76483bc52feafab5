// The console on Windows: the console window, or redirected handles.
#include "console.h"
#include "console_sistema.h"

#include <conio.h>
#include <io.h>
#include <string_view>
#include <windows.h>

namespace {

constexpr std::string_view sequenzaPulizia = "\x1b[H\x1b[2J\x1b[3J";

// _getch's first code for an extended key, whose second code follows.
constexpr int prefissoEsteso = 0x00;
constexpr int prefissoEstesoE0 = 0xe0;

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

} // namespace

bool ingressoDaTerminale() {
    static const bool console = eConsole(0, STD_INPUT_HANDLE);
    return console;
}

std::size_t leggiIngresso(char *dati, std::size_t n) {
    const int letti = _read(0, dati, static_cast<unsigned int>(n));
    return letti > 0 ? static_cast<std::size_t>(letti) : 0;
}

void scriviUscita(const char *dati, std::size_t n) {
    // Text mode: each line break reaches the file or console as CR LF.
    while (n > 0) {
        const int scritti = _write(1, dati, static_cast<unsigned int>(n));
        if (scritti <= 0) {
            return;
        }
        dati += scritti;
        n -= static_cast<std::size_t>(scritti);
    }
}

void pulisciTerminale() {
    static const Pulizia modo = modoPulizia();
    if (modo == Pulizia::sequenza) {
        scrivi(sequenzaPulizia);
    } else if (modo == Pulizia::api) {
        svuotaUscita();
        pulisciConApi();
    }
}

void attendiTasto() {
    const int codice = _getch();
    if (codice == prefissoEsteso || codice == prefissoEstesoE0) {
        _getch();
    }
}
