// The saved picture as an SVG document: the same square as MakeSavedPicture, drawn with exact
// pixel edges, so that it renders to that picture at 1x and stays sharp at any other size.
#pragma once

#include <string>
#include <wx/string.h>

#include "qr/ModuleMatrix.h"

namespace tavlo {

// A UTF-8 SVG document of saveSize x saveSize px (width, height and viewBox alike): a white
// square, and the dark modules as one path of horizontal runs, each module's edges on the whole
// pixels where MakeSavedPicture(matrix, saveSize) puts them (a 1-px white border, the symbol
// scaled nearest-neighbour to saveSize - 2). title names the network in a <title>; characters
// XML cannot hold become U+FFFD. No script, no external reference. saveSize >= 3.
std::string MakeSavedSvg(const ModuleMatrix& matrix, int saveSize, const wxString& title);

}  // namespace tavlo
