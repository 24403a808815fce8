#include "dialog/TabOrder.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "dialog/TavloDialog.h"

namespace tavlo {

void FollowReadingOrder(TavloDialog& dialog) {
#ifdef __WXGTK__
    // The toolkit hands this order to GTK as each parent's focus chain. GTK lets Tab into the
    // group of sizes at the selected button only, the arrows moving within it; the sizes are
    // in reading order all the same.
    dialog.networkTypeChoice->MoveAfterInTabOrder(dialog.ssidField);
    dialog.size200->MoveAfterInTabOrder(dialog.passwordField);
    dialog.size400->MoveAfterInTabOrder(dialog.size200);
    dialog.size800->MoveAfterInTabOrder(dialog.size400);
    dialog.size1000->MoveAfterInTabOrder(dialog.size800);
    dialog.exitButton->MoveAfterInTabOrder(dialog.saveButton);
#else
    (void)dialog;
#endif
}

}  // namespace tavlo
