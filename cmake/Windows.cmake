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

# The system libraries Tavlo.exe imports that are not among Windows' "known" DLLs (which always come
# from the system folder): Windows would look for these in the program's own folder first, where a
# download folder or an unpacked zip may hold a planted one. They are delay-loaded instead, so that
# none is loaded before SetDefaultDllDirectories has confined the search to the system folder
# (app/SystemFolderOnlyMsw.cpp). The loader flag in the PE header (/DEPENDENTLOADFLAG) would say
# the same for the static imports, but this binutils' ld (2.40) can write neither the flag nor a
# load configuration, and Wine ignores the flag, so no test here could show it working.
# tests/windows/check-pe-header.sh fails when an import not in its known list appears.
set(TAVLO_DELAY_LOADED_DLLS comctl32.dll oleacc.dll uxtheme.dll version.dll winspool.drv)

# Links target with the delay-loading import libraries of TAVLO_DELAY_LOADED_DLLS: they are found
# under the usual names (-lversion, as the toolkit's link line names them) ahead of the system's.
function(tavlo_load_from_system_folder target)
  set(folder ${CMAKE_BINARY_DIR}/delay-load)
  file(MAKE_DIRECTORY ${folder})
  find_program(TAVLO_NM NAMES ${TAVLO_MINGW_HOST}-nm REQUIRED)
  find_program(TAVLO_DLLTOOL NAMES ${TAVLO_MINGW_HOST}-dlltool REQUIRED)
  set(libraries "")
  foreach(dll IN LISTS TAVLO_DELAY_LOADED_DLLS)
    string(REGEX REPLACE "\\.[a-z]+$" "" name ${dll})
    find_library(TAVLO_IMPORT_${name} NAMES lib${name}.a NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH REQUIRED)
    add_custom_command(OUTPUT ${folder}/lib${name}.a
      COMMAND ${CMAKE_COMMAND} -DIMPORT_LIBRARY=${TAVLO_IMPORT_${name}} -DDLL=${dll} -DOUTPUT=${folder}/lib${name}.a
              -DNM=${TAVLO_NM} -DDLLTOOL=${TAVLO_DLLTOOL} -P ${PROJECT_SOURCE_DIR}/cmake/DelayImportLibrary.cmake
      DEPENDS ${TAVLO_IMPORT_${name}} ${PROJECT_SOURCE_DIR}/cmake/DelayImportLibrary.cmake VERBATIM)
    list(APPEND libraries ${folder}/lib${name}.a)
  endforeach()
  add_custom_target(${target}_delay_load DEPENDS ${libraries})
  add_dependencies(${target} ${target}_delay_load)
  target_link_directories(${target} BEFORE PRIVATE ${folder})
  # Relinked when one of them changes.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${libraries})
endfunction()
