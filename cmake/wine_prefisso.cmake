# Makes the wine prefix that the Windows tests share, and starts a wine
# server that stays until the tests are over, so that each test neither makes
# the prefix again nor waits for a server of its own.
#   cmake -DWINE=wine64 -DWINESERVER=wineserver -DPREFISSO=DIR -P wine_prefisso.cmake
set(ENV{WINEPREFIX} ${PREFISSO})
set(ENV{WINEDEBUG} -all)
file(MAKE_DIRECTORY ${PREFISSO})
# The prefix is made first. Its server, and the services that making it
# started, are then replaced: while those run on, a console window answers
# its keys seconds late.
execute_process(COMMAND ${WINE} wineboot -i RESULT_VARIABLE esito OUTPUT_FILE ${PREFISSO}/wineboot.log
                ERROR_FILE ${PREFISSO}/wineboot.log)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "the wine prefix ${PREFISSO} could not be made (wineboot: ${esito})")
endif()
execute_process(COMMAND ${WINESERVER} -k)
execute_process(COMMAND ${WINESERVER} -w TIMEOUT 60)
# The server that stays goes on in the background: not read from, or this
# would wait for it.
execute_process(COMMAND ${WINESERVER} -p RESULT_VARIABLE esito OUTPUT_FILE ${PREFISSO}/wineserver.log
                ERROR_FILE ${PREFISSO}/wineserver.log)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "the wine server did not start (${WINESERVER} -p: ${esito})")
endif()
# The new services are started here, with their output in a file: started by
# a test, they would hold its output open, and ctest would wait for them.
execute_process(COMMAND ${WINE} cmd.exe /c exit RESULT_VARIABLE esito OUTPUT_FILE ${PREFISSO}/avvio.log
                ERROR_FILE ${PREFISSO}/avvio.log)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "no program starts in the wine prefix ${PREFISSO} (cmd.exe: ${esito})")
endif()
