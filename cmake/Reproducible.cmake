# The same sources give the same bytes, wherever and whenever they are built:
# - paths: the source and build folders, and the folders of the libraries' headers, are written into
#   the debug information and into __FILE__ (the toolkit's assertions) as fixed names, so that two
#   clones at different paths give the same objects (and the same build id once stripped);
# - time: GCC takes __DATE__ and __TIME__ from SOURCE_DATE_EPOCH, CPack the files' times in the
#   .deb; `make release` sets it to the time of the last commit;
# - Windows: no link time in the PE header (MinGW's ld writes one by default).
# GCC tries the maps last first: the build folder, often inside the source folder, comes last.
set(TAVLO_PREFIX_MAPS)
if(CMAKE_SYSROOT)
  list(APPEND TAVLO_PREFIX_MAPS "${CMAKE_SYSROOT}=")
endif()
if(TAVLO_DEPS_PREFIX)
  list(APPEND TAVLO_PREFIX_MAPS "${TAVLO_DEPS_PREFIX}=/deps")
endif()
list(APPEND TAVLO_PREFIX_MAPS "${PROJECT_SOURCE_DIR}=." "${PROJECT_BINARY_DIR}=build")
list(REMOVE_DUPLICATES TAVLO_PREFIX_MAPS)
foreach(map IN LISTS TAVLO_PREFIX_MAPS)
  add_compile_options(-ffile-prefix-map=${map})
endforeach()

if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
