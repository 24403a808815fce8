// The copied code put on the clipboard with the desktop told it is a secret: the picture carries
// the network's password, which a clipboard history, a clipboard manager or a cloud clipboard
// should not keep. One file per port: SecretClipboardGtk.cpp, SecretClipboardMsw.cpp.
#pragma once

class wxBitmap;
class wxWindow;

namespace tavlo {

// Puts `picture` on the clipboard, pasted as any picture is, with this system's marks of a secret
// beside it; `owner` is the window the clipboard is taken for. False, with the reason logged, when
// the clipboard could not be had.
bool PutSecretPicture(wxWindow* owner, const wxBitmap& picture);

}  // namespace tavlo
