// A move to a monitor of another DPI: Windows sends the window its new DPI and the toolkit rescales
// fonts and minimum sizes, but every control would keep its old place. Wine never sends that
// message, so the toolkit's handling of it is started here, and what the dialog made of it read back.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <wx/msw/wrapwin.h>  // wxMulDivInt32 is ::MulDiv
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statline.h>

#include "tests/support/DialogFixture.h"

namespace {

using tavlo::test::DialogFixture;

class DpiChange : public DialogFixture {
protected:
    // What the toolkit does with the message Windows sends a window dragged onto a monitor of
    // another DPI: every control's font and minimum size rescaled, then the event raised. (It
    // acts only for a per-monitor-aware window, which Wine does not report this test program to
    // be, so the toolkit's step is taken here directly.)
    void ChangeDpi(int from, int to) {
        dialog->MSWUpdateOnDPIChange(wxSize(from, from), wxSize(to, to));
        for (int i = 0; i < 3; ++i) wxYield();
    }
    std::map<wxWindow*, wxRect> Layout() const {
        std::map<wxWindow*, wxRect> rects;
        for (wxWindow* parent : {static_cast<wxWindow*>(dialog.get()), static_cast<wxWindow*>(dialog->generatePage),
                                 static_cast<wxWindow*>(dialog->aboutPage),
                                 static_cast<wxWindow*>(dialog->networksPage)}) {
            for (wxWindow* child : parent->GetChildren()) {
                if (!child->IsTopLevel()) rects[child] = child->GetRect();
            }
        }
        return rects;
    }
};

int At(int length96, int dpi) { return wxMulDivInt32(length96, dpi, 96); }

TEST_F(DpiChange, PlacesEveryControlAtTheNewScaleAndBackExactly) {
    // The saved networks' controls, made at the page's first showing after the dialog, move too.
    dialog->notebook->SetSelection(2);
    WaitForListing();
    const int dpi = dialog->GetDPI().y;
    const std::map<wxWindow*, wxRect> before = Layout();
    const int to = dpi * 2;
    ChangeDpi(dpi, to);

    // The Part's places and fixed sizes at the new DPI, and the client area with them.
    EXPECT_EQ(dialog->GetClientSize(), wxSize(At(538, to), At(340, to)));
    const struct { wxWindow* control; wxRect at96; } fixed[] = {
        {dialog->notebook, {2, 2, 534, 292}},        {dialog->preview, {5, 6, 290, 251}},
        {dialog->ssidField, {380, 38, 128, 22}},     {dialog->passwordField, {380, 120, 128, 22}},
        {dialog->sizeBox, {300, 160, 220, 100}},     {dialog->divider, {264, 24, 2, 224}},
        {dialog->networkList, {6, 6, 500, 164}},     {dialog->networkStatus, {8, 206, 300, 44}},
    };
    for (const auto& f : fixed) {
        const wxRect r = f.control->GetRect();
        EXPECT_EQ(r, wxRect(At(f.at96.x, to), At(f.at96.y, to), At(f.at96.width, to), At(f.at96.height, to)))
            << f.control->GetName();
    }
    // Controls sized by their text keep their best size, at their new place.
    EXPECT_EQ(dialog->saveButton->GetPosition(), wxPoint(At(330, to), At(305, to)));
    EXPECT_EQ(dialog->size1000->GetPosition(), wxPoint(At(416, to), At(230, to)));
    // and every text the room its rescaled font needs.
    for (const auto& [control, rect] : Layout()) {
        // (A drop-down list's height is left out: Windows sizes that control to its new font
        // itself, Wine's leaves it as it was.)
        if (!wxDynamicCast(control, wxStaticText) && !wxDynamicCast(control, wxRadioButton) &&
            !wxDynamicCast(control, wxButton)) {
            continue;
        }
        EXPECT_GE(rect.width, control->GetBestSize().x) << control->GetName() << " " << control->GetLabel();
        EXPECT_GE(rect.height, control->GetBestSize().y) << control->GetName() << " " << control->GetLabel();
    }
    EXPECT_EQ(dialog->previewWidth, At(290, to));
    EXPECT_EQ(dialog->previewHeight, At(251, to));
    // The saved networks' columns with the list: names keep the room they had, and the last
    // column (60 wide at 96 dpi) fills what the list has left, as the toolkit lays it out.
    const int columns96[] = {300, 110, 60};
    const auto expectColumnsAt = [&](int at) {
        for (unsigned i = 0; i + 1 < std::size(columns96); ++i)
            EXPECT_EQ(dialog->networkList->GetColumn(i)->GetWidth(), At(columns96[i], at)) << "column " << i;
        EXPECT_GE(dialog->networkList->GetColumn(2)->GetWidth(), At(columns96[2], at)) << "the last column";
    };
    expectColumnsAt(to);

    ChangeDpi(to, dpi);
    EXPECT_EQ(dialog->GetClientSize(), wxSize(At(538, dpi), At(340, dpi)));
    for (const auto& [control, rect] : before) {
        if (wxDynamicCast(control, wxChoice)) {
            EXPECT_EQ(control->GetPosition(), rect.GetPosition());
            EXPECT_EQ(control->GetSize().x, rect.width);
        } else {
            EXPECT_EQ(control->GetRect(), rect) << control->GetName();
        }
    }
    expectColumnsAt(dpi);
}

TEST_F(DpiChange, KeepsTheBlankPreviewOfInvalidInput) {
    dialog->ssidField->SetValue(wxEmptyString);
    const int dpi = dialog->GetDPI().y;
    ChangeDpi(dpi, dpi * 3 / 2);
    const wxImage shown = PreviewImage();
    EXPECT_TRUE(tavlo::test::IsAllWhite(shown));
    EXPECT_EQ(shown.GetWidth(), dialog->preview->GetSize().x);
    EXPECT_FALSE(dialog->saveButton->IsEnabled());
}

}  // namespace
