// A sheet of cut-out cards: where each card, its code, its text lines and the cut guides land on a
// page, in printer dots. Nothing here draws; the printout beside the dialog does, from this.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

namespace tavlo {

// The code's edge on paper: a phone reads a code from about ten times its width, so 5 cm is
// read from half a metre; never below 3 cm.
inline constexpr double kCardCodeMm = 50.0;
inline constexpr double kCardMinCodeMm = 30.0;
// White modules around the code on paper, as the QR standard asks.
inline constexpr int kCardQuietModules = 4;
// Room between the quiet zone and the first line of text.
inline constexpr double kCardTextGapMm = 4.0;
// Room between two cards; the cut guide runs down its middle, clear of both.
inline constexpr double kCardGutterMm = 6.0;
// Text keeps this far from the card's sides, so that a cut a little off the guide still leaves it whole.
inline constexpr double kCardTextInsetMm = 1.5;
// How thick a cut guide is: seen, and lost in the cut.
inline constexpr double kCutGuideMm = 0.15;
// Kept clear at the paper's edge whatever the printer reaches, so that the number of cards a
// sheet takes depends on the paper alone and can be told before the printer is chosen.
inline constexpr double kSheetMarginMm = 8.0;

// Text on a card: 12 points, smaller only when a text would take more than kCardTextMaxLines
// lines; never below 8 points.
inline constexpr double kCardTextPoints = 12.0;
inline constexpr double kCardTextMinPoints = 8.0;
inline constexpr double kCardTextStepPoints = 0.5;
inline constexpr int kCardTextMaxLines = 3;

inline int MmToDots(double mm, int dpi) { return static_cast<int>(mm * dpi / 25.4 + 0.5); }
inline double DotsToMm(int dots, int dpi) { return dots * 25.4 / dpi; }

// Whole dots per module for a symbol of `modules` per side (21..177) at `dpi` (>= 1): the code
// nearest kCardCodeMm, and never below kCardMinCodeMm. Where the code and its quiet zone would be
// wider than `maxSide` dots, smaller, as far as the minimum allows.
int CardModuleDots(int modules, int dpi, int maxSide);

// The printable part of a page: the device's printable area, kept kSheetMarginMm inside the
// paper. Both in the device's dots, as the printout's device context has them.
wxRect SheetArea(const wxRect& paper, const wxRect& printable, int dpi);

// One job's grid. Every card has the same cell, made for the largest of the job's codes and its
// tallest text block, so that a sheet of mixed networks still cuts along straight lines.
struct SheetLayout {
    int dpi = 0;
    std::vector<int> moduleDots;  // per symbol of the job, in the order given
    wxSize card;                  // a card: the widest quiet zone across, it and the text down
    int textTop = 0;              // the text block's top, from the card's top
    int textHeight = 0;
    int gutter = 0;               // between cards; the cut guides run in its middle
    int guide = 1;                // a cut guide's thickness
    int columns = 0;
    int rows = 0;
    wxRect grid;  // columns x rows cells of card + gutter, centred on the area

    int PerPage() const { return columns * rows; }
    // How wide the text lines may be.
    int TextWidth() const { return card.x - 2 * MmToDots(kCardTextInsetMm, dpi); }
};

// The grid for symbols of `modules` per side (one entry per network of the job) at `dpi` on
// `area`, with a text block `textHeight` dots high under each code. At least one card a page:
// where even one does not fit, the codes shrink (never below kCardMinCodeMm) and the one card
// takes the page's top-left.
SheetLayout LayoutSheet(const std::vector<int>& modules, int dpi, const wxRect& area, int textHeight);

// Pages for `cards` cards: none for none.
int PageCount(const SheetLayout& layout, int cards);

// The first card of a page (1-based) and one past its last, for a job of `cards` cards.
struct CardRange {
    int first = 0;
    int end = 0;
};
CardRange CardsOnPage(const SheetLayout& layout, int page, int cards);

// Where one card lands: `slot` is its place on the page (0 = top-left, row by row), `symbol`
// the index into the layout's symbols, `modules` that symbol's size.
struct CardPlace {
    wxRect card;       // the card: what the cut guides go around
    wxRect quietZone;  // the code and its white quiet zone, centred across the card at its top
    wxRect symbol;     // the modules alone
    int moduleDots = 0;
    wxRect text;       // the text block: the card's width less the insets, under the gap
};
CardPlace PlaceCard(const SheetLayout& layout, int slot, int symbol, int modules);

// The cut guides of a page holding `cardsOnPage` cards (filled row by row): thin rectangles on
// the cell edges around every card, each edge once, in the gutters only.
std::vector<wxRect> CutGuides(const SheetLayout& layout, int cardsOnPage);

// The text's user-perceived characters: a base with its combining marks, an emoji with its
// modifiers, variation selectors, tags and zero-width-joined parts, a flag's two letters, a CRLF.
// A line may break only between two of them.
std::vector<wxString> TextClusters(const wxString& text);

// How wide and high a text is at a size in points, in the page's dots.
using TextMeasure = std::function<wxSize(const wxString& text, double points)>;

// The text in lines no wider than `width` at `points`: after a space where the line would stay
// at least half full, else between two characters. A single character wider than the width
// still gets its own line.
std::vector<wxString> WrapText(const wxString& text, int width, double points, const TextMeasure& measure);

// Texts set for a card `width` dots wide: one size for all, the largest from kCardTextPoints down
// in kCardTextStepPoints at which each text takes at most kCardTextMaxLines lines, else
// kCardTextMinPoints with as many lines as it takes. Lines are spaced by the tallest of them, so
// that a character drawn from a taller fallback font cannot reach into the next line.
struct CardText {
    double points = kCardTextPoints;
    std::vector<std::vector<wxString>> lines;  // per text given
    int lineHeight = 0;
    int Height() const;
};
CardText FitCardText(const std::vector<wxString>& texts, int width, const TextMeasure& measure);

}  // namespace tavlo
