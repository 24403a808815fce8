// The "打印卡片" dialog as a user meets it in the language of the run: its texts, what screen
// readers call its controls, the count of cards and sheets kept current, the keyboard's way
// through it, and the toolkit's preview opened and closed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/print.h>
#include <wx/utils.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "dialog/PrintCardsDialog.h"
#include "qr/NetworkText.h"
#include "qr/Translation.h"
#include "tests/support/Decoders.h"
#include "tests/support/RunLanguage.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

using tavlo::test::LanguageOfRun;

// One network, Lobby, of type 1, with six cards to a sheet; the dialog is shown, not run modally,
// so tests drive it directly.
class PrintCardsDialogTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string text = tavlo::EncoderBytes(tavlo::ComposeNetworkText("Lobby", "welcome2024", 1));
        dialog = std::make_unique<PrintCardsDialog>(
            nullptr, std::vector<tavlo::CardNetwork>{{*tavlo::EncodeSymbol(text), "Lobby", "welcome2024"}}, &settings);
        dialog->Show();
        // Yield lets pending events run, so controls and labels are settled before a test reads
        // them.
        wxTheApp->Yield();
    }
    void TearDown() override { dialog.reset(); }

    // SetValue on the spin control sends no event, so the change event a user would cause is sent
    // here. It is handled at once, before the function returns.
    void SetCopies(int copies) {
        dialog->copiesSpin->SetValue(copies);
        wxSpinEvent event(wxEVT_SPINCTRL, dialog->copiesSpin->GetId());
        event.SetEventObject(dialog->copiesSpin);
        // The event carries the new count as its position, the same value just set.
        event.SetPosition(copies);
        dialog->copiesSpin->HandleWindowEvent(event);
    }
    // As with the copies: the checkbox's SetValue alone sends nothing, so the click event with the
    // new state is delivered by hand.
    void ShowPassword(bool show) {
        dialog->passwordBox->SetValue(show);
        wxCommandEvent event(wxEVT_CHECKBOX, dialog->passwordBox->GetId());
        event.SetEventObject(dialog->passwordBox);
        event.SetInt(show);
        dialog->passwordBox->HandleWindowEvent(event);
    }

    wxPrintDialogData settings;
    std::unique_ptr<PrintCardsDialog> dialog;
};

#ifdef __WXGTK__
// The name ATK gives the GTK widget, converted from UTF-8; a widget with no name gives an empty
// string.
wxString SpokenName(wxWindow* control) {
    const char* name = atk_object_get_name(gtk_widget_get_accessible(control->GetHandle()));
    return name ? wxString::FromUTF8(name) : wxString();
}
#endif

