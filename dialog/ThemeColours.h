// The dialog's colours under the desktop's theme.
#pragma once

class TavloDialog;
class wxWindow;

namespace tavlo {

// The notebook's fixed light grey (and, on Windows, the network box's menu colour) is meant as
// the usual dialog background. Where the system's colours are dark (GTK: a dark theme, whose
// texts are light; Windows: window colour darker than text, or high contrast on), the pages and
// their controls take the system's own colours instead; otherwise every colour stays as set, and
// the preview stays white in every case.
void FollowDarkTheme(TavloDialog& dialog);

// The same for the controls of a page built after the dialog, as they are built.
void FollowDarkTheme(wxWindow& page);

}  // namespace tavlo
