// The dialog's positions and sizes are pixels of a 96-dpi screen at the default text size. These
// turn them into the pixels a window is laid out in, so that the whole layout grows with the
// screen's scale and the user's text size instead of text outgrowing fixed boxes.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

namespace tavlo {

// Layout pixels per 96-dpi pixel for window (1.0 at 96 dpi and the default text size):
// on Windows the window's DPI / 96 (its monitor's, with per-monitor awareness); on GTK the text
// scale, the font resolution / 96, which follows GDK_DPI_SCALE and the desktop's Xft/DPI. GTK
// handles a whole-screen scale (GDK_SCALE) below the toolkit's pixels, so that one is not in it.
double LayoutScale(const wxWindow& window);

// A 96-dpi length, point or size in window's layout pixels, rounded to the nearest pixel;
// exactly the value given at scale 1. wxDefaultPosition / wxDefaultSize (and -1 components)
// pass through unchanged, so "the toolkit's best size" stays that.
int Dip(const wxWindow& window, int length);
wxPoint Dip(const wxWindow& window, const wxPoint& point);
wxSize Dip(const wxWindow& window, const wxSize& size);

// Screen (device) pixels per layout pixel: 2 under GDK_SCALE=2, 1 elsewhere; pictures meant to
// be sharp are made this much larger than their layout size.
double DeviceScale(const wxWindow& window);

}  // namespace tavlo
