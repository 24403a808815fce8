// The one road every user-visible text takes to the screen, windows and messages alike.
#pragma once

#include <wx/intl.h>
#include <wx/string.h>

namespace tavlo {

// A user-visible text through the translation lookup. The texts are wide literals: the program
// runs in the C locale, where a narrow UTF-8 literal would convert to an empty string.
inline wxString Tr(const wchar_t* text) { return wxGetTranslation(wxString(text)); }

}  // namespace tavlo
