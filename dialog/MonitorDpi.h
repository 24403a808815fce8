// Windows moves a per-monitor-aware window between monitors of different DPI without touching
// the places of its controls: this puts the dialog's whole layout at the new monitor's scale.
#pragma once

class TavloDialog;
class wxWindow;

namespace tavlo {

// From now on, a change of the dialog's DPI places every control again from its 96-dpi geometry
// as built, gives the dialog its scaled client size and redraws the preview for the new pixels.
// Does nothing on ports that scale windows themselves.
void FollowMonitorDpi(TavloDialog& dialog);

// The same for the controls of a page built after the dialog, from the geometry they were built
// with at the dialog's scale of then.
void FollowMonitorDpi(TavloDialog& dialog, wxWindow& page);

}  // namespace tavlo
