// What a screen reader learns through Microsoft Active Accessibility, asked as it asks: the object
// of each control's window (AccessibleObjectFromWindow, which sends WM_GETOBJECT) and its name and
// description, after valid and after invalid input. Asked in this process; ProcessTest asks from
// another one.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>

#include <set>
#include <string>
#include <utility>
#include <wx/utils.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "dialog/PrintCardsDialog.h"
#include "qr/NetworkText.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/RunLanguage.h"

namespace {

using tavlo::test::DialogFixture;

// Holds what one question to a control yields; ok is true only once an accessible object was
// obtained, so an empty name with ok set means the object answered with no name rather than that
// nothing could be asked.
struct Spoken {
    std::wstring name, description;
    bool ok = false;
};

// Takes the object for the control window's client area as a screen reader would, then reads its
// own name and description; if no object comes back, it returns ok false and both strings empty.
Spoken Ask(wxWindow* control) {
    Spoken spoken;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(static_cast<HWND>(control->GetHWND()), OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) || !object)
        return spoken;
    // CHILDID_SELF in a VT_I4 variant asks about the object itself rather than one of its child
    // elements.
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    spoken.ok = true;
    // Only S_OK with a string counts; any other result leaves the name empty, which the callers
    // then compare like a real empty name.
    if (object->get_accName(self, &text) == S_OK && text) spoken.name = text;
    SysFreeString(text);
    // Reset so that, if the description call leaves text untouched, the name's string is not freed
    // a second time.
    text = nullptr;
    if (object->get_accDescription(self, &text) == S_OK && text) spoken.description = text;
    SysFreeString(text);
    // The object came from AccessibleObjectFromWindow with one reference, and this releases it.
    object->Release();
    return spoken;
}

class ScreenReaderOnWindows : public DialogFixture {
protected:
    // Lets queued events run five times over about 50 ms, so updates that follow a SetValue are in
    // place before a control is asked or an event is counted.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
    }
    // what labels the log line and any failure; name and description are the exact strings
    // expected.
    struct Row {
        const char* what;
        wxWindow* control;
        std::wstring name, description;
    };
    // Prints what was heard before asserting, so a run in each language logs the actual texts even
    // when they match.
    void ExpectSpoken(const Row& row) {
        Settle();
        const Spoken spoken = Ask(row.control);
        printf("%s: name \"%s\", description \"%s\"\n", row.what, wxString(spoken.name).utf8_str().data(),
               wxString(spoken.description).utf8_str().data());
        ASSERT_TRUE(spoken.ok) << row.what;
        EXPECT_EQ(spoken.name, row.name) << row.what;
        EXPECT_EQ(spoken.description, row.description) << row.what;
    }
};

// The texts of this run's language (tests/windows/WindowsTests.cmake runs the suite in each), read
// when a case runs: the run's environment is not to be relied on during static initialisation.
std::wstring PasswordLabel() { return tavlo::test::InRunLanguage(L"密码:", L"Key:", L"密碼:"); }
std::wstring TypeLabel() { return tavlo::test::InRunLanguage(L"网络类型:", L"Type:", L"網路類型:"); }
std::wstring SsidReason() {
    return tavlo::test::InRunLanguage(L"SSID 不能为空", L"The SSID cannot be empty", L"SSID 不能為空");
}
std::wstring PasswordReason() {
    return tavlo::test::InRunLanguage(L"密码至少需要 8 个字符", L"The password needs at least 8 characters",
                                      L"密碼至少需要 8 個字元");
}
std::wstring Invalid() { return tavlo::test::InRunLanguage(L"输入有误", L"Invalid input", L"輸入有誤"); }
std::wstring NoCode() {
    return tavlo::test::InRunLanguage(L"没有二维码：SSID 或密码无效", L"No QR code: the SSID or the password is invalid",
                                      L"沒有 QR 碼：SSID 或密碼無效");
}
// Wraps the SSID in the language's own quotes, e.g. L"Home Net" in the English run gives Wi-Fi QR
// code: network “Home Net”.
std::wstring CodeOf(const std::wstring& ssid) {
    return tavlo::test::InRunLanguage(L"WiFi 二维码：网络“", L"Wi-Fi QR code: network “", L"Wi-Fi QR 碼：網路「") + ssid +
           tavlo::test::InRunLanguage(L"”", L"”", L"」");
}

