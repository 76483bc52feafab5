# A test that fails, saying why: cmake -DMESSAGGIO=... -P fallisci.cmake
message(FATAL_ERROR "${MESSAGGIO}")
