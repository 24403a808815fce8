// Every text shows whole at the dialog's fixed places and sizes with the default GTK theme.
#include <gtest/gtest.h>

#include "tests/support/DialogFixture.h"
#include "tests/support/NaturalSize.h"

#ifdef __WXMSW__
#include <windows.h>
#endif
#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

namespace {

using tavlo::test::DialogFixture;
using tavlo::test::NaturalSize;

class Legibility : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // The saved networks' controls are made at the page's first showing.
        dialog->notebook->SetSelection(2);
        WaitForListing();
        dialog->notebook->SetSelection(0);
    }
};


TEST_F(Legibility, FixedSizeControlsNeedNoMoreRoomThanTheyHave) {
    for (int item = 0; item < int(dialog->networkTypeChoice->GetCount()); ++item) {
        dialog->networkTypeChoice->SetSelection(item);  // the choice is as wide as its shown item needs
        for (wxWindow* control : std::initializer_list<wxWindow*>{dialog->ssidField, dialog->passwordField, dialog->networkTypeChoice}) {
        const wxSize best = NaturalSize(control);
        const wxSize given = control->GetSize();
#ifdef __WXMSW__
        // MSW: the system sets a combo box's height from its font, whatever the program asks.
        if (control != dialog->networkTypeChoice)
#endif
        EXPECT_LE(best.GetHeight(), given.GetHeight()) << control->GetName();
        if (control == dialog->networkTypeChoice) {
#ifdef __WXMSW__
            // MSW: the best width covers the widest of all items; what must fit is the shown one, its
            // text beside the drop-down button, within the frame and the text's margins.
            const int shown = control->GetTextExtent(dialog->networkTypeChoice->GetStringSelection()).x +
                              ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXEDGE) + 6;
            EXPECT_LE(shown, given.GetWidth()) << "item cut: " << dialog->networkTypeChoice->GetStringSelection();
#else
            EXPECT_LE(best.GetWidth(), given.GetWidth()) << "item cut: " << dialog->networkTypeChoice->GetStringSelection();
#endif
        }
        }
    }
}

TEST_F(Legibility, LabelsHaveTheRoomTheirTextNeeds) {
    for (wxWindow* page : {static_cast<wxWindow*>(dialog->generatePage), static_cast<wxWindow*>(dialog->aboutPage),
                           static_cast<wxWindow*>(dialog->networksPage)}) {
        for (wxWindow* child : page->GetChildren()) {
            auto* label = wxDynamicCast(child, wxStaticText);
            if (!label || !label->IsShown()) continue;
            const wxSize needed = label->GetTextExtent(label->GetLabel());
            EXPECT_GE(label->GetSize().GetWidth(), needed.GetWidth()) << label->GetName() << " " << label->GetLabel();
            EXPECT_GE(NaturalSize(label).GetWidth(), needed.GetWidth()) << label->GetName();
        }
    }
}

TEST_F(Legibility, TextsStayInsideTheirPage) {
    for (wxWindow* page : {static_cast<wxWindow*>(dialog->generatePage), static_cast<wxWindow*>(dialog->aboutPage),
                           static_cast<wxWindow*>(dialog->networksPage)}) {
        const wxSize room = page->GetClientSize();
        for (wxWindow* child : page->GetChildren()) {
            const wxRect box(child->GetPosition(), child->GetSize());
            EXPECT_LE(box.GetRight(), room.GetWidth()) << child->GetName() << " " << child->GetLabel();
        }
    }
}

}  // namespace
