// A printed card: the code at a size a phone reads from arm's length, its quiet zone, and the
// network name and password as text below it.
#pragma once

#include <wx/gdicmn.h>
#include <wx/print.h>
#include <wx/string.h>

#include "qr/ModuleMatrix.h"

namespace tavlo {

// The code's edge on paper: a phone reads a code from about ten times its width, so 5 cm is
// read from half a metre; never below 3 cm.
inline constexpr double kCardCodeMm = 50.0;
inline constexpr double kCardMinCodeMm = 30.0;
// White modules around the code on paper, as the QR standard asks.
inline constexpr int kCardQuietModules = 4;
// Room between the quiet zone and the first line of text.
inline constexpr double kCardTextGapMm = 4.0;

// Where the card's parts land, in printer dots of the page's device.
struct CardLayout {
    int moduleDots = 0;  // dots per module, >= 1: every module is whole dots
    wxRect symbol;       // the modules alone, moduleDots * modules on each side
    wxRect quietZone;    // the symbol and kCardQuietModules white modules around it
    int textTop = 0;     // top of the first text line
    int centreX = 0;     // the column the card and its text lines are centred on
};

// The card for a symbol of `modules` per side (21..177) at `dpi` dots per inch (>= 1), centred on
// `paper` (page dots) together with a text block `textHeight` dots high below it. The module size
// is the whole number of dots that brings the code nearest to kCardCodeMm, smaller only where the
// card would not fit on the paper, and never so small that the code falls below kCardMinCodeMm.
CardLayout LayoutCard(int modules, int dpi, const wxRect& paper, int textHeight);

// Millimetres of `dots` at `dpi`.
inline double DotsToMm(int dots, int dpi) { return dots * 25.4 / dpi; }

// Prints one card on one page: the code of `symbol`, then "网络名称：" ssid and "密码：" password
// exactly as typed. Works on any device context the toolkit gives it (printer, preview, memory),
// sized from the page's own dots per inch.
class CardPrintout : public wxPrintout {
public:
    CardPrintout(const ModuleMatrix& symbol, const wxString& ssid, const wxString& password);

    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    // The layout of the last page drawn.
    const CardLayout& Layout() const { return layout; }
    // The text lines as printed.
    wxString SsidLine() const;
    wxString PasswordLine() const;

private:
    ModuleMatrix symbol;
    wxString ssid;
    wxString password;
    CardLayout layout;
};

}  // namespace tavlo
