#include "tests/support/ToolkitReports.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/log.h>

namespace tavlo::test {
namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func << ": " << cond << " " << msg;
}

}  // namespace

void RouteToolkitReportsToTheTest() {
    wxSetAssertHandler(FailOnAssert);
    // The toolkit owns the active target and deletes it at clean-up.
    delete wxLog::SetActiveTarget(new wxLogStderr);
}

}  // namespace tavlo::test
