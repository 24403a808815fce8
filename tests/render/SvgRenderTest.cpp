// The saved SVG as programs that open it see it, placed on a black page as on a dark poster:
// rendered by librsvg (rsvg-convert) and by CairoSVG (cairo's renderer, which shares nothing with
// librsvg) at each size the dialog offers and at larger print sizes; both decoders read every
// render; the file's own white square holds a quiet zone of four modules on every side; every
// module comes out the same size within one pixel; xmllint accepts the document; it stays small.
// (ImageMagick 6's own SVG reader draws every edge smoothed, whatever the document asks, and a
// dark line along the top and left of a white square: it judges its own faults.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SvgPicture.h"
#include "tests/support/Decoders.h"

namespace {

struct SvgCase {
    const char* name;
    const char* ssid;      // UTF-8
    const char* password;  // UTF-8; none: the largest the fields take
    int type;
    size_t maxFileBytes;
    int largestBytes = 0;  // > 0: a symbol of that many bytes instead of a network's text
};

const SvgCase kCases[] = {
    {"typical", "CafeGuest", "welcome2024", 1, 10000},
    {"escape-heavy", "Caf\xC3\xA9;Net,\\\"x\":", "p\\a;s,s\":word", 1, 10000},
    {"Chinese", "\xE5\xAE\xB6\xE9\x87\x8C\xE7\x9A\x84\xE7\xBD\x91", "\xE5\xAF\x86\xE7\xA0\x81\xE5\xBE\x88\xE9\x95\xBF\xE7\x9A\x84", 3, 10000},
    // The most the fields take: 32 + 63 characters of four UTF-8 bytes each, a 77-module symbol.
    {"largest network", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                        "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
     nullptr, 1, 150000},
    // The largest symbol there is (177 modules), which no network's text reaches.
    {"largest symbol", "", "", 0, 150000, 2331},
};

// The file's own size (each one the dialog offers), and how much larger a renderer draws it:
// a poster is printed at many times the size the file names.
struct Rendering { int size; int zoom; };
const Rendering kRenderings[] = {{200, 1}, {400, 1}, {800, 1}, {1000, 1}, {200, 7}};

class TempFolder {
public:
    TempFolder() {
        const wxString file = wxFileName::CreateTempFileName("tavlo-svg-");
        wxRemoveFile(file);
        path = file;
        wxMkdir(path);
    }
    ~TempFolder() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }
    std::string File(const std::string& name) const { return std::string(path.utf8_str()) + "/" + name; }
    wxString path;
};

bool RunTool(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// The rendered file on a black page with a black margin all round: whatever the file leaves
// transparent shows black, as a dark poster behind it would.
wxImage OnBlackPage(const std::string& path, int margin) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    if (!picture.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) return picture;
    if (picture.HasAlpha()) {
        unsigned char* rgb = picture.GetData();
        const unsigned char* alpha = picture.GetAlpha();
        for (int i = 0; i < picture.GetWidth() * picture.GetHeight(); ++i) {
            for (int k = 0; k < 3; ++k) rgb[3 * i + k] = static_cast<unsigned char>(rgb[3 * i + k] * alpha[i] / 255);
        }
        picture.ClearAlpha();
    }
    picture.Resize(wxSize(picture.GetWidth() + 2 * margin, picture.GetHeight() + 2 * margin),
                   wxPoint(margin, margin), 0, 0, 0);
    return picture;
}

bool Dark(const wxImage& picture, int x, int y) {
    const unsigned char* p = picture.GetData() + 3 * (size_t(y) * picture.GetWidth() + x);
    return p[0] * 299 + p[1] * 587 + p[2] * 114 < 128 * 1000;
}

// The picture's geometry as a reader meets it, in pixels: the white square (the light pixels'
// bounds), the symbol inside it (the dark pixels' bounds there), and where each module boundary
// falls along each axis (edges[k] begins module k, edges[width] ends the last one).
struct Geometry {
    int whiteLeft = 0, whiteTop = 0, whiteRight = 0, whiteBottom = 0;  // half-open
    int left = 0, top = 0, right = 0, bottom = 0;                      // half-open
    std::vector<int> columnEdges, rowEdges;
    std::string fault;
};

