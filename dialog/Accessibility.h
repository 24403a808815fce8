// What screen readers learn of the dialog: through GTK's accessibility layer (ATK, AT-SPI) on
// GTK, through Microsoft Active Accessibility (the toolkit's wxAccessible) on Windows.
#pragma once

class TavloDialog;
class wxString;
class wxWindow;

namespace tavlo {

// Names each field and the network-type choice after its label, names the markers and says
// why each would show, and keeps each field's invalid state in step with its marker.
// Does nothing on ports other than GTK and Windows.
void DescribeForScreenReaders(TavloDialog& dialog);

// Names the 本机网络 page's list and buttons; called once they exist, at the page's first showing.
void DescribeNetworksPage(TavloDialog& dialog);

// The name a screen reader says for the control.
void SetAccessibleName(wxWindow* control, const wxString& name);

}  // namespace tavlo
