// The console: writing texts, clearing the screen, the one-key pause, and
// reading whole numbers and words from standard input.
//
// Output is buffered. It is handed to standard output when the buffer is
// full, before a read that needs new input, before a pause that waits for a
// key, before a clear that the platform makes itself rather than by escape
// sequences written with the output, and by svuotaUscita and chiudiConsole
// (main calls chiudiConsole once, at its end).
//
// A failure of standard input is said on standard error and then taken as
// the end of the input; a failure of standard output ends the program.
#pragma once

#include "conversioni.h"

#include <initializer_list>
#include <string_view>

// ---- Output -------------------------------------------------------------

// Writes `testo` as it is.
void scrivi(std::string_view testo);

// One value for a conversion in a text: a float for "%5.2f", an int for "%d".
struct Campo {
    Campo(float v) : reale(true), valoreReale(v) {}
    Campo(int v) : reale(false), valoreIntero(v) {}
    bool reale;
    float valoreReale = 0.0f;
    int valoreIntero = 0;
};

// Writes `formato` with each "%5.2f" and "%d" in it replaced, in order, by
// one of `campi`. The formats are the program's own texts, never input.
void scriviCampi(std::string_view formato, std::initializer_list<Campo> campi);

// Writes `formato` with its conversions filled in by `valori`.
template <class... Valori>
void scrivi(std::string_view formato, Valori... valori) {
    scriviCampi(formato, {Campo(valori)...});
}

// Hands everything written so far to standard output. When standard output
// fails for good, says why on standard error and ends the program with
// status 1.
void svuotaUscita();

// Hands the rest of the output to standard output and gives the program's
// exit status: 0, or 1 when standard input failed.
int chiudiConsole();

// ---- Screen and keyboard -------------------------------------------------

// Empties the screen and puts the cursor at its top left where standard
// output is a screen that can be cleared (a terminal, the Windows console,
// the page); elsewhere writes nothing.
void pulisciSchermo();

// Writes the press-a-key message; when standard input is a terminal (or the
// page) waits for one key and uses it up whole; then ends the line.
// Otherwise it waits for nothing and takes no input.
void pausa();

// ---- Input ---------------------------------------------------------------

// Drops the rest of the line that an earlier read left unfinished, up to and
// including its line break; drops nothing before the first read.
void scartaInput();

// Discards pending input, then reads an int (see leggiIntero in conversioni.h).
Esito leggiIntero(int &valore);

// Discards pending input, then reads a word of at most 19 bytes.
Esito leggiParola(Parola &parola);
