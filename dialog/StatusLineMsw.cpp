// Windows: the static text is annotated as a polite live region (the LiveSetting property, set
// through Active Accessibility's annotation service, which UI Automation's proxy for the window
// reads), and each change is signalled with the live region's own WinEvent, which screen readers
// speak wherever the focus is. A static text raises no such event by itself.
#include "dialog/StatusLine.h"

#include <wx/msw/wrapwin.h>
#include <wx/stattext.h>

#include <initguid.h>
#include <oleacc.h>

namespace tavlo {
namespace {

// UI Automation's LiveSetting property and its Polite value (uiautomationclient.h), which
// MinGW-w64's headers do not declare.
// {C12BCD8E-2A8E-4950-8AE7-3625111D58EB}
const GUID kLiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long kPolite = 1;

// The WinEvent of a live region's change (Windows 8 and later).
constexpr DWORD kLiveRegionChanged = 0x8019;

HWND WindowOf(wxStaticText* line) { return static_cast<HWND>(line->GetHWND()); }

}  // namespace

void MakeStatusLine(wxStaticText* line) {
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services))) ||
        !services)
        return;  // no annotation service: the event below still tells listeners of each change
    VARIANT live;
    VariantInit(&live);
    live.vt = VT_I4;
    live.lVal = kPolite;
    services->SetHwndProp(WindowOf(line), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, live);
    services->Release();
}

void StatusChanged(wxStaticText* line) {
    NotifyWinEvent(kLiveRegionChanged, WindowOf(line), OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace tavlo
