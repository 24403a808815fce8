// The order in which Tab visits the dialog's controls.
#pragma once

class TavloDialog;

namespace tavlo {

// Tab follows the page as the eye reads it: SSID, network type, password, the sizes, then the
// strip under the page (hidden-network box, Copy, Print, Save, Exit), while the controls keep
// their order of creation; the focus starts in the SSID field.
void FollowReadingOrder(TavloDialog& dialog);

// The 本机网络 page's list, then its buttons; called once they exist, at the page's first showing.
void FollowReadingOrderOnNetworksPage(TavloDialog& dialog);

}  // namespace tavlo
