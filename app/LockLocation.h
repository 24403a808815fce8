// Where the single-instance lock lives on this platform.
#pragma once

#include <wx/string.h>

namespace tavlo {

// The folder for the lock: $XDG_RUNTIME_DIR when it names an existing folder (private to the
// user and gone at log-out, like a per-log-on lock), else empty, which lets the toolkit use its
// default place (the home folder). Always empty on Windows, where the lock is a named mutex.
wxString LockLocation();

}  // namespace tavlo
