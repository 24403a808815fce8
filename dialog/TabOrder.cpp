#include "dialog/TabOrder.h"

#include <initializer_list>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog/TavloDialog.h"

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

namespace tavlo {

namespace {

// Puts the siblings one after another in the toolkit's order of keyboard traversal.
void PlaceInOrder(std::initializer_list<wxWindow*> order) {
    const wxWindow* previous = nullptr;
    for (wxWindow* control : order) {
        if (previous) {
            control->MoveAfterInTabOrder(const_cast<wxWindow*>(previous));
#ifdef __WXMSW__
            // Windows names a control after the static text just before it in the z-order, and
            // its own dialog navigation follows the z-order: both agree with the toolkit's order.
            ::SetWindowPos(control->GetHWND(), previous->GetHWND(), 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
#endif
        }
        previous = control;
    }
}

}  // namespace

void FollowReadingOrder(TavloDialog& dialog) {
#if defined(__WXGTK__) || defined(__WXMSW__)
    // The toolkit hands this order to GTK as each parent's focus chain, and gives each label
    // to the control that follows it as the one it names, which is what screen readers are
    // told; so each label goes just before its own control. GTK lets Tab into the group of
    // sizes at the selected button only, the arrows moving within it; the sizes are in
    // reading order all the same. Controls added later take their place here.
    const std::initializer_list<wxWindow*> page = {
        dialog.ssidLabel,     dialog.ssidField,     dialog.networkTypeLabel, dialog.networkTypeChoice,
        dialog.passwordLabel, dialog.passwordField, dialog.size200,          dialog.size400,
        dialog.size800,       dialog.size1000};
    PlaceInOrder(page);
    // Under the page, left to right: the hidden-network box, Copy, Print, then Save and Exit.
    PlaceInOrder({dialog.hiddenBox, dialog.copyButton, dialog.printButton, dialog.saveButton, dialog.exitButton});
#ifdef __WXMSW__
    // wxMSW lets Tab into a group of radio buttons only at a button marked as the group's start
    // (and then at the selected one): unmarked, the sizes were never reached. The first size in
    // reading order starts the group; the arrows move within it.
    bool first = true;
    for (wxWindow* control : page) {
        auto* size = wxDynamicCast(control, wxRadioButton);
        if (!size) continue;
        if (first) size->SetWindowStyleFlag(size->GetWindowStyleFlag() | wxRB_GROUP);
        first = false;
        // The arrows move the focus within the group; on Windows the button that gets it is the
        // one chosen, as the system's own dialogs do it, and as the arrows choose on GTK.
        size->Bind(wxEVT_SET_FOCUS, [size](wxFocusEvent& event) {
            event.Skip();
            if (size->GetValue()) return;
            size->SetValue(true);
            wxCommandEvent chosen(wxEVT_RADIOBUTTON, size->GetId());
            chosen.SetEventObject(size);
            chosen.SetInt(1);
            size->ProcessWindowEvent(chosen);
        });
    }
    // A dialog on Windows gives the focus to its first child that takes it (the notebook's tabs);
    // as in a dialog of the system's own, the focus is put where it starts before it is shown.
    dialog.ssidField->SetFocus();
    dialog.WXSetPendingFocus(dialog.ssidField);
#endif
#else
    (void)dialog;
#endif
}

void FollowReadingOrderOnNetworksPage(TavloDialog& dialog) {
#if defined(__WXGTK__) || defined(__WXMSW__)
    // The saved networks: the list (the arrows move in it, Enter uses a row), then its buttons
    // top to bottom, left to right.
    PlaceInOrder({dialog.networkList, dialog.printChosenButton, dialog.refreshButton, dialog.useNetworkButton});
#else
    (void)dialog;
#endif
}

}  // namespace tavlo
