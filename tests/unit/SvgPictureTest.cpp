// The SVG document itself: what it holds and what it never does.
#include <gtest/gtest.h>

#include <string>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SvgPicture.h"

namespace {

tavlo::ModuleMatrix Symbol(const char* ssid, const char* password) {
    return *tavlo::EncodeSymbol(tavlo::EncoderBytes(
        tavlo::ComposeNetworkText(wxString::FromUTF8(ssid), wxString::FromUTF8(password), 1)));
}

TEST(SvgPicture, SizeViewBoxAndRenderingHintsAreThoseOfTheChosenSize) {
    for (int size : {200, 400, 800, 1000}) {
        const std::string svg = tavlo::MakeSavedSvg(Symbol("home", "password1"), size, "home");
        const std::string n = std::to_string(size);
        EXPECT_NE(svg.find("width=\"" + n + "\" height=\"" + n + "\" viewBox=\"0 0 " + n + " " + n + "\""),
                  std::string::npos) << size;
        EXPECT_NE(svg.find("shape-rendering=\"crispEdges\""), std::string::npos);
        EXPECT_NE(svg.find("<rect width=\"" + n + "\" height=\"" + n + "\" fill=\"#fff\"/>"), std::string::npos);
        EXPECT_EQ(svg.find("<path", svg.find("<path") + 1), std::string::npos) << "one path";
    }
}

TEST(SvgPicture, TitleNamesTheNetworkAndThePasswordIsNowhereButInTheModules) {
    const struct { const char* ssid; const char* title; } cases[] = {
        {"home", "<title>home</title>"},
        {"a<b>&c", "<title>a&lt;b&gt;&amp;c</title>"},
        {"\xE5\xAE\xB6", "<title>\xE5\xAE\xB6</title>"},
        {"bell\x07", "<title>bell\xEF\xBF\xBD</title>"},  // no XML for a control character
    };
    for (const auto& c : cases) {
        const char* password = "Secret-Pa55word";
        const std::string svg = tavlo::MakeSavedSvg(Symbol(c.ssid, password), 400, wxString::FromUTF8(c.ssid));
        EXPECT_NE(svg.find(c.title), std::string::npos) << c.ssid;
        EXPECT_EQ(svg.find(password), std::string::npos);
        EXPECT_EQ(svg.find("<script"), std::string::npos);
        EXPECT_EQ(svg.find("href"), std::string::npos);
        EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    }
}

}  // namespace
