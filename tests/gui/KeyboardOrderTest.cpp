// Where Tab and Shift+Tab take the focus: the key events go through GTK's event dispatch to the
// window, as the X server's would, so that both the toolkit's and GTK's handling take part.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <wx/app.h>

#include "tests/support/DialogFixture.h"
#include "tests/support/GtkKeys.h"
#include "tests/support/TabWalks.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

using tavlo::test::DialogFixture;

class KeyboardOrder : public DialogFixture {
protected:
#ifdef __WXGTK__
    // The control that holds the focus, by its window name; the choice's focus sits on a
    // button inside it, the notebook's on its tabs.
    std::string Focused() {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog->GetHandle()));
        if (!focus) return "(none)";
        for (wxWindow* control : {static_cast<wxWindow*>(dialog->ssidField), static_cast<wxWindow*>(dialog->passwordField),
                                  static_cast<wxWindow*>(dialog->networkTypeChoice), static_cast<wxWindow*>(dialog->size200),
                                  static_cast<wxWindow*>(dialog->size400), static_cast<wxWindow*>(dialog->size800),
                                  static_cast<wxWindow*>(dialog->size1000), static_cast<wxWindow*>(dialog->saveButton),
                                  static_cast<wxWindow*>(dialog->exitButton), static_cast<wxWindow*>(dialog->hiddenBox),
                                  static_cast<wxWindow*>(dialog->copyButton), static_cast<wxWindow*>(dialog->printButton),
                                  static_cast<wxWindow*>(dialog->networkList), static_cast<wxWindow*>(dialog->refreshButton),
                                  static_cast<wxWindow*>(dialog->useNetworkButton),
                                  static_cast<wxWindow*>(dialog->printChosenButton)}) {
            if (!control) continue;  // the saved networks' controls, before the page's first showing
            GtkWidget* handle = control->GetHandle();
            if (focus == handle || gtk_widget_is_ancestor(focus, handle)) return control->GetName().ToStdString();
        }
        if (focus == dialog->notebook->GetHandle()) return "ID_NOTEBOOK1";
        return G_OBJECT_TYPE_NAME(focus);
    }
    void PressTab(bool shift) {
        tavlo::test::PressGtkKey(dialog->GetHandle(), shift ? GDK_KEY_ISO_Left_Tab : GDK_KEY_Tab,
                                 shift ? GDK_SHIFT_MASK : GdkModifierType(0));
    }
    std::vector<std::string> Walk(GtkDirectionType direction, size_t steps) {
        std::vector<std::string> seen;
        for (size_t i = 0; i < steps; ++i) {
            PressTab(direction == GTK_DIR_TAB_BACKWARD);
            seen.push_back(Focused());
        }
        return seen;
    }
#endif
    void SetUp() override {
        DialogFixture::SetUp();
        wxTheApp->Yield();  // the toolkit's idle work is done, as before the user's first key
    }
};

#ifdef __WXGTK__
TEST_F(KeyboardOrder, TabFollowsTheReadingOrderOfThePage) {
    for (const tavlo::test::TabWalk& row : tavlo::test::TabWalks()) {
        SCOPED_TRACE(row.name);
        ChooseSize(dialog.get()->*row.size);
        dialog->ssidField->SetFocus();
        ASSERT_EQ(Focused(), "ID_TEXTCTRL1");
        EXPECT_EQ(Walk(row.backward ? GTK_DIR_TAB_BACKWARD : GTK_DIR_TAB_FORWARD, row.expected.size()), row.expected);
    }
}

TEST_F(KeyboardOrder, TabReachesTheSavedNetworksListAndItsButtons) {
    dialog->notebook->SetSelection(2);
    WaitForListing();
    for (const tavlo::test::TabWalk& row : tavlo::test::NetworksPageTabWalks()) {
        SCOPED_TRACE(row.name);
        dialog->networkList->SetFocus();
        wxTheApp->Yield();
        ASSERT_EQ(Focused(), "ID_DATAVIEW1");
        EXPECT_EQ(Walk(row.backward ? GTK_DIR_TAB_BACKWARD : GTK_DIR_TAB_FORWARD, row.expected.size()), row.expected);
    }
}
#endif

}  // namespace
