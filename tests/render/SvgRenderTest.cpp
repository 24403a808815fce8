// The saved SVG as programs that open it see it: rendered by librsvg (rsvg-convert) at 1x and 4x
// and by CairoSVG (cairo's renderer, which shares nothing with librsvg), each render read back by
// both decoders; the 1x render is the saved PNG pixel for pixel; xmllint accepts the document; it
// stays small. (ImageMagick 6's own SVG reader draws every edge smoothed, whatever the document
// asks, and a dark line along the top and left of a white square: it judges its own faults.)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SvgPicture.h"
#include "qr/SymbolPicture.h"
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

const int kSizes[] = {200, 400, 800, 1000};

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

wxImage Load(const std::string& path) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    picture.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    if (picture.IsOk() && picture.HasAlpha()) picture.ClearAlpha();  // the white square is opaque
    return picture;
}

// Pixels where two pictures of the same size differ.
int DifferingPixels(const wxImage& a, const wxImage& b) {
    if (a.GetSize() != b.GetSize()) return -1;
    int differing = 0;
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i) differing += std::memcmp(pa + 3 * i, pb + 3 * i, 3) != 0;
    return differing;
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

TEST(SvgRender, EveryRendererShowsTheSavedCodeAndLibrsvgAt1xIsThePng) {
    TempFolder folder;
    for (const SvgCase& c : kCases) {
        const std::string bytes = Bytes(c);
        const std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol(bytes);
        ASSERT_TRUE(symbol) << c.name;
        if (c.largestBytes) { EXPECT_EQ(symbol->width, 177); }
        for (const int size : kSizes) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size));
            const std::string svg = tavlo::MakeSavedSvg(*symbol, size, wxString::FromUTF8(c.ssid));
            const std::string file = folder.File("code.svg");
            std::ofstream(file, std::ios::binary) << svg;

            EXPECT_TRUE(RunTool("xmllint --noout '" + file + "'"));
            EXPECT_LT(svg.size(), c.maxFileBytes);
            std::printf("%s, %d modules, %d px: %zu bytes\n", c.name, symbol->width, size, svg.size());

            const std::string at1 = folder.File("rsvg-1x.png"), at4 = folder.File("rsvg-4x.png"),
                              cairo = folder.File("cairo.png");
            ASSERT_TRUE(RunTool("rsvg-convert -o '" + at1 + "' '" + file + "'"));
            ASSERT_TRUE(RunTool("rsvg-convert -z 4 -o '" + at4 + "' '" + file + "'"));
            ASSERT_TRUE(RunTool(std::string(TAVLO_SYSTEM_PYTHON) + " -m cairosvg '" + file + "' -o '" + cairo + "'"));

            const wxImage saved = tavlo::MakeSavedPicture(*symbol, size);
            const wxImage rendered1 = Load(at1);
            EXPECT_EQ(DifferingPixels(rendered1, saved), 0) << "the 1x render is not the PNG save";
            const wxImage rendered4 = Load(at4);
            EXPECT_EQ(rendered4.GetWidth(), 4 * size);
            // The saved picture has a one-pixel border only: placed on white, as on a page.
            auto onPage = [size](const wxImage& picture) {
                return tavlo::test::WithWhiteSurround(picture, picture.GetWidth() / size * 32);
            };
            // Every network's code is read from every render. The largest symbol has modules of
            // 1 to 3 pixels at the smaller sizes, which no decoder reads from the PNG save either:
            // there the SVG is held to what the PNG gives.
            const bool pngReadByZxing = tavlo::test::ZxingBytes(onPage(saved)) == bytes;
            const bool pngReadByZbar = tavlo::test::ZbarBytes(onPage(saved)) == bytes;
            if (!c.largestBytes) { EXPECT_TRUE(pngReadByZxing && pngReadByZbar) << "the PNG save"; }
            if (c.largestBytes && size == 1000) { EXPECT_TRUE(pngReadByZxing && pngReadByZbar) << "the PNG save"; }
            for (const std::string& render : {at1, at4, cairo}) {
                const wxImage picture = Load(render);
                ASSERT_TRUE(picture.IsOk()) << render;
                if (pngReadByZxing) { EXPECT_TRUE(tavlo::test::ZxingBytes(onPage(picture)) == bytes) << "zxing-cpp, " << render; }
                if (pngReadByZbar) { EXPECT_TRUE(tavlo::test::ZbarBytes(onPage(picture)) == bytes) << "zbar, " << render; }
            }
        }
    }
}

}  // namespace
