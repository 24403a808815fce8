#include "qr/FileReplace.h"

#include <wx/filefn.h>

namespace tavlo {

// rename(2) replaces the target in one step.
bool ReplaceWithTemporary(const wxString& temporary, const wxString& target) {
    return wxRenameFile(temporary, target, true);
}

}  // namespace tavlo
