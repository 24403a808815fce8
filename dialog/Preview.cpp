// The preview control joined to the picture-making of qr/: the dialog only reads the inputs and
// hands the finished picture to the control.
#include <algorithm>

#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "dialog/Accessibility.h"
#include "dialog/DialogText.h"
#include "dialog/TavloDialog.h"
#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"

void TavloDialog::RefreshPreview() {
    const wxString text =
        tavlo::ComposeNetworkText(ssidField->GetValue(), passwordField->GetValue(), networkTypeChoice->GetSelection());
    const std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol(tavlo::EncoderBytes(text));
    if (!symbol) {
        // Only running out of memory gets here: a blank preview says "no code" without a crash.
        ClearPreview();
        return;
    }
    const wxSize previewSize(previewWidth, previewHeight);
    preview->SetInitialSize(previewSize);
    preview->SetBitmap(wxBitmap(tavlo::MakePreviewPicture(*symbol)));
    // Setting a bitmap makes the control take the bitmap's size on some ports; put it back.
    preview->SetInitialSize(previewSize);
    tavlo::SetAccessibleName(preview, wxString::Format(tavlo::Tr(L"WiFi 二维码：网络“%s”"), ssidField->GetValue()));
}

void TavloDialog::ClearPreview() {
    const wxSize size = preview->GetSize();
    preview->SetBitmap(wxBitmap(tavlo::WhitePicture(std::max(1, size.GetWidth()), std::max(1, size.GetHeight()))));
#ifdef __WXMSW__
    // wxMSW sizes the control to a new bitmap plus its border, which would grow it by 2 px per blank.
    preview->SetInitialSize(size);
#endif
    tavlo::SetAccessibleName(preview, tavlo::Tr(L"没有二维码：SSID 或密码无效"));
}
