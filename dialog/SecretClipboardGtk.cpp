#include "dialog/SecretClipboard.h"

#include <wx/dataobj.h>

namespace tavlo {

// KDE's Klipper, and the clipboard managers that follow it, keep no copy of a selection that
// offers this target with the value "secret".
wxDataObject* NewSecretPictureData(const wxBitmap& picture) {
    auto* data = new wxDataObjectComposite;
    data->Add(new wxBitmapDataObject(picture), true);
    static const char kSecret[] = "secret";
    auto* hint = new wxCustomDataObject(wxDataFormat("x-kde-passwordManagerHint"));
    hint->SetData(sizeof kSecret - 1, kSecret);
    data->Add(hint);
    return data;
}

}  // namespace tavlo
