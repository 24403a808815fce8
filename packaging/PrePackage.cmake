# Run by CPack on the staged tree before it is packed (CPACK_PRE_BUILD_SCRIPTS): strips the program
# as Debian's dh_strip does. CPack's own stripping keeps .comment (the compiler's version string)
# and the .note section, which a package has no use for.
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
