/*
 * Tells whether a picture is white in every pixel.
 */
#include <wx/image.h>

namespace tavlo::test {

bool IsAllWhite(const wxImage& picture) {
    const unsigned char* data = picture.GetData();
    const size_t size = static_cast<size_t>(picture.GetWidth()) * picture.GetHeight() * 3;
    for (size_t i = 0; i < size; ++i)
        if (data[i] != 255) return false;
    // A zero-sized picture has no bytes to check and counts as not white.
    return size > 0;
}

}  // namespace tavlo::test
