// What screen readers learn of the dialog: through GTK's accessibility layer (ATK, AT-SPI) on
// GTK, through Microsoft Active Accessibility (the toolkit's wxAccessible) on Windows. What is
// said is chosen once for both ports (Accessibility.cpp); how each system is told it is the
// port's own file: AccessibilityGtk.cpp, AccessibilityMsw.cpp.
#pragma once

class TavloDialog;
class wxDataViewListCtrl;
class wxStaticText;
class wxString;
class wxTextCtrl;
class wxWindow;

namespace tavlo {

// Names each field and the network-type choice after its label, names the markers and says
// why each would show, and keeps each field's invalid state in step with its marker.
void DescribeForScreenReaders(TavloDialog& dialog);

// Names the 本机网络 page's list and buttons; called once they exist, at the page's first showing.
void DescribeNetworksPage(TavloDialog& dialog);

// The name a screen reader says for the control.
void SetAccessibleName(wxWindow* control, const wxString& name);

// The marker is named as one, says reason, and the field is reported invalid exactly while the
// marker shows, with the reason as its description.
void MarkFieldBy(wxTextCtrl* field, wxStaticText* marker, const wxString& reason);

// A list is named as a whole; its rows and cells keep the names the toolkit gives them (their
// texts, with the column's title on Windows).
void NameList(wxDataViewListCtrl* list, const wxString& name);

}  // namespace tavlo
