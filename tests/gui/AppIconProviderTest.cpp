// The application icon as the program asks for it: through wxArtProvider, on a display.
#include "resources/AppIcon.h"

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>

namespace {

class AppIconProviderTest : public testing::Test {
protected:
    void SetUp() override { tavlo::RegisterAppIconProvider(); }
};

TEST_F(AppIconProviderTest, BundleHoldsEveryDrawnSize) {
    const wxIconBundle bundle = wxArtProvider::GetIconBundle(tavlo::kAppIconName);
    ASSERT_TRUE(bundle.IsOk());
    EXPECT_EQ(4u, bundle.GetIconCount());
    for (int edge : {48, 64, 128, 256}) {
        SCOPED_TRACE(edge);
        const wxIcon icon = bundle.GetIcon(wxSize(edge, edge), wxIconBundle::FALLBACK_NONE);
        ASSERT_TRUE(icon.IsOk());
        EXPECT_EQ(wxSize(edge, edge), icon.GetSize());
    }
}

TEST_F(AppIconProviderTest, IconComesInTheAskedSizeOrTheDesktopOne) {
    struct Case {
        wxSize asked;
        wxSize expected;
    };
    // GTK reports 32 px as the standard icon size.
    const Case cases[] = {
        {wxDefaultSize, wxSize(32, 32)}, {wxSize(48, 48), wxSize(48, 48)}, {wxSize(24, 24), wxSize(24, 24)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.x);
        const wxIcon icon = wxArtProvider::GetIcon(tavlo::kAppIconName, wxART_OTHER, c.asked);
        ASSERT_TRUE(icon.IsOk());
        EXPECT_EQ(c.expected, icon.GetSize());
    }
}

TEST_F(AppIconProviderTest, BitmapShowsTheEmbeddedPicture) {
    const wxBitmap bitmap = wxArtProvider::GetBitmap(tavlo::kAppIconName, wxART_OTHER, wxSize(48, 48));
    ASSERT_TRUE(bitmap.IsOk());
    const wxImage shown = bitmap.ConvertToImage();
    const wxImage drawn = tavlo::AppIconImage(48);
    ASSERT_EQ(drawn.GetSize(), shown.GetSize());
    ASSERT_TRUE(shown.HasAlpha());
    // Opaque pixels survive the trip through the toolkit's bitmap exactly; translucent ones
    // may be rounded by premultiplication.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if (drawn.GetAlpha(x, y) == 255) {
                ASSERT_EQ(255, shown.GetAlpha(x, y)) << x << "," << y;
                ASSERT_EQ(drawn.GetRed(x, y), shown.GetRed(x, y)) << x << "," << y;
                ASSERT_EQ(drawn.GetGreen(x, y), shown.GetGreen(x, y)) << x << "," << y;
                ASSERT_EQ(drawn.GetBlue(x, y), shown.GetBlue(x, y)) << x << "," << y;
            } else if (drawn.GetAlpha(x, y) == 0) {
                ASSERT_EQ(0, shown.GetAlpha(x, y)) << x << "," << y;
            }
}

// Only GetIcon: wxArtProvider::GetIconBundle itself asserts on an id nobody knows.
TEST_F(AppIconProviderTest, OtherIdsAreLeftToOtherProviders) {
    EXPECT_FALSE(wxArtProvider::GetIcon("tavlo-no-such-art", wxART_OTHER, wxSize(32, 32)).IsOk());
    EXPECT_FALSE(wxArtProvider::GetIcon("tavlo-no-such-art", wxART_OTHER, wxDefaultSize).IsOk());
}

// The provider is registered on top of the stack by SetUp and again here; a single Pop
// must then take the icon away, which it would not if the second call had pushed a copy.
TEST_F(AppIconProviderTest, RegisteringAgainPushesNoSecondProvider) {
    tavlo::RegisterAppIconProvider();
    tavlo::RegisterAppIconProvider();
    ASSERT_TRUE(wxArtProvider::GetIconBundle(tavlo::kAppIconName).IsOk());

    ASSERT_TRUE(wxArtProvider::Pop());
    EXPECT_FALSE(wxArtProvider::GetIcon(tavlo::kAppIconName, wxART_OTHER, wxSize(32, 32)).IsOk());

    // Once wxWidgets has deleted it, registering brings the icon back.
    tavlo::RegisterAppIconProvider();
    EXPECT_TRUE(wxArtProvider::GetIconBundle(tavlo::kAppIconName).IsOk());
}

}  // namespace
