#include "app/TavloApp.h"

#include <wx/image.h>
#include <wx/snglinst.h>

#include "app/LockLocation.h"
#include "dialog/DialogText.h"
#include "dialog/TavloDialog.h"

wxIMPLEMENT_APP(TavloApp);

TavloApp::~TavloApp() = default;

bool TavloApp::OnInit() {
    // The toolkit checks the pid stored in the lock file, so a lock left by a killed process
    // does not keep the next start out.
    wxSingleInstanceChecker checker(tavlo::kTitle, tavlo::LockLocation());
    if (checker.IsAnotherRunning()) return false;

    wxInitAllImageHandlers();
    {
        TavloDialog dialog(nullptr, -1);
        SetTopWindow(&dialog);
        dialog.ShowModal();
    }
    return false;
}
