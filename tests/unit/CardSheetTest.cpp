// The sheet of cards in printer dots: code sizes, the grid on the paper, pages, cut guides, and
// the texts wrapped and sized to their card. No display: texts are measured by a fixed rule.
#include <gtest/gtest.h>

#include <cmath>

#include "qr/CardSheet.h"

namespace {

using tavlo::CardPlace;
using tavlo::SheetLayout;

int Dots(double mm, int dpi) { return int(std::lround(mm / 25.4 * dpi)); }
wxRect Paper(double wMm, double hMm, int dpi) { return wxRect(0, 0, Dots(wMm, dpi), Dots(hMm, dpi)); }
wxRect Area(double wMm, double hMm, int dpi) { return tavlo::SheetArea(Paper(wMm, hMm, dpi), Paper(wMm, hMm, dpi), dpi); }

TEST(CardSheet, ModulesAreWholeDotsAndTheCodeIsNearestFiveCentimetres) {
    const struct { int modules; int dpi; int moduleDots; } rows[] = {
        // 50 mm at 300 dpi is 590.6 dots: 29 modules of 20 dots (49.1 mm) beat 21 (51.6 mm).
        {29, 300, 20}, {29, 600, 41}, {21, 300, 28}, {21, 600, 56}, {33, 1200, 72},
        // 72 dpi: 141.7 dots; 29 modules of 5 dots are 51.2 mm, of 4 dots 40.9 mm.
        {29, 72, 5},
        // Large symbols at low resolution: 1 dot a module is the nearest, and above 3 cm.
        {97, 72, 1}, {177, 72, 1}, {97, 300, 6}, {177, 600, 7},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.modules << " modules at " << r.dpi << " dpi");
        const int dots = tavlo::CardModuleDots(r.modules, r.dpi, INT32_MAX);
        EXPECT_EQ(dots, r.moduleDots);
        const double edgeMm = tavlo::DotsToMm(dots * r.modules, r.dpi);
        EXPECT_GE(edgeMm, tavlo::kCardMinCodeMm);
        for (int other : {dots - 1, dots + 1}) {
            if (other < 1) continue;
            EXPECT_LE(std::fabs(edgeMm - 50), std::fabs(tavlo::DotsToMm(other * r.modules, r.dpi) - 50));
        }
    }
}

