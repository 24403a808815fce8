// The saved code as an SVG document for print: the symbol inside its white quiet zone, every
// module one unit of the document's own grid, so that it scans on any colour it is placed on and
// stays sharp at any size.
#pragma once

#include <string>
#include <wx/string.h>

#include "qr/ModuleMatrix.h"

namespace tavlo {

// A UTF-8 SVG document shown at saveSize x saveSize px (width and height) whose viewBox counts
// modules: the symbol's width plus four light modules on every side, all of it on a white square
// of the document's own (a page or poster behind it never shows through the quiet zone). The dark
// modules are one path of horizontal runs on whole units, drawn with crisp edges. title names the
// network in a <title>, character by character as the user sees them; characters XML cannot hold
// become U+FFFD. No script, no external reference. saveSize >= 1.
std::string MakeSavedSvg(const ModuleMatrix& matrix, int saveSize, const wxString& title);

}  // namespace tavlo
