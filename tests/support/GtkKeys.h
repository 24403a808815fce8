// A key as the X server would send it to a GTK window: pressed and released through GTK's own
// event dispatch, so that the focused widget's key bindings (Tab, the tree view's arrows and
// Ctrl+Space) handle it as they handle a user's key.
#pragma once

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/app.h>

namespace tavlo::test {

inline void PressGtkKey(GtkWidget* widget, guint keyval, GdkModifierType state = GdkModifierType(0)) {
    GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
    GdkDisplay* display = gdk_window_get_display(window);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->key.window = GDK_WINDOW(g_object_ref(window));
        event->key.send_event = TRUE;
        event->key.time = GDK_CURRENT_TIME;
        event->key.state = state;
        event->key.keyval = keyval;
        event->key.hardware_keycode = count > 0 ? keys[0].keycode : 0;
        gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    g_free(keys);
    wxTheApp->Yield();
}

}  // namespace tavlo::test
#endif
