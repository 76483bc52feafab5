# The Windows tests: the unit tests, every session (with CR LF line breaks), the
# program's streams, the console window on a pseudo-terminal and the version
# resource. Cross-built, they run under wine (CMAKE_CROSSCOMPILING_EMULATOR,
# set by cmake/mingw-w64.cmake where wine is found), in a wine prefix of
# this build tree made before the first of them.
set(LISTA_LANCIATORE)
if(CMAKE_CROSSCOMPILING)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " LISTA_LANCIATORE)
    set(LISTA_LANCIATORE --launcher ${LISTA_LANCIATORE})
    set(prefisso ${PROJECT_BINARY_DIR}/wineprefix)
    set(LISTA_AMBIENTE_TEST WINEDEBUG=-all WINEPREFIX=${prefisso})
    add_test(NAME wine_prefisso
             COMMAND ${CMAKE_COMMAND} -DWINE=${LISTA_WINE} -DWINESERVER=${LISTA_WINESERVER}
                     -DPREFISSO=${prefisso} -P ${PROJECT_SOURCE_DIR}/cmake/wine_prefisso.cmake)
    add_test(NAME wine_chiusura COMMAND ${LISTA_WINESERVER} -k)
    set_tests_properties(wine_prefisso PROPERTIES FIXTURES_SETUP wine LABELS windows
                                                  ENVIRONMENT "${LISTA_AMBIENTE_TEST}")
    set_tests_properties(wine_chiusura PROPERTIES FIXTURES_CLEANUP wine LABELS windows
                                                  ENVIRONMENT "${LISTA_AMBIENTE_TEST}")
    set(LISTA_PREPARAZIONE wine)
  else()
    set(LISTA_NON_ESEGUIBILE
        "Not run: wine was not found, so the Windows programs cannot run here (on Debian: apt-get install wine64, then configure again).")
    message(WARNING "${LISTA_NON_ESEGUIBILE}")
  endif()
endif()

if(LISTA_GTEST_MAIN)
  lista_unita_test(unita/conversioni_test.cpp)
  lista_test(unita unita unita_test --gtest_brief=1)
endif()
lista_test_sessioni($<TARGET_FILE:lista> ${LISTA_LANCIATORE} --crlf)
# Read from the file: this one needs no wine.
add_test(NAME risorsa_versione COMMAND ${Python3_EXECUTABLE}
                                       ${CMAKE_CURRENT_SOURCE_DIR}/windows/risorsa_versione_test.py
                                       $<TARGET_FILE:lista>)
set_tests_properties(risorsa_versione PROPERTIES LABELS windows)
if(CMAKE_CROSSCOMPILING)
  # A reader that goes away, and the console window: these need the POSIX
  # pipes and pseudo-terminals of the machine that runs wine.
  lista_test_python(flussi sistema/flussi_test.py $<TARGET_FILE:lista> ${LISTA_LANCIATORE})
  lista_test_python(console_windows windows/console_windows_test.py $<TARGET_FILE:lista>
                    ${LISTA_LANCIATORE})
  # A console host that draws late under load misses the test's waits: alone.
  set_tests_properties(console_windows PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
endif()