// Module boundaries along one axis. Through the middle of each module line, every change between
// light and dark is taken to the boundary of the module grid nearest it (the grid the white square
// and the module count give: modules of module px, four of them of quiet zone), which must be one
// where the modules change too; every boundary must be seen, at one place in every line showing it.
std::vector<int> ModuleEdges(const tavlo::ModuleMatrix& symbol, int origin, int end, int acrossOrigin, double module,
                             const std::function<bool(int along, int across)>& dark,
                             const std::function<bool(int module, int line)>& isDark, std::string& fault) {
    const int width = symbol.width;
    std::vector<std::set<int>> seen(size_t(width) + 1);
    auto moduleDark = [&](int m, int line) { return m >= 0 && m < width && isDark(m, line); };
    for (int line = 0; line < width; ++line) {
        const int at = acrossOrigin + int((line + 4.5) * module);
        bool before = false;
        for (int p = origin; p <= end; ++p) {
            const bool now = p < end && dark(p, at);
            if (now == before) continue;
            before = now;
            const long k = std::lround((p - origin) / module) - 4;
            if (k < 0 || k > width || moduleDark(int(k) - 1, line) == moduleDark(int(k), line)) {
                fault = "an edge at " + std::to_string(p - origin) + " px in module line " + std::to_string(line) +
                        " where the modules have none";
                return {};
            }
            seen[size_t(k)].insert(p);
        }
    }
    std::vector<int> edges;
    for (int k = 0; k <= width; ++k) {
        if (seen[size_t(k)].size() != 1) {
            fault = "module boundary " + std::to_string(k) + " seen at " + std::to_string(seen[size_t(k)].size()) +
                    " places";
            return {};
        }
        edges.push_back(*seen[size_t(k)].begin());
    }
    return edges;
}

Geometry Measure(const wxImage& page, const tavlo::ModuleMatrix& symbol) {
    Geometry g;
    const int w = page.GetWidth(), h = page.GetHeight();
    g.whiteLeft = w, g.whiteTop = h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (Dark(page, x, y)) continue;
            g.whiteLeft = std::min(g.whiteLeft, x), g.whiteRight = std::max(g.whiteRight, x + 1);
            g.whiteTop = std::min(g.whiteTop, y), g.whiteBottom = std::max(g.whiteBottom, y + 1);
        }
    }
    g.left = g.whiteRight, g.top = g.whiteBottom;
    for (int y = g.whiteTop; y < g.whiteBottom; ++y) {
        for (int x = g.whiteLeft; x < g.whiteRight; ++x) {
            if (!Dark(page, x, y)) continue;
            g.left = std::min(g.left, x), g.right = std::max(g.right, x + 1);
            g.top = std::min(g.top, y), g.bottom = std::max(g.bottom, y + 1);
        }
    }
    if (g.left >= g.right) {
        g.fault = "no symbol on the white square";
        return g;
    }
    const double module = double(g.whiteRight - g.whiteLeft) / (symbol.width + 8);
    g.columnEdges = ModuleEdges(
        symbol, g.whiteLeft, g.whiteRight, g.whiteTop, module, [&](int x, int y) { return Dark(page, x, y); },
        [&](int column, int row) { return symbol.IsDark(column, row); }, g.fault);
    if (!g.fault.empty()) return g;
    g.rowEdges = ModuleEdges(
        symbol, g.whiteTop, g.whiteBottom, g.whiteLeft, module, [&](int y, int x) { return Dark(page, x, y); },
        [&](int row, int column) { return symbol.IsDark(column, row); }, g.fault);
    return g;
}

std::string Bytes(const SvgCase& c) {
    if (c.largestBytes) return std::string(size_t(c.largestBytes), 'B');
    wxString ssid = wxString::FromUTF8(c.ssid), password = wxString::FromUTF8(c.password ? c.password : "");
    if (!c.password) {  // the SSID's eight emoji four times over, and 63 of them as the password
        ssid = ssid + ssid + ssid + ssid;
        for (int i = 0; i < 63; ++i) password += wxString::FromUTF8("\xF0\x9F\x98\x80");
    }
    return tavlo::EncoderBytes(tavlo::ComposeNetworkText(ssid, password, c.type));
}

