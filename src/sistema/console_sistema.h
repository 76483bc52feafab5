// What the console needs from the operating system: the same functions on
// every platform, one implementation per platform, chosen by the build:
// console_posix.cpp (terminals, pipes and files) and console_windows.cpp (the
// Windows console and redirected handles), beside this header, and in
// WebAssembly ../web/console_web.cpp with the host's own console_pagina.cpp
// or console_node.cpp.
// The last function here is the console's own, shared by the platforms.
#pragma once

#include <cstddef>
#include <string_view>

// How a transfer on a standard stream ended: the bytes moved and, when the
// stream failed for good, the system's words for why (null otherwise).
struct Trasferimento {
    std::size_t n = 0;
    const char *guasto = nullptr;
};

// True when standard input is an interactive terminal or console, or the
// page's field; false under node, which reads it as a stream.
bool ingressoDaTerminale();

// Reads up to `n` bytes of standard input into `dati`, waiting until some
// are there: at least one byte; none at the end of input, or none and the
// reason when the input failed.
Trasferimento leggiIngresso(char *dati, std::size_t n);

// Writes the `n` bytes of `dati` to standard output, waiting whenever it
// cannot take more: all of them, or those written before it failed and the
// reason.
Trasferimento scriviUscita(const char *dati, std::size_t n);

// Writes `testo` to standard error, as much of it as the stream takes.
void scriviErrore(std::string_view testo);

// Clears the screen when standard output is a terminal that can be cleared;
// otherwise does nothing.
void pulisciTerminale();

// Waits for one key on the terminal and uses up every byte it sends, and no
// byte after them. The terminal is as it was when this returns, and when a
// signal or an exit ends or stops the program while it waits.
void attendiTasto();

// ---- Shared by the platforms (console.cpp) ----------------------------------

// Writes, with the rest of the output, the escape sequences that clear a
// terminal: the cursor home, the screen erased, the scrollback erased.
void scriviPulizia();
