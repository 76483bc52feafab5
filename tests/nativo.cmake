# The native tests: the unit tests, every session through pipes, the program
# on a pseudo-terminal and on its own streams, its reliability under faults
# and valgrind, and the benchmark's smoke run.

if(LISTA_GTEST_MAIN)
  # In-process tests of the conversions, the keys and the list operations.
  lista_unita_test(unita/conversioni_test.cpp unita/tasto_test.cpp unita/lista_test.cpp)
  gtest_discover_tests(unita_test DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES LABELS unita)
  # The same tables through the conversions made by hand, as where the library
  # has no floating-point charconv (the web build).
  add_executable(ripiego_test unita/conversioni_test.cpp ${PROJECT_SOURCE_DIR}/src/conversioni.cpp
                              ${PROJECT_SOURCE_DIR}/src/decimali_ripiego.cpp)
  target_include_directories(ripiego_test PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(ripiego_test PRIVATE ${LISTA_GTEST_MAIN})
  gtest_discover_tests(ripiego_test DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_PREFIX ripiego.
                       PROPERTIES LABELS unita)
endif()

lista_test_sessioni($<TARGET_FILE:lista>)

# The program on a pseudo-terminal: pause, clearing, signals and job control.
lista_test_python(terminale sistema/terminale_test.py $<TARGET_FILE:lista>)
set_tests_properties(terminale PROPERTIES TIMEOUT 300)

# The program's own streams: failures, a reader that goes away, non-blocking descriptors.
lista_test_python(flussi sistema/flussi_test.py $<TARGET_FILE:lista>)
set_tests_properties(flussi PROPERTIES TIMEOUT 300)

# The program with node allocations that fail on demand, and a launcher that
# measures peak memory, for the reliability runs and the benchmark.
lista_programma(lista_guasti sistema/guasti.cpp)
add_executable(picco_memoria sistema/picco_memoria.cpp)

set(LISTA_SANITIZZATO)
if(LISTA_SANITIZE)
  set(LISTA_SANITIZZATO --sanitized)
endif()
lista_test_python(affidabilita sistema/affidabilita_test.py $<TARGET_FILE:lista>
                  $<TARGET_FILE:lista_guasti> $<TARGET_FILE:picco_memoria> ${LISTA_SANITIZZATO})
set_tests_properties(affidabilita PROPERTIES TIMEOUT 1200)

# A tiny run of the benchmark: the program and its C yardstick agree byte for byte.
lista_test(benchmark benchmark_smoke ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/bench/bench.py --smoke
           --program $<TARGET_FILE:lista> --peak $<TARGET_FILE:picco_memoria>)

# Every relative link and anchor of every Markdown file resolves.
lista_test_python(documenti sistema/documenti_test.py ${PROJECT_SOURCE_DIR})