// On the starting values, each field is named by its label text and the preview by the code it
// shows, built from the default SSID youSSID.
TEST_F(ScreenReaderOnWindows, EachControlNamedByItsLabelAndThePreviewByItsCode) {
    const Row rows[] = {
        {"SSID field", dialog->ssidField, L"SSID:", L""},
        {"password field", dialog->passwordField, PasswordLabel(), L""},
        {"network type", dialog->networkTypeChoice, TypeLabel(), L""},
        {"preview", dialog->preview, CodeOf(L"youSSID"), L""},
    };
    for (const Row& row : rows) ExpectSpoken(row);
    // The preview's name must follow the new SSID, so it is asked again after the change.
    dialog->ssidField->SetValue(L"Home Net");
    ExpectSpoken({"preview after typing", dialog->preview, CodeOf(L"Home Net"), L""});
}

// Named as they are made, at the page's first showing; unnamed, the list would be heard by its
// window name.
TEST_F(ScreenReaderOnWindows, TheSavedNetworksListAndButtonsAreNamedOnceMade) {
    // Shows the third page before asking, because its list and buttons are named only when they
    // are made.
    dialog->notebook->SetSelection(2);
    WaitForListing();
    const struct { const char* what; wxWindow* control; std::wstring name; } rows[] = {
        {"saved networks", dialog->networkList, tavlo::test::InRunLanguage(L"已保存的无线网络", L"Saved wireless networks", L"已儲存的無線網路")},
        {"refresh", dialog->refreshButton, tavlo::test::InRunLanguage(L"刷新", L"Refresh", L"重新整理")},
        {"use network", dialog->useNetworkButton, tavlo::test::InRunLanguage(L"使用此网络", L"Use network", L"使用此網路")},
        {"print chosen", dialog->printChosenButton, tavlo::test::InRunLanguage(L"打印所选…", L"Print selected…", L"列印所選…")},
    };
    for (const auto& row : rows) {
        Settle();
        const Spoken spoken = Ask(row.control);
        ASSERT_TRUE(spoken.ok) << row.what;
        EXPECT_EQ(spoken.name, row.name) << row.what;
    }
}

// "打印卡片" as a screen reader hears it: every control by its own words, the copies by their
// label (a spin control's edit part has no text of its own to be named by), the count line by
// what it says.
TEST_F(ScreenReaderOnWindows, ThePrintCardsDialogsControlsAreNamed) {
    wxPrintDialogData settings;
    // Network type 1, the Lobby SSID and the password welcome2024 give the one card that the
    // dialog is given.
    const std::string text = tavlo::EncoderBytes(tavlo::ComposeNetworkText("Lobby", "welcome2024", 1));
    // One card makes the count line read 6 cards per sheet, 1 card and 1 sheet.
    PrintCardsDialog cards(dialog.get(), {{*tavlo::EncodeSymbol(text), "Lobby", "welcome2024"}}, &settings);
    // Shown without a modal loop, so the test keeps control and can ask its controls while it
    // stays open.
    cards.Show();
    Settle();
    using tavlo::test::InRunLanguage;
    const struct { const char* what; wxWindow* control; std::wstring name; } rows[] = {
        {"copies", cards.copiesSpin, InRunLanguage(L"份数", L"Copies", L"份數")},
        {"password box", cards.passwordBox, InRunLanguage(L"卡片上显示密码", L"Show the password on the card", L"卡片上顯示密碼")},
        {"count", cards.countText,
         InRunLanguage(L"每张纸（210 × 297 毫米）可放 6 张卡片，共 1 张，需要 1 张纸。",
                       L"Cards per sheet of 210 × 297 mm: 6. Cards: 1. Sheets: 1.",
                       L"每張紙（210 × 297 公釐）可放 6 張卡片，共 1 張，需要 1 張紙。")},
        {"preview", cards.previewButton, InRunLanguage(L"预览…", L"Preview…", L"預覽…")},
        {"print", cards.printButton, InRunLanguage(L"打印…", L"Print…", L"列印…")},
        {"cancel", cards.cancelButton, InRunLanguage(L"取消", L"Cancel", L"取消")},
    };
    // No Settle per row: the dialog settled once after Show, and asking changes nothing in it.
    for (const auto& row : rows) {
        const Spoken spoken = Ask(row.control);
        ASSERT_TRUE(spoken.ok) << row.what;
        EXPECT_EQ(spoken.name, row.name) << row.what;
    }
}

