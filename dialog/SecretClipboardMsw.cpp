#include "dialog/SecretClipboard.h"

#include <wx/msw/wrapwin.h>

#include <wx/bitmap.h>
#include <wx/log.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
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

// The picture goes through the toolkit, as every copy did, and is rendered onto the system's
// clipboard at once (Flush), so that it outlives us; the marks are then added beside it through the
// system's own calls. (Set beside the bitmap through the toolkit's wxDataObjectComposite, they made
// Copy crash in the toolkit under Wine.) Clipboard history and the cloud clipboard leave out what
// carries "ExcludeClipboardContentFromMonitorProcessing" (its presence counts), or
// "CanIncludeInClipboardHistory" and "CanUploadToCloudClipboard" holding a DWORD 0.
bool PutSecretPicture(wxWindow* owner, const wxBitmap& picture) {
    {
        wxClipboardLocker clipboard;  // the toolkit says why when it cannot open the clipboard
        if (!clipboard) return false;
        wxTheClipboard->SetData(new wxBitmapDataObject(picture));
        wxTheClipboard->Flush();
    }
    if (!OpenClipboard(owner ? static_cast<HWND>(owner->GetHWND()) : nullptr)) {
        wxLogError("%s", Tr(L"无法把二维码放到剪贴板。"));
        return false;
    }
    const DWORD no = 0;
    SetData(RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing"), GlobalCopy(&no, sizeof no));
    SetData(RegisterClipboardFormatW(L"CanIncludeInClipboardHistory"), GlobalCopy(&no, sizeof no));
    SetData(RegisterClipboardFormatW(L"CanUploadToCloudClipboard"), GlobalCopy(&no, sizeof no));
    CloseClipboard();
    return true;
}

}  // namespace tavlo
