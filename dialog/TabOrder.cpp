#include "dialog/TabOrder.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog/TavloDialog.h"

namespace tavlo {

void FollowReadingOrder(TavloDialog& dialog) {
#ifdef __WXGTK__
    // The toolkit hands this order to GTK as each parent's focus chain, and gives each label
    // to the control that follows it as the one it names, which is what screen readers are
    // told; so each label goes just before its own control. GTK lets Tab into the group of
    // sizes at the selected button only, the arrows moving within it; the sizes are in
    // reading order all the same.
    dialog.ssidField->MoveAfterInTabOrder(dialog.ssidLabel);
    dialog.networkTypeLabel->MoveAfterInTabOrder(dialog.ssidField);
    dialog.networkTypeChoice->MoveAfterInTabOrder(dialog.networkTypeLabel);
    dialog.passwordLabel->MoveAfterInTabOrder(dialog.networkTypeChoice);
    dialog.passwordField->MoveAfterInTabOrder(dialog.passwordLabel);
    dialog.size200->MoveAfterInTabOrder(dialog.passwordField);
    dialog.size400->MoveAfterInTabOrder(dialog.size200);
    dialog.size800->MoveAfterInTabOrder(dialog.size400);
    dialog.size1000->MoveAfterInTabOrder(dialog.size800);
    dialog.exitButton->MoveAfterInTabOrder(dialog.saveButton);
#endif
    // The strip under the page reads left to right into Save: hidden, Copy, Print.
    dialog.hiddenBox->MoveBeforeInTabOrder(dialog.saveButton);
    dialog.copyButton->MoveAfterInTabOrder(dialog.hiddenBox);
    dialog.printButton->MoveAfterInTabOrder(dialog.copyButton);
}

}  // namespace tavlo
