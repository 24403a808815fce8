// The one road every user-visible text takes to the screen, windows and messages alike.
#pragma once

#include <wx/intl.h>
#include <wx/string.h>

namespace tavlo {

// A user-visible text through the translation lookup. The texts are wide literals: a narrow one
// converts through the C library's character locale, which is the session's and may be "C",
// where a UTF-8 literal becomes an empty string.
inline wxString Tr(const wchar_t* text) { return wxGetTranslation(wxString(text)); }

}  // namespace tavlo
