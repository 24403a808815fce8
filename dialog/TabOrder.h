// The order in which Tab visits the dialog's controls.
#pragma once

class TavloDialog;

namespace tavlo {

// Tab follows the page as the eye reads it: SSID, network type, password, the sizes, then Save
// and Exit, while the controls keep their order of creation. GTK only: other ports keep theirs,
// but for the strip under the page (hidden, Copy, Print), which comes just before Save on all.
void FollowReadingOrder(TavloDialog& dialog);

}  // namespace tavlo
