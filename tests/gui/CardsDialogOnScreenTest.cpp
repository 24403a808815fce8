// The "打印卡片" dialog's texts as the screen shows them, in the colours of the desktop: each text
// stands out from what is around it by the WCAG ratio low-vision users need. The dialog sets no
// colours of its own, so it is the system's scheme that must carry through: CTest runs this again
// under GTK's dark and high-contrast themes, and check-contrast.sh under Windows' High Contrast Black.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "dialog/NetworkReasons.h"
#include "dialog/PrintCardsDialog.h"
#include "qr/NetworkText.h"
#include "qr/Translation.h"
#include "tests/support/TextContrast.h"
#include "tests/support/TextOnScreenFixture.h"

namespace {

using tavlo::test::ContrastRatio;
using tavlo::test::DrawnText;

using CardsDialogOnScreen = tavlo::test::TextOnScreenFixture;

TEST_F(CardsDialogOnScreen, EveryTextStandsOutFromItsBackground) {
    const std::string text = tavlo::EncoderBytes(tavlo::ComposeNetworkText("Lobby", "welcome2024", 1));
    wxPrintDialogData settings;
    // With a network left out, so that the lines naming it are on the screen too.
    PrintCardsDialog cards(dialog.get(), {{*tavlo::EncodeSymbol(text), "Lobby", "welcome2024"}}, &settings,
                           {wxString::Format(tavlo::Tr(L"“%s”：%s"), "Office",
                                             tavlo::ReasonUnusable(tavlo::Unusable::Enterprise))});
    cards.Show();
    // The copies' number as the field draws it, not in the theme's selection colours: GTK keeps the
    // number the field opened with selected, whether or not the field has the focus. A number of
    // more strokes than 1, whose one-pixel stem Wine's greyscale smoothing draws half-covered (grey
    // on white whatever the colour), which would say nothing of the colour.
    cards.cancelButton->SetFocus();
    cards.copiesSpin->SetValue(88);
    cards.copiesSpin->SetSelection(0, 0);
    Settle();

    const struct { const char* what; wxWindow* control; } rows[] = {
        {"left-out lines", cards.leftOutText}, {"份数", cards.copiesLabel},   {"卡片上显示密码", cards.passwordBox},
        {"count", cards.countText},            {"预览…", cards.previewButton}, {"打印…", cards.printButton},
        {"取消", cards.cancelButton},
    };
    std::vector<std::pair<std::string, DrawnText>> found;
    for (const auto& row : rows) found.emplace_back(row.what, FindLabelText(row.control));
    // The number in the copies field, left of the field's buttons: its position comes from the
    // dialog's client area, as the Windows control's own screen position is its arrows'.
    const wxPoint spinAt = cards.ClientToScreen(cards.copiesSpin->GetPosition());
    const wxSize spinSize = cards.copiesSpin->GetSize();
    found.emplace_back("copies", FindTextIn(wxRect(spinAt.x + 4, spinAt.y + 4, spinSize.x / 3, spinSize.y - 8)));

    for (const auto& [what, drawn] : found) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(drawn.box.IsEmpty()) << "no text on the screen";
        const double ratio = ContrastRatio(tavlo::test::StrongestPixel(drawn.pixels, drawn.background), drawn.background);
        printf("contrast %5.2f on #%02x%02x%02x  %dx%d  %s\n", ratio, drawn.background.Red(), drawn.background.Green(),
               drawn.background.Blue(), drawn.box.width, drawn.box.height, what.c_str());
        EXPECT_GE(ratio, tavlo::test::kReadableContrast);
    }
}

}  // namespace
