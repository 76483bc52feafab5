# The protections every program and test of the build is compiled with:
# the sanitizers when asked for (LISTA_SANITIZE), or else the platform's
# hardening. Included by the top CMakeLists.txt before any target.
if(LISTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(WIN32 AND NOT MSVC)
  # What Windows offers of the same: address randomisation, no executable data.
  add_link_options(-Wl,--dynamicbase,--nxcompat,--high-entropy-va)
elseif(NOT WIN32 AND NOT MSVC AND NOT EMSCRIPTEN)
  # The hardening Debian builds its own packages with. Fortified functions
  # need optimisation, so a Debug build goes without them.
  include(CheckPIESupported)
  include(CheckCXXCompilerFlag)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong
                      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>"
                      "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>")
  # Control-flow protection and stack clash protection, where the compiler
  # has them. (No function of the program has a stack frame large enough to
  # need a stack clash probe, so hardening-check finds none to show.)
  foreach(opzione IN ITEMS -fcf-protection -fstack-clash-protection)
    string(MAKE_C_IDENTIFIER "LISTA_HA${opzione}" variabile)
    check_cxx_compiler_flag(${opzione} ${variabile})
    if(${variabile})
      add_compile_options(${opzione})
    endif()
  endforeach()
  # The program's code and the C++ runtime linked into it are built for
  # indirect branch tracking and shadow stacks, but the C library's start
  # files on some systems (glibc 2.36, Debian 12) are not, and the linker
  # then marks the whole program as not ready. The mark is set here all the
  # same: their few instructions work with shadow stacks, and Linux enforces
  # no indirect branch tracking in user programs.
  if(LISTA_HA_fcf_protection)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fcf-protection -Wl,-z,ibt,-z,shstk)
    check_cxx_source_compiles("int main() { return 0; }" LISTA_LD_CET)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(LISTA_LD_CET)
      add_link_options(-Wl,-z,ibt,-z,shstk)
    endif()
  endif()
  add_link_options(-Wl,-z,relro,-z,now)
endif()

