#include <gtest/gtest.h>

#include "qr/PictureFile.h"

namespace {

using tavlo::PictureKind;

TEST(PictureFile, FilterIndexChoosesTheKind) {
    const struct { int filter; std::optional<PictureKind> kind; } cases[] = {
        {0, PictureKind::Png}, {1, PictureKind::Jpeg}, {2, PictureKind::Bmp}, {3, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(tavlo::PictureKindForFilter(c.filter), c.kind) << c.filter;
}

TEST(PictureFile, ABareNameGetsTheKindsExtension) {
    const struct { const char* typed; PictureKind kind; const char* path; } cases[] = {
        {"/tmp/code", PictureKind::Png, "/tmp/code.png"},
        {"/tmp/code", PictureKind::Jpeg, "/tmp/code.jpg"},
        {"/tmp/code", PictureKind::Bmp, "/tmp/code.bmp"},
        {"/tmp/code.png", PictureKind::Jpeg, "/tmp/code.png"},
        {"/tmp/my.code", PictureKind::Png, "/tmp/my.code"},
        {"/tmp/dir.d/code", PictureKind::Bmp, "/tmp/dir.d/code.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(tavlo::WithDefaultExtension(c.typed, c.kind), c.path) << c.typed;
}

}  // namespace
