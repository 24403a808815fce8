#include <gtest/gtest.h>

#include <memory>
#include <qrencode.h>
#include <wx/image.h>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"
#include "tests/support/Decoders.h"

namespace {

using tavlo::ModuleMatrix;

ModuleMatrix Encode(const std::string& bytes) {
    std::optional<ModuleMatrix> matrix = tavlo::EncodeSymbol(bytes);
    EXPECT_TRUE(matrix.has_value());
    return matrix.value_or(ModuleMatrix{});
}

bool IsBlack(const wxImage& picture, int x, int y) {
    return picture.GetRed(x, y) == 0 && picture.GetGreen(x, y) == 0 && picture.GetBlue(x, y) == 0;
}
bool IsWhite(const wxImage& picture, int x, int y) {
    return picture.GetRed(x, y) == 255 && picture.GetGreen(x, y) == 255 && picture.GetBlue(x, y) == 255;
}

// Lengths of the runs of equal source indices: how many pixels each module gets.
std::vector<int> ModuleRuns(int modules, int edge) {
    std::vector<int> runs(modules, 0);
    for (int source : tavlo::NearestSourceIndices(modules, edge)) ++runs[source];
    return runs;
}

const std::string kDefaultText = "WIFI:S:youSSID;T:WPA;P:myNetSecret;;";

TEST(SymbolBitmap, IsTheEncodersMatrixPixelForPixel) {
    const std::string texts[] = {kDefaultText, std::string(400, 'x')};
    for (const std::string& text : texts) {
        std::unique_ptr<QRcode, decltype(&QRcode_free)> reference(
            QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
        ASSERT_TRUE(reference);
        const wxImage picture = tavlo::RenderSymbolBitmap(Encode(text));
        ASSERT_EQ(picture.GetWidth(), reference->width);
        ASSERT_EQ(picture.GetHeight(), reference->width);
        EXPECT_FALSE(picture.HasAlpha());
        int mismatches = 0;
        for (int y = 0; y < reference->width; ++y)
            for (int x = 0; x < reference->width; ++x) {
                const bool dark = reference->data[y * reference->width + x] & 1;
                mismatches += dark ? !IsBlack(picture, x, y) : !IsWhite(picture, x, y);
            }
        EXPECT_EQ(mismatches, 0) << "width " << reference->width;
        const int w = reference->width;
        EXPECT_TRUE(IsBlack(picture, 0, 0));
        EXPECT_TRUE(IsBlack(picture, w - 1, 0));
        EXPECT_TRUE(IsBlack(picture, 0, w - 1));
        EXPECT_TRUE(IsWhite(picture, 7, 7));
    }
    EXPECT_EQ(tavlo::RenderSymbolBitmap(Encode(kDefaultText)).GetWidth(), 29);
}

TEST(SymbolBitmap, EncoderFailureGivesNoSymbol) {
    // Beyond version 40-M's 2331 bytes the encoder has no symbol to give.
    EXPECT_FALSE(tavlo::EncodeSymbol(std::string(2332, 'x')).has_value());
    EXPECT_TRUE(tavlo::EncodeSymbol(std::string(2331, 'x')).has_value());
}

TEST(NearestScaling, ModuleRunsFollowTheSixteenSixteenMapping) {
    const struct { int modules, edge; std::vector<int> firstRuns; } cases[] = {
        {29, 220, {8, 8, 7, 8, 7, 8, 8, 7}},
        {25, 220, {9, 9, 9, 9, 9, 8}},
        {33, 198, {7, 6, 6, 6}},
        {25, 198, {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 8}},
    };
    for (const auto& c : cases) {
        const std::vector<int> runs = ModuleRuns(c.modules, c.edge);
        EXPECT_EQ(std::vector<int>(runs.begin(), runs.begin() + c.firstRuns.size()), c.firstRuns)
            << c.modules << " -> " << c.edge;
    }
    EXPECT_EQ(tavlo::NearestSourceIndices(29, 220).back(), 28);
    EXPECT_EQ(ModuleRuns(33, 198).back(), 5);
    EXPECT_EQ(ModuleRuns(25, 198)[24], 7);
}

TEST(NearestScaling, EqualsTheToolkitsNormalQualityScaling) {
    // From version 1 (21 modules) to 40 (177 modules).
    for (size_t length : {5, 20, 40, 60, 200, 500, 2331}) {
        const ModuleMatrix matrix = Encode(std::string(length, 'a'));
        const wxImage bitmap = tavlo::RenderSymbolBitmap(matrix);
        for (int edge : {tavlo::kPreviewEdge, 198, 398, 798, 998}) {
            const wxImage expected = bitmap.Scale(edge, edge, wxIMAGE_QUALITY_NORMAL);
            const wxImage actual = tavlo::ScaleSymbol(matrix, edge);
            ASSERT_EQ(actual.GetWidth(), edge);
            EXPECT_EQ(0, memcmp(actual.GetData(), expected.GetData(), size_t(edge) * edge * 3))
                << matrix.width << " modules -> " << edge;
        }
    }
}

TEST(SavedPicture, HasAOnePixelWhiteBorderAroundTheScaledSymbol) {
    const ModuleMatrix matrix = Encode(kDefaultText);
    for (int size : {200, 400, 800, 1000}) {
        const wxImage picture = tavlo::MakeSavedPicture(matrix, size);
        ASSERT_EQ(picture.GetWidth(), size);
        ASSERT_EQ(picture.GetHeight(), size);
        int dark = 0;
        for (int i = 0; i < size; ++i) {
            dark += !IsWhite(picture, i, 0) + !IsWhite(picture, i, size - 1);
            dark += !IsWhite(picture, 0, i) + !IsWhite(picture, size - 1, i);
        }
        EXPECT_EQ(dark, 0) << size;
        EXPECT_TRUE(IsBlack(picture, 1, 1)) << size;
        const wxImage inner = picture.GetSubImage(wxRect(1, 1, size - 2, size - 2));
        const wxImage expected = tavlo::ScaleSymbol(matrix, size - 2);
        EXPECT_EQ(0, memcmp(inner.GetData(), expected.GetData(), size_t(size - 2) * (size - 2) * 3));
    }
}

TEST(WhitePicture, IsWhiteEverywhere) {
    const wxImage blank = tavlo::WhitePicture(290, 251);
    ASSERT_EQ(blank.GetSize(), wxSize(290, 251));
    for (int y : {0, 125, 250})
        for (int x : {0, 144, 289}) EXPECT_TRUE(IsWhite(blank, x, y));
}

// What a phone sees: the decoders read back exactly the bytes that went in.
TEST(PreviewPicture, DecodesToTheComposedBytes) {
    const struct { const char* ssid; const char* password; int type; } cases[] = {
        {"youSSID", "myNetSecret", 1},
        {"\xE5\x92\x96\xE5\x95\xA1\xE5\xBA\x97 WiFi", "\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81", 1},
        {"\xF0\x9F\x98\x80 party", "\xF0\x9F\x8E\x89\xF0\x9F\x8E\x89secret!", 0},
        {"Caf\xC3\xA9;Net", "back\\slash", 1},
        {"a,b\"c\"", "Ten::Chars;;", 2},
    };
    for (const auto& c : cases) {
        const std::string bytes = tavlo::EncoderBytes(
            tavlo::ComposeNetworkText(wxString::FromUTF8(c.ssid), wxString::FromUTF8(c.password), c.type));
        const wxImage shown = tavlo::test::WithWhiteSurround(tavlo::MakePreviewPicture(Encode(bytes)), 30);
        EXPECT_EQ(tavlo::test::ZxingBytes(shown), bytes);
        EXPECT_EQ(tavlo::test::ZbarBytes(shown), bytes);
    }
}

}  // namespace
