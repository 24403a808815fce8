# Run by CPack on the staged tree before it is packed (CPACK_PRE_BUILD_SCRIPTS): strips the program
# as Debian's dh_strip does (CPack's own stripping keeps .comment, the compiler's version string,
# and the .note section, which a package has no use for); in a cross build, finds Depends.
foreach(tree IN LISTS CPACK_TEMPORARY_INSTALL_DIRECTORY)
  file(GLOB_RECURSE programs LIST_DIRECTORIES false "${tree}/*/bin/*")
  foreach(program IN LISTS programs)
    execute_process(
      COMMAND ${CPACK_TAVLO_STRIP} --remove-section=.comment --remove-section=.note ${program}
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${CPACK_TAVLO_STRIP} failed on ${program}")
    endif()
  endforeach()
endforeach()

# Cross build: dpkg-shlibdeps against the target's tree, its libraries (-l) and its dpkg database,
# whose file lists name the files where they lie on this machine.
if(CPACK_TAVLO_SYSROOT)
  set(work ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
  file(REMOVE_RECURSE ${work})
  file(WRITE ${work}/debian/control "Source: tavlo\n\nPackage: tavlo\nArchitecture: any\n")
  set(libdirs)
  foreach(dir lib usr/lib)
    list(APPEND libdirs -l${CPACK_TAVLO_SYSROOT}/${dir}/${CPACK_TAVLO_MULTIARCH})
  endforeach()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_HOST_ARCH=${CPACK_TAVLO_DEB_ARCH}
            dpkg-shlibdeps --admindir=${CPACK_TAVLO_SYSROOT}/var/lib/dpkg ${libdirs} -O ${programs}
    WORKING_DIRECTORY ${work} OUTPUT_VARIABLE substvars ERROR_VARIABLE errors RESULT_VARIABLE rc)
  string(REGEX MATCH "shlibs:Depends=([^\n]*)" found "${substvars}")
  if(NOT rc EQUAL 0 OR NOT found)
    message(FATAL_ERROR "dpkg-shlibdeps in ${CPACK_TAVLO_SYSROOT} failed: ${errors}")
  endif()
  if(CPACK_DEBIAN_PACKAGE_DEPENDS)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
  endif()
  message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
endif()
