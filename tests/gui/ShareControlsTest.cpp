// The hidden-network box, Copy and Print: where they are, when they work, and what they hand on:
// the code on the clipboard read back by both decoders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/filefn.h>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"
#include "tests/support/Decoders.h"
#include "tests/support/DialogFixture.h"

namespace {

using tavlo::test::DialogFixture;

class ShareControls : public DialogFixture {
protected:
    // Sets the box and then sends a checkbox event through the box's own handlers, because
    // wxCheckBox::SetValue alone emits no event and the dialog would not react.
    void Toggle(wxCheckBox* box, bool value) {
        box->SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(value);
        box->HandleWindowEvent(event);
    }
    // wxTextCtrl::SetValue, unlike ChangeValue, emits a text event, so the dialog sees the typing.
    void Type(wxTextCtrl* field, const wxString& text) { field->SetValue(text); }

    std::optional<std::string> PreviewText() {
        // Adds a 30-pixel white border before decoding; an empty optional from a failed decode
        // compares unequal to any expected string.
        return tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(PreviewImage(), 30));
    }
};

// Builds the expected encoder bytes from UTF-8 literals, the same way for preview and clipboard
// checks.
std::string Text(const char* ssid, const char* password, int type, bool hidden) {
    return tavlo::EncoderBytes(
        tavlo::ComposeNetworkText(wxString::FromUTF8(ssid), wxString::FromUTF8(password), type, hidden));
}

TEST_F(ShareControls, NewControlsComeAfterTheOthersInTheStripUnderThePage) {
    const struct { wxWindow* control; long id; const char* name; const wchar_t* label; wxPoint at96; } rows[] = {
        {dialog->hiddenBox, TavloDialog::ID_CHECKBOX1, "ID_CHECKBOX1", L"隐藏网络", {12, 312}},
        {dialog->copyButton, TavloDialog::ID_BUTTON3, "ID_BUTTON3", L"复制", {120, 305}},
        {dialog->printButton, TavloDialog::ID_BUTTON4, "ID_BUTTON4", L"打印…", {225, 305}},
    };
    // Starting from ID_BUTTON2 makes the three identifiers consecutive: ID_CHECKBOX1 must be
    // ID_BUTTON2+1, ID_BUTTON3 +2, ID_BUTTON4 +3.
    long previous = TavloDialog::ID_BUTTON2;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.control, nullptr);
        EXPECT_EQ(r.id, previous + 1);  // drawn after every identifier of the first layout
        previous = r.id;
        EXPECT_EQ(r.control->GetId(), r.id);
        EXPECT_EQ(r.control->GetName(), r.name);
        EXPECT_EQ(r.control->GetParent(), dialog.get());
        EXPECT_EQ(r.control->GetLabel(), wxString(r.label));
        // The 96-dpi place goes through the dialog's DipPoint, so the same row holds at any scale.
        EXPECT_EQ(r.control->GetPosition(), dialog->DipPoint(r.at96.x, r.at96.y));
        EXPECT_TRUE(r.control->IsShown());
        EXPECT_TRUE(r.control->IsEnabled());
        // Under the page, left of Save, within the window.
        EXPECT_GT(r.control->GetRect().GetTop(), dialog->notebook->GetRect().GetBottom());
        // Strict comparisons: wxRect's GetBottom and GetRight are inclusive, so touching edges
        // fail.
        EXPECT_LT(r.control->GetRect().GetRight(), dialog->saveButton->GetRect().GetLeft());
        // The last visible row is client height minus one, since GetBottom is inclusive.
        EXPECT_LE(r.control->GetRect().GetBottom(), dialog->GetClientSize().y - 1);
    }
    EXPECT_FALSE(dialog->hiddenBox->GetValue());
}

