// Texts and fonts shared by the dialog's pages.
#pragma once

#include <wx/font.h>
#include <wx/intl.h>
#include <wx/string.h>

namespace tavlo {

// A user-visible text through the translation lookup. The texts are wide literals: the program
// runs in the C locale, where a narrow UTF-8 literal would convert to an empty string.
inline wxString Tr(const wchar_t* text) { return wxGetTranslation(wxString(text)); }

// The dialog's label font: 9 pt, swiss family, bold; the face left to the family unless given.
inline wxFont LabelFont(const wxString& face = wxEmptyString) {
    return wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, face,
                  wxFONTENCODING_DEFAULT);
}

inline const wchar_t kTitle[] = L"Tavlo v1.0.1";

}  // namespace tavlo
