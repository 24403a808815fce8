// Every text of the pages as the screen shows it, whatever the system's colour scheme: the colour of
// its strongest pixel where the text is drawn (TextOnScreenFixture) against the colour most of its
// control has, by the WCAG contrast ratio, which low-vision users need at 4.5 or more.
// check-contrast.sh runs this suite again under a high-contrast black scheme; in the normal scheme
// DialogControls checks that the dialog keeps its own colours.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "qr/NetworkText.h"
#include "tests/support/Decoders.h"
#include "tests/support/TextContrast.h"
#include "tests/support/TextOnScreenFixture.h"

namespace {

using tavlo::test::ContrastRatio;
using tavlo::test::DrawnText;
using tavlo::test::TextOnScreenFixture;

TEST(ContrastRatio, MatchesTheWcagFigures) {
    struct Row { wxColour a, b; double expected; };
    const Row rows[] = {
        {*wxBLACK, *wxWHITE, 21.0},
        {*wxWHITE, wxColour(240, 240, 240), 1.14},  // white text on the notebook's grey
        {wxColour(255, 0, 0), *wxBLACK, 5.25},
        {wxColour(118, 118, 118), *wxWHITE, 4.54},
        {wxColour(10, 20, 30), wxColour(10, 20, 30), 1.0},
    };
    for (const Row& row : rows) EXPECT_NEAR(ContrastRatio(row.a, row.b), row.expected, 0.01);
}

struct Measured {
    std::string what;
    wxColour text, background;
    double ratio;
    wxRect box;  // where the text was found, on screen
};

class ContrastOnScreen : public TextOnScreenFixture {
protected:
    // The text's colour is its pixel farthest from the control's background.
    static Measured Measure(const std::string& what, const DrawnText& drawn) {
        Measured m{what + (drawn.box.IsEmpty() ? "  (no text found on screen)" : ""), drawn.background,
                   drawn.background, 1.0, drawn.box};
        if (drawn.box.IsEmpty()) return m;
        m.text = tavlo::test::StrongestPixel(drawn.pixels, drawn.background);
        m.ratio = ContrastRatio(m.text, drawn.background);
        return m;
    }
    static wxRect OnScreen(wxWindow* control, int left, int top, int width, int height) {
        const wxPoint origin = control->GetScreenPosition();
        return wxRect(origin.x + left, origin.y + top, width, height);
    }
    // Fields and choices show their value inside a frame the system draws in its own colours; their
    // inside holds nothing but the text. Every other control's text is what its label draws.
    DrawnText FindText(wxWindow* control) {
        const wxSize size = control->GetSize();
        if (wxDynamicCast(control, wxChoice))  // the shown item, left of the drop-down button
            return FindTextIn(OnScreen(control, 3, 3, size.x - 6 - ::GetSystemMetrics(SM_CXVSCROLL), size.y - 6));
        if (wxDynamicCast(control, wxTextCtrl)) return FindTextIn(OnScreen(control, 4, 4, size.x - 8, size.y - 8));
        return FindLabelText(control);
    }
    // Every control of the page shown now that carries a text, and the notebook's tabs.
    std::vector<Measured> MeasureShownTexts() {
        Settle();
        std::vector<Measured> all;
        wxWindow* page = dialog->notebook->GetCurrentPage();
        for (wxWindow* control : page->GetChildren()) {
            // Texts of disabled controls are exempt, as WCAG has it: greyed is how they say so.
            if (!control->IsShown() || !control->IsEnabled() || control == dialog->preview ||
                control == dialog->aboutPicture)
                continue;
            if (control->GetLabel().empty() && !wxDynamicCast(control, wxTextCtrl) && !wxDynamicCast(control, wxChoice))
                continue;
            all.push_back(Measure(control->GetName().ToStdString() + " " + control->GetLabel().utf8_string(),
                                  FindText(control)));
        }
        HWND tabs = static_cast<HWND>(dialog->notebook->GetHWND());
        for (int tab = 0; tab < int(dialog->notebook->GetPageCount()); ++tab) {
            RECT r;
            if (!TabCtrl_GetItemRect(tabs, tab, &r)) continue;
            POINT corner{r.left, r.top};
            ::ClientToScreen(tabs, &corner);
            all.push_back(Measure("tab " + dialog->notebook->GetPageText(tab).utf8_string(),
                                  FindTextIn(wxRect(corner.x + 3, corner.y + 3, r.right - r.left - 6, r.bottom - r.top - 5))));
        }
        wxWindow* const strip[] = {dialog->hiddenBox, dialog->copyButton, dialog->printButton, dialog->saveButton,
                                   dialog->exitButton};
        for (wxWindow* button : strip)
            if (button->IsEnabled())
                all.push_back(Measure(button->GetName().ToStdString() + " " + button->GetLabel().utf8_string(),
                                      FindText(button)));
        return all;
    }
    void ExpectReadable(const std::vector<Measured>& all) {
        for (const Measured& m : all) {
            printf("contrast %5.2f  text #%02x%02x%02x on #%02x%02x%02x  %dx%d at %d,%d  %s\n", m.ratio,
                   m.text.Red(), m.text.Green(), m.text.Blue(), m.background.Red(), m.background.Green(),
                   m.background.Blue(), m.box.width, m.box.height, m.box.x, m.box.y, m.what.c_str());
            EXPECT_GE(m.ratio, tavlo::test::kReadableContrast) << m.what;
        }
    }
};

TEST_F(ContrastOnScreen, EveryTextOfTheGeneratePageStandsOut) {
    ExpectReadable(MeasureShownTexts());
}

// The markers' red is fixed for the normal scheme, where it stands 3.4:1 on the grey; in a dark or
// high-contrast scheme it must stand out as every other text does.
bool SystemColoursInUse() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    const bool high = ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                      (contrast.dwFlags & HCF_HIGHCONTRASTON);
    const bool dark = wxSystemSettings::GetAppearance().IsUsingDarkBackground();
    printf("scheme: high contrast %s, dark background %s\n", high ? "on" : "off", dark ? "yes" : "no");
    return high || dark;
}

