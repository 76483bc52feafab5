# Installing the program and packaging it: on Linux a Debian package with
# the manual page, the changelog and the copyright; on Windows a zip and,
# where NSIS is found, an installer. Included by the top CMakeLists.txt once
# the program `lista` is there.
include(GNUInstallDirs)
install(TARGETS lista RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
  # Beside the program: the licence and how to start it, with Windows line ends.
  foreach(testo IN ITEMS LICENSE packaging/windows/LEGGIMI.txt)
    get_filename_component(nome ${testo} NAME_WE)
    file(READ ${testo} contenuto)
    string(REPLACE "\n" "\r\n" contenuto "${contenuto}")
    file(WRITE ${PROJECT_BINARY_DIR}/windows/${nome}.txt "${contenuto}")
    install(FILES ${PROJECT_BINARY_DIR}/windows/${nome}.txt DESTINATION .)
  endforeach()
else()
  # The manual page and the changelog go compressed, without name or time
  # in the gzip header, so that the same sources give the same package.
  find_program(LISTA_GZIP gzip REQUIRED)
  set(LISTA_COMPRESSI)
  foreach(voce IN ITEMS "man/lista.1|lista.1.gz" "packaging/debian/changelog|changelog.gz")
    string(REPLACE "|" ";" voce "${voce}")
    list(GET voce 0 sorgente)
    list(GET voce 1 compresso)
    add_custom_command(
      OUTPUT ${PROJECT_BINARY_DIR}/${compresso}
      COMMAND ${LISTA_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/${sorgente} > ${PROJECT_BINARY_DIR}/${compresso}
      DEPENDS ${PROJECT_SOURCE_DIR}/${sorgente}
      VERBATIM)
    list(APPEND LISTA_COMPRESSI ${PROJECT_BINARY_DIR}/${compresso})
  endforeach()
  add_custom_target(documenti ALL DEPENDS ${LISTA_COMPRESSI})
  install(FILES ${PROJECT_BINARY_DIR}/lista.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES packaging/debian/copyright ${PROJECT_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME lista)
set(CPACK_PACKAGE_VENDOR "lista")
set(CPACK_PACKAGE_CONTACT "lista maintainers <lista@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Interactive console demonstration of a singly linked list, in Italian")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/debian/description)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  # The installer, where NSIS is there to make it; its script is
  # cmake/NSIS.template.in: 64-bit, in Italian.
  find_program(LISTA_MAKENSIS makensis)
  if(LISTA_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
  endif()
  list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/windows/LICENSE.txt)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY lista)
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY lista)
  set(CPACK_NSIS_PACKAGE_NAME lista)
  set(CPACK_NSIS_DISPLAY_NAME "Lista linkata")
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)

