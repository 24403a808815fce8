// The state after each handler, driven through the real controls: SetValue raises the text
// event as typing does, and the nested runs that trimming causes are the toolkit's own.
#include <gtest/gtest.h>

#include "tests/support/TestNames.h"
#include <wx/icon.h>
#ifdef __WXMSW__
#include <windows.h>
#endif

#include "qr/NetworkText.h"
#include "tests/support/Decoders.h"
#include "tests/support/DialogFixture.h"

namespace {

using tavlo::test::DialogFixture;

class InputState : public DialogFixture {
protected:
    // The invariants of the Generate page: markers, Save and preview follow the two flags.
    void ExpectConsistent(bool ssidValid, bool passwordValid) {
        EXPECT_EQ(dialog->ssidValid, ssidValid);
        EXPECT_EQ(dialog->passwordValid, passwordValid);
        EXPECT_EQ(dialog->ssidMarker->IsShown(), !ssidValid);
        EXPECT_EQ(dialog->passwordMarker->IsShown(), !passwordValid);
        EXPECT_EQ(dialog->saveButton->IsEnabled(), ssidValid && passwordValid);
        const wxImage preview = PreviewImage();
        if (ssidValid && passwordValid) {
            EXPECT_EQ(preview.GetSize(), wxSize(220, 220));
            EXPECT_EQ(tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(preview, 20)), CurrentBytes());
        } else {
            EXPECT_TRUE(tavlo::test::IsAllWhite(preview)) << "preview not blank";
        }
    }
    std::string CurrentBytes() const {
        return tavlo::EncoderBytes(tavlo::ComposeNetworkText(dialog->ssidField->GetValue(),
                                                             dialog->passwordField->GetValue(),
                                                             dialog->networkTypeChoice->GetSelection()));
    }
    // A whole new text for the field, as the user enters it. GTK: SetValue, which raises the text
    // event as typing does. MSW: select all and replace (EM_REPLACESEL), as a key or a paste does;
    // SetValue would run the handler's trimming Clear and AppendText inside its own update count,
    // which wxMSW asserts against (the user's typing never does).
    void Enter(wxTextCtrl* field, const wchar_t* text) {
#ifdef __WXMSW__
        field->SelectAll();
        ::SendMessageW(static_cast<HWND>(field->GetHWND()), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
#else
        field->SetValue(text);
#endif
    }
    void ExpectCaretAtEnd(wxTextCtrl* field) {
        EXPECT_EQ(field->GetInsertionPoint(), field->GetLastPosition()) << field->GetName();
    }
};

struct EditCase {
    const char* name;
    int type;
    const wchar_t* ssid;       // what is typed into the field
    const wchar_t* password;
    const wchar_t* ssidAfter;  // what the field holds afterwards
    const wchar_t* passwordAfter;
    bool ssidValid;
    bool passwordValid;
};

const EditCase kEditCases[] = {
    {"defaults", 1, L"youSSID", L"myNetSecret", L"youSSID", L"myNetSecret", true, true},
    {"empty ssid", 1, L"", L"myNetSecret", L"", L"myNetSecret", false, true},
    {"ssid of spaces only", 1, L"   ", L"myNetSecret", L"", L"myNetSecret", false, true},
    {"outer spaces trimmed, inner kept", 1, L"  two  words ", L" pass word ", L"two  words", L"pass word", true, true},
    {"leading space in ssid", 0, L" home", L"12345678", L"home", L"12345678", true, true},
    {"trailing space in password", 0, L"home", L"12345678 ", L"home", L"12345678", true, true},
    {"password of 7", 1, L"home", L"1234567", L"home", L"1234567", true, false},
    {"password of 8", 1, L"home", L"12345678", L"home", L"12345678", true, true},
    {"three spaces and 7 letters", 1, L"home", L"   abcdefg", L"home", L"abcdefg", true, false},
    {"password of spaces only", 1, L"home", L"        ", L"home", L"", true, false},
    {"no encryption still needs 8", 2, L"open", L"short", L"open", L"short", true, false},
    {"both invalid", 1, L" ", L"1", L"", L"1", false, false},
    {"other white space is kept", 1, L"\tnet\u3000", L"\u00A0secret12", L"\tnet\u3000", L"\u00A0secret12", true, true},
    {"chinese and escaped characters", 1, L"咖啡;店:\\", L"密码,\"密码\"12", L"咖啡;店:\\", L"密码,\"密码\"12", true, true},
    {"seven emoji are seven characters", 1, L"party", L"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
     L"party", L"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", true, false},
    {"eight emoji are enough", 1, L"party", L"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
     L"party", L"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", true, true},
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class InputEdits : public InputState, public testing::WithParamInterface<EditCase> {};

TEST_P(InputEdits, LeaveTheStateOfTheirInputs) {
    const EditCase& c = GetParam();
    dialog->networkTypeChoice->SetSelection(c.type);
    Enter(dialog->ssidField, c.ssid);
    if (wxString(c.ssid) != c.ssidAfter) ExpectCaretAtEnd(dialog->ssidField);  // after a replacement
    Enter(dialog->passwordField, c.password);
    if (wxString(c.password) != c.passwordAfter) ExpectCaretAtEnd(dialog->passwordField);
    EXPECT_EQ(dialog->ssidField->GetValue(), wxString(c.ssidAfter));
    EXPECT_EQ(dialog->passwordField->GetValue(), wxString(c.passwordAfter));
    ExpectConsistent(c.ssidValid, c.passwordValid);
    EXPECT_EQ(dialog->preview->GetSize(), wxSize(dialog->previewWidth, dialog->previewHeight));
}

INSTANTIATE_TEST_SUITE_P(Table, InputEdits, testing::ValuesIn(kEditCases),
                         [](const testing::TestParamInfo<EditCase>& info) {
                             return tavlo::test::TestNameOf(info.param.name);
                         });

TEST_F(InputState, SeventhAndEighthCharacterOfThePassword) {
    dialog->passwordField->SetValue("1234567");
    ExpectConsistent(true, false);
    dialog->passwordField->AppendText("8");
    ExpectConsistent(true, true);
    dialog->passwordField->Remove(7, 8);
    ExpectConsistent(true, false);
}

TEST_F(InputState, SpaceInsertedAtTheStartVanishesAndInTheMiddleStays) {
    wxTextCtrl* ssid = dialog->ssidField;
#ifdef __WXMSW__
    // MSW: typed as the native control takes a key, EM_REPLACESEL; wxTextCtrl::WriteText would run
    // the handler's Clear and AppendText inside its own update count, which wxMSW asserts against.
    const auto type = [ssid](long at) {
        ssid->SetInsertionPoint(at);
        ::SendMessageW(static_cast<HWND>(ssid->GetHWND()), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L" "));
    };
#else
    const auto type = [ssid](long at) {
        ssid->SetInsertionPoint(at);
        ssid->WriteText(" ");
    };
#endif
    type(0);
    EXPECT_EQ(ssid->GetValue(), "youSSID");
    type(3);  // typed in the middle: it stays
    EXPECT_EQ(ssid->GetValue(), "you SSID");
    ExpectConsistent(true, true);
}

TEST_F(InputState, TrimmingRunsTheHandlerNestedInsideClearAndAppend) {
    // What the handlers rely on: this port raises the text event inside Clear (of a non-empty
    // field) and inside AppendText, and not for Clear of an empty field.
    int events = 0;
    wxTextCtrl* field = dialog->ssidField;
    field->Bind(wxEVT_TEXT, [&](wxCommandEvent& e) { ++events; e.Skip(); });
#ifdef __WXMSW__
    // MSW raises the event for Clear of an empty field too (the handler finds the field empty again
    // and does the same). Outer spaces arrive as the user types them (EM_REPLACESEL): SetValue would
    // nest the handler's Clear and AppendText inside its own update count, which wxMSW asserts against.
    const int clearOfEmpty = 1;
    const auto typeWithOuterSpaces = [&] {
        field->Clear();
        events = 0;
        ::SendMessageW(static_cast<HWND>(field->GetHWND()), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L" abc "));
    };
#else
    const int clearOfEmpty = 0;
    const auto typeWithOuterSpaces = [&] { field->SetValue(" abc "); };
#endif
    const struct { const char* action; std::function<void()> run; int raised; } steps[] = {
        {"Clear of a full field", [&] { field->Clear(); }, 1},
        {"Clear of an empty field", [&] { field->Clear(); }, clearOfEmpty},
        {"AppendText", [&] { field->AppendText("abc"); }, 1},
        {"SetValue with outer spaces: outer run, Clear, AppendText", typeWithOuterSpaces, 3},
    };
    for (const auto& step : steps) {
        events = 0;
        step.run();
        EXPECT_EQ(events, step.raised) << step.action;
    }
    EXPECT_EQ(field->GetValue(), "abc");
}

