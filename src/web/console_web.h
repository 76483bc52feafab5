// What the two web hosts of the console share. The program runs in
// WebAssembly in one of them, chosen when it is built:
// - the page (console_pagina.cpp, host web/console/programma.js): the page draws the
//   dialogue and has a text field of its own, so it hands over whole lines
//   and single keys; every wait for one is an await (Asyncify);
// - node (console_node.cpp, host web/node/ospite_node.js): standard input and
//   output, read and written as they come, with node's blocking calls.
// Either way this side only moves bytes: every decision about the dialogue
// is the program's, as on the other platforms.
//
// The calls between the program and its host, all of them:
//   Module.listaScrivi(fd, byte)  both: writes the bytes to stream fd (1 or
//                                 2); the number written, or -1 on a failure
//   Module.listaGuasto            both: the words for the last failure (a
//                                 property, read after a failed call)
//   Module.listaLeggi(byte)       node: reads standard input into `byte`;
//                                 the number read, 0 at the end, -1 on a failure
//   Module.listaPulibile()        node: true when the screen can be cleared
//   Module.listaRiga(n)           page: awaits the next line, gives up to n
//                                 of its bytes
//   Module.listaTasto()           page: awaits one key or a tap
//   Module.listaPulisci()         page: the screen is cleared here
//   Module.listaMemoria(indirizzi) page: where the list lies in memory
//                                 (memoria_pagina.cpp)
//   Module.listaPasso(tipo, indirizzo, riga, prima, dopo)
//                                 page: a node allocated or freed, or a word
//                                 written, by the list code and its line
//                                 (passi_web.cpp)
// and the other way, from the host into the program:
//   ccall("main", ...)            both: runs the program, gives its status
//   _listaValoreStampato(valore)  page: a value as the program prints it
//                                 (memoria_pagina.cpp)
#pragma once

// The host's words for its last failure, plain ASCII, in a buffer that the
// next call reuses.
const char *motivoGuasto();
