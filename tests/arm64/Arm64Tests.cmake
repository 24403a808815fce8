# The suites of the Linux arm64 build (cross-built on amd64), run under qemu-user in the arm64 tree
# (the toolchain's CMAKE_CROSSCOMPILING_EMULATOR). Included by
# tests/CMakeLists.txt instead of the amd64 suites: qemu-user starts one arm64 program, not the
# programs it starts in turn, so the suites that drive the program from a test process stay amd64's.
find_package(GTest REQUIRED)
pkg_check_modules(ZXING REQUIRED IMPORTED_TARGET zxing)
set(TAVLO_ARM64_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/arm64)

file(GLOB TAVLO_TEST_SUPPORT CONFIGURE_DEPENDS support/*.cpp)
list(REMOVE_ITEM TAVLO_TEST_SUPPORT ${CMAKE_CURRENT_SOURCE_DIR}/support/GuiTestMain.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/UnitTestMain.cpp)
add_library(tavlo_test_support STATIC ${TAVLO_TEST_SUPPORT})
target_include_directories(tavlo_test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tavlo_test_support PUBLIC tavlo_qr tavlo_language PkgConfig::ZXING GTest::gtest)
# zbarimg is the host's, reached through the host's shell (see scripts/arm64/build-sysroot.sh).
target_compile_definitions(tavlo_test_support PUBLIC
  TAVLO_ZBARIMG="zbarimg" TAVLO_BINARY="$<TARGET_FILE:tavlo>")

file(GLOB TAVLO_UNIT_TESTS CONFIGURE_DEPENDS unit/*.cpp)
add_executable(tavlo_unit_tests support/UnitTestMain.cpp ${TAVLO_UNIT_TESTS})
target_link_libraries(tavlo_unit_tests PRIVATE tavlo_test_support tavlo_dialog tavlo_qr tavlo_resources GTest::gtest)
add_test(NAME unit COMMAND tavlo_unit_tests)
set_tests_properties(unit PROPERTIES LABELS unit TIMEOUT 600)

# The arm64 program started as a user starts it, on a private X server: its window comes up and
# the code it shows decodes to the network it was started with.
add_test(NAME preview
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with-private-x.sh
          bash ${TAVLO_ARM64_TESTS}/check-preview.sh ${CMAKE_CURRENT_BINARY_DIR}/preview-check
          $<TARGET_FILE:tavlo> ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(preview PROPERTIES LABELS e2e TIMEOUT 300)

# The package and the program's hardening, as for amd64.
add_subdirectory(packaging)
