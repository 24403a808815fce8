#include "dialog/LayoutScale.h"

#include <cmath>

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace tavlo {

double LayoutScale(const wxWindow& window) {
#if defined(__WXMSW__)
    return window.GetDPIScaleFactor();
#elif defined(__WXGTK__)
    // wx on GTK takes its pixels to be independent of the DPI already (FromDIP is the identity),
    // true of GDK_SCALE but not of a larger text size, which GTK applies to fonts alone.
    wxUnusedVar(window);
    const double resolution = gdk_screen_get_resolution(gdk_screen_get_default());
    return resolution > 0 ? resolution / 96.0 : 1.0;
#else
    return window.GetDPIScaleFactor() / window.GetContentScaleFactor();
#endif
}

int Dip(const wxWindow& window, int length) {
    if (length == -1) return -1;
#ifdef __WXMSW__
    // The toolkit's own conversion, so that our sizes agree with the ones it rescales itself
    // (minimum sizes, fonts) when the window moves to a monitor of another DPI.
    return window.FromDIP(length);
#else
    return static_cast<int>(std::lround(length * LayoutScale(window)));
#endif
}

wxPoint Dip(const wxWindow& window, const wxPoint& point) {
    return wxPoint(Dip(window, point.x), Dip(window, point.y));
}

wxSize Dip(const wxWindow& window, const wxSize& size) {
    return wxSize(Dip(window, size.x), Dip(window, size.y));
}

double DeviceScale(const wxWindow& window) {
#ifdef __WXGTK__
    return window.GetContentScaleFactor();
#else
    // Windows lays out in device pixels already.
    wxUnusedVar(window);
    return 1.0;
#endif
}

}  // namespace tavlo
