// The application icon "aaaa", compiled into the program.
//
// The GTK port has no icon resources (wxIcon("aaaa", wxBITMAP_TYPE_ICO_RESOURCE) fails there
// and pops an error box), so the icon is handed out from embedded PNGs, also through
// wxArtProvider under the same name the Windows resource file uses.
#pragma once

#include <wx/iconbndl.h>
#include <wx/image.h>

namespace tavlo {

inline constexpr const char* kAppIconName = "aaaa";

// An edge × edge image with alpha: the embedded picture of exactly that size if there is
// one, otherwise the nearest larger one scaled down with high quality (the largest one
// scaled up only when edge exceeds it). Invalid for edge <= 0. Needs no display.
wxImage AppIconImage(int edge);

// All embedded sizes as icons, for wxTopLevelWindow::SetIcons. GUI thread only.
wxIconBundle AppIconBundle();

// Makes wxArtProvider answer kAppIconName, so wxArtProvider::GetIcon(kAppIconName, ...) and
// GetIconBundle(kAppIconName) work. Registers once however often it is called. GUI thread only.
void RegisterAppIconProvider();

}  // namespace tavlo
