# The hardening Debian gives its own packages, on every Linux build except the instrumented ones:
# dpkg-buildflags with hardening=+all (stack protector strong, _FORTIFY_SOURCE, format checks, full
# RELRO with BIND_NOW, PIE), plus stack-clash probes and the CPU's control-flow protection.
#
# Off under the sanitizers and libFuzzer: with _FORTIFY_SOURCE the compiler swaps libc calls for
# their __*_chk twins, which ASan does not all intercept, so it would see fewer of them; those
# builds are made to find faults, never shipped.

# Debian's name of the target architecture, so that a cross build asks for the target's flags
# (and its package is named for it).
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(TAVLO_DEB_ARCH arm64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|AMD64)$")
  set(TAVLO_DEB_ARCH amd64)
endif()

option(TAVLO_HARDEN "Build with the distribution's hardening flags (never with the sanitizers)" ON)
set(TAVLO_HARDENED OFF)
if(NOT TAVLO_HARDEN OR WIN32 OR TAVLO_SANITIZE OR TAVLO_FUZZ)
  return()
endif()
set(TAVLO_HARDENED ON)

find_program(TAVLO_DPKG_BUILDFLAGS dpkg-buildflags)
set(TAVLO_HARDEN_CPPFLAGS)
set(TAVLO_HARDEN_CXXFLAGS)
set(TAVLO_HARDEN_LDFLAGS)
if(TAVLO_DPKG_BUILDFLAGS)
  set(arch_env)
  if(TAVLO_DEB_ARCH)
    set(arch_env DEB_HOST_ARCH=${TAVLO_DEB_ARCH})
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${arch_env}
              ${TAVLO_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Optimisation and debug information follow the build type; path mapping is set below for
    # both trees, where dpkg-buildflags maps only the folder it was started in.
    list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    set(TAVLO_HARDEN_${kind} ${flags})
  endforeach()
else()
  # Not a Debian system: the same set as dpkg-buildflags gives on Debian 12.
  set(TAVLO_HARDEN_CPPFLAGS -Wdate-time -D_FORTIFY_SOURCE=2)
  set(TAVLO_HARDEN_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
  set(TAVLO_HARDEN_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()

list(APPEND TAVLO_HARDEN_CXXFLAGS -fstack-clash-protection)
if(TAVLO_DEB_ARCH STREQUAL amd64)
  list(APPEND TAVLO_HARDEN_CXXFLAGS -fcf-protection)
elseif(TAVLO_DEB_ARCH STREQUAL arm64)
  # AArch64's counterpart of -fcf-protection: return addresses signed (PAC), branch targets
  # marked (BTI).
  list(APPEND TAVLO_HARDEN_CXXFLAGS -mbranch-protection=standard)
endif()

# _FORTIFY_SOURCE needs the optimiser; an -O0 Debug build would warn on every file.
list(TRANSFORM TAVLO_HARDEN_CPPFLAGS REPLACE "^(-D_FORTIFY_SOURCE.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
add_compile_options(${TAVLO_HARDEN_CPPFLAGS} ${TAVLO_HARDEN_CXXFLAGS})
add_link_options(${TAVLO_HARDEN_LDFLAGS})

# PIE: Debian's GCC makes it by default, asked for here so that no other toolchain drops it.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

message(STATUS "Hardening: ${TAVLO_HARDEN_CPPFLAGS} ${TAVLO_HARDEN_CXXFLAGS} ${TAVLO_HARDEN_LDFLAGS}")
