// The 本机网络 page as it stands before and after its first showing, on a computer without a
// wireless service (the suite runs with no NetworkManager on its system bus, and under Wine with
// Wine's own wlanapi, which has no interface). Saved networks themselves are read from the real
// services by the suites that start them.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <wx/app.h>
#include <wx/dataview.h>

#include "tests/support/DialogFixture.h"
#include "tests/support/GtkKeys.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

using tavlo::Tr;
using tavlo::test::DialogFixture;

class SavedNetworksPage : public DialogFixture {};

TEST_F(SavedNetworksPage, ControlsAreMadeAtTheFirstShowingAfterEveryOther) {
    // Until then the page is its panel under its tab, and nothing else.
    EXPECT_EQ(dialog->notebook->GetPageText(2), L"本机网络");
    EXPECT_TRUE(dialog->networksPage->GetChildren().empty());
    EXPECT_EQ(dialog->networkList, nullptr);
    EXPECT_EQ(dialog->useNetworkButton, nullptr);

    dialog->notebook->SetSelection(2);
    const struct { wxWindow* control; long id; const char* name; const wxChar* label; wxPoint at96; wxSize size96; } rows[] = {
        {dialog->networksPage, TavloDialog::ID_PANEL3, "ID_PANEL3", nullptr, {-1, -1}, {-1, -1}},
        {dialog->networkList, TavloDialog::ID_DATAVIEW1, "ID_DATAVIEW1", nullptr, {6, 6}, {500, 164}},
        {dialog->networkStatus, TavloDialog::ID_STATICTEXT17, "ID_STATICTEXT17", nullptr, {8, 206}, {300, 44}},
        {dialog->refreshButton, TavloDialog::ID_BUTTON6, "ID_BUTTON6", L"刷新", {318, 214}, {-1, -1}},
        {dialog->useNetworkButton, TavloDialog::ID_BUTTON5, "ID_BUTTON5", L"使用此网络", {410, 214}, {-1, -1}},
        {dialog->printChosenButton, TavloDialog::ID_BUTTON7, "ID_BUTTON7", L"打印所选…", {-1, -1}, {-1, -1}},
    };
    long previous = TavloDialog::ID_BUTTON4;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.control, nullptr);
        EXPECT_EQ(r.id, previous + 1);  // drawn after every identifier before them
        previous = r.id;
        EXPECT_EQ(r.control->GetId(), r.id);
        EXPECT_EQ(r.control->GetName(), r.name);
        EXPECT_EQ(r.control->GetParent(), r.id == TavloDialog::ID_PANEL3 ? static_cast<wxWindow*>(dialog->notebook)
                                                                        : dialog->networksPage);
        if (r.label) { EXPECT_EQ(r.control->GetLabel(), wxString(r.label)); }
        if (r.at96.x >= 0) { EXPECT_EQ(r.control->GetPosition(), dialog->DipPoint(r.at96.x, r.at96.y)); }
        if (r.size96.x >= 0) { EXPECT_EQ(r.control->GetSize(), dialog->DipSize(r.size96.x, r.size96.y)); }
    }
    // 打印所选… ends where the list does, under it and clear of the row of buttons below.
    const wxRect printChosen = dialog->printChosenButton->GetRect();
    EXPECT_EQ(printChosen.GetRight() + 1, dialog->DipPoint(506, 0).x);
    EXPECT_EQ(printChosen.GetTop(), dialog->DipPoint(0, 174).y);
    EXPECT_GT(printChosen.GetTop(), dialog->networkList->GetRect().GetBottom());
    EXPECT_LT(printChosen.GetBottom(), dialog->useNetworkButton->GetRect().GetTop());
    const wxString columns[] = {L"网络名称", L"类型", L"隐藏"};
    ASSERT_EQ(dialog->networkList->GetColumnCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(dialog->networkList->GetColumn(i)->GetTitle(), columns[i]);
    // Nothing is used before a row is chosen from the system's answer.
    EXPECT_FALSE(dialog->useNetworkButton->IsEnabled());
    EXPECT_FALSE(dialog->printChosenButton->IsEnabled());
    WaitForListing();

    // Shown again, the page keeps the controls it has.
    const wxWindowList made = dialog->networksPage->GetChildren();
    wxDataViewListCtrl* const list = dialog->networkList;
    dialog->notebook->SetSelection(0);
    dialog->notebook->SetSelection(2);
    EXPECT_EQ(dialog->networkList, list);
    EXPECT_EQ(dialog->networksPage->GetChildren().size(), made.size());
}

#ifdef __WXGTK__
// Named as they are made: the table AT-SPI shows is the tree view inside the list.
TEST_F(SavedNetworksPage, ScreenReadersHearTheListAndButtonsByTheirNames) {
    dialog->notebook->SetSelection(2);
    const struct { GtkWidget* widget; wxString name; } rows[] = {
        {dialog->networkList->GtkGetTreeView(), Tr(L"已保存的无线网络")},
        {dialog->refreshButton->GetHandle(), Tr(L"刷新")},
        {dialog->useNetworkButton->GetHandle(), Tr(L"使用此网络")},
        {dialog->printChosenButton->GetHandle(), Tr(L"打印所选…")},
    };
    for (const auto& r : rows) {
        const char* name = atk_object_get_name(gtk_widget_get_accessible(r.widget));
        EXPECT_EQ(wxString::FromUTF8(name ? name : "(none)"), r.name);
    }
    WaitForListing();
}

