// The printed card's geometry: whole printer dots per module, the code near 5 cm and never below
// 3 cm, the quiet zone of four modules, everything centred on the sheet.
#include <gtest/gtest.h>

#include <cmath>

#include "qr/PrintCard.h"

namespace {

// Sheets in dots at a resolution.
wxRect A4(int dpi) { return wxRect(0, 0, int(std::lround(210 / 25.4 * dpi)), int(std::lround(297 / 25.4 * dpi))); }

TEST(PrintCard, ModulesAreWholeDotsAndTheCodeIsNearestFiveCentimetres) {
    const struct { int modules; int dpi; int moduleDots; } rows[] = {
        // 50 mm at 300 dpi is 590.6 dots: 29 modules of 20 dots (49.1 mm) beat 21 (51.6 mm).
        {29, 300, 20}, {29, 600, 41}, {21, 300, 28}, {21, 600, 56}, {33, 1200, 72},
        // 72 dpi: 141.7 dots; 29 modules of 5 dots are 51.2 mm, of 4 dots 40.9 mm.
        {29, 72, 5},
        // Large symbols at low resolution: 1 dot per module is the nearest, and above 3 cm.
        {97, 72, 1}, {177, 72, 1},
        {97, 300, 6}, {177, 600, 7},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.modules << " modules at " << r.dpi << " dpi");
        const int textHeight = r.dpi / 2;
        const tavlo::CardLayout card = tavlo::LayoutCard(r.modules, r.dpi, A4(r.dpi), textHeight);
        EXPECT_EQ(card.moduleDots, r.moduleDots);
        EXPECT_EQ(card.symbol.width, r.modules * card.moduleDots);
        EXPECT_EQ(card.symbol.height, card.symbol.width);
        const double edgeMm = tavlo::DotsToMm(card.symbol.width, r.dpi);
        EXPECT_GE(edgeMm, tavlo::kCardMinCodeMm);
        // No other whole number of dots comes nearer to 5 cm.
        for (int other : {card.moduleDots - 1, card.moduleDots + 1}) {
            if (other < 1) continue;
            EXPECT_LE(std::fabs(edgeMm - 50.0), std::fabs(tavlo::DotsToMm(other * r.modules, r.dpi) - 50.0)) << other;
        }
        // Quiet zone: four modules of white on every side.
        const int quiet = 4 * card.moduleDots;
        EXPECT_EQ(card.quietZone, wxRect(card.symbol.x - quiet, card.symbol.y - quiet, card.symbol.width + 2 * quiet,
                                         card.symbol.height + 2 * quiet));
        // Centred: across on the sheet, and the card with its text down the sheet (within a dot).
        const wxRect sheet = A4(r.dpi);
        EXPECT_NEAR(card.quietZone.x - sheet.x, sheet.GetRight() - card.quietZone.GetRight(), 1);
        EXPECT_EQ(card.centreX, sheet.width / 2);
        const int bottom = card.textTop + textHeight;
        EXPECT_NEAR(card.quietZone.y - sheet.y, sheet.GetBottom() + 1 - bottom, 1);
        EXPECT_GT(card.textTop, card.quietZone.GetBottom());
    }
}

TEST(PrintCard, ASmallSheetShrinksTheCodeButNeverBelowThreeCentimetres) {
    const int dpi = 300;
    const auto mm = [&](double v) { return int(std::lround(v / 25.4 * dpi)); };
    const struct { const char* name; wxRect sheet; double minMm; double maxMm; } rows[] = {
        {"A6 takes the full size", wxRect(0, 0, mm(105), mm(148)), 49.0, 51.0},
        {"a 50 mm label shrinks", wxRect(0, 0, mm(50), mm(80)), 30.0, 50.0 * 50 / 58},
        // 12 dots a module would make 29.5 mm: 13 (31.9 mm) is the least allowed.
        {"a 20 mm label cannot go below 3 cm", wxRect(0, 0, mm(20), mm(20)), 31.9, 32.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const tavlo::CardLayout card = tavlo::LayoutCard(29, dpi, r.sheet, mm(10));
        const double edgeMm = tavlo::DotsToMm(card.symbol.width, dpi);
        EXPECT_GE(edgeMm, r.minMm);
        EXPECT_LE(edgeMm, r.maxMm);
    }
}

}  // namespace
