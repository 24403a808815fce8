// Windows moves a per-monitor-aware window between monitors of different DPI without touching
// the places of its controls: this puts the dialog's whole layout at the new monitor's scale.
#pragma once

class TavloDialog;

namespace tavlo {

// From now on, a change of the dialog's DPI places every control again from its 96-dpi geometry
// as built, gives the dialog its scaled client size and redraws the preview for the new pixels.
// Does nothing on ports that scale windows themselves.
void FollowMonitorDpi(TavloDialog& dialog);

}  // namespace tavlo
