# Cross-building for Linux arm64 on an amd64 Debian machine: Debian's cross compiler
# (crossbuild-essential-arm64) against an arm64 Debian tree that scripts/arm64/build-sysroot.sh
# unpacks (the libraries' arm64 headers and libraries, without installing them into this system).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DTAVLO_SYSROOT=<tree> ...
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TAVLO_CROSS_HOST aarch64-linux-gnu)

set(TAVLO_SYSROOT "" CACHE PATH "The arm64 Debian tree (scripts/arm64/build-sysroot.sh --print-path)")
if(NOT TAVLO_SYSROOT)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/arm64/build-sysroot.sh --print-path
                  OUTPUT_VARIABLE TAVLO_SYSROOT OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT EXISTS "${TAVLO_SYSROOT}/.complete")
  message(FATAL_ERROR "No arm64 tree in '${TAVLO_SYSROOT}': run scripts/arm64/build-sysroot.sh")
endif()
set(CMAKE_SYSROOT ${TAVLO_SYSROOT})

set(CMAKE_C_COMPILER ${TAVLO_CROSS_HOST}-gcc)
set(CMAKE_CXX_COMPILER ${TAVLO_CROSS_HOST}-g++)
set(CMAKE_STRIP ${TAVLO_CROSS_HOST}-strip CACHE FILEPATH "")

# Libraries, headers and CMake packages only from the tree; programs from this system.
set(CMAKE_FIND_ROOT_PATH ${TAVLO_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_LIBRARY_ARCHITECTURE ${TAVLO_CROSS_HOST})

# pkg-config answers for the tree, with its paths prefixed by it.
set(ENV{PKG_CONFIG_LIBDIR} "${TAVLO_SYSROOT}/usr/lib/${TAVLO_CROSS_HOST}/pkgconfig:${TAVLO_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${TAVLO_SYSROOT}")
# wx-config is an alternatives link, made by a maintainer script that never ran in the tree: the
# script itself, told where the tree's /usr is.
set(wxWidgets_CONFIG_EXECUTABLE ${TAVLO_SYSROOT}/usr/lib/${TAVLO_CROSS_HOST}/wx/config/gtk3-unicode-3.2
    CACHE FILEPATH "")
set(wxWidgets_CONFIG_OPTIONS --prefix=${TAVLO_SYSROOT}/usr)

# Programs of the build (tests) run under qemu-user, with the tree as their root for every file
# they open that the tree has (libraries, GTK's modules, fonts); what it lacks, such as a shell,
# comes from this system.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${TAVLO_SYSROOT})
