// Entry point of the GUI tests: the toolkit is started once, like the program starts it, and
// every case runs on its GUI thread with windows it creates and destroys itself.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

#include "app/UserLanguage.h"
#include "tests/support/ToolkitReports.h"

namespace {

class GuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Before the toolkit starts, for its assertions, and again once it has: starting it drops the
    // log target, and the application's own would be a window's, whose boxes nobody closes here.
    tavlo::test::RouteToolkitReportsToTheTest();
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 2;
    }
    tavlo::test::RouteToolkitReportsToTheTest();
    wxTheApp->CallOnInit();
    // The texts in the run's language, chosen as the program chooses them.
    tavlo::UseSystemLanguage();
    wxInitAllImageHandlers();
    int result;
    {
#ifdef __WXMSW__
        // A main that starts the toolkit itself has no active event loop; on MSW the simulated
        // input of wxUIActionSimulator and the modal-dialog hooks then never see their messages.
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
#endif
        result = RUN_ALL_TESTS();
    }
    wxEntryCleanup();
    return result;
}
