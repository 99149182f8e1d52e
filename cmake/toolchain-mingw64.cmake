# Cross compilation for 64-bit Windows with Debian's MinGW-w64 (posix thread model, which std::thread needs).
# Used for the Qt build of scripts/build-windows as well as for Tessera itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESSERA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TESSERA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSERA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSERA_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${TESSERA_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TESSERA_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the MinGW sysroot and from the prefixes given in CMAKE_PREFIX_PATH
# (the cross-built Qt); programs (host tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TESSERA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Build-time tools and tests of the cross build run under Wine.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TESSERA_WINE NAMES wine wine64)
  if(TESSERA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TESSERA_WINE})
  endif()
endif()
