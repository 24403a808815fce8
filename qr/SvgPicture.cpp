#include "qr/SvgPicture.h"

namespace tavlo {
namespace {

// Light modules on every side of the symbol, as readers expect of a code on paper.
constexpr int kQuietModules = 4;

bool XmlCanHold(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The text's characters as whole code points. The toolkit's characters are UTF-16 units where
// wchar_t is 16 bits (MSW): an emoji is a pair of them there, and taken one by one each half is
// no character at all. A half without its partner stays a lone surrogate, which XML cannot hold.
std::u32string CodePoints(const wxString& text) {
    const std::wstring units = text.ToStdWstring();
    std::u32string points;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = static_cast<char32_t>(units[i]);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size()) {
            const char32_t low = static_cast<char32_t>(units[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        points += c;
    }
    return points;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string EscapedText(const wxString& text) {
    std::string escaped;
    for (const char32_t c : CodePoints(text)) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: AppendUtf8(escaped, XmlCanHold(c) ? c : 0xFFFD);
        }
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
