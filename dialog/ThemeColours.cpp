#include "dialog/ThemeColours.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include "dialog/TavloDialog.h"

namespace tavlo {

#ifdef __WXGTK__
namespace {

// The colour given to the notebook, which its pages and their controls took over at creation.
const wxColour kDialogGrey(240, 240, 240);

void DropGrey(wxWindow* window) {
    if (window->UseBgCol() && window->GetBackgroundColour() == kDialogGrey) window->SetBackgroundColour(wxNullColour);
}

}  // namespace

void FollowDarkTheme(TavloDialog& dialog) {
    // The toolkit tells a dark theme by its window colour being darker than its text colour.
    if (!wxSystemSettings::GetAppearance().IsDark()) return;
    DropGrey(dialog.notebook);
    for (wxWindow* page : {static_cast<wxWindow*>(dialog.generatePage), static_cast<wxWindow*>(dialog.aboutPage)}) {
        DropGrey(page);
        for (wxWindow* control : page->GetChildren()) DropGrey(control);
    }
}
#else
void FollowDarkTheme(TavloDialog&) {}
#endif

}  // namespace tavlo
