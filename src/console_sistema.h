// What the console needs from the operating system. One implementation per
// platform: console_posix.cpp and console_windows.cpp, the same functions.
#pragma once

#include <cstddef>

// True when standard input is an interactive terminal or console.
bool ingressoDaTerminale();

// Reads up to `n` bytes of standard input into `dati`: the number read, 0 at
// the end of input or on an error.
std::size_t leggiIngresso(char *dati, std::size_t n);

// Writes `n` bytes to standard output, all of them unless output fails.
void scriviUscita(const char *dati, std::size_t n);

// Clears the screen when standard output is a terminal that can be cleared;
// otherwise does nothing.
void pulisciTerminale();

// Waits for one key on the terminal and uses up every byte it sends. The
// terminal is as it was when this returns, or when a signal ends or stops
// the program while it waits.
void attendiTasto();
