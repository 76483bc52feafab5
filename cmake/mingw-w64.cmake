# Cross-build for 64-bit Windows with Debian's MinGW-w64 (POSIX threads flavour).
# The runtime is linked in statically, so that lista.exe runs on its own.
# Where wine is found, the tests run the Windows programs under it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Debian's wine64 keeps its programs in /usr/lib/wine.
find_program(LISTA_WINE NAMES wine64 wine PATHS /usr/lib/wine)
find_program(LISTA_WINESERVER NAMES wineserver PATHS /usr/lib/wine)
if(LISTA_WINE AND LISTA_WINESERVER)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LISTA_WINE})
endif()
