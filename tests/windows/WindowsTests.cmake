# The test suites of the Windows build (cross-built, run under Wine by tests/windows/run-tests.sh,
# which `make test-windows` calls). Included by tests/CMakeLists.txt instead of the Linux suites.
find_package(GTest REQUIRED)
set(TAVLO_WIN_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/windows)

# Every test program carries the executable's resources: the icon is loaded from "aaaa" by name,
# the catalogues by language.
function(tavlo_windows_test_program target)
  target_sources(${target} PRIVATE ${TAVLO_WINDOWS_RC})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}
    $<$<COMPILE_LANGUAGE:RC>:${PROJECT_SOURCE_DIR}/resources> $<$<COMPILE_LANGUAGE:RC>:${CMAKE_BINARY_DIR}>)
  # windres reads the .mo files: the resource is compiled again whenever one changes.
  set_source_files_properties(${TAVLO_WINDOWS_RC} TARGET_DIRECTORY ${target}
    PROPERTIES OBJECT_DEPENDS "${TAVLO_CATALOGUES}")
endfunction()

# The same helpers as on Linux, but the decoders are the host's programs (see WineDecoders.cpp).
add_library(tavlo_test_support STATIC support/PictureChecks.cpp support/ToolkitReports.cpp support/WifiFields.cpp
  windows/WineDecoders.cpp windows/WineProcess.cpp)
target_include_directories(tavlo_test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tavlo_test_support PUBLIC tavlo_qr tavlo_language GTest::gtest)
target_compile_definitions(tavlo_test_support PUBLIC TAVLO_HOST_DECODE="${TAVLO_WIN_TESTS}/host-decode.sh")

