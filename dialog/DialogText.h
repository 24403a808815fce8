// Texts and fonts shared by the dialog's pages.
#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include "qr/Translation.h"

namespace tavlo {

// The dialog's label font: 9 pt, swiss family, bold; the face left to the family unless given.
inline wxFont LabelFont(const wxString& face = wxEmptyString) {
    return wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, face,
                  wxFONTENCODING_DEFAULT);
}

// The dialog's title, which is also the name of the single-instance lock.
inline const wchar_t kTitle[] = L"Tavlo v1.0.1";

}  // namespace tavlo
