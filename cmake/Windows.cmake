# Settings of the Windows build, included by the top CMakeLists.txt when WIN32.
enable_language(RC)

set(TAVLO_DEPS_PREFIX "" CACHE PATH "Where scripts/windows/build-deps.sh installed the libraries")
if(NOT TAVLO_DEPS_PREFIX)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows/build-deps.sh --print-prefix
                  OUTPUT_VARIABLE TAVLO_DEPS_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(TAVLO_DEPS_PREFIX "${TAVLO_DEPS_PREFIX}" CACHE PATH "" FORCE)
endif()
if(NOT EXISTS "${TAVLO_DEPS_PREFIX}/bin/wx-config")
  message(FATAL_ERROR "No Windows libraries in '${TAVLO_DEPS_PREFIX}': run scripts/windows/build-deps.sh")
endif()
list(PREPEND CMAKE_PREFIX_PATH "${TAVLO_DEPS_PREFIX}")
set(wxWidgets_CONFIG_EXECUTABLE "${TAVLO_DEPS_PREFIX}/bin/wx-config" CACHE FILEPATH "" FORCE)
set(wxWidgets_CONFIG_OPTIONS --static=yes --unicode=yes)
set(ENV{PKG_CONFIG_LIBDIR} "${TAVLO_DEPS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Link everything statically: no libstdc++-6.dll, libgcc_s_seh-1.dll or libwinpthread-1.dll.
add_link_options(-static -static-libgcc -static-libstdc++)
# wx's headers define these for MSW; qrencode's static build wants no dllimport.
add_compile_definitions(UNICODE _UNICODE)
# A release carries no symbols (13 MB unstripped, 8 MB stripped).
add_link_options($<$<CONFIG:Release>:-s>)
