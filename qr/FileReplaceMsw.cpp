#include "qr/FileReplace.h"

#include <wx/msw/wrapwin.h>

namespace tavlo {

// The toolkit's rename cannot replace a file on Windows and copies over it instead, which a failure
// half-way leaves as neither picture. MoveFileExW replaces in one step; write-through returns only
// once the move is on the disk, so a power cut after "saved" cannot bring the old picture back.
bool ReplaceWithTemporary(const wxString& temporary, const wxString& target) {
    return MoveFileExW(temporary.wc_str(), target.wc_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace tavlo
