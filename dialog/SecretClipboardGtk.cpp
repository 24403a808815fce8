#include "dialog/SecretClipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace tavlo {

// KDE's Klipper, and the clipboard managers that follow it, keep no copy of a selection that
// offers this target with the value "secret".
bool PutSecretPicture(wxWindow* WXUNUSED(owner), const wxBitmap& picture) {
    wxClipboardLocker clipboard;  // the toolkit says why when it cannot open the clipboard
    if (!clipboard) return false;
    auto* data = new wxDataObjectComposite;
    data->Add(new wxBitmapDataObject(picture), true);
    static const char kSecret[] = "secret";
    auto* hint = new wxCustomDataObject(wxDataFormat("x-kde-passwordManagerHint"));
    hint->SetData(sizeof kSecret - 1, kSecret);
    data->Add(hint);
    wxTheClipboard->SetData(data);
    // Where the desktop runs a clipboard manager, it takes a copy and the picture outlives us.
    wxTheClipboard->Flush();
    return true;
}

}  // namespace tavlo
