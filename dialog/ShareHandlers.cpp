// Copy and Print: the code handed on without a file, from the inputs as they are at the click.
#include <memory>
#include <optional>

#include <wx/cmndata.h>
#include <wx/log.h>
#include <wx/print.h>
#include <wx/textctrl.h>

#include "dialog/PrintCardsDialog.h"
#include "dialog/SecretClipboard.h"
#include "dialog/TavloDialog.h"
#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"
#include "qr/Translation.h"

namespace {

std::optional<tavlo::ModuleMatrix> SymbolOrComplain(const wxString& text) {
    std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol(tavlo::EncoderBytes(text));
    if (!symbol) wxLogError("%s", tavlo::Tr(L"无法生成二维码（内存不足）。"));
    return symbol;
}

}  // namespace

void TavloDialog::OnCopy(wxCommandEvent& WXUNUSED(event)) {
    const std::optional<tavlo::ModuleMatrix> symbol = SymbolOrComplain(CurrentNetworkText());
    if (!symbol) return;
    // The very picture Save writes at the chosen size, so that a pasted code and a saved one agree.
    const wxBitmap picture(tavlo::MakeSavedPicture(*symbol, saveSize));
    tavlo::PutSecretPicture(this, picture);
}

void TavloDialog::OnPrint(wxCommandEvent& WXUNUSED(event)) {
    const std::optional<tavlo::ModuleMatrix> symbol = SymbolOrComplain(CurrentNetworkText());
    if (!symbol) return;
    // Copies and the password's showing first, then the system's dialog: printer, paper, pages.
    if (!printSettings) printSettings = std::make_unique<wxPrintDialogData>();
    PrintCardsDialog cards(this, {{*symbol, ssidField->GetValue(), passwordField->GetValue()}}, printSettings.get());
    cards.ShowModal();
}
