// The preview control joined to the picture-making of qr/: the dialog only reads the inputs and
// hands the finished picture to the control.
#include <algorithm>
#include <cmath>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "dialog/Accessibility.h"
#include "dialog/DialogText.h"
#include "dialog/TavloDialog.h"
#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"

namespace {

// The code drawn for the pixels the screen has, so that no toolkit or system scaling blurs it:
// 220 layout pixels at 96 dpi, as many more as the layout scale and the screen's own scale make.
wxBitmap PreviewBitmap(const TavloDialog& dialog, const tavlo::ModuleMatrix& symbol) {
    const double deviceScale = tavlo::DeviceScale(dialog);
    const int deviceEdge = static_cast<int>(std::lround(tavlo::Dip(dialog, tavlo::kPreviewEdge) * deviceScale));
    wxBitmap picture(tavlo::MakePreviewPicture(symbol, deviceEdge), -1, deviceScale);
#ifdef __WXMSW__
    // wxMSW ignores the constructor's scale, and the control would stretch a bitmap of scale 1
    // once more by the DPI (doubling it at 200 %); marked with the DPI's scale, it is shown as is.
    picture.SetScaleFactor(dialog.GetDPIScaleFactor());
#endif
    return picture;
}

}  // namespace

wxString TavloDialog::CurrentNetworkText() const {
    return tavlo::ComposeNetworkText(ssidField->GetValue(), passwordField->GetValue(),
                                     networkTypeChoice->GetSelection(), hiddenBox->GetValue());
}

void TavloDialog::RefreshPreview() {
    const std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol(tavlo::EncoderBytes(CurrentNetworkText()));
    if (!symbol) {
        // Only running out of memory gets here: a blank preview says "no code" without a crash.
        ClearPreview();
        return;
    }
    const wxSize previewSize(previewWidth, previewHeight);
    preview->SetInitialSize(previewSize);
    preview->SetBitmap(PreviewBitmap(*this, *symbol));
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
