#include "dialog/CardSheetPrintout.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/pen.h>

#include "qr/Translation.h"

namespace tavlo {
namespace {

// A line of the toolkit's fonts is about 1.25 of their size.
constexpr double kLineEm = 1.25;

// Device contexts differ in what a point is (the screen's, the printer's, a preview's scaled
// page): sizes are set through what this DC's line height is for a size, so that a point on the
// card is a point on paper.
class CardFonts {
public:
    CardFonts(wxDC& dc, int dpi) : dc(dc) {
        dc.SetFont(Font(kCardTextPoints, 1.0));
        scale = kCardTextPoints / 72.0 * dpi * kLineEm / std::max(1, dc.GetCharHeight());
    }
    wxFont Font(double points) const { return Font(points, scale); }
    wxSize Extent(const wxString& text, double points) {
        dc.SetFont(Font(points));
        return dc.GetTextExtent(text);
    }

private:
    static wxFont Font(double points, double scale) {
        wxFont font(wxFontInfo(kCardTextPoints).Family(wxFONTFAMILY_SWISS));
        font.SetFractionalPointSize(points * scale);
        return font;
    }
    wxDC& dc;
    double scale = 1.0;
};

}  // namespace

std::vector<wxString> CardTexts(const CardNetwork& network, bool showPassword) {
    std::vector<wxString> texts{Tr(L"网络名称：") + network.ssid};
    if (showPassword) texts.push_back(Tr(L"密码：") + network.password);
    return texts;
}

CardJob PlanCardJob(const std::vector<CardNetwork>& networks, int copies, bool showPassword, wxDC& dc, int dpi,
                    const wxRect& area) {
    CardFonts fonts(dc, dpi);
    const TextMeasure measure = [&](const wxString& text, double points) { return fonts.Extent(text, points); };
    std::vector<int> modules;
    for (const CardNetwork& n : networks) modules.push_back(n.symbol.width);

    CardJob job;
    job.layout = LayoutSheet(modules, dpi, area, 0);
    // The texts wrap to the card's width, and their height decides how many cards fit; where the
    // card then has to shrink to fit the page, they wrap again to the narrower card.
    for (int round = 0; round < 3; ++round) {
        const int width = job.layout.TextWidth();
        job.texts.clear();
        int textHeight = 0;
        for (const CardNetwork& n : networks) {
            job.texts.push_back(FitCardText(CardTexts(n, showPassword), width, measure));
            textHeight = std::max(textHeight, job.texts.back().Height());
        }
        job.layout = LayoutSheet(modules, dpi, area, textHeight);
        if (job.layout.TextWidth() == width) break;
    }
    job.cards = static_cast<int>(networks.size()) * std::max(0, copies);
    job.pages = PageCount(job.layout, job.cards);
    return job;
}

CardSheetPrintout::CardSheetPrintout(std::vector<CardNetwork> networks, int copies, bool showPassword)
    : wxPrintout(Tr(L"WiFi 二维码")), networks(std::move(networks)), copies(std::max(1, copies)),
      showPassword(showPassword) {}

int CardSheetPrintout::Dpi() {
    int x = 0, y = 0;
    GetPPIPrinter(&x, &y);
    return std::max(1, x);
}

wxRect CardSheetPrintout::Area() {
    int w = 0, h = 0;
    GetPageSizePixels(&w, &h);
    const wxRect printable(0, 0, w, h);
    const wxRect paper = GetPaperRectPixels();
    return SheetArea(paper.IsEmpty() ? printable : paper, printable, Dpi());
}

void CardSheetPrintout::DrawCode(wxDC& dc, const ModuleMatrix& symbol, const CardPlace& place) {
    // Rectangles of whole dots, not a picture: a printer fills them on its own dot grid, where a
    // picture would be resampled by the driver or the PDF reader, blurring every module's edge.
    // The quiet zone is painted, not left to the paper: a coloured sheet shows it too.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(place.quietZone);
    dc.SetBrush(*wxBLACK_BRUSH);
    const int m = place.moduleDots;
    for (int row = 0; row < symbol.width; ++row) {
        for (int column = 0; column < symbol.width;) {
            if (!symbol.IsDark(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < symbol.width && symbol.IsDark(column, row)) ++column;
            dc.DrawRectangle(place.symbol.x + first * m, place.symbol.y + row * m, (column - first) * m, m);
        }
    }
}

void CardSheetPrintout::MapToPageDots() {
    // One unit is one dot of the printer's page, also in a preview that shows it smaller.
    MapScreenSizeToDevice();
}

void CardSheetPrintout::OnPreparePrinting() {
    // A preview asks for the pages before it has a device to draw on: measure on a memory device
    // then; text extents follow the line height either way.
    if (wxDC* dc = GetDC()) {
        MapToPageDots();
        job = PlanCardJob(networks, copies, showPassword, *dc, Dpi(), Area());
    } else {
        wxBitmap scratch(1, 1);
        wxMemoryDC memory(scratch);
        job = PlanCardJob(networks, copies, showPassword, memory, Dpi(), Area());
    }
}

void CardSheetPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = std::max(1, job.pages);
}

CardPlace CardSheetPrintout::Place(int index) const {
    const int perPage = std::max(1, job.layout.PerPage());
    const int n = NetworkOf(index);
    return PlaceCard(job.layout, index % perPage, n, networks[n].symbol.width);
}

bool CardSheetPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page)) return false;
    MapToPageDots();
    const CardRange range = CardsOnPage(job.layout, page, job.cards);

    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(wxColour(160, 160, 160)));
    for (const wxRect& guide : CutGuides(job.layout, range.end - range.first)) dc->DrawRectangle(guide);

    CardFonts fonts(*dc, Dpi());
    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (int index = range.first; index < range.end; ++index) {
        const int n = NetworkOf(index);
        const CardPlace place = Place(index);
        DrawCode(*dc, networks[n].symbol, place);

        const CardText& text = job.texts[n];
        int y = place.text.y;
        for (const auto& lines : text.lines) {
            for (const wxString& line : lines) {
                // Measured as planned; a device whose font runs wider still keeps the line on the card.
                double points = text.points;
                wxSize extent = fonts.Extent(line, points);
                if (extent.x > place.text.width) {
                    points *= double(place.text.width) / extent.x;
                    extent = fonts.Extent(line, points);
                }
                dc->SetFont(fonts.Font(points));
                dc->DrawText(line, place.text.x + (place.text.width - extent.x) / 2, y);
                y += text.lineHeight;
            }
        }
    }
    return true;
}

}  // namespace tavlo
