// The sheet of cards as the toolkit prints and previews it: page by page, each page drawn from
// the layout alone, so that a job of many pages costs no more memory than one.
#pragma once

#include <vector>

#include <wx/print.h>
#include <wx/string.h>

#include "qr/CardSheet.h"
#include "qr/ModuleMatrix.h"

class wxDC;

namespace tavlo {

// One network's card: its code, and the name and password as typed.
struct CardNetwork {
    ModuleMatrix symbol;
    wxString ssid;
    wxString password;
};

// What a job comes to on one page size: the grid, each network's texts, the pages.
struct CardJob {
    SheetLayout layout;
    std::vector<CardText> texts;  // per network
    int cards = 0;
    int pages = 0;
};

// The text lines a card carries before wrapping: "网络名称：" and the name, then, if shown,
// "密码：" and the password.
std::vector<wxString> CardTexts(const CardNetwork& network, bool showPassword);

// The job of `copies` cards of each network (a network's copies next to each other) laid out at
// `dpi` on `area`, the texts measured on `dc` as it draws them there.
CardJob PlanCardJob(const std::vector<CardNetwork>& networks, int copies, bool showPassword, wxDC& dc, int dpi,
                    const wxRect& area);

class CardSheetPrintout : public wxPrintout {
public:
    CardSheetPrintout(std::vector<CardNetwork> networks, int copies, bool showPassword);

    void OnPreparePrinting() override;
    bool HasPage(int page) override { return page >= 1 && page <= job.pages; }
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    // The job as last laid out for this page size, and where card `index` lands on its page.
    const CardJob& Job() const { return job; }
    CardPlace Place(int index) const;
    // The network a card is for.
    int NetworkOf(int index) const { return index / copies; }
    const std::vector<CardNetwork>& Networks() const { return networks; }
    bool ShowsPassword() const { return showPassword; }

private:
    static void DrawCode(wxDC& dc, const ModuleMatrix& symbol, const CardPlace& place);
    // Drawing in the page's dots, whatever the device (printer, preview, memory).
    void MapToPageDots();
    int Dpi();
    wxRect Area();

    std::vector<CardNetwork> networks;
    int copies;
    bool showPassword;
    CardJob job;
};

}  // namespace tavlo
