# The web tests: the unit tests and every session under node, the allocation
# error under a small heap, a reader that goes away; the page's parts under
# node (the memory drawing's walk, the link, the SVG, the steps' recorder)
# and the page itself in Chromium.
if(LISTA_GTEST_MAIN)
  lista_unita_test(unita/conversioni_test.cpp)
  target_link_options(unita_test PRIVATE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0)
  lista_test(unita ${LISTA_NODE} $<TARGET_FILE:unita_test>)
endif()

lista_test_sessioni($<TARGET_FILE:lista-node> --launcher ${LISTA_NODE})

# The program with a heap of 2 MiB that cannot grow: room for about 100,000 nodes.
lista_programma(lista-node-limitata ${PROJECT_SOURCE_DIR}/src/console_node.cpp)
target_link_options(lista-node-limitata PRIVATE ${LISTA_WEB_COMUNI} ${LISTA_WEB_NODE}
                    -sALLOW_MEMORY_GROWTH=0 -sINITIAL_MEMORY=2MB -sTOTAL_STACK=256KB)
lista_test_python(memoria_limitata sistema/memoria_web_test.py ${LISTA_NODE} $<TARGET_FILE:lista-node-limitata>)
set_tests_properties(memoria_limitata PROPERTIES TIMEOUT 600)

# A reader that goes away ends the module, status 1.
lista_test_python(flussi sistema/flussi_test.py $<TARGET_FILE:lista-node> --launcher ${LISTA_NODE})

lista_test(pagina ${LISTA_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/pagina_test.js
           ${PROJECT_BINARY_DIR}/lista.html)
# The memory drawing: its walk on made-up memory, then on the page.
lista_test(schema ${LISTA_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/schema_test.js)
# The link that replays a session: its fragment there and back; the drawing
# as a standalone SVG.
lista_test(collegamento ${LISTA_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/collegamento_test.js)
lista_test(schema_svg ${LISTA_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/schema_svg_test.js)
lista_test(schema_pagina ${LISTA_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/schema_pagina_test.js
           ${PROJECT_BINARY_DIR}/lista.html)
# The steps (Passo per passo): the recorder on made-up reports, then the
# program's own reports on the page, against a model of the list.
lista_test(passi ${LISTA_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/passi_test.js)
# The page's scripts compacted as the page holds them.
lista_test(compatta ${LISTA_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/compatta_test.js)
set_tests_properties(compatta PROPERTIES ENVIRONMENT NODE_PATH=${LISTA_MODULI_NODE})
lista_test(passi_pagina ${LISTA_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/passi_pagina_test.js
           ${PROJECT_BINARY_DIR}/lista.html ${PROJECT_SOURCE_DIR}/src/lista.cpp)
# Sharing a session by its link, the drawing saved as SVG and PNG, and the
# key typed ahead of a pause, on the page.
lista_test(condividi ${LISTA_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/condividi_test.js
           ${PROJECT_BINARY_DIR}/lista.html)
# The first screen shown with the page before the program runs, and what is
# sent before the program is ready.
lista_test(primo_schermo ${LISTA_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/pagina/primo_schermo_test.js
           ${PROJECT_BINARY_DIR}/lista.html)
# The steps' benchmark, shortened: steps shown at 1,000 nodes.
lista_test(benchmark_passi ${LISTA_NODE} ${PROJECT_SOURCE_DIR}/bench/passi_bench.js
           ${PROJECT_BINARY_DIR}/lista.html --steps 300)
set_tests_properties(pagina schema_pagina passi_pagina condividi primo_schermo benchmark_passi PROPERTIES
                     ENVIRONMENT NODE_PATH=${PROJECT_BINARY_DIR}/node_modules TIMEOUT 300)
