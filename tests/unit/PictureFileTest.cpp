#include <gtest/gtest.h>

#include "qr/PictureFile.h"

namespace {

using tavlo::PictureKind;

TEST(PictureFile, FilterIndexChoosesTheKind) {
    const struct { int filter; std::optional<PictureKind> kind; } cases[] = {
        {0, PictureKind::Png}, {1, PictureKind::Jpeg}, {2, PictureKind::Bmp}, {3, PictureKind::Svg},
        {4, std::nullopt},     {-1, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(tavlo::PictureKindForFilter(c.filter), c.kind) << c.filter;
}

// The name as typed, the filter chosen: the file's name and what is written into it. A known
// extension, in any case, names the content whatever the filter; any other name gets the filter's.
TEST(PictureFile, TheNameSaysWhatTheFileHolds) {
    const struct { const char* typed; PictureKind chosen; const char* path; PictureKind written; } cases[] = {
        {"/tmp/code", PictureKind::Png, "/tmp/code.png", PictureKind::Png},
        {"/tmp/code", PictureKind::Jpeg, "/tmp/code.jpg", PictureKind::Jpeg},
        {"/tmp/code", PictureKind::Bmp, "/tmp/code.bmp", PictureKind::Bmp},
        {"/tmp/code", PictureKind::Svg, "/tmp/code.svg", PictureKind::Svg},
        {"/tmp/code.png", PictureKind::Jpeg, "/tmp/code.png", PictureKind::Png},
        {"/tmp/menu.svg", PictureKind::Png, "/tmp/menu.svg", PictureKind::Svg},
        {"/tmp/menu.jpg", PictureKind::Png, "/tmp/menu.jpg", PictureKind::Jpeg},
        {"/tmp/menu.JPEG", PictureKind::Svg, "/tmp/menu.JPEG", PictureKind::Jpeg},
        {"/tmp/Menu.Svg", PictureKind::Bmp, "/tmp/Menu.Svg", PictureKind::Svg},
        {"/tmp/old.BMP", PictureKind::Png, "/tmp/old.BMP", PictureKind::Bmp},
        {"/tmp/my.code", PictureKind::Png, "/tmp/my.code.png", PictureKind::Png},
        {"/tmp/Cafe 2.4G", PictureKind::Svg, "/tmp/Cafe 2.4G.svg", PictureKind::Svg},
        {"/tmp/dir.d/code", PictureKind::Bmp, "/tmp/dir.d/code.bmp", PictureKind::Bmp},
        {"/tmp/dir.svg/code", PictureKind::Png, "/tmp/dir.svg/code.png", PictureKind::Png},
    };
    for (const auto& c : cases) {
        const wxString path = tavlo::WithDefaultExtension(c.typed, c.chosen);
        EXPECT_EQ(path, c.path) << c.typed;
        EXPECT_EQ(tavlo::PictureKindToWrite(path, c.chosen), c.written) << c.typed;
    }
}

// What the Windows dialog returns after adding the chosen filter's extension, and the name typed.
TEST(PictureFile, AnExtensionAddedAfterATypedOneIsTakenOff) {
    const struct { const char* returned; PictureKind chosen; const char* typed; } cases[] = {
        {"C:\\out\\menu.svg.png", PictureKind::Png, "C:\\out\\menu.svg"},
        {"C:\\out\\photo.png.jpg", PictureKind::Jpeg, "C:\\out\\photo.png"},
        {"C:\\out\\old.jpeg.jpg", PictureKind::Jpeg, "C:\\out\\old.jpeg"},
        {"C:\\out\\Poster.JPG.svg", PictureKind::Svg, "C:\\out\\Poster.JPG"},
        {"C:\\out\\code.png", PictureKind::Png, "C:\\out\\code.png"},
        {"C:\\out\\cafe.menu.png", PictureKind::Png, "C:\\out\\cafe.menu.png"},
        {"C:\\out\\menu.svg.png", PictureKind::Bmp, "C:\\out\\menu.svg.png"},
        {"C:\\out.svg\\code.png", PictureKind::Png, "C:\\out.svg\\code.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(tavlo::WithoutAddedExtension(c.returned, c.chosen), c.typed) << c.returned;
}

}  // namespace
