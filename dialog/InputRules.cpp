#include "dialog/InputRules.h"

namespace tavlo {

wxString TrimSpaces(const wxString& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == wxString::npos) return wxString();
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

size_t CharacterCount(const wxString& text) {
    size_t count = 0;
    for (wxUniChar c : text) {
        const wxUint32 unit = c.GetValue();
        // The second half of a surrogate pair belongs to the character before it.
        if (unit < 0xDC00 || unit > 0xDFFF) ++count;
    }
    return count;
}

}  // namespace tavlo
