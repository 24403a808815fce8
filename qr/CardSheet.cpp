/*
 * Lays out a print job's sheet of cut-out cards in printer dots and sets each card's text to fit
 * its width. CardModuleDots sizes one code; LayoutSheet builds one shared cell from the largest
 * code and the caller's text height, fits as many cells as the area holds and centres that grid.
 * PageCount and CardsOnPage split a job into pages, and PlaceCard and CutGuides then give the
 * rectangles for each slot. The text path runs FitCardText, which calls WrapText at falling sizes,
 * and WrapText breaks only between the clusters TextClusters finds.
 */
#include "qr/CardSheet.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tavlo {
namespace {

// The text as code points, each with the index of its first unit in the string's own
// characters (UTF-16 units on Windows, code points elsewhere), and one past the end.
struct CodePoints {
    std::vector<char32_t> points;
    std::vector<size_t> starts;  // points.size() + 1 entries
};

// On 2-byte wchar_t a high surrogate followed by a low one becomes a single point, for example
// D83D DE00 giving 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate stays a point
// of its own. The starts index the wstring, so cutting there never splits a pair.
CodePoints Decode(const wxString& text) {
    const std::wstring units = text.ToStdWstring();
    CodePoints out;
    size_t i = 0;
    while (i < units.size()) {
        out.starts.push_back(i);
        char32_t c = static_cast<char32_t>(units[i]);
        ++i;
        if constexpr (sizeof(wchar_t) == 2) {
            if (c >= 0xD800 && c < 0xDC00 && i < units.size() && units[i] >= 0xDC00 && units[i] < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(units[i]) - 0xDC00);
                ++i;
            }
        }
        out.points.push_back(c);
    }
    // This closing entry lets the last cluster end at starts.back() without a special case.
    out.starts.push_back(units.size());
    return out;
}

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Marks that belong to the character before them. The scripts a network name is written in, not
// the whole of Unicode: combining diacritics, the Hebrew, Arabic and Indic vowel signs, Thai,
// Hangul's medial and final jamo, kana sound marks, and what emoji are built with.
bool Extends(char32_t c) {
    if (In(c, 0x0300, 0x036F) || In(c, 0x0483, 0x0489) || In(c, 0x0591, 0x05BD) || c == 0x05BF ||
        In(c, 0x05C1, 0x05C2) || In(c, 0x05C4, 0x05C5) || c == 0x05C7 || In(c, 0x0610, 0x061A) ||
        In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06DC) || In(c, 0x06DF, 0x06E4) ||
        In(c, 0x06E7, 0x06E8) || In(c, 0x06EA, 0x06ED))
        return true;
    if (In(c, 0x0900, 0x0DFF)) {  // Devanagari to Sinhala share the place of their signs
        // Each of these scripts has a 128-point block, so the low seven bits give the place within
        // the block: U+093E and U+09BE both give 0x3E.
        const unsigned offset = static_cast<unsigned>(c) & 0x7F;
        return In(offset, 0x01, 0x03) || offset == 0x3C || In(offset, 0x3E, 0x4D) || In(offset, 0x55, 0x57) ||
               In(offset, 0x62, 0x63);
    }
    return c == 0x0E31 || In(c, 0x0E34, 0x0E3A) || In(c, 0x0E47, 0x0E4E) || In(c, 0x1160, 0x11FF) ||
           In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x200C, 0x200D) || In(c, 0x20D0, 0x20FF) ||
           In(c, 0x302A, 0x302F) || In(c, 0x3099, 0x309A) || In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F) ||
           In(c, 0x1F3FB, 0x1F3FF) || In(c, 0xE0020, 0xE007F) || In(c, 0xE0100, 0xE01EF);
}

bool RegionalIndicator(char32_t c) { return In(c, 0x1F1E6, 0x1F1FF); }

wxString Joined(const std::vector<wxString>& clusters, size_t first, size_t end) {
    wxString out;
    for (size_t i = first; i < end; ++i) out += clusters[i];
    return out;
}

}  // namespace

// Worked example with 25 modules at 300 dpi: a module of d dots gives d * 2.117 mm, so smallest is
// 15 (31.75 mm). The ideal of 23.62 floors to 23 (48.7 mm), but 24 (50.8 mm) lies nearer 50 and
// wins. The shrink loop stops at smallest, so the result may still be wider than maxSide.
int CardModuleDots(int modules, int dpi, int maxSide) {
    const auto codeMm = [&](int moduleDots) { return DotsToMm(moduleDots * modules, dpi); };
    int smallest = 1;
    while (codeMm(smallest) < kCardMinCodeMm) ++smallest;
    const double ideal = kCardCodeMm * dpi / 25.4 / modules;
    int moduleDots = std::max(smallest, static_cast<int>(std::floor(ideal)));
    if (std::fabs(codeMm(moduleDots + 1) - kCardCodeMm) < std::fabs(codeMm(moduleDots) - kCardCodeMm)) ++moduleDots;
    while (moduleDots > smallest && moduleDots * (modules + 2 * kCardQuietModules) > maxSide) --moduleDots;
    return moduleDots;
}

