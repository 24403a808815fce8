#include "dialog/PrintCardsDialog.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "dialog/Accessibility.h"
#include "dialog/LayoutScale.h"
#include "qr/Translation.h"

namespace {

using tavlo::Tr;

// The count is told for this resolution: cards are sized in whole dots of the printer, so a
// printer of another resolution may differ by a fraction of a millimetre, never by a card.
constexpr int kPlanDpi = 600;

}  // namespace

PrintCardsDialog::PrintCardsDialog(wxWindow* parent, std::vector<tavlo::CardNetwork> cardNetworks,
                                   wxPrintDialogData* settings, const std::vector<wxString>& leftOut)
    : wxDialog(parent, wxID_ANY, Tr(L"打印卡片")), networks(std::move(cardNetworks)), settings(settings) {
    const int border = tavlo::Dip(*this, 12);
    auto* column = new wxBoxSizer(wxVERTICAL);
    if (!leftOut.empty()) {
        wxString text = Tr(L"以下网络不会打印：");
        for (const wxString& line : leftOut) text += "\n" + line;
        leftOutText = new wxStaticText(this, wxID_ANY, text);
        column->Add(leftOutText, 0, wxLEFT | wxRIGHT | wxTOP, border);
    }
    auto* copiesRow = new wxBoxSizer(wxHORIZONTAL);
    // The label comes first: GTK pairs it with the spin control that follows in the Tab order.
    copiesLabel = new wxStaticText(this, wxID_ANY, Tr(L"份数"));
    copiesSpin = new wxSpinCtrl(this, wxID_ANY, "1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, kMaxCopies, 1);
    copiesRow->Add(copiesLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, tavlo::Dip(*this, 8));
    copiesRow->Add(copiesSpin, 0, wxALIGN_CENTER_VERTICAL);
    column->Add(copiesRow, 0, wxLEFT | wxRIGHT | wxTOP, border);
    passwordBox = new wxCheckBox(this, wxID_ANY, Tr(L"卡片上显示密码"));
    passwordBox->SetValue(true);
    column->Add(passwordBox, 0, wxLEFT | wxRIGHT | wxTOP, border);
    countText = new wxStaticText(this, wxID_ANY, wxString());
    column->Add(countText, 0, wxLEFT | wxRIGHT | wxTOP, border);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    previewButton = new wxButton(this, wxID_PREVIEW, Tr(L"预览…"));
    printButton = new wxButton(this, wxID_PRINT, Tr(L"打印…"));
    cancelButton = new wxButton(this, wxID_CANCEL, Tr(L"取消"));
    buttons->Add(previewButton, 0, wxRIGHT, tavlo::Dip(*this, 8));
    buttons->Add(printButton, 0, wxRIGHT, tavlo::Dip(*this, 8));
    buttons->Add(cancelButton);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, border);
    printButton->SetDefault();
    copiesSpin->SetFocus();
    if (networks.empty()) {
        for (wxWindow* control : {static_cast<wxWindow*>(copiesSpin), static_cast<wxWindow*>(passwordBox),
                                  static_cast<wxWindow*>(previewButton), static_cast<wxWindow*>(printButton)})
            control->Disable();
        cancelButton->SetDefault();
        cancelButton->SetFocus();
    }

    tavlo::SetAccessibleName(copiesSpin, copiesLabel->GetLabel());
    for (wxWindow* control : {static_cast<wxWindow*>(passwordBox), static_cast<wxWindow*>(previewButton),
                              static_cast<wxWindow*>(printButton), static_cast<wxWindow*>(cancelButton)})
        tavlo::SetAccessibleName(control, control->GetLabel());

    copiesSpin->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& event) {
        event.Skip();
        UpdateCount();
    });
    copiesSpin->Bind(wxEVT_TEXT, &PrintCardsDialog::OnChoiceChanged, this);
    passwordBox->Bind(wxEVT_CHECKBOX, &PrintCardsDialog::OnChoiceChanged, this);
    previewButton->Bind(wxEVT_BUTTON, &PrintCardsDialog::OnPreview, this);
    printButton->Bind(wxEVT_BUTTON, &PrintCardsDialog::OnPrint, this);

    UpdateCount();
    // Room for the count line at its longest, so that the dialog does not change size with it.
    countText->SetMinSize(countText->GetBestSize() + wxSize(tavlo::Dip(*this, 40), 0));
    SetSizerAndFit(column);
    CentreOnParent();
}

