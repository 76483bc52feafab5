# The web tests: the unit tests and every session under node, the allocation
# error under a small heap, a reader that goes away; the page's modules under
# node (the memory drawing's walk, the link, the SVG, the steps' recorder)
# and the page itself in Chromium.
if(LISTA_GTEST_MAIN)
  lista_unita_test(unita/conversioni_test.cpp)
  target_link_options(unita_test PRIVATE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0)
  lista_test(unita unita ${LISTA_NODE} $<TARGET_FILE:unita_test>)
endif()

lista_test_sessioni($<TARGET_FILE:lista-node> --launcher ${LISTA_NODE})

# The program with a heap of 2 MiB that cannot grow: room for about 100,000 nodes.
lista_programma(lista-node-limitata ${PROJECT_SOURCE_DIR}/src/web/console_node.cpp)
target_link_options(lista-node-limitata PRIVATE ${LISTA_WEB_COMUNI} ${LISTA_WEB_NODE}
                    -sALLOW_MEMORY_GROWTH=0 -sINITIAL_MEMORY=2MB -sTOTAL_STACK=256KB)
lista_test_python(memoria_limitata sistema/memoria_web_test.py ${LISTA_NODE} $<TARGET_FILE:lista-node-limitata>)
set_tests_properties(memoria_limitata PROPERTIES TIMEOUT 600)

# A reader that goes away ends the module, status 1.
lista_test_python(flussi sistema/flussi_test.py $<TARGET_FILE:lista-node> --launcher ${LISTA_NODE})

# Adds test `nome` running the node:test file `file` (a path from the
# project's root, whose folder gives its level) with the arguments that
# follow; the browser's suites find the npm packages of the build tree.
set(LISTA_PAGINA ${PROJECT_BINARY_DIR}/lista.html)
function(lista_test_node nome file)
  if(file MATCHES "^bench/")
    set(livello benchmark)
  else()
    string(REGEX REPLACE "^tests/([^/]+)/.*" "\\1" livello "${file}")
  endif()
  lista_test(${livello} ${nome} ${LISTA_NODE} ${PROJECT_SOURCE_DIR}/${file} ${ARGN})
  set_tests_properties(${nome} PROPERTIES ENVIRONMENT NODE_PATH=${PROJECT_BINARY_DIR}/node_modules)
endfunction()

# The page's modules under node: the memory drawing's walk on made-up
# memory, the link's fragment there and back, the drawing as a standalone
# SVG, the steps' recorder on made-up reports.
lista_test_node(schema tests/unita/pagina/schema_test.js)
lista_test_node(collegamento tests/unita/pagina/collegamento_test.js)
lista_test_node(schema_svg tests/unita/pagina/schema_svg_test.js)
lista_test_node(passi tests/unita/pagina/passi_test.js)
lista_test_node(albero tests/unita/pagina/albero_test.js)
lista_test_node(modello tests/unita/pagina/modello_test.js)
lista_test_node(esercizi tests/unita/pagina/esercizi_test.js)
# A hand-in's file read back, the class's register as CSV, the chart's counts.
lista_test_node(correzione tests/unita/pagina/correzione_test.js)
# The catalogues of the page's words, in Italian and English.
lista_test_node(lingua tests/unita/pagina/lingua_test.js)
# What the page hands a course's LMS: the package's ZIP, the page's template
# of itself, suspend_data, the score, the status, the time, the API's calls.
lista_test_node(scorm tests/unita/pagina/scorm_test.js)

# The page in Chromium: as a student uses it; its memory drawing; its steps
# against a model of the list; sharing and saving; the first screen; the
# memory as a tree to walk; the exercises on the real program.
lista_test_node(pagina tests/pagina/pagina_test.js ${LISTA_PAGINA})
lista_test_node(schema_pagina tests/pagina/schema_pagina_test.js ${LISTA_PAGINA})
lista_test_node(passi_pagina tests/pagina/passi_pagina_test.js ${LISTA_PAGINA}
                ${PROJECT_SOURCE_DIR}/src/lista.cpp)
lista_test_node(condividi tests/pagina/condividi_test.js ${LISTA_PAGINA})
lista_test_node(primo_schermo tests/pagina/primo_schermo_test.js ${LISTA_PAGINA})
lista_test_node(albero_pagina tests/pagina/albero_test.js ${LISTA_PAGINA})
lista_test_node(esercizi_pagina tests/pagina/esercizi_test.js ${LISTA_PAGINA})
# An exercise shared by a teacher's page and run on students' pages.
lista_test_node(esercitazione_pagina tests/pagina/esercitazione_test.js ${LISTA_PAGINA})
# The exercise as a course package, run in a frame under an LMS's SCORM 1.2
# runtime over loopback HTTP.
lista_test_node(scorm_pagina tests/pagina/scorm_test.js ${LISTA_PAGINA})
# A class's hand-ins corrected on the teacher's page, each replayed.
lista_test_node(correzione_pagina tests/pagina/correzione_test.js ${LISTA_PAGINA})
# Each mistake of the exercises' table made on the page, in both modes; the
# page's texts in the accessibility tree after pastes and commands.
lista_test_node(sbagli_pagina tests/pagina/sbagli_test.js ${LISTA_PAGINA})
lista_test_node(accessibilita_pagina tests/pagina/accessibilita_test.js ${LISTA_PAGINA})
# The light and the dark theme, forced colours, and the page on paper.
lista_test_node(tema_pagina tests/pagina/tema_test.js ${LISTA_PAGINA})
# The interface in Italian and in English.
lista_test_node(lingua_pagina tests/pagina/lingua_test.js ${LISTA_PAGINA})
# The steps' benchmark, shortened: steps shown at 1,000 nodes.
lista_test_node(benchmark_passi bench/passi_bench.js ${LISTA_PAGINA} --steps 300)
# The tree's benchmark: its keys at 1,000 nodes; the exercises': a question
# shown after a command's pause at 1,000 nodes, shortened.
lista_test_node(benchmark_albero bench/albero_bench.js ${LISTA_PAGINA})
lista_test_node(benchmark_esercizi bench/esercizi_bench.js ${LISTA_PAGINA} --runs 3)
# The keys of a 4-step insertion in Fai tu, by keyboard alone.
lista_test_node(benchmark_tasti bench/tasti_bench.js ${LISTA_PAGINA})
# Thirty hand-ins of ten items corrected, each replayed: within 10 s.
lista_test_node(benchmark_correzione bench/correzione_bench.js ${LISTA_PAGINA} --runs 1)
set_tests_properties(pagina schema_pagina passi_pagina condividi primo_schermo albero_pagina
                     esercizi_pagina esercitazione_pagina correzione_pagina scorm_pagina sbagli_pagina accessibilita_pagina tema_pagina lingua_pagina
                     benchmark_passi benchmark_albero benchmark_esercizi benchmark_tasti benchmark_correzione
                     PROPERTIES TIMEOUT 300)
