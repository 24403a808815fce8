// The room a control's content asks for, as the port draws it.
#pragma once

#include <wx/window.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

namespace tavlo::test {

// The control's natural size in window pixels: on GTK what the theme asks for, styling (padding,
// borders, the indicator of a radio button) included, which the toolkit's best size may leave
// out; elsewhere the toolkit's best size.
inline wxSize NaturalSize(wxWindow* control) {
#ifdef __WXGTK3__
    GtkRequisition minimum, natural;
    gtk_widget_get_preferred_size(control->GetHandle(), &minimum, &natural);
    return wxSize(natural.width, natural.height);
#else
    return control->GetBestSize();
#endif
}

}  // namespace tavlo::test
