#include "dialog/SecretClipboard.h"

#include <wx/dataobj.h>

namespace tavlo {

// Not marked yet: Windows' clipboard history leaves out what carries the registered formats
// "ExcludeClipboardContentFromMonitorProcessing", "CanIncludeInClipboardHistory" (DWORD 0) and
// "CanUploadToCloudClipboard" (DWORD 0), but set beside the bitmap through the toolkit's
// wxDataObjectComposite, Copy crashed in the toolkit under Wine. Until they are set through the
// system's own clipboard calls, the picture goes on the clipboard alone, as before.
wxDataObject* NewSecretPictureData(const wxBitmap& picture) { return new wxBitmapDataObject(picture); }

}  // namespace tavlo
