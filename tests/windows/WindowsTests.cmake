# The test suites of the Windows build (cross-built, run under Wine by tests/windows/run-tests.sh,
# which `make test-windows` calls). Included by tests/CMakeLists.txt instead of the Linux suites.
find_package(GTest REQUIRED)
set(TAVLO_WIN_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/windows)

# Every test program carries the executable's resources: the icon is loaded from "aaaa" by name.
function(tavlo_windows_test_program target)
  target_sources(${target} PRIVATE ${TAVLO_WINDOWS_RC})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}
    $<$<COMPILE_LANGUAGE:RC>:${PROJECT_SOURCE_DIR}/resources>)
endfunction()

# The same helpers as on Linux, but the decoders are the host's programs (see WineDecoders.cpp).
add_library(tavlo_test_support STATIC support/PictureChecks.cpp support/WifiFields.cpp windows/WineDecoders.cpp)
target_include_directories(tavlo_test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tavlo_test_support PUBLIC tavlo_qr GTest::gtest)
target_compile_definitions(tavlo_test_support PUBLIC TAVLO_HOST_DECODE="${TAVLO_WIN_TESTS}/host-decode.sh")

file(GLOB TAVLO_UNIT_TESTS CONFIGURE_DEPENDS unit/*.cpp)
add_executable(tavlo_unit_tests ${TAVLO_UNIT_TESTS})
tavlo_windows_test_program(tavlo_unit_tests)
target_link_libraries(tavlo_unit_tests PRIVATE tavlo_test_support tavlo_dialog tavlo_qr tavlo_resources GTest::gtest_main)
add_test(NAME unit COMMAND tavlo_unit_tests)
set_tests_properties(unit PROPERTIES LABELS unit TIMEOUT 300)

# The GUI suites that hold for every port, and the Windows ones. gui/SaveTest.cpp answers the file
# dialog through the toolkit's hook, which skips the native dialog, and tests the GTK-only extension
# and question code; on Windows SaveNativeDialogTest.cpp drives Wine's real dialog instead.
set(TAVLO_PORTABLE_GUI_TESTS AppIconProviderTest DialogControlsTest InputStateTest LegibilityTest PreviewTest
  SavedNetworksPageTest ScaledLayoutTest ShareControlsTest)
list(TRANSFORM TAVLO_PORTABLE_GUI_TESTS PREPEND gui/)
list(TRANSFORM TAVLO_PORTABLE_GUI_TESTS APPEND .cpp)
file(GLOB TAVLO_WINDOWS_GUI_TESTS CONFIGURE_DEPENDS windows/*Test.cpp)
list(FILTER TAVLO_WINDOWS_GUI_TESTS EXCLUDE REGEX "ProcessTest\\.cpp$")
add_executable(tavlo_gui_tests support/GuiTestMain.cpp ${TAVLO_PORTABLE_GUI_TESTS} ${TAVLO_WINDOWS_GUI_TESTS})
tavlo_windows_test_program(tavlo_gui_tests)
target_link_libraries(tavlo_gui_tests PRIVATE tavlo_test_support tavlo_dialog GTest::gtest)
add_test(NAME gui COMMAND tavlo_gui_tests)
set_tests_properties(gui PROPERTIES LABELS gui TIMEOUT 900 RUN_SERIAL ON)

# The built Tavlo.exe started as a user starts it (Windows path: Wine maps / to Z:).
add_executable(tavlo_process_tests windows/ProcessTest.cpp)
target_include_directories(tavlo_process_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tavlo_process_tests PRIVATE tavlo_test_support GTest::gtest_main oleacc oleaut32 ole32)
target_compile_definitions(tavlo_process_tests PRIVATE TAVLO_EXE="Z:$<TARGET_FILE:tavlo>")
add_dependencies(tavlo_process_tests tavlo)
add_test(NAME process COMMAND tavlo_process_tests)
set_tests_properties(process PROPERTIES LABELS process TIMEOUT 300 RUN_SERIAL ON)

# Shell-level suites: the installer, the portable zip, the end-to-end pass through Wine's file dialog,
# the program's manifest and PE header, the layout at other DPIs, contrast under high contrast.
foreach(script IN ITEMS installer e2e-save manifest pe-header dpi contrast)
  if(EXISTS ${TAVLO_WIN_TESTS}/check-${script}.sh)
    add_test(NAME ${script} COMMAND bash ${TAVLO_WIN_TESTS}/check-${script}.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(${script} PROPERTIES LABELS ${script} TIMEOUT 300 RUN_SERIAL ON)
  endif()
endforeach()
