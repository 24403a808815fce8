// A finished temporary file put in its target's place, as this port's system does it in one step.
// One file per port: FileReplaceUnix.cpp, FileReplaceMsw.cpp.
#pragma once

#include <wx/string.h>

namespace tavlo {

// Moves temporary (in the target's folder) onto target, replacing a file already there, so that
// target names the old file or the new one and never a part of either. False where it could not;
// the temporary file is then still there for the caller to remove.
bool ReplaceWithTemporary(const wxString& temporary, const wxString& target);

}  // namespace tavlo
