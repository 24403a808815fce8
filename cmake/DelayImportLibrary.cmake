# cmake -DIMPORT_LIBRARY=... -DDLL=... -DOUTPUT=... -DNM=... -DDLLTOOL=... -P DelayImportLibrary.cmake
# A delay-loading import library for DLL with every function the system's import library has: the
# DLL is loaded at the first call of one of them, not when the program starts.
execute_process(COMMAND ${NM} -g ${IMPORT_LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} cannot read ${IMPORT_LIBRARY}")
endif()
# A function has its thunk (T name) beside its pointer (I __imp_name); data has only the pointer
# and cannot be delay-loaded: a program that used some would fail to link, not load it early.
string(REGEX MATCHALL "[0-9a-f]+ T [A-Za-z_][A-Za-z0-9_@]*" thunks "${symbols}")
list(TRANSFORM thunks REPLACE "^[0-9a-f]+ T " "")
set(exports "")
foreach(name IN LISTS thunks)
  string(FIND "${symbols}" " I __imp_${name}\n" at)
  if(NOT at EQUAL -1)
    string(APPEND exports "${name}\n")
  endif()
endforeach()
if(exports STREQUAL "")
  message(FATAL_ERROR "no functions in ${IMPORT_LIBRARY}")
endif()
# Made in the output's folder under its bare name: dlltool names its symbols after the path given.
get_filename_component(folder ${OUTPUT} DIRECTORY)
get_filename_component(name ${OUTPUT} NAME)
file(WRITE ${OUTPUT}.def "LIBRARY ${DLL}\nEXPORTS\n${exports}")
execute_process(COMMAND ${DLLTOOL} --input-def ${name}.def --output-delaylib ${name}
                WORKING_DIRECTORY ${folder} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${DLLTOOL} could not make ${OUTPUT}")
endif()
