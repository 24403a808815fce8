#include "dialog/Accessibility.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog/DialogText.h"
#include "dialog/TavloDialog.h"

namespace tavlo {

namespace {

// A control and the label that names it. Controls added later take their place here as rows.
struct Labelled {
    wxWindow* control;
    wxStaticText* label;
};

// A field, the marker that shows while its input is not acceptable, and why it would be so.
struct Checked {
    wxTextCtrl* field;
    wxStaticText* marker;
    wxString reason;
};

}  // namespace

void DescribeForScreenReaders(TavloDialog& dialog) {
    // GTK: the labelled-by and label-for relations come from GTK's label pairing, which follows
    // the order of keyboard traversal; the names are said outright, or the choice would be named
    // after its current item and the entries not at all. Windows guesses the same wrong names
    // from the window order.
    const Labelled labelled[] = {{dialog.ssidField, dialog.ssidLabel},
                                 {dialog.passwordField, dialog.passwordLabel},
                                 {dialog.networkTypeChoice, dialog.networkTypeLabel}};
    for (const Labelled& row : labelled) SetAccessibleName(row.control, row.label->GetLabel());
    // The box and the buttons under the page carry their own text, which is their name.
    wxWindow* const selfNamed[] = {dialog.hiddenBox, dialog.copyButton, dialog.printButton};
    for (wxWindow* control : selfNamed) SetAccessibleName(control, control->GetLabel());
    const Checked checked[] = {{dialog.ssidField, dialog.ssidMarker, Tr(L"SSID 不能为空")},
                               {dialog.passwordField, dialog.passwordMarker, Tr(L"密码至少需要 8 个字符")}};
    for (const Checked& row : checked) MarkFieldBy(row.field, row.marker, row.reason);
}

void DescribeNetworksPage(TavloDialog& dialog) {
    for (wxWindow* control : {static_cast<wxWindow*>(dialog.refreshButton), static_cast<wxWindow*>(dialog.useNetworkButton),
                              static_cast<wxWindow*>(dialog.printChosenButton)})
        SetAccessibleName(control, control->GetLabel());
    NameList(dialog.networkList, Tr(L"已保存的无线网络"));
}

}  // namespace tavlo
