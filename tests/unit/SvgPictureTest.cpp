// The SVG document itself: what it holds and what it never does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SvgPicture.h"

namespace {

tavlo::ModuleMatrix Symbol(const char* ssid, const char* password) {
    return *tavlo::EncodeSymbol(tavlo::EncoderBytes(
        tavlo::ComposeNetworkText(wxString::FromUTF8(ssid), wxString::FromUTF8(password), 1)));
}

// The largest symbol there is: 177 modules.
tavlo::ModuleMatrix LargestSymbol() { return *tavlo::EncodeSymbol(std::string(2331, 'B')); }

// The cells of a units x units grid that the path's runs cover, read back from the "d" data: each
// subpath a move, then h, v, h back and z (the writer's own form; anything else fails the read).
std::vector<int> PaintedCells(const std::string& svg, int units, std::string& fault) {
    std::vector<int> cells(size_t(units) * units, 0);
    const size_t start = svg.find(" d=\"") + 4, end = svg.find('"', start);
    const char* p = svg.c_str() + start;
    const char* const stop = svg.c_str() + end;
    auto number = [&p]() { char* after; const long n = std::strtol(p, &after, 10); p = after; return int(n); };
    int penX = 0, penY = 0;
    while (p < stop) {
        const char move = *p++;
        if (move != 'M' && move != 'm') { fault = "a subpath begins with " + std::string(1, move); break; }
        const int x = number(), y = number();
        penX = move == 'M' ? x : penX + x, penY = move == 'M' ? y : penY + y;
        if (*p++ != 'h') { fault = "no h"; break; }
        const int width = number();
        if (*p++ != 'v') { fault = "no v"; break; }
        const int height = number();
        if (*p++ != 'h' || number() != -width || *p++ != 'z') { fault = "the run does not close"; break; }
        for (int row = penY; row < penY + height; ++row) {
            for (int column = penX; column < penX + width; ++column) {
                if (row < 0 || column < 0 || row >= units || column >= units) { fault = "a run leaves the viewBox"; return cells; }
                ++cells[size_t(row) * units + column];
            }
        }
    }
    return cells;
}

// What shows at the chosen size counts modules: every module one unit, four light ones all round,
// and the white square under the whole viewBox, so the quiet zone is part of the file.
TEST(SvgPicture, ViewBoxCountsTheSymbolAndItsQuietZoneAndTheFileShowsAtTheChosenSize) {
    const struct { tavlo::ModuleMatrix symbol; int modules; } symbols[] = {
        {Symbol("home", "password1"), 29}, {LargestSymbol(), 177}};
    for (const auto& s : symbols) {
        ASSERT_EQ(s.symbol.width, s.modules);
        const std::string units = std::to_string(s.modules + 8);
        for (int size : {200, 1000}) {
            const std::string svg = tavlo::MakeSavedSvg(s.symbol, size, "home");
            const std::string n = std::to_string(size);
            EXPECT_NE(svg.find("width=\"" + n + "\" height=\"" + n + "\" viewBox=\"0 0 " + units + " " + units +
                               "\" shape-rendering=\"crispEdges\""),
                      std::string::npos) << s.modules << " modules at " << size;
            EXPECT_NE(svg.find("<rect width=\"" + units + "\" height=\"" + units + "\" fill=\"#fff\"/>"),
                      std::string::npos) << s.modules;
            EXPECT_EQ(svg.find("<path", svg.find("<path") + 1), std::string::npos) << "one path";
        }
    }
}

// The path paints exactly the dark modules, each once, four units in from every edge.
TEST(SvgPicture, PathPaintsEachDarkModuleOnceInsideFourLightModules) {
    const tavlo::ModuleMatrix symbols[] = {
        Symbol("home", "password1"),
        Symbol("\xE5\xAE\xB6\xE9\x87\x8C\xE7\x9A\x84\xE7\xBD\x91", "a much longer password of many words"),
        LargestSymbol()};
    for (const tavlo::ModuleMatrix& symbol : symbols) {
        const int units = symbol.width + 8;
        std::string fault;
        const std::vector<int> cells = PaintedCells(tavlo::MakeSavedSvg(symbol, 400, "x"), units, fault);
        ASSERT_EQ(fault, "") << symbol.width;
        int wrong = 0;
        for (int y = 0; y < units; ++y) {
            for (int x = 0; x < units; ++x) {
                const bool inSymbol = x >= 4 && y >= 4 && x < 4 + symbol.width && y < 4 + symbol.width;
                const int expected = inSymbol && symbol.IsDark(x - 4, y - 4) ? 1 : 0;
                wrong += cells[size_t(y) * units + x] != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << symbol.width << " modules";
    }
}

// The title is the name as the user sees it, one whole character at a time: an emoji is one
// character, not the two UTF-16 halves the toolkit holds it as on MSW.
TEST(SvgPicture, TitleNamesTheNetworkAndThePasswordIsNowhereButInTheModules) {
    const struct { wxString title; const char* expected; } cases[] = {
        {L"home", "<title>home</title>"},
        {L"a<b>&c", "<title>a&lt;b&gt;&amp;c</title>"},
        {L"家", u8"<title>家</title>"},
        {L"咖啡館 5G 二樓", u8"<title>咖啡館 5G 二樓</title>"},
        {L"Caf\u00E9 \U0001F600", u8"<title>Café 😀</title>"},
        {L"\U0001F4F6\U0001F375 \u6E38\u5BA2", u8"<title>📶🍵 游客</title>"},
        {L"bell\x07", u8"<title>bell\uFFFD</title>"},           // no XML for a control character
        {L"\xD800 lone", u8"<title>\uFFFD lone</title>"},        // half a pair is no character
    };
    for (const auto& c : cases) {
        const char* password = "Secret-Pa55word";
        const std::string svg = tavlo::MakeSavedSvg(Symbol("net", password), 400, c.title);
        EXPECT_NE(svg.find(c.expected), std::string::npos) << c.expected << "\n" << svg.substr(0, 300);
        EXPECT_EQ(svg.find(password), std::string::npos);
        EXPECT_EQ(svg.find("<script"), std::string::npos);
        EXPECT_EQ(svg.find("href"), std::string::npos);
        EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    }
}

}  // namespace