file(GLOB TAVLO_UNIT_TESTS CONFIGURE_DEPENDS unit/*.cpp)
add_executable(tavlo_unit_tests support/UnitTestMain.cpp ${TAVLO_UNIT_TESTS})
tavlo_windows_test_program(tavlo_unit_tests)
target_link_libraries(tavlo_unit_tests PRIVATE tavlo_test_support tavlo_dialog tavlo_qr tavlo_resources GTest::gtest)
add_test(NAME unit COMMAND tavlo_unit_tests)
set_tests_properties(unit PROPERTIES LABELS unit TIMEOUT 300)

# The GUI suites that hold for every port, and the Windows ones. gui/SaveTest.cpp answers the file
# dialog through the toolkit's hook, which skips the native dialog, and tests the GTK-only extension
# and question code; on Windows SaveNativeDialogTest.cpp drives Wine's real dialog instead.
set(TAVLO_PORTABLE_GUI_TESTS AppIconProviderTest DialogControlsTest InputStateTest LanguageTest LegibilityTest
  PreviewTest SavedNetworksPageTest ScaledLayoutTest ShareControlsTest CardSheetPrintTest PrintCardsDialogTest
  CardsDialogOnScreenTest)
list(TRANSFORM TAVLO_PORTABLE_GUI_TESTS PREPEND gui/)
list(TRANSFORM TAVLO_PORTABLE_GUI_TESTS APPEND .cpp)
file(GLOB TAVLO_WINDOWS_GUI_TESTS CONFIGURE_DEPENDS windows/*Test.cpp)
list(FILTER TAVLO_WINDOWS_GUI_TESTS EXCLUDE REGEX "ProcessTest\\.cpp$")
add_executable(tavlo_gui_tests support/GuiTestMain.cpp ${TAVLO_PORTABLE_GUI_TESTS} ${TAVLO_WINDOWS_GUI_TESTS})
tavlo_windows_test_program(tavlo_gui_tests)
target_link_libraries(tavlo_gui_tests PRIVATE tavlo_test_support tavlo_dialog GTest::gtest)
add_test(NAME gui COMMAND tavlo_gui_tests)
set_tests_properties(gui PROPERTIES LABELS gui TIMEOUT 900 RUN_SERIAL ON FIXTURES_REQUIRED test_printer)
# A printer in the tests' prefix, which has no print server: the toolkit's preview takes its page
# from the default printer.
add_executable(tavlo_add_test_printer windows/printer/AddTestPrinter.cpp)
target_link_options(tavlo_add_test_printer PRIVATE -municode)
target_link_libraries(tavlo_add_test_printer PRIVATE winspool)
add_test(NAME printer.install
  COMMAND tavlo_add_test_printer "Z:${TAVLO_WIN_TESTS}/printer/tavlo-test-printer.ppd")
set_tests_properties(printer.install PROPERTIES FIXTURES_SETUP test_printer LABELS gui)
# In an English and a Traditional Chinese UI language (Wine's follows LC_MESSAGES; the session's
# code page stays): the texts, the layout with them and what Active Accessibility tells. The other
# DPIs run in check-dpi.sh.
foreach(locale IN ITEMS en_US.UTF-8 zh_TW.UTF-8)
  string(REGEX REPLACE "\\..*" "" language ${locale})
  add_test(NAME gui.${language} COMMAND tavlo_gui_tests
    --gtest_filter=ScaledLayout.*:Legibility.*:Language.*:ScreenReaderOnWindows.*:NativeSave.FileDialogSpeaksTheUiLanguage:PrintCardsDialog*)
  set_tests_properties(gui.${language} PROPERTIES LABELS gui TIMEOUT 600 RUN_SERIAL ON
    FIXTURES_REQUIRED test_printer ENVIRONMENT "LC_MESSAGES=${locale}")
endforeach()

# The built Tavlo.exe started as a user starts it (Windows path: Wine maps / to Z:).
add_executable(tavlo_process_tests support/UnitTestMain.cpp windows/ProcessTest.cpp)
target_include_directories(tavlo_process_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tavlo_process_tests PRIVATE tavlo_test_support GTest::gtest oleacc oleaut32 ole32)
target_compile_definitions(tavlo_process_tests PRIVATE TAVLO_EXE="Z:$<TARGET_FILE:tavlo>")
add_dependencies(tavlo_process_tests tavlo)
add_test(NAME process COMMAND tavlo_process_tests)
set_tests_properties(process PROPERTIES LABELS process TIMEOUT 300 RUN_SERIAL ON)
foreach(locale IN ITEMS en_US.UTF-8 zh_TW.UTF-8)
  string(REGEX REPLACE "\\..*" "" language ${locale})
  add_test(NAME process.${language} COMMAND tavlo_process_tests
    --gtest_filter=Process.TheRunsLanguageShowsAndTheSecondStartStillFindsTheFirst)
  set_tests_properties(process.${language} PROPERTIES LABELS process TIMEOUT 300 RUN_SERIAL ON
    ENVIRONMENT "LC_MESSAGES=${locale}")
endforeach()

# Shell-level suites: the installer, the portable zip, the end-to-end pass through Wine's file dialog,
# the program's manifest and PE header, the layout at other DPIs, contrast under high contrast.
foreach(script IN ITEMS installer e2e-save manifest pe-header dpi contrast second-language)
  if(EXISTS ${TAVLO_WIN_TESTS}/check-${script}.sh)
    add_test(NAME ${script} COMMAND bash ${TAVLO_WIN_TESTS}/check-${script}.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(${script} PROPERTIES LABELS ${script} TIMEOUT 300 RUN_SERIAL ON)
  endif()
endforeach()
# Nine runs of the suites take dpi some 160 s; a run that hangs is given two minutes and run again
# (gui-runs.sh), which must still end inside CTest's limit.
set_tests_properties(dpi PROPERTIES TIMEOUT 600)

# The saved networks' Windows source against a stand-in wlanapi.dll that serves profile XML files
# (tests/windows/wlan/profiles/), put into the Wine prefix's system folder for the wlan tests
# (stand-in.sh, a fixture) and chosen with WINEDLLOVERRIDES=wlanapi=n: the source alone and the page
# of Tavlo.exe; then against Wine's own DLL (no interface) and none at all.
add_library(tavlo_wlanapi_double SHARED windows/wlan/WlanApiDouble.cpp windows/wlan/wlanapi.def)
set_target_properties(tavlo_wlanapi_double PROPERTIES OUTPUT_NAME wlanapi PREFIX ""
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/wlan-stand-in)
# A copy of Tavlo.exe in a folder of planted libraries: one marker (PlantedLibrary.cpp) under the
# names of system libraries that are not among Windows' known DLLs. Not version.dll, uxtheme.dll or
# winspool.drv: Wine's own user32 and comdlg32 load those by name while they start, before any code
# of the program runs (on Windows both are known DLLs, whose own libraries come from the system
# folder); check-pe-header.sh shows that Tavlo.exe itself does not import them at start-up.
set(TAVLO_PLANTED_DIR ${CMAKE_BINARY_DIR}/planted)
add_library(tavlo_planted_library SHARED windows/wlan/PlantedLibrary.cpp)
set_target_properties(tavlo_planted_library PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/wlan)
set(TAVLO_PLANTED_FILES ${TAVLO_PLANTED_DIR}/Tavlo.exe)
add_custom_command(OUTPUT ${TAVLO_PLANTED_DIR}/Tavlo.exe
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tavlo> ${TAVLO_PLANTED_DIR}/Tavlo.exe DEPENDS tavlo)
set(TAVLO_PLANTED_NAMES wlanapi.dll oleacc.dll comctl32.dll)
foreach(dll IN LISTS TAVLO_PLANTED_NAMES)
  add_custom_command(OUTPUT ${TAVLO_PLANTED_DIR}/${dll}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tavlo_planted_library> ${TAVLO_PLANTED_DIR}/${dll}
    DEPENDS tavlo_planted_library)
  list(APPEND TAVLO_PLANTED_FILES ${TAVLO_PLANTED_DIR}/${dll})
endforeach()
add_custom_target(tavlo_planted_program ALL DEPENDS ${TAVLO_PLANTED_FILES})
set(TAVLO_WLAN_DIR ${CMAKE_BINARY_DIR}/wlan)
add_executable(tavlo_wlan_tests support/GuiTestMain.cpp windows/wlan/WlanSourceTest.cpp windows/wlan/WlanPageTest.cpp)
tavlo_windows_test_program(tavlo_wlan_tests)
set_target_properties(tavlo_wlan_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TAVLO_WLAN_DIR})
target_link_libraries(tavlo_wlan_tests PRIVATE tavlo_test_support tavlo_networks tavlo_language tavlo_wx GTest::gtest
  oleacc oleaut32 ole32)
target_compile_definitions(tavlo_wlan_tests PRIVATE TAVLO_WLAN_FIXTURES="Z:${TAVLO_WIN_TESTS}/wlan/profiles"
  TAVLO_EXE="Z:$<TARGET_FILE:tavlo>" TAVLO_PLANTED_EXE="Z:${TAVLO_PLANTED_DIR}/Tavlo.exe"
  TAVLO_PLANTED_MARKS="Z:${TAVLO_WLAN_DIR}/planted-marks.txt")
add_dependencies(tavlo_wlan_tests tavlo_wlanapi_double tavlo_planted_program)
add_test(NAME wlan.stand-in.install
  COMMAND bash ${TAVLO_WIN_TESTS}/wlan/stand-in.sh install $<TARGET_FILE:tavlo_wlanapi_double>)
add_test(NAME wlan.stand-in.remove COMMAND bash ${TAVLO_WIN_TESTS}/wlan/stand-in.sh remove)
set_tests_properties(wlan.stand-in.install PROPERTIES FIXTURES_SETUP wlan_stand_in LABELS wlan)
set_tests_properties(wlan.stand-in.remove PROPERTIES FIXTURES_CLEANUP wlan_stand_in LABELS wlan)
function(tavlo_wlan_test name overrides filter system_dll)
  add_test(NAME wlan.${name} COMMAND tavlo_wlan_tests --gtest_filter=${filter})
  set_tests_properties(wlan.${name} PROPERTIES LABELS wlan TIMEOUT 300 RUN_SERIAL ON
    FIXTURES_REQUIRED wlan_stand_in ENVIRONMENT TAVLO_WLAN_SYSTEM_DLL=${system_dll}
    ENVIRONMENT_MODIFICATION "WINEDLLOVERRIDES=string_append:\;${overrides}")
endfunction()
tavlo_wlan_test(double wlanapi=n WlanDouble.*:WlanPage.* stand-in)
tavlo_wlan_test(wine-own wlanapi=b WlanSystem.* present)
tavlo_wlan_test(disabled wlanapi=d WlanSystem.* absent)
# Native libraries first, wherever they are found, as Windows looks for them.
set(TAVLO_PLANTED_OVERRIDES ${TAVLO_PLANTED_NAMES})
list(TRANSFORM TAVLO_PLANTED_OVERRIDES REPLACE "\\.dll$" "")
list(JOIN TAVLO_PLANTED_OVERRIDES "," TAVLO_PLANTED_OVERRIDES)
tavlo_wlan_test(planted "${TAVLO_PLANTED_OVERRIDES}=n,b" WlanPlanted.* stand-in)
