#include "dialog/SecretClipboard.h"

#include <wx/dataobj.h>
#include <wx/msw/wrapwin.h>

namespace tavlo {
namespace {

wxCustomDataObject* Mark(const wchar_t* format, DWORD value) {
    auto* mark = new wxCustomDataObject(wxDataFormat(format));
    mark->SetData(sizeof value, &value);
    return mark;
}

}  // namespace

// Windows' clipboard history and its cloud clipboard leave out what carries these registered
// formats: the first whatever it holds, the other two holding a DWORD 0.
wxDataObject* NewSecretPictureData(const wxBitmap& picture) {
    auto* data = new wxDataObjectComposite;
    data->Add(new wxBitmapDataObject(picture), true);
    data->Add(Mark(L"ExcludeClipboardContentFromMonitorProcessing", 0));
    data->Add(Mark(L"CanIncludeInClipboardHistory", 0));
    data->Add(Mark(L"CanUploadToCloudClipboard", 0));
    return data;
}

}  // namespace tavlo
