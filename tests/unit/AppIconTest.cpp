// The embedded application icon, read without a display.
#include "resources/AppIcon.h"
#include "resources/AppIconData.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

class AppIconTest : public testing::Test {
protected:
    // One wxInitializer serves the whole suite so the image code works without a display; it is
    // released after the last case.
    static void SetUpTestSuite() { wx_ = std::make_unique<wxInitializer>(); }
    static void TearDownTestSuite() { wx_.reset(); }

    // The PNG handler is added first when absent, because RegistersThePngHandlerItself removes it.
    // If loading fails, the returned image is not Ok.
    static wxImage Decode(const tavlo::detail::EmbeddedIcon& icon) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxMemoryInputStream stream(icon.png, icon.size);
        wxImage image;
        image.LoadFile(stream, wxBITMAP_TYPE_PNG);
        return image;
    }

    // Searches the embedded table for the edge. It returns nullptr when no drawing has that edge,
    // and every caller asserts against that.
    static const tavlo::detail::EmbeddedIcon* Embedded(int edge) {
        for (std::size_t i = 0; i < tavlo::detail::kEmbeddedIconCount; ++i)
            if (tavlo::detail::kEmbeddedIcons[i].edge == edge)
                return &tavlo::detail::kEmbeddedIcons[i];
        return nullptr;
    }

    // Sizes and the presence of alpha must match first. Then RGB bytes (3 per pixel) are compared,
    // and alpha bytes (1 per pixel) only when both images have alpha.
    static bool SamePixels(const wxImage& a, const wxImage& b) {
        if (a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha())
            return false;
        const std::size_t n = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight();
        return std::memcmp(a.GetData(), b.GetData(), 3 * n) == 0 &&
               (!a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), n) == 0);
    }

private:
    static inline std::unique_ptr<wxInitializer> wx_;
};

TEST_F(AppIconTest, EmbedsTheFourDrawnSizesAsDecodablePngs) {
    std::set<int> edges;
    for (std::size_t i = 0; i < tavlo::detail::kEmbeddedIconCount; ++i) {
        const tavlo::detail::EmbeddedIcon& icon = tavlo::detail::kEmbeddedIcons[i];
        SCOPED_TRACE(icon.edge);
        edges.insert(icon.edge);
        ASSERT_GT(icon.size, 8u);
        // Each blob must open with the eight-byte PNG signature.
        EXPECT_EQ(0, std::memcmp(icon.png, "\x89PNG\r\n\x1a\n", 8));
        const wxImage image = Decode(icon);
        ASSERT_TRUE(image.IsOk());
        // Catches a picture embedded under the wrong size.
        EXPECT_EQ(wxSize(icon.edge, icon.edge), image.GetSize());
        EXPECT_TRUE(image.HasAlpha());
    }
    // The set holds edges rather than entries, so this checks which sizes exist.
    EXPECT_EQ((std::set<int>{48, 64, 128, 256}), edges);
}

// Each drawn size is handed out as drawn, transparent around the rounded plate and
// opaque inside it.
TEST_F(AppIconTest, DrawnSizesComeOutUnscaledWithTransparentCorners) {
    for (int edge : {256, 128, 64, 48}) {
        SCOPED_TRACE(edge);
        const wxImage image = tavlo::AppIconImage(edge);
        ASSERT_TRUE(image.IsOk());
        ASSERT_EQ(wxSize(edge, edge), image.GetSize());
        ASSERT_TRUE(image.HasAlpha());
        // All four corner pixels must be fully transparent and the centre fully opaque. More than
        // half the pixels opaque, e.g. over 32768 of 65536 at 256, shows that the plate fills the
        // square.
        const int last = edge - 1;
        for (const wxPoint& corner : {wxPoint(0, 0), wxPoint(last, 0), wxPoint(0, last), wxPoint(last, last)})
            EXPECT_EQ(0, image.GetAlpha(corner.x, corner.y)) << corner.x << "," << corner.y;
        EXPECT_EQ(255, image.GetAlpha(edge / 2, edge / 2));
        const unsigned char* alpha = image.GetAlpha();
        const std::size_t n = static_cast<std::size_t>(edge) * edge;
        const std::size_t opaque = std::count(alpha, alpha + n, 255);
        EXPECT_GT(opaque, n / 2) << "the plate should cover most of the square";

        const tavlo::detail::EmbeddedIcon* embedded = Embedded(edge);
        ASSERT_NE(nullptr, embedded);
        // The image handed out must equal the decoded embedded PNG pixel for pixel, so a drawn
        // size is never rescaled.
        EXPECT_TRUE(SamePixels(Decode(*embedded), image));
    }
}

// Other sizes come from the nearest larger drawing, so small icons are never blown up.
TEST_F(AppIconTest, OtherSizesAreScaledFromTheNearestLargerDrawing) {
    struct Case {
        int edge;
        int source;
    };
    // Each edge pairs with the smallest drawn edge at or above it: 49 takes 64, and 129 takes 256.
    // Above the largest, 300 still comes from 256.
    const Case cases[] = {{32, 48}, {16, 48}, {1, 48}, {49, 64}, {100, 128}, {129, 256}, {300, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        const wxImage image = tavlo::AppIconImage(c.edge);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(wxSize(c.edge, c.edge), image.GetSize());
        EXPECT_TRUE(image.HasAlpha());
        const tavlo::detail::EmbeddedIcon* source = Embedded(c.source);
        ASSERT_NE(nullptr, source);
        // The expectation repeats the scaling at high quality, so the match is exact only for the
        // same source and quality.
        const wxImage expected = Decode(*source).Scale(c.edge, c.edge, wxIMAGE_QUALITY_HIGH);
        EXPECT_TRUE(SamePixels(expected, image));
    }
}

TEST_F(AppIconTest, NoImageForEmptyEdges) {
    // Zero and negative edges give an image that is not Ok.
    EXPECT_FALSE(tavlo::AppIconImage(0).IsOk());
    EXPECT_FALSE(tavlo::AppIconImage(-48).IsOk());
}

// A program that never called wxInitAllImageHandlers still gets its icon.
TEST_F(AppIconTest, RegistersThePngHandlerItself) {
    // Any registered PNG handler is removed first, so AppIconImage must add one itself; the last
    // check sees that it stays registered.
    if (wxImageHandler* png = wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        ASSERT_TRUE(wxImage::RemoveHandler(png->GetName()));
    }
    ASSERT_EQ(nullptr, wxImage::FindHandler(wxBITMAP_TYPE_PNG));
    EXPECT_EQ(wxSize(64, 64), tavlo::AppIconImage(64).GetSize());
    EXPECT_NE(nullptr, wxImage::FindHandler(wxBITMAP_TYPE_PNG));
}

}  // namespace
