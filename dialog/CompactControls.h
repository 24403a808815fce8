// Lets single-line entries and choices draw whole at the dialog's fixed 22-pixel height.
#pragma once

class wxWindow;

namespace tavlo {

// GTK 3 themes ask about 34 pixels of height for an entry or a combo box and draw a shorter one
// cut off; this trims their padding and minimum height so the control fits the height it was
// given. Does nothing on other ports.
void MakeCompact(wxWindow* control);

// Puts the compact style in place ahead of MakeCompact. Called before any control exists,
// it restyles nothing: added later, the style makes GTK look every existing widget over again.
void InstallCompactStyle();

// A list's column titles that sort nothing: in the theme's full text colour rather than its
// dimmed one, and out of the way of Tab and Shift+Tab. Does nothing on other ports.
void MakeColumnTitlesPlain(wxWindow* list);

}  // namespace tavlo