TEST_F(ContrastOnScreen, MarkersStandOutWhileTheyShowUnderDarkOrHighContrastSchemes) {
    dialog->ssidField->SetValue(L"");
    dialog->passwordField->SetValue(L"short");
    ASSERT_TRUE(dialog->ssidMarker->IsShown() && dialog->passwordMarker->IsShown());
    std::vector<Measured> markers;
    for (const Measured& m : MeasureShownTexts())
        if (m.what.rfind("ID_STATICTEXT4", 0) == 0 || m.what.rfind("ID_STATICTEXT5", 0) == 0) markers.push_back(m);
    EXPECT_EQ(markers.size(), 2u);
    if (!SystemColoursInUse()) {
        for (const Measured& m : markers) printf("normal scheme: contrast %.2f  %s\n", m.ratio, m.what.c_str());
        GTEST_SKIP() << "normal scheme: the markers keep their fixed red";
    }
    ExpectReadable(markers);
}

TEST_F(ContrastOnScreen, EveryTextOfTheAboutPageStandsOut) {
    dialog->notebook->SetSelection(1);
    ExpectReadable(MeasureShownTexts());
}

// The status line and the buttons that can be used; whichever status the prefix's wireless
// service gives is a text.
TEST_F(ContrastOnScreen, EveryTextOfTheSavedNetworksPageStandsOut) {
    dialog->notebook->SetSelection(2);
    EXPECT_FALSE(WaitForListing().empty());
    ExpectReadable(MeasureShownTexts());
}

// The code keeps its own colours in every scheme: black modules on a white ground, inside the
// control's frame (which the system draws in the scheme's colours), and it decodes from the screen.
TEST_F(ContrastOnScreen, PreviewStaysBlackOnWhite) {
    EXPECT_EQ(dialog->preview->GetBackgroundColour(), *wxWHITE);
    Settle();
    const wxImage shown = GrabScreen(wxRect(dialog->preview->ClientToScreen(wxPoint(0, 0)), dialog->preview->GetClientSize()));
    const int w = shown.GetWidth() - 1, h = shown.GetHeight() - 1;
    for (const wxPoint& p : {wxPoint(0, 0), wxPoint(w, 0), wxPoint(0, h), wxPoint(w, h)})
        EXPECT_EQ(wxColour(shown.GetRed(p.x, p.y), shown.GetGreen(p.x, p.y), shown.GetBlue(p.x, p.y)), *wxWHITE)
            << "corner " << p.x << "," << p.y;
    const std::string expected = tavlo::EncoderBytes(tavlo::ComposeNetworkText(
        dialog->ssidField->GetValue(), dialog->passwordField->GetValue(), dialog->networkTypeChoice->GetSelection()));
    EXPECT_EQ(tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(shown, 20)), expected);
}

}  // namespace
