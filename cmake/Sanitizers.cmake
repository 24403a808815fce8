# AddressSanitizer and UndefinedBehaviorSanitizer over every target: `make test SANITIZE=1`.
#
# The sanitizers' defaults are compiled into each program rather than passed in the environment:
# the end-to-end harness starts the program with a scrubbed environment, and a leak report at
# exit must not depend on who started it. The leak suppressions come from
# tests/sanitizers/lsan.supp, read at configure time.
option(TAVLO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(TAVLO_SANITIZE)
  # No recovery: undefined behaviour fails the test that reached it instead of scrolling past.
  # vptr stays off: wxDynamicCast (wx/object.h) static_casts to the target class before it asks
  # the class info, so every negative answer of the toolkit's own type test would be reported
  # as a bad downcast.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)

  set(TAVLO_LSAN_SUPPRESSIONS_FILE ${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${TAVLO_LSAN_SUPPRESSIONS_FILE})
  file(READ ${TAVLO_LSAN_SUPPRESSIONS_FILE} TAVLO_LSAN_SUPPRESSIONS)
  set(TAVLO_SANITIZER_DEFAULTS ${PROJECT_BINARY_DIR}/SanitizerDefaults.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/tests/sanitizers/SanitizerDefaults.cpp.in
    ${TAVLO_SANITIZER_DEFAULTS} @ONLY)

  # Every executable gets the defaults, wherever it is declared; this runs once all
  # directories are read.
  function(tavlo_add_sanitizer_defaults directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${TAVLO_SANITIZER_DEFAULTS})
      endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
      tavlo_add_sanitizer_defaults(${subdirectory})
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}
    CALL tavlo_add_sanitizer_defaults ${PROJECT_SOURCE_DIR})
endif()
