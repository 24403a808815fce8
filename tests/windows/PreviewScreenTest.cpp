// What the preview control shows on the screen, not only the bitmap it holds: black modules on
// white, the spare area white, after edits, type changes and blanking (issue 11: under Wine the
// control drew the code inverted after the first change, which readers that do not try inverted
// codes cannot read).
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/utils.h>

#include <algorithm>

#include "qr/NetworkText.h"
#include "tests/support/Decoders.h"
#include "tests/support/ShownDialogFixture.h"

namespace {

using tavlo::test::ShownDialogFixture;

class PreviewOnScreen : public ShownDialogFixture {
protected:
    // The control's pixels as the screen shows them.
    wxImage Shown() {
        Settle();
        return GrabScreen(dialog->preview->GetScreenRect());
    }
    static double BlackShare(const wxImage& image) {
        const unsigned char* p = image.GetData();
        const size_t n = size_t(image.GetWidth()) * image.GetHeight();
        size_t black = 0;
        for (size_t i = 0; i < n; ++i) black += p[3 * i] < 128;
        return n ? double(black) / n : 0;
    }
    // Corners of the control: its spare area, which must be white, as the surround of the code.
    static bool CornersWhite(const wxImage& image) {
        const int w = image.GetWidth() - 1, h = image.GetHeight() - 1;
        for (const wxPoint& p : {wxPoint(0, h), wxPoint(w, h), wxPoint(w, 0)})
            if (image.GetRed(p.x, p.y) < 200) return false;
        return true;
    }
    std::string CurrentBytes() const {
        return tavlo::EncoderBytes(tavlo::ComposeNetworkText(dialog->ssidField->GetValue(),
                                                             dialog->passwordField->GetValue(),
                                                             dialog->networkTypeChoice->GetSelection()));
    }
    void ExpectReadable(const char* after) {
        SCOPED_TRACE(after);
        const wxImage shown = Shown();
        const double share = BlackShare(shown);
        RecordProperty(std::string("black_share_after_") + after, std::to_string(share));
        printf("preview on screen after %s: black share %.3f\n", after, share);
        EXPECT_LT(share, 0.5) << "the code is drawn inverted";
        const wxImage framed = tavlo::test::WithWhiteSurround(shown, 20);
        EXPECT_EQ(tavlo::test::ZxingBytes(framed), CurrentBytes());
        EXPECT_EQ(tavlo::test::ZbarBytes(framed), CurrentBytes());
    }
};

TEST_F(PreviewOnScreen, ReadableAtStartAndAfterEveryKindOfChange) {
    ExpectReadable("start");
    dialog->ssidField->SetValue(L"youSSIDx");  // one letter typed
    ExpectReadable("typing");
    ChooseType(2);
    ExpectReadable("type change");
    dialog->ssidField->SetValue(L"");  // no SSID: blank preview
    const wxImage blank = Shown();
    EXPECT_LT(BlackShare(blank), 0.01) << "a blank preview is white";
    dialog->ssidField->SetValue(L"back");
    ExpectReadable("blanking and back");
    ChooseType(0);
    ExpectReadable("second type change");
    EXPECT_TRUE(CornersWhite(Shown()));
}

// At any DPI the code on the screen is the picture the program drew for that DPI, pixel for pixel:
// 220 pixels at 96 dpi, 330 at 144, 440 at 192, with nothing stretched or smoothed by the system.
TEST_F(PreviewOnScreen, CodeIsShownAtTheScreensOwnPixels) {
    const wxImage shown = Shown();
    const wxImage drawn = dialog->preview->GetBitmap().ConvertToImage();
    const int edge = dialog->FromDIP(220);
    ASSERT_EQ(drawn.GetWidth(), edge);
    int left = shown.GetWidth(), top = shown.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < shown.GetHeight(); ++y) {
        for (int x = 0; x < shown.GetWidth(); ++x) {
            if (shown.GetRed(x, y) >= 128) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // Finder patterns reach three corners of the code, so its dark box is the whole code.
    ASSERT_EQ(right - left + 1, edge);
    ASSERT_EQ(bottom - top + 1, edge);
    size_t differ = 0;
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            differ += shown.GetRed(left + x, top + y) != drawn.GetRed(x, y) ||
                      shown.GetGreen(left + x, top + y) != drawn.GetGreen(x, y);
        }
    }
    EXPECT_EQ(differ, 0u) << "pixels of the code changed on their way to the screen";
}

}  // namespace
