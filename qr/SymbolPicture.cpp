#include "qr/SymbolPicture.h"

#include <algorithm>
#include <cstring>

namespace tavlo {
namespace {

constexpr unsigned char kDark = 0;
constexpr unsigned char kLight = 255;

// Draws the scaled symbol into an RGB buffer of stride bytes per row, at (left, top).
// Rows that copy the same module row are copied whole: most target rows repeat the one above.
void PaintScaledSymbol(const ModuleMatrix& matrix, int edge, unsigned char* rgb, int stride,
                       int left, int top) {
    const std::vector<int> source = NearestSourceIndices(matrix.width, edge);
    // Target columns each module covers: the mapping is monotonic, so every module is one span.
    std::vector<int> spanStart(matrix.width + 1, edge);
    for (int i = edge - 1; i >= 0; --i) spanStart[source[i]] = i;
    for (int c = matrix.width - 1; c >= 0; --c) spanStart[c] = std::min(spanStart[c], spanStart[c + 1]);

    const size_t rowBytes = static_cast<size_t>(edge) * 3;
    unsigned char* previous = nullptr;
    for (int j = 0; j < edge; ++j) {
        unsigned char* row = rgb + static_cast<size_t>(top + j) * stride + static_cast<size_t>(left) * 3;
        if (j > 0 && source[j] == source[j - 1]) {
            std::memcpy(row, previous, rowBytes);  // most target rows repeat the one above
        } else {
            const uint8_t* modules = &matrix.dark[static_cast<size_t>(source[j]) * matrix.width];
            for (int c = 0; c < matrix.width; ++c) {
                std::memset(row + spanStart[c] * 3, modules[c] ? kDark : kLight,
                            static_cast<size_t>(spanStart[c + 1] - spanStart[c]) * 3);
            }
        }
        previous = row;
    }
}

}  // namespace

std::vector<int> NearestSourceIndices(int sourceSize, int targetSize) {
    const unsigned long step = (static_cast<unsigned long>(sourceSize) << 16) / targetSize;
    std::vector<int> indices(targetSize);
    unsigned long position = 0;
    for (int i = 0; i < targetSize; ++i, position += step) indices[i] = static_cast<int>(position >> 16);
    return indices;
}

wxImage RenderSymbolBitmap(const ModuleMatrix& matrix) { return ScaleSymbol(matrix, matrix.width); }

wxImage ScaleSymbol(const ModuleMatrix& matrix, int edge) {
    wxImage picture(edge, edge, false);
    PaintScaledSymbol(matrix, edge, picture.GetData(), edge * 3, 0, 0);
    return picture;
}

wxImage ModulePicture(const ModuleMatrix& matrix, int moduleDots, int quietModules) {
    // Integer multiples need no fixed-point stepping, whose rounding would shift module edges.
    const int edge = (matrix.width + 2 * quietModules) * moduleDots;
    wxImage picture = WhitePicture(edge, edge);
    unsigned char* rgb = picture.GetData();
    const size_t stride = static_cast<size_t>(edge) * 3;
    const int origin = quietModules * moduleDots;
    for (int r = 0; r < matrix.width; ++r) {
        unsigned char* row = rgb + static_cast<size_t>(origin + r * moduleDots) * stride;
        for (int c = 0; c < matrix.width; ++c) {
            if (matrix.IsDark(c, r)) std::memset(row + static_cast<size_t>(origin + c * moduleDots) * 3, kDark,
                                                 static_cast<size_t>(moduleDots) * 3);
        }
        for (int j = 1; j < moduleDots; ++j) std::memcpy(row + j * stride, row, stride);
    }
    return picture;
}

wxImage WhitePicture(int width, int height) {
    wxImage picture(width, height, false);
    std::memset(picture.GetData(), kLight, static_cast<size_t>(width) * height * 3);
    return picture;
}

wxImage MakePreviewPicture(const ModuleMatrix& matrix, int edge) { return ScaleSymbol(matrix, edge); }

wxImage MakeSavedPicture(const ModuleMatrix& matrix, int saveSize) {
    wxImage picture(saveSize, saveSize, false);
    unsigned char* rgb = picture.GetData();
    const size_t stride = static_cast<size_t>(saveSize) * 3;
    // Only the border needs white of its own: the symbol covers everything inside it.
    std::memset(rgb, kLight, stride);
    std::memset(rgb + (saveSize - 1) * stride, kLight, stride);
    for (int y = 1; y < saveSize - 1; ++y) {
        std::memset(rgb + y * stride, kLight, 3);
        std::memset(rgb + y * stride + stride - 3, kLight, 3);
    }
    PaintScaledSymbol(matrix, saveSize - 2, rgb, saveSize * 3, 1, 1);
    return picture;
}

}  // namespace tavlo