TEST(CardSheet, ANarrowPlaceShrinksTheCodeButNeverBelowThreeCentimetres) {
    const int dpi = 300;
    const struct { const char* name; double maxSideMm; double minMm; double maxMm; } rows[] = {
        {"room for the full size", 80, 49.0, 51.0},
        {"a 50 mm label", 50, 30.0, 50.0 * 29 / 37},
        // 12 dots a module would make 29.5 mm: 13 (31.9 mm) is the least allowed.
        {"a 20 mm label cannot go below 3 cm", 20, 31.9, 32.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const double edgeMm = tavlo::DotsToMm(29 * tavlo::CardModuleDots(29, dpi, Dots(r.maxSideMm, dpi)), dpi);
        EXPECT_GE(edgeMm, r.minMm);
        EXPECT_LE(edgeMm, r.maxMm);
    }
}

TEST(CardSheet, AreaKeepsClearOfThePaperEdgeAndInsideWhatThePrinterReaches) {
    const int dpi = 600;
    const wxRect a4 = Paper(210, 297, dpi);
    const int m = Dots(8, dpi);
    const struct { const char* name; wxRect paper; wxRect printable; wxRect area; } rows[] = {
        {"whole paper printable", a4, a4, wxRect(m, m, a4.width - 2 * m, a4.height - 2 * m)},
        // The device's origin at the printable area: the paper starts before it.
        {"GTK-like origin", wxRect(-100, -100, a4.width, a4.height), wxRect(0, 0, a4.width - 200, a4.height - 200),
         wxRect(m - 100, m - 100, a4.width - 2 * m, a4.height - 2 * m)},
        {"a printer with wide margins", a4, wxRect(400, 400, a4.width - 800, a4.height - 800),
         wxRect(400, 400, a4.width - 800, a4.height - 800)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(tavlo::SheetArea(r.paper, r.printable, dpi), r.area);
    }
}

// Every card of a full page: inside the area, apart from each other, its parts inside it.
void ExpectCardsInPlace(const SheetLayout& layout, const wxRect& area, const std::vector<int>& modules) {
    std::vector<wxRect> cards;
    for (int slot = 0; slot < layout.PerPage(); ++slot) {
        const int symbol = slot % int(modules.size());
        const CardPlace p = tavlo::PlaceCard(layout, slot, symbol, modules[symbol]);
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        EXPECT_TRUE(area.Contains(p.card)) << "card leaves the area";
        EXPECT_TRUE(p.card.Contains(p.quietZone));
        EXPECT_TRUE(p.card.Contains(p.text));
        EXPECT_FALSE(p.text.Intersects(p.quietZone));
        EXPECT_EQ(p.symbol.width, p.moduleDots * modules[symbol]);
        EXPECT_EQ(p.quietZone.width, p.symbol.width + 2 * tavlo::kCardQuietModules * p.moduleDots);
        EXPECT_NEAR(p.quietZone.x - p.card.x, p.card.GetRight() - p.quietZone.GetRight(), 1) << "code centred";
        for (const wxRect& other : cards) EXPECT_FALSE(other.Intersects(p.card)) << "cards overlap";
        cards.push_back(p.card);
    }
    // The grid centred on the area within a dot.
    EXPECT_NEAR(layout.grid.x - area.x, area.GetRight() - layout.grid.GetRight(), 1);
    EXPECT_NEAR(layout.grid.y - area.y, area.GetBottom() - layout.grid.GetBottom(), 1);
}

TEST(CardSheet, AsManyWholeCardsAsFitInACentredGrid) {
    // A card of a 29-module code is 37 modules of quiet zone across 5 cm of code: about 63 mm,
    // with 6 mm of gutter; the text block 12 mm under a 4 mm gap; 8 mm margins.
    const struct { const char* paper; double w, h; int dpi; std::vector<int> modules; int columns, rows; } rows[] = {
        {"A4", 210, 297, 300, {29}, 2, 3},
        {"A4", 210, 297, 600, {29}, 2, 3},
        {"A4 landscape", 297, 210, 600, {29}, 4, 2},
        {"Letter", 215.9, 279.4, 600, {29}, 2, 3},
        {"A3", 297, 420, 300, {29}, 4, 4},
        {"A6", 105, 148, 300, {29}, 1, 1},
        // The widest card makes every cell: 21 modules of 28 dots at 300 dpi are 51.6 mm, 29 in all 68.8 mm.
        {"A4, mixed symbols", 210, 297, 300, {21, 29, 33}, 2, 3},
        // The largest symbol at 7 dots a module: 185 modules, 54.8 mm.
        {"A4, the largest symbol", 210, 297, 600, {177}, 3, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.paper << " at " << r.dpi << " dpi, " << r.modules.size() << " symbols");
        const wxRect area = Area(r.w, r.h, r.dpi);
        const SheetLayout layout = tavlo::LayoutSheet(r.modules, r.dpi, area, Dots(12, r.dpi));
        EXPECT_EQ(layout.columns, r.columns);
        EXPECT_EQ(layout.rows, r.rows);
        // One more column or row would not fit.
        EXPECT_GT((layout.columns + 1) * (layout.card.x + layout.gutter), area.width);
        EXPECT_GT((layout.rows + 1) * (layout.card.y + layout.gutter), area.height);
        for (size_t s = 0; s < r.modules.size(); ++s)
            EXPECT_EQ(layout.moduleDots[s], tavlo::CardModuleDots(r.modules[s], r.dpi, INT32_MAX)) << "full size";
        ExpectCardsInPlace(layout, area, r.modules);
    }
}

TEST(CardSheet, APageTooSmallForOneCardTakesOneWithASmallerCode) {
    const int dpi = 300;
    const wxRect area = Area(80, 100, dpi);  // 64 x 84 mm inside the margins
    const SheetLayout layout = tavlo::LayoutSheet({29}, dpi, area, Dots(12, dpi));
    EXPECT_EQ(layout.PerPage(), 1);
    EXPECT_LT(layout.moduleDots[0], tavlo::CardModuleDots(29, dpi, INT32_MAX));
    EXPECT_GE(tavlo::DotsToMm(29 * layout.moduleDots[0], dpi), tavlo::kCardMinCodeMm);
    ExpectCardsInPlace(layout, area, {29});
}

TEST(CardSheet, PagesAndTheCardsOnEach) {
    const SheetLayout layout = tavlo::LayoutSheet({29}, 600, Area(210, 297, 600), Dots(12, 600));
    ASSERT_EQ(layout.PerPage(), 6);
    const struct { int cards; int pages; int page; int first, end; } rows[] = {
        {0, 0, 1, 0, 0},  {1, 1, 1, 0, 1},   {6, 1, 1, 0, 6},  {7, 2, 1, 0, 6},   {7, 2, 2, 6, 7},
        {7, 2, 3, 0, 0},  {12, 2, 2, 6, 12}, {99, 17, 17, 96, 99}, {99, 17, 0, 0, 0}, {297, 50, 50, 294, 297},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.cards << " cards, page " << r.page);
        EXPECT_EQ(tavlo::PageCount(layout, r.cards), r.pages);
        const tavlo::CardRange range = tavlo::CardsOnPage(layout, r.page, r.cards);
        EXPECT_EQ(range.first, r.first);
        EXPECT_EQ(range.end, r.end);
    }
}

TEST(CardSheet, CutGuidesGoRoundEveryCardAndTouchNone) {
    const int dpi = 600;
    const SheetLayout layout = tavlo::LayoutSheet({29}, dpi, Area(210, 297, dpi), Dots(12, dpi));
    for (int n : {1, 2, 3, 5, 6}) {
        SCOPED_TRACE(testing::Message() << n << " cards");
        const std::vector<wxRect> guides = tavlo::CutGuides(layout, n);
        for (int slot = 0; slot < layout.PerPage(); ++slot) {
            const wxRect card = tavlo::PlaceCard(layout, slot, 0, 29).card;
            for (const wxRect& g : guides) EXPECT_FALSE(g.Intersects(card)) << "a guide over card " << slot;
            // Each side of a card on the page has a guide along its whole length, in the gutter;
            // an empty slot has none closer than a gutter's half.
            const auto along = [&](const wxRect& strip) {
                for (const wxRect& g : guides)
                    if (g.Contains(strip)) return true;
                return false;
            };
            const int h = layout.gutter / 2;
            const wxRect sides[] = {wxRect(card.x, card.y - h, card.width, 1), wxRect(card.x, card.GetBottom() + h, card.width, 1),
                                    wxRect(card.x - h, card.y, 1, card.height), wxRect(card.GetRight() + h, card.y, 1, card.height)};
            for (const wxRect& side : sides) {
                if (slot < n) {
                    EXPECT_TRUE(along(side)) << "card " << slot << " side at " << side.x << "," << side.y;
                }
            }
            if (slot >= n) {
                wxRect inner = card;
                inner.Inflate(h - layout.guide);
                for (const wxRect& g : guides) EXPECT_FALSE(g.Intersects(inner)) << "a guide round empty slot " << slot;
            }
        }
        for (const wxRect& g : guides) EXPECT_EQ(std::min(g.width, g.height), layout.guide);
    }
}

TEST(CardSheet, TextBreaksOnlyBetweenWholeCharacters) {
    const struct { const wchar_t* text; std::vector<std::wstring> clusters; } rows[] = {
        {L"ab", {L"a", L"b"}},
        {L"中文", {L"中", L"文"}},
        {L"e\u0301a", {L"e\u0301", L"a"}},                              // a combining accent
        {L"a\u0308\u0323b", {L"a\u0308\u0323", L"b"}},                 // two of them
        {L"\U0001F44D\U0001F3FDx", {L"\U0001F44D\U0001F3FD", L"x"}},   // a skin tone
        {L"\U0001F468\u200D\U0001F469\u200D\U0001F467!", {L"\U0001F468\u200D\U0001F469\u200D\U0001F467", L"!"}},
        {L"\U0001F1E8\U0001F1F3\U0001F1EF\U0001F1F5\U0001F1EB", {L"\U0001F1E8\U0001F1F3", L"\U0001F1EF\U0001F1F5", L"\U0001F1EB"}},
        {L"1\uFE0F\u20E3#", {L"1\uFE0F\u20E3", L"#"}},                 // a keycap
        {L"\u2764\uFE0F\u2764", {L"\u2764\uFE0F", L"\u2764"}},         // an emoji presentation
        {L"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", {L"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"}},
        {L"\u0915\u093F\u0937", {L"\u0915\u093F", L"\u0937"}},         // a Devanagari vowel sign
        {L"\u1100\u1161\u11A8\u1100", {L"\u1100\u1161\u11A8", L"\u1100"}}, // Hangul jamo
        {L"a\r\nb", {L"a", L"\r\n", L"b"}},
        {L"", {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(wxString(r.text).utf8_string());
        const std::vector<wxString> got = tavlo::TextClusters(r.text);
        ASSERT_EQ(got.size(), r.clusters.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], wxString(r.clusters[i])) << i;
    }
}

// A fixed measure: every character `points` dots wide (a wide one twice that), 1.25 x points
// high, or twice that for a character of a taller fallback font, here the U+25A1 box.
wxSize Measure(const wxString& text, double points) {
    int units = 0;
    bool tall = false;
    for (const wxString& c : tavlo::TextClusters(text)) {
        const wxUniChar first = c[0];
        units += first.GetValue() >= 0x2E80 ? 2 : 1;
        tall = tall || first.GetValue() == 0x25A1;
    }
    return wxSize(int(units * points), int(points * 1.25 * (tall ? 2 : 1)));
}

TEST(CardSheet, LongTextsWrapWithinTheCardWidth) {
    const struct { const wchar_t* text; int width; std::vector<std::wstring> lines; } rows[] = {
        {L"short", 120, {L"short"}},
        {L"abcdefghij", 60, {L"abcde", L"fghij"}},
        // After a space when the line stays at least half full, else between characters.
        {L"Guest Network 5G", 120, {L"Guest ", L"Network 5G"}},
        {L"a bcdefghijkl", 120, {L"a bcdefghi", L"jkl"}},
        // Chinese is twice as wide; an emoji family never splits.
        {L"网络名称：咖啡", 72, {L"网络名", L"称：咖", L"啡"}},
        {L"ab\U0001F468\u200D\U0001F469\u200D\U0001F467cd", 36, {L"ab", L"\U0001F468\u200D\U0001F469\u200D\U0001F467c", L"d"}},
        {L"e\u0301e\u0301e\u0301e\u0301", 24, {L"e\u0301e\u0301", L"e\u0301e\u0301"}},
        // One character wider than the card still gets its line.
        {L"\u4E2Dx", 12, {L"\u4E2D", L"x"}},
        {L"", 50, {L""}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(wxString(r.text).utf8_string());
        const std::vector<wxString> lines = tavlo::WrapText(r.text, r.width, 12, Measure);
        std::vector<std::wstring> got;
        for (const wxString& l : lines) got.push_back(l.ToStdWstring());
        EXPECT_EQ(got, r.lines);
    }
}

TEST(CardSheet, TextsGetSmallerOnlyWhenWrappingIsNotEnough) {
    const wxString password63(wxString('p', 63));
    const struct { const char* name; std::vector<wxString> texts; int width; double points; std::vector<size_t> lines; int lineHeight; } rows[] = {
        {"short texts stay 12 pt", {"SSID: home", "PW: 12345678"}, 600, 12, {1, 1}, 15},
        // 63 + 4 characters at 12 dots each in 300 dots: 25 a line, 3 lines.
        {"63 characters wrap at 12 pt", {"PW: " + password63}, 300, 12, {3}, 15},
        // At 200 dots, 3 lines hold 67 characters from 8.5 pt (23 a line) down.
        {"then get smaller", {"PW: " + password63}, 200, 8.5, {3}, 10},
        {"never below 8 pt", {wxString('x', 300)}, 200, 8, {12}, 10},
        // A missing-glyph box from a taller font: every line spaced by it.
        {"spaced by the tallest line", {L"\u25A1 name", "PW: 12345678"}, 600, 12, {1, 1}, 30},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const tavlo::CardText fitted = tavlo::FitCardText(r.texts, r.width, Measure);
        EXPECT_DOUBLE_EQ(fitted.points, r.points);
        ASSERT_EQ(fitted.lines.size(), r.lines.size());
        int count = 0;
        for (size_t t = 0; t < r.lines.size(); ++t) {
            EXPECT_EQ(fitted.lines[t].size(), r.lines[t]) << "text " << t;
            wxString joined;
            for (const wxString& line : fitted.lines[t]) {
                EXPECT_LE(Measure(line, fitted.points).x, r.width);
                joined += line;
            }
            EXPECT_EQ(joined, r.texts[t]) << "nothing lost or added";
            count += int(fitted.lines[t].size());
        }
        EXPECT_EQ(fitted.lineHeight, r.lineHeight);
        EXPECT_EQ(fitted.Height(), count * r.lineHeight);
    }
}

}  // namespace