wxRect SheetArea(const wxRect& paper, const wxRect& printable, int dpi) {
    const int margin = MmToDots(kSheetMarginMm, dpi);
    wxRect inside = paper;
    inside.Deflate(margin, margin);
    const wxRect area = inside.Intersect(printable);
    // When the margins leave nothing inside the printable area, the whole printable area is used
    // instead.
    return area.IsEmpty() ? printable : area;
}

SheetLayout LayoutSheet(const std::vector<int>& modules, int dpi, const wxRect& area, int textHeight) {
    SheetLayout layout;
    layout.dpi = dpi;
    layout.gutter = MmToDots(kCardGutterMm, dpi);
    layout.guide = std::max(1, MmToDots(kCutGuideMm, dpi));
    layout.textHeight = textHeight;
    const int gap = MmToDots(kCardTextGapMm, dpi);

    const auto sizeCards = [&](int maxSide) {
        layout.moduleDots.clear();
        int widest = 0;
        for (int m : modules) {
            layout.moduleDots.push_back(CardModuleDots(m, dpi, maxSide));
            widest = std::max(widest, layout.moduleDots.back() * (m + 2 * kCardQuietModules));
        }
        layout.card = wxSize(widest, widest + gap + textHeight);
    };
    // The first pass is unbounded. The second pass runs only on overflow and caps the quiet zone
    // so that gutter, gap and text still fit down the page. Module sizes never drop below their
    // minimum, so the card can remain larger than the area.
    sizeCards(INT_MAX);
    if (layout.card.x + layout.gutter > area.width || layout.card.y + layout.gutter > area.height)
        sizeCards(std::min(area.width - layout.gutter, area.height - layout.gutter - gap - textHeight));
    // The card is as wide as the widest square quiet zone, so its width is also the height of the
    // tallest code.
    layout.textTop = layout.card.x + gap;

    const wxSize pitch = layout.card + wxSize(layout.gutter, layout.gutter);
    // When even one cell overflows, the counts clamp to 1 and the max(0, …) offsets put the grid
    // at the area's top-left rather than off it.
    layout.columns = std::max(1, area.width / pitch.x);
    layout.rows = std::max(1, area.height / pitch.y);
    const wxSize grid(layout.columns * pitch.x, layout.rows * pitch.y);
    layout.grid = wxRect(area.x + std::max(0, (area.width - grid.x) / 2), area.y + std::max(0, (area.height - grid.y) / 2),
                         grid.x, grid.y);
    return layout;
}

int PageCount(const SheetLayout& layout, int cards) {
    const int perPage = layout.PerPage();
    return cards <= 0 || perPage <= 0 ? 0 : (cards + perPage - 1) / perPage;
}

CardRange CardsOnPage(const SheetLayout& layout, int page, int cards) {
    const int perPage = layout.PerPage();
    if (page < 1 || page > PageCount(layout, cards)) return {};
    const int first = (page - 1) * perPage;
    return {first, std::min(cards, first + perPage)};
}

CardPlace PlaceCard(const SheetLayout& layout, int slot, int symbol, int modules) {
    const int column = slot % layout.columns;
    const int row = slot / layout.columns;
    CardPlace place;
    // The half-gutter offset centres the card in its cell, so guides on the cell edges fall in the
    // middle of the gutter.
    place.card = wxRect(layout.grid.x + column * (layout.card.x + layout.gutter) + layout.gutter / 2,
                        layout.grid.y + row * (layout.card.y + layout.gutter) + layout.gutter / 2, layout.card.x,
                        layout.card.y);
    // slot and symbol are used unchecked: slot must be below PerPage() and symbol a valid index
    // into moduleDots.
    place.moduleDots = layout.moduleDots[symbol];
    const int side = place.moduleDots * (modules + 2 * kCardQuietModules);
    place.quietZone = wxRect(place.card.x + (place.card.width - side) / 2, place.card.y, side, side);
    place.symbol = place.quietZone;
    place.symbol.Deflate(place.moduleDots * kCardQuietModules);
    const int width = layout.TextWidth();
    place.text = wxRect(place.card.x + (place.card.width - width) / 2, place.card.y + layout.textTop, width, layout.textHeight);
    return place;
}

