// The dialog used from the keyboard alone on Windows: where the focus starts, where Tab and
// Shift+Tab take it, and the arrows within the sizes. The keys are the system's own input
// (SendInput through wxUIActionSimulator), so they pass the toolkit's and the system's handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "dialog/PrintCardsDialog.h"
#include "qr/NetworkText.h"
#include "tests/support/ShownDialogFixture.h"
#include "tests/support/TabWalks.h"

namespace {

using tavlo::test::ShownDialogFixture;

class KeyboardOnWindows : public ShownDialogFixture {
protected:
    // The control that holds the focus, by its window name; the notebook's focus is on its tabs.
    std::string Focused() const {
        for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent()) {
            if (w->GetParent() == dialog->generatePage || w->GetParent() == dialog.get())
                return w->GetName().ToStdString();
        }
        return "(none)";
    }
    void Press(int key, int modifiers = wxMOD_NONE) {
        wxUIActionSimulator keys;
        keys.Char(key, modifiers);
        Settle();
    }
    std::vector<std::string> Walk(bool backward, size_t steps) {
        std::vector<std::string> seen;
        for (size_t i = 0; i < steps; ++i) {
            Press(WXK_TAB, backward ? wxMOD_SHIFT : wxMOD_NONE);
            seen.push_back(Focused());
        }
        return seen;
    }
};

TEST_F(KeyboardOnWindows, FocusStartsInTheSsidField) {
    EXPECT_EQ(Focused(), "ID_TEXTCTRL1");
}

TEST_F(KeyboardOnWindows, TabFollowsTheReadingOrderOfThePage) {
    for (const tavlo::test::TabWalk& row : tavlo::test::TabWalks()) {
        SCOPED_TRACE(row.name);
        ChooseSize(dialog.get()->*row.size);
        dialog->ssidField->SetFocus();
        Settle();
        ASSERT_EQ(Focused(), "ID_TEXTCTRL1");
        const std::vector<std::string> seen = Walk(row.backward, row.expected.size());
        for (const std::string& name : seen) printf("%s %s\n", row.name, name.c_str());
        EXPECT_EQ(seen, row.expected);
    }
}

TEST_F(KeyboardOnWindows, ArrowsMoveWithinTheSizesAndChooseThem) {
    dialog->passwordField->SetFocus();
    Settle();
    Press(WXK_TAB);
    ASSERT_EQ(Focused(), "ID_RADIOBUTTON1");
    struct Row { int key; const char* focused; int saveSize; };
    const Row rows[] = {
        {WXK_RIGHT, "ID_RADIOBUTTON2", 400},
        {WXK_DOWN, "ID_RADIOBUTTON3", 800},
        {WXK_DOWN, "ID_RADIOBUTTON4", 1000},
        {WXK_UP, "ID_RADIOBUTTON3", 800},
        {WXK_LEFT, "ID_RADIOBUTTON2", 400},
    };
    for (const Row& row : rows) {
        Press(row.key);
        EXPECT_EQ(Focused(), row.focused);
        EXPECT_EQ(dialog->saveSize, row.saveSize) << row.focused;
    }
    // Tab leaves the group for the strip under the page, whichever size holds the focus.
    Press(WXK_TAB);
    EXPECT_EQ(Focused(), "ID_CHECKBOX1");
}

// "打印卡片" from the keyboard alone: the copies first, then every control in reading order and
// round again; Shift+Tab back.
TEST_F(KeyboardOnWindows, TabGoesThroughThePrintCardsDialog) {
    wxPrintDialogData settings;
    const std::string text = tavlo::EncoderBytes(tavlo::ComposeNetworkText("Lobby", "welcome2024", 1));
    PrintCardsDialog cards(dialog.get(), {{*tavlo::EncodeSymbol(text), "Lobby", "welcome2024"}}, &settings);
    cards.Show();
    cards.Raise();
    cards.copiesSpin->SetFocus();
    Settle();
    const std::vector<wxWindow*> order = {cards.passwordBox, cards.previewButton, cards.printButton,
                                          cards.cancelButton, cards.copiesSpin};
    // The control of the dialog that holds the focus (the spin control's is its edit part).
    const auto focused = [&]() -> wxWindow* {
        for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
            if (w->GetParent() == &cards) return w;
        return nullptr;
    };
    ASSERT_EQ(focused(), cards.copiesSpin) << "the copies first";
    for (wxWindow* expected : order) {
        Press(WXK_TAB);
        EXPECT_EQ(focused(), expected) << expected->GetLabel();
    }
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        Press(WXK_TAB, wxMOD_SHIFT);
        EXPECT_EQ(focused(), *it) << (*it)->GetLabel();
    }
}

}  // namespace
