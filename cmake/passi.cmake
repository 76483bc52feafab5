# The list code for the page's steps (Passo per passo).
#
# src/lista.cpp is compiled once more for the page, alone and without
# optimisation, so that every write it makes stays its own instruction, with
# its own line, in source order. It goes to LLVM IR, where
# web/strumenti/strumenta_passi.js puts a call to the host around every write outside
# the function's own stack frame, every `new` and every `delete`, each with
# its line as a constant; the IR is then compiled to an object that takes
# the place of lista_core's list in the page. Nothing else is instrumented,
# so the console's own writes cost nothing.
#
# lista_passi(TARGET) links that object and the host's side of the calls
# (src/web/passi_web.cpp) into TARGET.

set(LISTA_PASSI_IR ${CMAKE_CURRENT_BINARY_DIR}/lista.ll)
set(LISTA_PASSI_IR_STRUMENTATO ${CMAKE_CURRENT_BINARY_DIR}/lista_passi.ll)
set(LISTA_PASSI_OGGETTO ${CMAKE_CURRENT_BINARY_DIR}/lista_passi.o)
set(LISTA_PASSI_STRUMENTO ${PROJECT_SOURCE_DIR}/web/strumenti/strumenta_passi.js)

# The same language, warnings and extra flags as every other unit, without
# link-time optimisation (which would merge and move the writes).
separate_arguments(LISTA_PASSI_OPZIONI UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
list(APPEND LISTA_PASSI_OPZIONI -std=c++${CMAKE_CXX_STANDARD} ${LISTA_AVVISI} ${LISTA_MEMORIA_BLOCCHI} -O0 -g)
file(GLOB_RECURSE LISTA_PASSI_INTESTAZIONI CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h)

add_custom_command(
  OUTPUT ${LISTA_PASSI_IR}
  COMMAND ${CMAKE_CXX_COMPILER} ${LISTA_PASSI_OPZIONI} -I${PROJECT_SOURCE_DIR}/src -S -emit-llvm
          ${PROJECT_SOURCE_DIR}/src/lista.cpp -o ${LISTA_PASSI_IR}
  DEPENDS ${PROJECT_SOURCE_DIR}/src/lista.cpp ${LISTA_PASSI_INTESTAZIONI}
  VERBATIM)
add_custom_command(
  OUTPUT ${LISTA_PASSI_IR_STRUMENTATO}
  COMMAND ${LISTA_NODE} ${LISTA_PASSI_STRUMENTO} ${LISTA_PASSI_IR} ${LISTA_PASSI_IR_STRUMENTATO}
  DEPENDS ${LISTA_PASSI_IR} ${LISTA_PASSI_STRUMENTO}
  VERBATIM)
add_custom_command(
  OUTPUT ${LISTA_PASSI_OGGETTO}
  COMMAND ${CMAKE_CXX_COMPILER} ${LISTA_MEMORIA_BLOCCHI} -O0 -c ${LISTA_PASSI_IR_STRUMENTATO} -o ${LISTA_PASSI_OGGETTO}
  DEPENDS ${LISTA_PASSI_IR_STRUMENTATO}
  VERBATIM)

function(lista_passi destinazione)
  target_sources(${destinazione} PRIVATE ${LISTA_PASSI_OGGETTO} ${PROJECT_SOURCE_DIR}/src/web/passi_web.cpp)
  set_source_files_properties(${LISTA_PASSI_OGGETTO} PROPERTIES EXTERNAL_OBJECT ON GENERATED ON)
endfunction()
