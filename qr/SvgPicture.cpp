#include "qr/SvgPicture.h"

#include <vector>

#include "qr/SymbolPicture.h"

namespace tavlo {
namespace {

// Where each module begins on the canvas along one axis, and (last entry) where the symbol ends:
// module m covers [edges[m], edges[m + 1]). The scaling maps target pixels to modules in order,
// so each module's pixels are one run.
std::vector<int> ModuleEdges(int width, int saveSize) {
    const std::vector<int> source = NearestSourceIndices(width, saveSize - 2);
    std::vector<int> edges(width + 1, saveSize - 1);
    for (int i = int(source.size()) - 1; i >= 0; --i) edges[source[i]] = 1 + i;
    // A module no pixel maps to (only when the canvas is smaller than the symbol) gets an
    // empty run where the next one begins.
    for (int m = width - 1; m >= 0; --m) {
        if (edges[m] > edges[m + 1]) edges[m] = edges[m + 1];
    }
    return edges;
}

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
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
                      "\" viewBox=\"0 0 " + size + " " + size + "\" shape-rendering=\"crispEdges\">\n"
                      "<title>" + EscapedText(title) + "</title>\n"
                      "<rect width=\"" + size + "\" height=\"" + size + "\" fill=\"#fff\"/>\n"
                      "<path fill=\"#000\" d=\"";
    const std::vector<int> edges = ModuleEdges(matrix.width, saveSize);
    // Each run: a move to its corner (relative to the last run's corner after the first), then
    // its four sides; "z" brings the pen back to the corner the next move starts from.
    int penX = 0, penY = 0;
    bool first = true;
    for (int row = 0; row < matrix.width; ++row) {
        const int top = edges[row], height = edges[row + 1] - edges[row];
        if (height <= 0) continue;
        for (int column = 0; column < matrix.width;) {
            if (!matrix.IsDark(column, row)) {
                ++column;
                continue;
            }
            int end = column;
            while (end < matrix.width && matrix.IsDark(end, row)) ++end;
            const int left = edges[column], width = edges[end] - edges[column];
            column = end;
            if (width <= 0) continue;
            svg += first ? "M" + std::to_string(left) + " " + std::to_string(top)
                         : "m" + std::to_string(left - penX) + " " + std::to_string(top - penY);
            svg += "h" + std::to_string(width) + "v" + std::to_string(height) + "h-" + std::to_string(width) + "z";
            penX = left, penY = top, first = false;
        }
    }
    svg += "\"/>\n</svg>\n";
    return svg;
}

}  // namespace tavlo
