// What screen readers learn of the dialog through GTK's accessibility layer (ATK, AT-SPI).
#pragma once

class TavloDialog;
class wxString;
class wxWindow;

namespace tavlo {

// Names each field and the network-type choice after its label, names the markers and says
// why each would show, and keeps each field's invalid state in step with its marker.
// GTK only: the toolkit has no accessibility layer of its own there. Does nothing elsewhere.
void DescribeForScreenReaders(TavloDialog& dialog);

// The name a screen reader says for the control.
void SetAccessibleName(wxWindow* control, const wxString& name);

}  // namespace tavlo
