/*
 * Off Windows, $XDG_RUNTIME_DIR when set, non-empty and an existing folder; otherwise, and on
 * Windows, empty.
 */
#include "app/LockLocation.h"

#include <wx/filefn.h>
#include <wx/utils.h>

namespace tavlo {

wxString LockLocation() {
#ifdef __WINDOWS__
    return wxString();
#else
    wxString runtime;
    if (wxGetEnv("XDG_RUNTIME_DIR", &runtime) && !runtime.empty() && wxDirExists(runtime)) return runtime;
    return wxString();
#endif
}

}  // namespace tavlo
