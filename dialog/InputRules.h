// The rules the Generate page applies to what the user types; no window involved.
#pragma once

#include <wx/string.h>

namespace tavlo {

// The text without its leading and trailing spaces. Only U+0020 counts: tabs, no-break and
// ideographic spaces, and spaces between other characters, stay.
wxString TrimSpaces(const wxString& text);

// The number of characters as a person counts them: a character outside the Basic Multilingual
// Plane (an emoji, say) is one, on ports whose strings hold UTF-16 as well as UTF-32.
size_t CharacterCount(const wxString& text);

// A password is long enough from 8 characters on, for every network type.
inline constexpr size_t kMinPasswordLength = 8;
inline bool IsLongEnoughPassword(const wxString& text) { return CharacterCount(text) >= kMinPasswordLength; }

}  // namespace tavlo
