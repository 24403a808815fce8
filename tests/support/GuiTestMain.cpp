// Entry point of the GUI tests: the toolkit is started once, like the program starts it, and
// every case runs on its GUI thread with windows it creates and destroys itself.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

#include "app/UserLanguage.h"

namespace {

// A failed toolkit assertion would open a modal box and hang the run: make it a test failure.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func << ": " << cond << " " << msg;
}

class GuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(FailOnAssert);
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 2;
    }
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
