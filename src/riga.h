// Line editing for a terminal that has no line mode of its own, such as the
// terminal on the web page: what a POSIX terminal does in its line mode, one
// key at a time. No I/O of its own.
#pragma once

#include <string>
#include <string_view>

// What a key did to the line being typed.
enum class Effetto {
    continua, // the line goes on
    invia,    // the line is done and goes to the program
    fine,     // the end of the input: Ctrl-D on an empty line
};

// Applies one whole key, the bytes it sends, to `riga`, and appends to `eco`
// what the screen must show for it:
// - a printable character, UTF-8 included, is added and shown;
// - Enter adds a line break and sends the line;
// - Backspace erases the last character, Ctrl-U the whole line;
// - Ctrl-D sends the line as it is, or on an empty line ends the input;
// - any other key (arrows, function keys, other control keys) is ignored.
Effetto modificaRiga(std::string &riga, std::string_view tasto, std::string &eco);
