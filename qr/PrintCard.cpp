#include "qr/PrintCard.h"

#include <algorithm>
#include <cmath>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/font.h>

#include "qr/SymbolPicture.h"
#include "qr/Translation.h"

namespace tavlo {
namespace {

int MmToDots(double mm, int dpi) { return static_cast<int>(std::lround(mm * dpi / 25.4)); }

// Text at 12 points, as tall as the page's dots make 12 points, and narrower if a long value needs it.
constexpr double kTextPoints = 12.0;
constexpr double kTextLineEm = 1.25;  // a line of the toolkit's fonts is about 1.25 of its size

}  // namespace

CardLayout LayoutCard(int modules, int dpi, const wxRect& paper, int textHeight) {
    const int gap = MmToDots(kCardTextGapMm, dpi);
    const auto codeMm = [&](int moduleDots) { return DotsToMm(moduleDots * modules, dpi); };
    const auto fits = [&](int moduleDots) {
        const int card = moduleDots * (modules + 2 * kCardQuietModules);
        return card <= paper.width && card + gap + textHeight <= paper.height;
    };
    // Smallest module whose code is not below the minimum, and the one nearest the aim.
    int smallest = 1;
    while (codeMm(smallest) < kCardMinCodeMm) ++smallest;
    const double ideal = kCardCodeMm * dpi / 25.4 / modules;
    int moduleDots = std::max(smallest, static_cast<int>(std::floor(ideal)));
    if (std::fabs(codeMm(moduleDots + 1) - kCardCodeMm) < std::fabs(codeMm(moduleDots) - kCardCodeMm)) ++moduleDots;
    while (moduleDots > smallest && !fits(moduleDots)) --moduleDots;

    CardLayout layout;
    layout.moduleDots = moduleDots;
    const int symbolDots = moduleDots * modules;
    const int quiet = moduleDots * kCardQuietModules;
    const int card = symbolDots + 2 * quiet;
    layout.centreX = paper.x + paper.width / 2;
    const int top = paper.y + (paper.height - (card + gap + textHeight)) / 2;
    layout.quietZone = wxRect(layout.centreX - card / 2, top, card, card);
    layout.symbol = wxRect(layout.quietZone.x + quiet, top + quiet, symbolDots, symbolDots);
    layout.textTop = top + card + gap;
    return layout;
}

CardPrintout::CardPrintout(const ModuleMatrix& symbol, const wxString& ssid, const wxString& password)
    : wxPrintout(Tr(L"WiFi 二维码")), symbol(symbol), ssid(ssid), password(password) {}

void CardPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

wxString CardPrintout::SsidLine() const { return Tr(L"网络名称：") + ssid; }
wxString CardPrintout::PasswordLine() const { return Tr(L"密码：") + password; }

bool CardPrintout::OnPrintPage(int WXUNUSED(page)) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    // Device units throughout: one unit is one dot of the page, whatever the device.
    dc->SetMapMode(wxMM_TEXT);
    dc->SetUserScale(1.0, 1.0);
    dc->SetLogicalOrigin(0, 0);
    dc->SetDeviceOrigin(0, 0);
    int dpiX = 0, dpiY = 0;
    GetPPIPrinter(&dpiX, &dpiY);
    const int dpi = std::max(1, dpiX);
    wxRect paper = GetPaperRectPixels();
    if (paper.IsEmpty()) {
        int w = 0, h = 0;
        GetPageSizePixels(&w, &h);
        paper = wxRect(0, 0, w, h);
    }

    // Device contexts differ in what a point is (the screen's, the printer's); measure and set
    // the size that makes a line the height 12 points have on this page.
    const wxString lines[] = {SsidLine(), PasswordLine()};
    wxFont font(wxFontInfo(kTextPoints).Family(wxFONTFAMILY_SWISS));
    dc->SetFont(font);
    const double wantedLine = kTextPoints / 72.0 * dpi * kTextLineEm;
    double points = kTextPoints * wantedLine / std::max(1, dc->GetCharHeight());
    font.SetFractionalPointSize(points);
    dc->SetFont(font);
    int widest = 0;
    for (const wxString& line : lines) widest = std::max(widest, dc->GetTextExtent(line).x);
    const int room = paper.width - 2 * MmToDots(10.0, dpi);
    if (widest > room && room > 0) {
        font.SetFractionalPointSize(points * room / widest);
        dc->SetFont(font);
    }
    const int lineHeight = dc->GetCharHeight();

    layout = LayoutCard(symbol.width, dpi, paper, 2 * lineHeight);

    // The quiet zone is painted, not left to the paper: a preview or a coloured sheet shows it too.
    // Pixel for pixel onto the page's dots, so that no device resamples the modules.
    const wxImage picture = ModulePicture(symbol, layout.moduleDots, kCardQuietModules);
    dc->DrawBitmap(wxBitmap(picture), layout.quietZone.x, layout.quietZone.y, false);

    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    int y = layout.textTop;
    for (const wxString& line : lines) {
        const wxSize extent = dc->GetTextExtent(line);
        dc->DrawText(line, layout.centreX - extent.x / 2, y);
        y += lineHeight;
    }
    return true;
}

}  // namespace tavlo
