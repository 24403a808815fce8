// The application object: one guarded, modal run of the dialog, then the process ends.
#pragma once

#include <wx/app.h>

class TavloApp : public wxApp {
public:
    ~TavloApp() override;
    // The program's whole life. Always false, so the toolkit skips its main loop and the
    // process ends with status -1 (255 as the shell sees it).
    bool OnInit() override;
};

wxDECLARE_APP(TavloApp);