TEST_F(PrintCardsDialogTest, TextsAndNamesAreInTheLanguageOfTheRun) {
    // inLanguage holds one text per language of the run, picked by LanguageOfRun as an index from
    // 0 to 2.
    const struct { const char* what; wxWindow* control; wxString shown; const wchar_t* inLanguage[3]; } rows[] = {
        {"title", dialog.get(), dialog->GetTitle(), {L"打印卡片", L"Print cards", L"列印卡片"}},
        {"copies", dialog->copiesSpin, dialog->copiesLabel->GetLabel(), {L"份数", L"Copies", L"份數"}},
        {"password box", dialog->passwordBox, dialog->passwordBox->GetLabel(),
         {L"卡片上显示密码", L"Show the password on the card", L"卡片上顯示密碼"}},
        {"preview", dialog->previewButton, dialog->previewButton->GetLabel(), {L"预览…", L"Preview…", L"預覽…"}},
        {"print", dialog->printButton, dialog->printButton->GetLabel(), {L"打印…", L"Print…", L"列印…"}},
        {"cancel", dialog->cancelButton, dialog->cancelButton->GetLabel(), {L"取消", L"Cancel", L"取消"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.shown, wxString(r.inLanguage[LanguageOfRun()]));
#ifdef __WXGTK__
        // What a screen reader says for the control; the spin control is named after its label.
        if (r.control != dialog.get()) {
            // For the spin control the expected name is copiesLabel's text, so the label must name
            // the control it stands beside.
            EXPECT_EQ(SpokenName(r.control), r.shown);
        }
#endif
    }
    // One card at six to a sheet: one card and one sheet.
    const wchar_t* count[] = {L"每张纸（210 × 297 毫米）可放 6 张卡片，共 1 张，需要 1 张纸。",
                              L"Cards per sheet of 210 × 297 mm: 6. Cards: 1. Sheets: 1.",
                              L"每張紙（210 × 297 公釐）可放 6 張卡片，共 1 張，需要 1 張紙。"};
    EXPECT_EQ(dialog->countText->GetLabel(), wxString(count[LanguageOfRun()]));
}

TEST_F(PrintCardsDialogTest, StartsAtOneCopyWithThePasswordShown) {
    EXPECT_EQ(dialog->copiesSpin->GetValue(), 1);
    EXPECT_EQ(dialog->copiesSpin->GetMin(), 1);
    EXPECT_EQ(dialog->copiesSpin->GetMax(), 99);
    EXPECT_TRUE(dialog->passwordBox->GetValue());
    // Show, not ShowModal, was used, so the dialog is not modal.
    EXPECT_TRUE(dialog->IsModal() == false);  // shown here as the test's own, not run modally
}

TEST_F(PrintCardsDialogTest, TheCountFollowsTheCopies) {
    // Sheets are the cards divided by six, rounded up: 7 needs 2, and 99 needs 17 because 16
    // sheets hold only 96. Hiding the password changes no count.
    const struct { const char* step; std::function<void()> act; int cards; int sheets; } steps[] = {
        {"at start", [] {}, 1, 1},
        {"6 copies fill a sheet", [&] { SetCopies(6); }, 6, 1},
        {"7 need two", [&] { SetCopies(7); }, 7, 2},
        {"99", [&] { SetCopies(99); }, 99, 17},
        {"password hidden", [&] { ShowPassword(false); }, 99, 17},
        {"back to 1", [&] { SetCopies(1); }, 1, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        // The step's action runs before the checks; the first step's action does nothing.
        s.act();
        EXPECT_EQ(dialog->PlannedJob().layout.PerPage(), 6);
        EXPECT_EQ(dialog->PlannedJob().cards, s.cards);
        EXPECT_EQ(dialog->PlannedJob().pages, s.sheets);
        const wxString label = dialog->countText->GetLabel();
        // Only the sheet count is looked for in the line, with a space before it, as in " 17".
        EXPECT_NE(label.Find(wxString::Format(" %d", s.sheets)), wxNOT_FOUND) << label;
        // The printout made now holds what the line says.
        const auto printout = dialog->MakePrintout();
        // The printout made now shows the password only when the box is ticked.
        EXPECT_EQ(printout->ShowsPassword(), dialog->passwordBox->GetValue());
    }
}

// Every chosen network left out: the dialog names them and why, and offers nothing to print.
TEST(PrintCardsDialogLeftOut, WithNoCardLeftOnlyCancelCanBeUsed) {
    wxPrintDialogData settings;
    const std::vector<wxString> leftOut = {L"“Office”：企业网络（802.1X）无法生成二维码"};
    // No networks, one left-out message: the dialog must show that message and an empty count
    // line.
    PrintCardsDialog dialog(nullptr, {}, &settings, leftOut);
    dialog.Show();
    wxTheApp->Yield();
    ASSERT_NE(dialog.leftOutText, nullptr);
    EXPECT_NE(dialog.leftOutText->GetLabel().Find(leftOut.front()), wxNOT_FOUND);
    const wchar_t* none[] = {L"没有可以打印的卡片。", L"There are no cards to print.", L"沒有可以列印的卡片。"};
    EXPECT_EQ(dialog.countText->GetLabel(), wxString(none[LanguageOfRun()]));
    const struct { const char* what; wxWindow* control; bool enabled; } rows[] = {
        {"copies", dialog.copiesSpin, false},     {"password box", dialog.passwordBox, false},
        {"preview", dialog.previewButton, false}, {"print", dialog.printButton, false},
        {"cancel", dialog.cancelButton, true},
    };
    // Only Cancel stays enabled; copies, password box, preview and print are all disabled.
    for (const auto& r : rows) EXPECT_EQ(r.control->IsEnabled(), r.enabled) << r.what;
}

TEST_F(PrintCardsDialogTest, PreviewOpensTheToolkitsPreviewAndCloses) {
#ifdef __WXMSW__
    // The toolkit's preview on Windows takes its page from the default printer; a Wine prefix
    // without a print server has none (a Windows machine has at least "Microsoft Print to PDF"),
    // and the test suites install one in theirs (printer.install).
    wxPrintDialogData probe;
    // With no valid print data from the default printer the test is skipped, not failed.
    if (!wxPrinter(&probe).GetPrintDialogData().GetPrintData().IsOk()) GTEST_SKIP() << "no printer installed";
#endif
    // A list of the open top-level windows, taken before the click and again afterwards, to find
    // the preview frame and to see that it goes away.
    const auto topLevels = [] {
        std::vector<wxWindow*> found;
        for (wxWindow* w : wxTopLevelWindows) found.push_back(w);
        return found;
    };
    const std::vector<wxWindow*> before = topLevels();
    wxCommandEvent click(wxEVT_BUTTON, dialog->previewButton->GetId());
    click.SetEventObject(dialog->previewButton);
    // HandleWindowEvent runs the button's handler as a click would; the Yield lets the preview
    // frame appear.
    dialog->previewButton->HandleWindowEvent(click);
    wxTheApp->Yield();
    wxPreviewFrame* frame = nullptr;
    for (wxWindow* w : topLevels())
        if (auto* f = dynamic_cast<wxPreviewFrame*>(w)) frame = f;
    ASSERT_NE(frame, nullptr) << "no preview window";
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), tavlo::Tr(L"打印预览"));
    // The dialog stays disabled while the preview is open and enabled again once it closes.
    EXPECT_FALSE(dialog->IsEnabled()) << "the preview keeps the dialog waiting";
    // The sheet as the preview shows it on the screen: the card's code, read by both decoders.
    wxPreviewCanvas* canvas = nullptr;
    for (wxWindow* child : frame->GetChildren())
        if (auto* found = wxDynamicCast(child, wxPreviewCanvas)) canvas = found;
    ASSERT_NE(canvas, nullptr);
    const std::string expected = tavlo::EncoderBytes(tavlo::ComposeNetworkText("Lobby", "welcome2024", 1));
    std::optional<std::string> zxing, zbar;
    // Up to 20 tries, 100 ms apart, because the canvas may not be painted yet; the loop stops once
    // both decoders have read something.
    for (int attempt = 0; attempt < 20 && !(zxing && zbar); ++attempt) {
        canvas->Update();
        wxTheApp->Yield();
        const wxSize size = canvas->GetClientSize();
        wxBitmap shot(size);
        {
            wxClientDC screen(canvas);
            wxMemoryDC copy(shot);
            copy.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        }
        const wxImage shown = shot.ConvertToImage();
        zxing = tavlo::test::ZxingBytes(shown);
        zbar = tavlo::test::ZbarBytes(shown);
        // No sleep after the try that succeeds.
        if (!(zxing && zbar)) wxMilliSleep(100);
    }
    EXPECT_EQ(zxing, expected);
    EXPECT_EQ(zbar, expected);
    // Close(true) closes it outright; up to 20 yields then let the frame be destroyed and leave
    // the list.
    frame->Close(true);
    for (int i = 0; i < 20 && topLevels().size() > before.size(); ++i) wxTheApp->Yield();
    EXPECT_EQ(topLevels().size(), before.size()) << "the preview window stays";
    EXPECT_TRUE(dialog->IsEnabled());
}

