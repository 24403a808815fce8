// Entry point of the test programs that do not start the toolkit themselves (the unit and process
// suites): gtest's own, with the toolkit's reports routed to the test (see ToolkitReports.h).
#include <gtest/gtest.h>

#include "tests/support/ToolkitReports.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tavlo::test::RouteToolkitReportsToTheTest();
    return RUN_ALL_TESTS();
}
