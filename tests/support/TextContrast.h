// How far a text stands out from what is around it, by the WCAG 2 contrast ratio, which
// low-vision users need at 4.5 or more for text of the size the dialogs use.
#pragma once

#include <algorithm>
#include <cmath>

#include <wx/colour.h>
#include <wx/image.h>

namespace tavlo::test {

constexpr double kReadableContrast = 4.5;

// The relative luminance of a colour, 0 (black) to 1 (white).
inline double Luminance(const wxColour& c) {
    const auto linear = [](unsigned char channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.Red()) + 0.7152 * linear(c.Green()) + 0.0722 * linear(c.Blue());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white), in either order.
inline double ContrastRatio(const wxColour& a, const wxColour& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixel of pixels farthest from background by contrast ratio, as the core of a text's stroke
// is; background itself where no pixel differs.
inline wxColour StrongestPixel(const wxImage& pixels, const wxColour& background) {
    wxColour strongest = background;
    double best = 1.0;
    const unsigned char* p = pixels.IsOk() ? pixels.GetData() : nullptr;
    const size_t n = p ? size_t(pixels.GetWidth()) * pixels.GetHeight() : 0;
    for (size_t i = 0; i < n; ++i) {
        const wxColour colour(p[3 * i], p[3 * i + 1], p[3 * i + 2]);
        const double ratio = ContrastRatio(colour, background);
        if (ratio > best) strongest = colour, best = ratio;
    }
    return strongest;
}

}  // namespace tavlo::test