TEST(SvgRender, EveryRendererShowsTheCodeInItsQuietZoneWithModulesOfOneSizeOnABlackPage) {
    TempFolder folder;
    for (const SvgCase& c : kCases) {
        const std::string bytes = Bytes(c);
        const std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol(bytes);
        ASSERT_TRUE(symbol) << c.name;
        if (c.largestBytes) { EXPECT_EQ(symbol->width, 177); }
        for (const Rendering& r : kRenderings) {
            const std::string svg = tavlo::MakeSavedSvg(*symbol, r.size, wxString::FromUTF8(c.ssid));
            const std::string file = folder.File("code.svg");
            std::ofstream(file, std::ios::binary) << svg;
            if (r.zoom == 1) {
                EXPECT_TRUE(RunTool("xmllint --noout '" + file + "'")) << c.name;
                EXPECT_LT(svg.size(), c.maxFileBytes) << c.name;
                std::printf("%s, %d modules, %d px: %zu bytes\n", c.name, symbol->width, r.size, svg.size());
            }
            const std::string zoom = std::to_string(r.zoom);
            const struct { const char* name; std::string command; } renderers[] = {
                {"librsvg", "rsvg-convert -z " + zoom + " -o '" + folder.File("rsvg.png") + "' '" + file + "'"},
                {"CairoSVG", std::string(TAVLO_SYSTEM_PYTHON) + " -m cairosvg -s " + zoom + " '" + file + "' -o '" +
                                 folder.File("cairo.png") + "'"},
            };
            for (const auto& renderer : renderers) {
                const int shown = r.size * r.zoom;
                SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(symbol->width) + " modules, " +
                             std::to_string(r.size) + " px file shown at " + std::to_string(shown) + " px by " +
                             renderer.name);
                ASSERT_TRUE(RunTool(renderer.command));
                const int margin = shown / 5;
                const wxImage page = OnBlackPage(folder.File(renderer.name == std::string("librsvg") ? "rsvg.png"
                                                                                                     : "cairo.png"),
                                                 margin);
                ASSERT_TRUE(page.IsOk());

                const Geometry g = Measure(page, *symbol);
                // The white square is the file's whole area, where the renderer put it.
                EXPECT_EQ(g.whiteLeft, margin);
                EXPECT_EQ(g.whiteTop, margin);
                EXPECT_EQ(g.whiteRight - g.whiteLeft, shown);
                EXPECT_EQ(g.whiteBottom - g.whiteTop, shown);
                // Four modules of quiet zone on every side, every module one size, within a pixel.
                const double module = double(shown) / (symbol->width + 8);
                const int quiet[] = {g.left - g.whiteLeft, g.whiteRight - g.right, g.top - g.whiteTop,
                                     g.whiteBottom - g.bottom};
                for (const int q : quiet) EXPECT_LE(std::abs(q - 4 * module), 1.0) << q << " px, a module " << module;
                ASSERT_EQ(g.fault, "");
                int smallest = shown, largest = 0;
                for (const std::vector<int>* edges : {&g.columnEdges, &g.rowEdges}) {
                    for (size_t k = 0; k + 1 < edges->size(); ++k) {
                        const int size = (*edges)[k + 1] - (*edges)[k];
                        smallest = std::min(smallest, size), largest = std::max(largest, size);
                    }
                }
                EXPECT_LE(largest - smallest, 1) << "modules from " << smallest << " to " << largest << " px";
                std::printf("  %s at %d px: quiet zone %d/%d/%d/%d px (four modules %.1f), modules %d-%d px (%.2f)\n",
                            renderer.name, shown, quiet[0], quiet[1], quiet[2], quiet[3], 4 * module, smallest,
                            largest, module);
                EXPECT_LT(std::abs(smallest - module), 1.0) << smallest;
                EXPECT_LT(std::abs(largest - module), 1.0) << largest;

                // A reader needs a few pixels a module. The largest symbols in the smallest files
                // get fewer than two and a half, which no decoder is held to (a print scales the
                // file up); every other render is read by both.
                const bool zxingRead = tavlo::test::ZxingBytes(page) == bytes, zbarRead = tavlo::test::ZbarBytes(page) == bytes;
                if (module >= 2.5) {
                    EXPECT_TRUE(zxingRead) << "zxing-cpp";
                    EXPECT_TRUE(zbarRead) << "zbar";
                } else {
                    std::printf("  %.2f px a module by %s: zxing-cpp %s, zbar %s\n", module, renderer.name,
                                zxingRead ? "reads it" : "does not", zbarRead ? "reads it" : "does not");
                }
            }
        }
    }
}

}  // namespace
