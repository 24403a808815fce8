// The dialog's colours under the desktop's theme.
#pragma once

class TavloDialog;

namespace tavlo {

// The notebook's fixed light grey is meant as the usual dialog background. Under a dark GTK
// theme, whose texts are light, the pages take the theme's own background instead; the light
// themes keep the grey, and the preview stays white in every theme. Other ports keep theirs.
void FollowDarkTheme(TavloDialog& dialog);

}  // namespace tavlo
