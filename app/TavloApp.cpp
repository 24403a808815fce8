#include "app/TavloApp.h"

#include <wx/image.h>
#include <wx/snglinst.h>

#ifndef __WXMSW__
#include "app/LockLocation.h"
#endif
#include "app/UserLanguage.h"
#include "dialog/DialogText.h"
#include "dialog/TavloDialog.h"

wxIMPLEMENT_APP(TavloApp);

TavloApp::~TavloApp() = default;

bool TavloApp::OnInit() {
#ifdef __WXMSW__
    // Windows: the named mutex "Tavlo v1.0.1" (empty location), which the system drops with the
    // process however it ends.
    wxSingleInstanceChecker checker(tavlo::kTitle);
#else
    // The toolkit checks the pid stored in the lock file, so a lock left by a killed process
    // does not keep the next start out.
    wxSingleInstanceChecker checker(tavlo::kTitle, tavlo::LockLocation());
#endif
    if (checker.IsAnotherRunning()) return false;

    tavlo::UseSystemLanguage();
    wxInitAllImageHandlers();
    {
        TavloDialog dialog(nullptr, -1);
        SetTopWindow(&dialog);
        dialog.ShowModal();
    }
    return false;
}