TEST_F(ShareControls, CopyAndPrintAreEnabledExactlyWhenSaveIs) {
    // Steps run in order, each on the state the earlier ones left; enabled is the expected state
    // after that step. For example, the 7-character password disables all three and the
    // 8-character one enables them again, and ticking hidden with an empty SSID keeps them
    // disabled.
    const struct { const char* step; std::function<void()> act; bool enabled; } steps[] = {
        {"at start", [] {}, true},
        {"SSID emptied", [&] { Type(dialog->ssidField, ""); }, false},
        {"hidden ticked while the SSID is empty", [&] { Toggle(dialog->hiddenBox, true); }, false},
        {"SSID back", [&] { Type(dialog->ssidField, "home"); }, true},
        {"password too short", [&] { Type(dialog->passwordField, "1234567"); }, false},
        {"password long enough", [&] { Type(dialog->passwordField, "12345678"); }, true},
        {"About page", [&] { dialog->notebook->SetSelection(1); }, false},
        {"Generate page", [&] { dialog->notebook->SetSelection(0); }, true},
        {"hidden unticked", [&] { Toggle(dialog->hiddenBox, false); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(dialog->saveButton->IsEnabled(), s.enabled);
        EXPECT_EQ(dialog->copyButton->IsEnabled(), s.enabled);
        EXPECT_EQ(dialog->printButton->IsEnabled(), s.enabled);
    }
}

TEST_F(ShareControls, HiddenBoxAndWpa3ChangeTheLiveCodeAndNothingElse) {
    // Each row's type goes both to ChooseType and to Text, so the live preview must equal the
    // composer's bytes for the same type and hidden pair.
    const struct { int type; bool hidden; } rows[] = {{3, true}, {3, false}, {1, true}, {1, false}, {2, true}, {0, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << (r.hidden ? " hidden" : ""));
        ChooseType(r.type);
        Toggle(dialog->hiddenBox, r.hidden);
        EXPECT_EQ(PreviewText(), Text("youSSID", "myNetSecret", r.type, r.hidden));
        // Changing type or hidden must leave the input checks and their markers untouched.
        EXPECT_TRUE(dialog->ssidValid && dialog->passwordValid);
        EXPECT_FALSE(dialog->ssidMarker->IsShown() || dialog->passwordMarker->IsShown());
    }
    // With an input not acceptable, the box leaves the preview blank and the marker up.
    Type(dialog->passwordField, "short");
    // Toggling with a too-short password must not bring a code back: the preview stays all white.
    Toggle(dialog->hiddenBox, false);
    EXPECT_TRUE(tavlo::test::IsAllWhite(PreviewImage()));
    EXPECT_TRUE(dialog->passwordMarker->IsShown());
    EXPECT_FALSE(dialog->passwordValid);
}

TEST_F(ShareControls, CopyPutsTheSavedPictureOnTheClipboard) {
    // The 800 button is listed but no row selects it.
    const struct { int size; int type; bool hidden; } rows[] = {{200, 3, true}, {400, 1, false}, {1000, 2, true}};
    wxRadioButton* buttons[] = {dialog->size200, dialog->size400, dialog->size800, dialog->size1000};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.size);
        for (wxRadioButton* b : buttons) {
            // Picks the radio button labelled "N*N", e.g. 400 matches "400*400"; a missing match
            // is caught by the saveSize assertion below.
            if (b->GetLabel() == wxString::Format("%d*%d", r.size, r.size)) ChooseSize(b);
        }
        ASSERT_EQ(dialog->saveSize, r.size);
        ChooseType(r.type);
        Toggle(dialog->hiddenBox, r.hidden);
        Click(dialog->copyButton);

        wxBitmapDataObject copied;
        {
            // The locker opens the clipboard only for this block, so it is closed again before the
            // picture is decoded.
            wxClipboardLocker clipboard;
            ASSERT_TRUE(!!clipboard);
            ASSERT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
            ASSERT_TRUE(wxTheClipboard->GetData(copied));
        }
        const wxImage picture = copied.GetBitmap().ConvertToImage();
        const std::string expected = Text("youSSID", "myNetSecret", r.type, r.hidden);
        // The reference is the saved picture for the same text and size, so Copy must hand on
        // exactly what Save would write.
        const wxImage saved = tavlo::MakeSavedPicture(*tavlo::EncodeSymbol(expected), r.size);
        ASSERT_EQ(picture.GetSize(), saved.GetSize());
        // Compares size*size*3 RGB bytes, which is only valid because the sizes were asserted
        // equal first.
        EXPECT_EQ(0, std::memcmp(picture.GetData(), saved.GetData(), size_t(r.size) * r.size * 3)) << "pixels differ";
        // A 20-pixel white border gives both decoders a quiet zone around the symbol.
        EXPECT_EQ(tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(picture, 20)), expected);
        EXPECT_EQ(tavlo::test::ZbarBytes(tavlo::test::WithWhiteSurround(picture, 20)), expected);
    }
}

}  // namespace
