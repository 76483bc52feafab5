# Makes the wine prefix that the Windows tests share, and starts a wine
# server that stays until the tests are over, so that each test neither makes
# the prefix again nor waits for a server of its own.
#   cmake -DWINE=wine64 -DWINESERVER=wineserver -DPREFISSO=DIR -P wine_prefisso.cmake
set(ENV{WINEPREFIX} ${PREFISSO})
set(ENV{WINEDEBUG} -all)
file(MAKE_DIRECTORY ${PREFISSO})
# The server goes on in the background: not read from, or this would wait for it.
execute_process(COMMAND ${WINESERVER} -p RESULT_VARIABLE esito OUTPUT_FILE ${PREFISSO}/wineserver.log
                ERROR_FILE ${PREFISSO}/wineserver.log)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "the wine server did not start (${WINESERVER} -p: ${esito})")
endif()
execute_process(COMMAND ${WINE} wineboot -i RESULT_VARIABLE esito OUTPUT_FILE ${PREFISSO}/wineboot.log
                ERROR_FILE ${PREFISSO}/wineboot.log)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "the wine prefix ${PREFISSO} could not be made (wineboot: ${esito})")
endif()
