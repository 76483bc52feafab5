# Makes the shell of the page: the template with xterm.js and its style sheet
# put in, so that the page needs no other file.
#   cmake -DMODELLO=pagina.html.in -DXTERM=node_modules/@xterm/xterm -DUSCITA=... -P componi_pagina.cmake
file(READ ${MODELLO} pagina)
file(READ ${XTERM}/lib/xterm.js codice)
file(READ ${XTERM}/css/xterm.css stile)
string(REGEX REPLACE "//# sourceMappingURL=[^\n]*" "" codice "${codice}")
# What the script element or the compiler's own pass over the page would
# take for something else.
foreach(vietato IN ITEMS "</script" "{{{" "\n#")
  string(FIND "${codice}" "${vietato}" trovato)
  if(NOT trovato EQUAL -1)
    message(FATAL_ERROR "xterm.js holds \"${vietato}\": it cannot be put into the page as it is")
  endif()
endforeach()
string(REPLACE "@XTERM_CSS@" "${stile}" pagina "${pagina}")
string(REPLACE "@XTERM_JS@" "${codice}" pagina "${pagina}")
file(WRITE ${USCITA} "${pagina}")
