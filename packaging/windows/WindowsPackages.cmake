# make windows: the installer build-windows/Tavlo-<version>-setup.exe (NSIS) and the portable
# build-windows/Tavlo-<version>-windows-x64.zip (the program and its licence).
find_program(TAVLO_MAKENSIS makensis)
find_program(TAVLO_ZIP zip)
set(TAVLO_SETUP ${CMAKE_BINARY_DIR}/Tavlo-${PROJECT_VERSION}-setup.exe)
set(TAVLO_PORTABLE_ZIP ${CMAKE_BINARY_DIR}/Tavlo-${PROJECT_VERSION}-windows-x64.zip)
set(TAVLO_NSI ${CMAKE_CURRENT_SOURCE_DIR}/windows/tavlo.nsi)
set(TAVLO_LICENSE_TXT ${CMAKE_BINARY_DIR}/LICENSE.txt)

# Windows readers want CRLF line ends in the licence they open.
add_custom_command(OUTPUT ${TAVLO_LICENSE_TXT}
  COMMAND sed "s/$/\\r/" ${PROJECT_SOURCE_DIR}/LICENSE > ${TAVLO_LICENSE_TXT}
  DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE VERBATIM)

add_custom_command(OUTPUT ${TAVLO_SETUP}
  COMMAND ${TAVLO_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DEXE=$<TARGET_FILE:tavlo>
          -DLICENSE=${TAVLO_LICENSE_TXT} -DICON=${PROJECT_SOURCE_DIR}/resources/icon/aaaa.ico
          -DOUTFILE=${TAVLO_SETUP} ${TAVLO_NSI}
  DEPENDS tavlo ${TAVLO_NSI} ${TAVLO_LICENSE_TXT}
  COMMENT "Building the installer ${TAVLO_SETUP}" VERBATIM)

# A zip stores each member's time: with SOURCE_DATE_EPOCH set (make release), the members carry
# that time, in UTC, and are listed in a fixed order, so the same sources give the same zip.
add_custom_command(OUTPUT ${TAVLO_PORTABLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/portable
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/portable/Tavlo-${PROJECT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tavlo> ${TAVLO_LICENSE_TXT}
          ${CMAKE_BINARY_DIR}/portable/Tavlo-${PROJECT_VERSION}/
  COMMAND ${CMAKE_COMMAND} -E rm -f ${TAVLO_PORTABLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/portable
          sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/portable-zip.sh ${TAVLO_ZIP} ${TAVLO_PORTABLE_ZIP}
          Tavlo-${PROJECT_VERSION}
  DEPENDS tavlo ${TAVLO_LICENSE_TXT} ${CMAKE_CURRENT_SOURCE_DIR}/windows/portable-zip.sh
  COMMENT "Building the portable zip ${TAVLO_PORTABLE_ZIP}" VERBATIM)

add_custom_target(windows-packages ALL DEPENDS ${TAVLO_SETUP} ${TAVLO_PORTABLE_ZIP})