#ifdef __WXGTK__
// Tab through GTK's own event dispatch, as the X server's key would come.
void PressTab(wxWindow* window, bool shift) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window->GetHandle());
    GdkDisplay* display = gdk_window_get_display(gdkWindow);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        // The window gets its own reference because gdk_event_free releases the one the event
        // holds.
        event->key.window = GDK_WINDOW(g_object_ref(gdkWindow));
        event->key.send_event = TRUE;
        event->key.time = GDK_CURRENT_TIME;
        event->key.state = shift ? GDK_SHIFT_MASK : 0;
        // With Shift held GTK reports ISO_Left_Tab, so a back-tab sends that key value and not
        // plain Tab.
        event->key.keyval = shift ? GDK_KEY_ISO_Left_Tab : GDK_KEY_Tab;
        event->key.hardware_keycode = 23;
        // The event carries the keyboard of the display's default seat as its device.
        gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    // The Yield runs whatever the key press queued, so the focus has moved before the caller reads
    // it.
    wxTheApp->Yield();
}

TEST_F(PrintCardsDialogTest, TabGoesFromTheCopiesThroughEveryControl) {
    // Forward order from the copies; the last Tab wraps round to the copies again.
    const std::vector<wxWindow*> order = {dialog->passwordBox, dialog->previewButton, dialog->printButton,
                                          dialog->cancelButton, dialog->copiesSpin};
    const auto focused = [&]() -> wxWindow* {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog->GetHandle()));
        for (wxWindow* w : order)
            if (focus && (focus == w->GetHandle() || gtk_widget_is_ancestor(focus, w->GetHandle()))) return w;
        return nullptr;
    };
    ASSERT_EQ(focused(), dialog->copiesSpin) << "the copies first";
    for (wxWindow* expected : order) {
        PressTab(dialog.get(), false);
        EXPECT_EQ(focused(), expected) << expected->GetLabel();
    }
    // rbegin()+1 skips the copies, where the focus already is: Shift+Tab goes cancel, print,
    // preview, then the password box.
    for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
        PressTab(dialog.get(), true);
        EXPECT_EQ(focused(), *it) << (*it)->GetLabel();
    }
}
#endif

}  // namespace
