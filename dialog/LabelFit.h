// Room for a label whose font changes right after it was created at its best size.
#pragma once

class wxFont;
class wxWindow;

namespace tavlo {

// Gives a control fresh from creation, of the toolkit's best size, the font and the room that
// font needs: the control grows by what its text grew; it never shrinks.
void SetFontAndFit(wxWindow* control, const wxFont& font);

}  // namespace tavlo