// A list of four as a system could answer it: the second one no code can carry.
tavlo::NetworkList FourNetworks() {
    tavlo::NetworkList list;
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta"}) {
        tavlo::SavedNetwork network;
        network.ssid = name;
        network.handle = std::string("/saved/") + name;
        if (network.ssid == "Bravo") network.unusable = tavlo::Unusable::Enterprise;
        list.networks.push_back(network);
    }
    return list;
}

// The keys of GTK's tree view that choose rows, as the list's user presses them. The focused row
// is the one 使用此网络 and Enter use; 打印所选… takes every chosen one.
TEST_F(SavedNetworksPage, TheKeyboardChoosesSeveralRowsAndUseTakesTheFocusedOne) {
    dialog->notebook->SetSelection(2);
    WaitForListing();
    dialog->ShowNetworks(FourNetworks());
    // Connected to none of them, the first is chosen.
    EXPECT_TRUE(dialog->networkList->IsRowSelected(0));
    EXPECT_EQ(dialog->networkList->GetSelectedItemsCount(), 1);
    dialog->networkList->SetFocus();
    wxTheApp->Yield();
    const struct {
        const char* keys;
        std::vector<guint> keyvals;
        GdkModifierType state;
        std::set<int> chosen;
        int focused;
        bool useEnabled;     // the network 使用此网络 takes can be used
        const wchar_t* status;  // the page's status line
    } steps[] = {
        {"Home", {GDK_KEY_Home}, GdkModifierType(0), {0}, 0, true, L""},
        {"Ctrl+Down twice, Ctrl+Space", {GDK_KEY_Down, GDK_KEY_Down, GDK_KEY_space}, GDK_CONTROL_MASK, {0, 2}, 2, true, L""},
        {"Ctrl+Up, Ctrl+Space", {GDK_KEY_Up, GDK_KEY_space}, GDK_CONTROL_MASK, {0, 1, 2}, 1, false, L"企业网络（802.1X）无法生成二维码"},
        {"Shift+Down", {GDK_KEY_Down}, GDK_SHIFT_MASK, {1, 2}, 2, true, L""},
        {"Down", {GDK_KEY_Down}, GdkModifierType(0), {3}, 3, true, L""},
        // The focus moved alone, the one chosen row is still what 使用此网络 takes; Enter takes
        // the row the focus is on, which becomes the one chosen (the reading it starts ends at
        // once here, with no wireless service).
        {"Ctrl+Up", {GDK_KEY_Up}, GDK_CONTROL_MASK, {3}, 2, true, L""},
        {"Enter", {GDK_KEY_Return}, GdkModifierType(0), {2}, 2, true, L"本机没有无线网络服务"},
    };
    GtkWidget* tree = dialog->networkList->GtkGetTreeView();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        for (guint keyval : step.keyvals) tavlo::test::PressGtkKey(tree, keyval, step.state);
        std::set<int> chosen;
        for (int row = 0; row < 4; ++row)
            if (dialog->networkList->IsRowSelected(row)) chosen.insert(row);
        EXPECT_EQ(chosen, step.chosen);
        EXPECT_EQ(dialog->networkList->ItemToRow(dialog->networkList->GetCurrentItem()), step.focused);
        EXPECT_EQ(dialog->useNetworkButton->IsEnabled(), step.useEnabled);
        EXPECT_TRUE(dialog->printChosenButton->IsEnabled());
        EXPECT_EQ(dialog->networkStatus->GetLabel(), *step.status ? Tr(step.status) : wxString());
    }
}
#endif

TEST_F(SavedNetworksPage, WithoutAWirelessServiceThePageSaysSoAndTheGeneratePageIsUntouched) {
    const wxString ssid = dialog->ssidField->GetValue();
    const wxString password = dialog->passwordField->GetValue();
    dialog->notebook->SetSelection(2);
    // Save, Copy and Print hand on the Generate page's code: not from this page.
    EXPECT_FALSE(dialog->saveButton->IsEnabled());
    EXPECT_FALSE(dialog->copyButton->IsEnabled() || dialog->printButton->IsEnabled());
    EXPECT_EQ(WaitForListing(), L"本机没有无线网络服务");
    EXPECT_EQ(dialog->networkList->GetItemCount(), 0u);
    EXPECT_TRUE(dialog->refreshButton->IsEnabled());
    EXPECT_FALSE(dialog->useNetworkButton->IsEnabled());
    EXPECT_FALSE(dialog->printChosenButton->IsEnabled());

    // Refresh asks again, with the same answer.
    Click(dialog->refreshButton);
    EXPECT_EQ(WaitForListing(), L"本机没有无线网络服务");

    dialog->notebook->SetSelection(0);
    EXPECT_TRUE(dialog->saveButton->IsEnabled());
    EXPECT_EQ(dialog->ssidField->GetValue(), ssid);
    EXPECT_EQ(dialog->passwordField->GetValue(), password);
}

}  // namespace