int PrintCardsDialog::Copies() const { return copiesSpin->GetValue(); }

bool PrintCardsDialog::ShowsPassword() const { return passwordBox->GetValue(); }

std::unique_ptr<tavlo::CardSheetPrintout> PrintCardsDialog::MakePrintout() const {
    return std::make_unique<tavlo::CardSheetPrintout>(networks, Copies(), ShowsPassword());
}

wxSize PrintCardsDialog::PaperMm() const {
    const wxPrintData& data = settings->GetPrintData();
    wxSize mm(210, 297);  // A4 until a paper is chosen
    if (const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId())) {
        mm = type->GetSize() / 10;  // tenths of a millimetre
    } else if (data.GetPaperSize().x > 0 && data.GetPaperSize().y > 0) {
        mm = data.GetPaperSize();
    }
    if (data.GetOrientation() == wxLANDSCAPE) mm = wxSize(mm.y, mm.x);
    return mm;
}

void PrintCardsDialog::UpdateCount() {
    if (networks.empty()) {
        // Every network chosen was left out: the lines above say why, and nothing is printed.
        countText->SetLabel(Tr(L"没有可以打印的卡片。"));
        tavlo::SetAccessibleName(countText, countText->GetLabel());
        return;
    }
    const wxSize mm = PaperMm();
    const wxRect paper(0, 0, tavlo::MmToDots(mm.x, kPlanDpi), tavlo::MmToDots(mm.y, kPlanDpi));
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    planned = tavlo::PlanCardJob(networks, Copies(), ShowsPassword(), dc, kPlanDpi,
                                 tavlo::SheetArea(paper, paper, kPlanDpi));
    const wxString label =
        wxString::Format(Tr(L"每张纸（%d × %d 毫米）可放 %d 张卡片，共 %d 张，需要 %d 张纸。"), mm.x, mm.y,
                         planned.layout.PerPage(), planned.cards, planned.pages);
    if (countText->GetLabel() != label) {
        countText->SetLabel(label);
        tavlo::SetAccessibleName(countText, label);
    }
}

void PrintCardsDialog::OnChoiceChanged(wxCommandEvent& event) {
    event.Skip();
    UpdateCount();
}

void PrintCardsDialog::OnPreview(wxCommandEvent& WXUNUSED(event)) {
    // The preview owns both printouts: one to show, one for its own Print button.
    auto* preview = new wxPrintPreview(MakePrintout().release(), MakePrintout().release(), settings);
    if (!preview->IsOk()) {
        delete preview;
        wxLogError("%s", Tr(L"无法显示打印预览。"));
        return;
    }
    auto* frame = new wxPreviewFrame(preview, this, Tr(L"打印预览"), wxDefaultPosition,
                                     tavlo::Dip(*this, wxSize(720, 820)));
    frame->Initialize();
    frame->Show();
}

void PrintCardsDialog::OnPrint(wxCommandEvent& WXUNUSED(event)) {
    // The system's dialog next: printer, paper, page range. Cancelled, this one stays open.
    wxPrinter printer(settings);
    const std::unique_ptr<tavlo::CardSheetPrintout> printout = MakePrintout();
    if (printer.Print(this, printout.get(), true)) {
        *settings = printer.GetPrintDialogData();
        EndModal(wxID_OK);
    } else if (wxPrinter::GetLastError() == wxPRINTER_ERROR) {
        wxLogError("%s", Tr(L"打印失败。"));
    } else {
        UpdateCount();  // the paper may have changed before the cancel
    }
}
