#include "dialog/ThemeColours.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/statbox.h>

#include "dialog/TavloDialog.h"

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#include <uxtheme.h>
#endif

namespace tavlo {

#if defined(__WXGTK__) || defined(__WXMSW__)
namespace {

// The colour given to the notebook, which its pages and their controls took over at creation.
const wxColour kDialogGrey(240, 240, 240);

#ifdef __WXGTK__
// The toolkit tells a dark theme by its window colour being darker than its text colour.
bool WantsSystemColours() { return wxSystemSettings::GetAppearance().IsDark(); }
// No colour of its own: the theme's.
wxColour SystemBackground() { return wxNullColour; }
#else
// The toolkit's IsDark() on Windows reads the apps' dark-mode switch, which leaves the colours of
// Win32 controls as they are; what counts is the colours themselves, and the high contrast that
// a scheme like "High Contrast White" turns on with light colours.
bool WantsSystemColours() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    if (::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
        (contrast.dwFlags & HCF_HIGHCONTRASTON))
        return true;
    return wxSystemSettings::GetAppearance().IsUsingDarkBackground();
}
// The scheme's face colour, said outright: where visual styles stay on under such a scheme (as
// Wine leaves them), the pages would otherwise take the style's light ground under light texts.
wxColour SystemBackground() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE); }
#endif

void DropGrey(wxWindow* window) {
    if (window->UseBgCol() && window->GetBackgroundColour() == kDialogGrey) window->SetBackgroundColour(SystemBackground());
}

void FollowOnPage(wxWindow& page) {
    DropGrey(&page);
    for (wxWindow* control : page.GetChildren()) DropGrey(control);
}

}  // namespace

void FollowDarkTheme(wxWindow& page) {
    if (WantsSystemColours()) FollowOnPage(page);
}

void FollowDarkTheme(TavloDialog& dialog) {
    if (!WantsSystemColours()) return;
    DropGrey(dialog.notebook);
    for (wxWindow* page : {static_cast<wxWindow*>(dialog.generatePage), static_cast<wxWindow*>(dialog.aboutPage),
                           static_cast<wxWindow*>(dialog.networksPage)})
        FollowOnPage(*page);
#ifdef __WXMSW__
    // The network box's menu colour is black under a black scheme, where a themed box draws its
    // title black on it.
    dialog.networkBox->SetBackgroundColour(SystemBackground());
    // The tabs and the boxes' titles are drawn by the visual style, in its own colours: drawn the
    // classic way, as Windows draws everything in high contrast, they take the scheme's.
    for (wxWindow* styled : {static_cast<wxWindow*>(dialog.notebook), static_cast<wxWindow*>(dialog.networkBox),
                             static_cast<wxWindow*>(dialog.sizeBox)})
        ::SetWindowTheme(static_cast<HWND>(styled->GetHWND()), L" ", L" ");
#endif
}
#else
void FollowDarkTheme(TavloDialog&) {}
void FollowDarkTheme(wxWindow&) {}
#endif

}  // namespace tavlo
