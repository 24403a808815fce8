# Cross-building for 64-bit Windows on Debian with MinGW-w64 (g++-mingw-w64-x86-64-posix).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_PREFIX_PATH=<deps prefix> ...
# The posix flavour: std::thread and friends, through winpthread, which is linked statically.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TAVLO_MINGW_HOST x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TAVLO_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVLO_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVLO_MINGW_HOST}-windres)
set(CMAKE_AR ${TAVLO_MINGW_HOST}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${TAVLO_MINGW_HOST}-ranlib CACHE FILEPATH "")

# Libraries and headers only from the cross sysroot and the dependency prefix; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TAVLO_MINGW_HOST})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Tests of the cross-built programs run under Wine (make test-windows sets up its prefix and display).
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TAVLO_WINE NAMES wine wine64)
  if(TAVLO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVLO_WINE})
  endif()
endif()
