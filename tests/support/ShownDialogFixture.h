// The dialog raised and drawn, for tests that read the screen or send it the user's input: the
// system's painting, focus changes and simulated input arrive through the event loop.
#pragma once

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "tests/support/DialogFixture.h"

namespace tavlo::test {

class ShownDialogFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        dialog->Raise();
        Settle();
    }
    // Lets what was queued be handled and painted (about 200 ms).
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            wxYield();
            dialog->Update();
            wxMilliSleep(20);
        }
    }
    // The screen's pixels in area (screen coordinates), as the user sees them.
    static wxImage GrabScreen(const wxRect& area) {
#ifdef __WXGTK__
        // GTK's screen DC draws onto the screen but gives nothing back: the root window's pixels
        // are read from the X server.
        GdkPixbuf* pixbuf =
            gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y, area.width, area.height);
        wxImage image(area.width, area.height);
        if (!pixbuf) return image;
        const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
        const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x) {
                const guchar* p = pixels + y * stride + x * channels;
                image.SetRGB(x, y, p[0], p[1], p[2]);
            }
        g_object_unref(pixbuf);
        return image;
#else
        wxBitmap grab(area.width, area.height, 24);
        wxMemoryDC memory(grab);
        wxScreenDC screen;
        memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
        memory.SelectObject(wxNullBitmap);
        return grab.ConvertToImage();
#endif
    }
};

}  // namespace tavlo::test
