// The preview control joined to the picture-making of qr/: the dialog only reads the inputs and
// hands the finished picture to the control.
#include <algorithm>

#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "dialog/TavloDialog.h"
#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"

void TavloDialog::RefreshPreview() {
    const wxString text =
        tavlo::ComposeNetworkText(TextCtrl1->GetValue(), TextCtrl2->GetValue(), Choice1->GetSelection());
    const std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol(tavlo::EncoderBytes(text));
    if (!symbol) {
        // Only running out of memory gets here: a blank preview says "no code" without a crash.
        ClearPreview();
        return;
    }
    const wxSize previewSize(previewWidth, previewHeight);
    StaticBitmap1->SetInitialSize(previewSize);
    StaticBitmap1->SetBitmap(wxBitmap(tavlo::MakePreviewPicture(*symbol)));
    // Setting a bitmap makes the control take the bitmap's size on some ports; put it back.
    StaticBitmap1->SetInitialSize(previewSize);
}

void TavloDialog::ClearPreview() {
    const wxSize size = StaticBitmap1->GetSize();
    StaticBitmap1->SetBitmap(wxBitmap(tavlo::WhitePicture(std::max(1, size.GetWidth()), std::max(1, size.GetHeight()))));
}
