// The preview control: the code of the inputs at 220 x 220, or white at the control's size.
#include <gtest/gtest.h>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"
#include "tests/support/Decoders.h"
#include "tests/support/DialogFixture.h"

namespace {

using tavlo::test::DialogFixture;

// Each test gets the dialog from DialogFixture as it is and reads the preview through
// PreviewImage.
class Preview : public DialogFixture {};

TEST_F(Preview, OpensWithTheCodeOfTheDefaultInputs) {
    const wxImage shown = PreviewImage();
    ASSERT_EQ(shown.GetSize(), wxSize(220, 220));
    const std::string expected = "WIFI:S:youSSID;T:WPA;P:myNetSecret;;";
    const wxImage reference = tavlo::MakePreviewPicture(*tavlo::EncodeSymbol(expected));
    // Three bytes per pixel, so 220 × 220 × 3 = 145,200 bytes must match the picture made from the
    // same encoded symbol exactly.
    EXPECT_EQ(0, memcmp(shown.GetData(), reference.GetData(), 220 * 220 * 3)) << "not pixel-exact";
    // Both decoders read the picture set in a 20-pixel white border and must give back the exact
    // text.
    EXPECT_EQ(tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(shown, 20)), expected);
    EXPECT_EQ(tavlo::test::ZbarBytes(tavlo::test::WithWhiteSurround(shown, 20)), expected);
}

TEST_F(Preview, DecodesToTheComposedBytesForTrickyInputs) {
    // Non-BMP characters, and the backslash, semicolon, comma, quote and colon the network text
    // escapes; type is an item index of the choice.
    const struct { const wchar_t* ssid; const wchar_t* password; int type; } cases[] = {
        {L"咖啡店", L"密码密码密码密码", 1},
        {L"\U0001F600 party", L"\U0001F389\U0001F389 secret!", 0},
        {L"a\\b;c,d\"e:f", L"\\;,\":\\;,\":", 2},
    };
    for (const auto& c : cases) {
        dialog->networkTypeChoice->SetSelection(c.type);
        // ChangeValue sends no text event, so the preview is redrawn by the explicit
        // RefreshPreview call.
        dialog->ssidField->ChangeValue(c.ssid);
        dialog->passwordField->ChangeValue(c.password);
        dialog->RefreshPreview();
        // The expectation goes through the same composing and encoding functions, so the decoded
        // bytes must equal what they produce for these inputs.
        const std::string expected = tavlo::EncoderBytes(tavlo::ComposeNetworkText(c.ssid, c.password, c.type));
        const wxImage shown = tavlo::test::WithWhiteSurround(PreviewImage(), 20);
        EXPECT_EQ(tavlo::test::ZxingBytes(shown), expected);
        EXPECT_EQ(tavlo::test::ZbarBytes(shown), expected);
    }
}

TEST_F(Preview, ControlKeepsItsSizeThroughAnySequence) {
    wxStaticBitmap* control = dialog->preview;
    const wxSize size(dialog->previewWidth, dialog->previewHeight);
    // C clears and R refreshes; ten steps cover repeats of each and every switch between them.
    const std::string steps = "CCRCRRCCCR";
    for (char step : steps) {
        if (step == 'R') dialog->RefreshPreview(); else dialog->ClearPreview();
        EXPECT_EQ(control->GetSize(), size) << "after " << step;
        const wxImage shown = PreviewImage();
        // A cleared preview is white at the control's size; a refreshed one is always 220 x 220,
        // whatever the control's size.
        if (step == 'C') {
            EXPECT_EQ(shown.GetSize(), size);
            EXPECT_TRUE(tavlo::test::IsAllWhite(shown));  // every pixel, corners included
        } else {
            EXPECT_EQ(shown.GetSize(), wxSize(220, 220));
        }
    }
}

TEST_F(Preview, BlankFollowsTheControlsCurrentSize) {
    // Resized to 200 x 150, the cleared picture follows that size, and a refresh brings the
    // control back to previewWidth x previewHeight.
    dialog->preview->SetSize(wxSize(200, 150));
    dialog->ClearPreview();
    EXPECT_EQ(PreviewImage().GetSize(), wxSize(200, 150));
    dialog->RefreshPreview();
    EXPECT_EQ(dialog->preview->GetSize(), wxSize(dialog->previewWidth, dialog->previewHeight));
}

}  // namespace