TEST_F(ScreenReaderOnWindows, InvalidFieldsSayWhyAndTheMarkersAreNamed) {
    // An empty SSID and the five-character password short are both invalid; the password needs at
    // least 8 characters.
    dialog->ssidField->SetValue(L"");
    dialog->passwordField->SetValue(L"short");
    // Each invalid field keeps its label as name and gains the reason as description; each marker
    // is named Invalid input and described by the same reason.
    const Row invalid[] = {
        {"empty SSID", dialog->ssidField, L"SSID:", SsidReason()},
        {"short password", dialog->passwordField, PasswordLabel(), PasswordReason()},
        {"SSID marker", dialog->ssidMarker, Invalid(), SsidReason()},
        {"password marker", dialog->passwordMarker, Invalid(), PasswordReason()},
        {"blank preview", dialog->preview, NoCode(), L""},
    };
    for (const Row& row : invalid) ExpectSpoken(row);
    dialog->ssidField->SetValue(L"back");
    // long enough has 11 characters, so both fields turn valid and their descriptions must be
    // empty again.
    dialog->passwordField->SetValue(L"long enough");
    const Row valid[] = {
        {"SSID again", dialog->ssidField, L"SSID:", L""},
        {"password again", dialog->passwordField, PasswordLabel(), L""},
        {"preview again", dialog->preview, CodeOf(L"back"), L""},
    };
    for (const Row& row : valid) ExpectSpoken(row);
}

// What listening screen readers are told (WinEvents, the system's notifications of Active
// Accessibility): the field whose input turned invalid or valid, and the preview's new name.
std::set<std::pair<HWND, DWORD>> told;

// Keeps only events about a whole window's client object; as a set it records each pair once, so
// the count of 1 below means at least once.
void CALLBACK Listen(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) told.insert({window, event});
}

TEST_F(ScreenReaderOnWindows, ListeningScreenReadersAreToldOfChanges) {
    Settle();
    // Out of context, the callback runs on this thread only while it handles messages, so events
    // arrive during Settle's yields; limited to this process, the hook ignores other programs.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, Listen,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    struct Row { const char* what; wxWindow* control; DWORD event; };
    const auto heard = [&](const Row& row) {
        Settle();
        return told.count({static_cast<HWND>(row.control->GetHWND()), row.event}) == 1;
    };
    // Cleared before each change so that only events caused by that change count.
    told.clear();
    dialog->ssidField->SetValue(L"");
    for (const Row& row : {Row{"SSID turned invalid", dialog->ssidField, EVENT_OBJECT_DESCRIPTIONCHANGE},
                           Row{"preview blanked", dialog->preview, EVENT_OBJECT_NAMECHANGE}})
        EXPECT_TRUE(heard(row)) << row.what;
    told.clear();
    dialog->ssidField->SetValue(L"again");
    for (const Row& row : {Row{"SSID valid again", dialog->ssidField, EVENT_OBJECT_DESCRIPTIONCHANGE},
                           Row{"preview of the new SSID", dialog->preview, EVENT_OBJECT_NAMECHANGE}})
        EXPECT_TRUE(heard(row)) << row.what;
    told.clear();
    // The password goes from valid to valid, so the field's description is expected to stay and no
    // description change is raised.
    dialog->passwordField->SetValue(L"still long enough");  // stays valid: nothing to tell of the field
    EXPECT_FALSE(heard({"password still valid", dialog->passwordField, EVENT_OBJECT_DESCRIPTIONCHANGE}));
    UnhookWinEvent(hook);
}

}  // namespace
