#include "qr/SvgPicture.h"

namespace tavlo {
namespace {

// Light modules on every side of the symbol, as readers expect of a code on paper.
constexpr int kQuietModules = 4;

bool XmlCanHold(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

std::string EscapedText(const wxString& text) {
    std::string escaped;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const char32_t c = static_cast<char32_t>((*it).GetValue());
        switch (c) {
            case '&': escaped += "&amp;"; continue;
            case '<': escaped += "&lt;"; continue;
            case '>': escaped += "&gt;"; continue;
            default: break;
        }
        const wxString one(wxUniChar(XmlCanHold(c) ? c : 0xFFFD));
        escaped += one.utf8_string();
    }
    return escaped;
}

}  // namespace

std::string MakeSavedSvg(const ModuleMatrix& matrix, int saveSize, const wxString& title) {
    const std::string size = std::to_string(saveSize);
    const std::string units = std::to_string(matrix.width + 2 * kQuietModules);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
                      "\" viewBox=\"0 0 " + units + " " + units + "\" shape-rendering=\"crispEdges\">\n"
                      "<title>" + EscapedText(title) + "</title>\n"
                      "<rect width=\"" + units + "\" height=\"" + units + "\" fill=\"#fff\"/>\n"
                      "<path fill=\"#000\" d=\"";
    // Each run: a move to its corner, then its four sides. The move is absolute: a CairoSVG render
    // of runs reached by relative moves puts some of their edges a pixel off the others'.
    for (int row = 0; row < matrix.width; ++row) {
        for (int column = 0; column < matrix.width;) {
            if (!matrix.IsDark(column, row)) {
                ++column;
                continue;
            }
            int end = column;
            while (end < matrix.width && matrix.IsDark(end, row)) ++end;
            const int left = kQuietModules + column, top = kQuietModules + row, width = end - column;
            column = end;
            svg += "M" + std::to_string(left) + " " + std::to_string(top) + "h" + std::to_string(width) + "v1h-" +
                   std::to_string(width) + "z";
        }
    }
    svg += "\"/>\n</svg>\n";
    return svg;
}

}  // namespace tavlo