std::vector<wxRect> CutGuides(const SheetLayout& layout, int cardsOnPage) {
    std::vector<wxRect> guides;
    const wxSize pitch = layout.card + wxSize(layout.gutter, layout.gutter);
    const int g = layout.guide;
    const int n = std::min(cardsOnPage, layout.PerPage());
    // Each card adds its top and left edges. It adds a right edge only in the last column or as
    // the last card, and a bottom edge only when no card lies below. With 3 columns and 5 cards,
    // card 2 gets a bottom edge because slot 5 is empty, but card 1 does not.
    for (int i = 0; i < n; ++i) {
        const int column = i % layout.columns, row = i / layout.columns;
        const int x = layout.grid.x + column * pitch.x, y = layout.grid.y + row * pitch.y;
        // Across the cell, one guide's thickness longer, so that the corners close.
        const wxRect top(x - g / 2, y - g / 2, pitch.x + g, g);
        const wxRect left(x - g / 2, y - g / 2, g, pitch.y + g);
        guides.push_back(top);
        guides.push_back(left);
        if (column == layout.columns - 1 || i + 1 == n) guides.push_back(wxRect(x + pitch.x - g / 2, left.y, g, left.height));
        if (i + layout.columns >= n) guides.push_back(wxRect(top.x, y + pitch.y - g / 2, top.width, g));
    }
    return guides;
}

std::vector<wxString> TextClusters(const wxString& text) {
    const CodePoints cps = Decode(text);
    const std::wstring units = text.ToStdWstring();
    std::vector<wxString> clusters;
    size_t start = 0;
    // An odd count means the point before is the first half of a flag. Four indicators in a row
    // therefore pair as 1+2 and 3+4.
    int indicators = 0;  // regional indicators in a row, to pair them into flags
    for (size_t i = 0; i < cps.points.size(); ++i) {
        const char32_t c = cps.points[i];
        bool joins = false;
        if (i > 0) {
            const char32_t before = cps.points[i - 1];
            joins = Extends(c) || before == 0x200D || (before == U'\r' && c == U'\n') ||
                    (RegionalIndicator(c) && RegionalIndicator(before) && indicators % 2 == 1);
            // Nothing attaches to a CR or LF except an LF after a CR. A mark that follows a line
            // break therefore starts its own cluster.
            if (before == U'\r' || before == U'\n') joins = joins && before == U'\r' && c == U'\n';
        }
        indicators = RegionalIndicator(c) ? indicators + 1 : 0;
        if (!joins && i > 0) {
            clusters.push_back(wxString(units.substr(cps.starts[start], cps.starts[i] - cps.starts[start])));
            start = i;
        }
    }
    if (!cps.points.empty())
        clusters.push_back(wxString(units.substr(cps.starts[start], cps.starts.back() - cps.starts[start])));
    return clusters;
}

std::vector<wxString> WrapText(const wxString& text, int width, double points, const TextMeasure& measure) {
    const std::vector<wxString> clusters = TextClusters(text);
    std::vector<wxString> lines;
    size_t first = 0;  // the current line's first cluster
    size_t i = 0;
    // The first cluster of a line is always taken, so one over-wide cluster still gets a line and
    // the loop always advances.
    while (i < clusters.size()) {
        if (i == first || measure(Joined(clusters, first, i + 1), points).x <= width) {
            ++i;
            continue;
        }
        // clusters[first, i) fit and clusters[i] does not: break after the last space if the line
        // keeps half its room, else right here.
        size_t end = i;
        // The search stops above first + 1, so a break after a space leaves at least two clusters
        // on the line. The space ends that line instead of starting the next.
        for (size_t k = i; k > first + 1; --k) {
            if (clusters[k - 1] == " " && measure(Joined(clusters, first, k), points).x * 2 >= width) {
                end = k;
                break;
            }
        }
        lines.push_back(Joined(clusters, first, end));
        first = i = end;
    }
    // Empty text gives one empty line rather than none.
    if (first < clusters.size() || lines.empty()) lines.push_back(Joined(clusters, first, clusters.size()));
    return lines;
}

int CardText::Height() const {
    int count = 0;
    // Height counts the lines of every text together, all at the same lineHeight.
    for (const auto& text : lines) count += static_cast<int>(text.size());
    return count * lineHeight;
}

CardText FitCardText(const std::vector<wxString>& texts, int width, const TextMeasure& measure) {
    CardText fitted;
    for (double points = kCardTextPoints;; points -= kCardTextStepPoints) {
        // From 12 down by 0.5 this gives nine sizes, and the loop always breaks at 8 whether or
        // not the text fits. The epsilon keeps a float that lands just under 8 from stopping the
        // loop one size early.
        const bool last = points - kCardTextStepPoints < kCardTextMinPoints - 1e-9;
        fitted.points = points;
        fitted.lines.clear();
        bool fits = true;
        for (const wxString& text : texts) {
            fitted.lines.push_back(WrapText(text, width, points, measure));
            fits = fits && fitted.lines.back().size() <= static_cast<size_t>(kCardTextMaxLines);
        }
        if (fits || last) break;
    }
    // The measure of "Ag" is a floor for the line height, so lineHeight still has a value when
    // every text is empty.
    fitted.lineHeight = measure("Ag", fitted.points).y;
    for (const auto& text : fitted.lines)
        for (const wxString& line : text) fitted.lineHeight = std::max(fitted.lineHeight, measure(line, fitted.points).y);
    return fitted;
}

}  // namespace tavlo