TEST_F(InputState, NetworkTypeRedrawsOnlyWhenBothFieldsAreValid) {
    for (int type : {0, 2, 1}) {
        ChooseType(type);
        ExpectConsistent(true, true);  // decodes to the text with the new type
    }
    dialog->passwordField->SetValue("short");
    ChooseType(0);
    ExpectConsistent(true, false);
    dialog->ssidField->SetValue("");
    ChooseType(2);
    ExpectConsistent(false, false);
    EXPECT_EQ(dialog->networkTypeChoice->GetSelection(), 2);
}

TEST_F(InputState, SizeButtonsKeepExactlyOneSelected) {
    const struct { wxRadioButton* TavloDialog::*button; int size; } sizes[] = {
        {&TavloDialog::size400, 400}, {&TavloDialog::size800, 800},
        {&TavloDialog::size1000, 1000}, {&TavloDialog::size1000, 1000}, {&TavloDialog::size200, 200}};
    const wxImage before = PreviewImage();
    for (const auto& s : sizes) {
        ChooseSize(dialog.get()->*s.button);
        EXPECT_EQ(dialog->saveSize, s.size);
        int selected = 0;
        for (wxRadioButton* b : {dialog->size200, dialog->size400, dialog->size800, dialog->size1000})
            selected += b->GetValue();
        EXPECT_EQ(selected, 1) << s.size;
        EXPECT_TRUE((dialog.get()->*s.button)->GetValue());
        EXPECT_TRUE(dialog->saveButton->IsEnabled());
        EXPECT_EQ(0, memcmp(PreviewImage().GetData(), before.GetData(), 220 * 220 * 3)) << "preview redrawn";
    }
}

TEST_F(InputState, PageSwitchesTouchOnlySaveAndTheAboutPicture) {
    wxNotebook* notebook = dialog->notebook;
    notebook->SetSelection(1);
    EXPECT_FALSE(dialog->saveButton->IsEnabled());
    const wxBitmap icon = dialog->aboutPicture->GetBitmap();
    ASSERT_TRUE(icon.IsOk());
    // Whole inside its bordered 30 x 30 place, at the desktop's icon size where that fits.
    const wxSize room = dialog->aboutPicture->GetClientSize();
    EXPECT_LE(icon.GetWidth(), room.GetWidth());
    EXPECT_LE(icon.GetHeight(), room.GetHeight());
    EXPECT_GE(icon.GetWidth(), 24);
    notebook->SetSelection(0);
    ExpectConsistent(true, true);

    dialog->ssidField->SetValue("");
    notebook->SetSelection(1);
    EXPECT_FALSE(dialog->saveButton->IsEnabled());
    notebook->SetSelection(0);
    ExpectConsistent(false, true);  // Save stays disabled, marker and blank preview as before
}

}  // namespace
