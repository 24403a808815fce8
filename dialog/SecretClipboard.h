// The copied code as clipboard data that the desktop is told is a secret: the picture carries the
// network's password, which a clipboard history, a clipboard manager or a cloud clipboard should not
// keep. One file per port: SecretClipboardGtk.cpp, SecretClipboardMsw.cpp.
#pragma once

class wxBitmap;
class wxDataObject;

namespace tavlo {

// The picture, pasted as before, with this system's marks of a secret beside it; for
// wxClipboard::SetData, which takes it over.
wxDataObject* NewSecretPictureData(const wxBitmap& picture);

}  // namespace tavlo
