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

// The largest icon a window manager gets with the window (wxART_FRAME_ICON). Window managers draw
// window icons at 16 to 128 pixels and take bigger ones from the installed icon theme, while
// _NET_WM_ICON carries every size uncompressed and is converted at each start: the 256-pixel
// picture was three quarters of that data and about 5 ms of the time to the first frame.
inline constexpr int kLargestWindowIconEdge = 128;

// The embedded sizes up to largestEdge pixels as icons, for wxTopLevelWindow::SetIcons.
// GUI thread only.
wxIconBundle AppIconBundle(int largestEdge = 256);

// Makes wxArtProvider answer kAppIconName, so wxArtProvider::GetIcon(kAppIconName, ...) and
// GetIconBundle(kAppIconName) work. Registers once however often it is called. GUI thread only.
void RegisterAppIconProvider();

}  // namespace tavlo
