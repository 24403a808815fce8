#include "dialog/SecretClipboard.h"

#include <wx/msw/wrapwin.h>

#include <wx/bitmap.h>
#include <wx/log.h>
#include <wx/msw/dib.h>
#include <wx/window.h>

#include "qr/Translation.h"

namespace tavlo {
namespace {

// A movable global block of `size` bytes copied from `bytes`, as SetClipboardData takes it.
HGLOBAL GlobalCopy(const void* bytes, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block) return nullptr;
    if (void* to = GlobalLock(block)) {
        memcpy(to, bytes, size);
        GlobalUnlock(block);
        return block;
    }
    GlobalFree(block);
    return nullptr;
}

// Hands `block` to the clipboard under `format`; the clipboard owns it once accepted.
void SetData(UINT format, HGLOBAL block) {
    if (format && block && !SetClipboardData(format, block)) GlobalFree(block);
}

}  // namespace

// Through the system's own clipboard calls, not the toolkit's: the toolkit's composite data object
// puts its formats through OLE, where extra registered formats beside a bitmap crashed Copy under
// Wine. The clipboard is rendered at once (no delayed rendering), so the picture outlives us.
// Clipboard history and the cloud clipboard leave out what carries
// "ExcludeClipboardContentFromMonitorProcessing" (its presence counts), or
// "CanIncludeInClipboardHistory" and "CanUploadToCloudClipboard" holding a DWORD 0.
bool PutSecretPicture(wxWindow* owner, const wxBitmap& picture) {
    HGLOBAL dib = wxDIB::ConvertFromBitmap(static_cast<HBITMAP>(picture.GetHBITMAP()));
    if (!dib) {
        wxLogError("%s", Tr(L"无法把二维码放到剪贴板。"));
        return false;
    }
    if (!OpenClipboard(owner ? static_cast<HWND>(owner->GetHWND()) : nullptr)) {
        GlobalFree(dib);
        wxLogError("%s", Tr(L"无法把二维码放到剪贴板。"));
        return false;
    }
    EmptyClipboard();
    // Both forms of the picture, as the toolkit offered them: a program asking for CF_BITMAP
    // through OLE is not always given one the system would make from the DIB (Wine gives none).
    if (HANDLE bitmap = CopyImage(picture.GetHBITMAP(), IMAGE_BITMAP, 0, 0, 0)) {
        if (!SetClipboardData(CF_BITMAP, bitmap)) DeleteObject(bitmap);
    }
    SetData(CF_DIB, dib);
    const DWORD no = 0;
    SetData(RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing"), GlobalCopy(&no, sizeof no));
    SetData(RegisterClipboardFormatW(L"CanIncludeInClipboardHistory"), GlobalCopy(&no, sizeof no));
    SetData(RegisterClipboardFormatW(L"CanUploadToCloudClipboard"), GlobalCopy(&no, sizeof no));
    CloseClipboard();
    return true;
}

}  // namespace tavlo
