// The toolkit's floor for start-up: a wxWidgets program that shows one empty dialog of the
// program's size and style, modally, the way tavlo shows its own. Whatever tavlo takes beyond
// this is the cost of its own content.
#include <wx/app.h>
#include <wx/dialog.h>

class BareDialogApp : public wxApp {
public:
    bool OnInit() override {
        wxDialog dialog(nullptr, wxID_ANY, "Bare dialog", wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
        dialog.SetClientSize(wxSize(538, 340));
        dialog.ShowModal();
        return false;
    }
};

wxIMPLEMENT_APP(BareDialogApp);
