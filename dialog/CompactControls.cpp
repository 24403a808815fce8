#include "dialog/CompactControls.h"

#include <wx/window.h>
#ifdef __WXGTK3__
#include <wx/dataview.h>
#endif
#ifdef __WXMSW__
#include <wx/choice.h>
#endif

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

namespace tavlo {

#ifdef __WXGTK3__
namespace {

constexpr const char kCompactName[] = "tavlo-compact";
constexpr const char kListName[] = "tavlo-list";

// Scoped by widget name so that no other window of the process changes.
constexpr const char kCompactCss[] =
    "entry#tavlo-compact { min-height: 0; padding-top: 0; padding-bottom: 0; }\n"
    "#tavlo-compact button.combo { min-height: 0; padding: 0 1px 0 2px; }\n"
    "#tavlo-compact button.combo arrow { min-width: 8px; min-height: 8px; }\n"
    // "No encryption" is wider than the 100 pixels the choice has at the theme's font size.
    "combobox#tavlo-compact cellview { font-size: 88%; }\n"
    // The theme's tabs take 38 of the notebook's 292 pixels, which leaves the page 253: the
    // preview (down to 257) and the size box (down to 260) would be cut at its bottom edge.
    "notebook#tavlo-compact > header > tabs > tab { min-height: 0; padding-top: 3px; padding-bottom: 3px; }\n"
    // The theme dims a list's column titles to about 2.8:1 on its light ground (4.2:1 on the dark
    // one): in the theme's full text colour they read like every other label.
    "#tavlo-list header button { color: @theme_fg_color; }\n";

}  // namespace

void InstallCompactStyle() {
    static bool installed = false;
    if (installed) return;
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kCompactCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
    installed = true;
}

void MakeCompact(wxWindow* control) {
    InstallCompactStyle();
    gtk_widget_set_name(control->GetHandle(), kCompactName);
}

void MakeColumnTitlesPlain(wxWindow* list) {
    InstallCompactStyle();
    gtk_widget_set_name(list->GetHandle(), kListName);
    // Titles that sort nothing take no focus: Shift+Tab leaves the rows for the control before
    // the list, as Tab leaves them for the one after it, instead of stopping on a title. The
    // toolkit makes its titles clickable again when it shows them, so they are kept unclickable.
    auto* view = wxDynamicCast(list, wxDataViewCtrl);
    if (!view) return;
    GtkTreeView* tree = GTK_TREE_VIEW(view->GtkGetTreeView());
    for (int i = 0; GtkTreeViewColumn* column = gtk_tree_view_get_column(tree, i); ++i) {
        gtk_tree_view_column_set_clickable(column, FALSE);
        g_signal_connect(column, "notify::clickable", G_CALLBACK(+[](GtkTreeViewColumn* changed, GParamSpec*) {
                             if (gtk_tree_view_column_get_clickable(changed)) gtk_tree_view_column_set_clickable(changed, FALSE);
                         }), nullptr);
    }
}
#elif defined(__WXMSW__)
// As the GTK style above: "No encryption" is wider than the 100 pixels of the choice at the system's
// font size (106 needed under Wine's Tahoma 8 pt, with the drop-down button); 88 % of it fits.
// The fields keep their font, as on GTK, where the style touches only the choice's text.
void MakeCompact(wxWindow* control) {
    if (wxDynamicCast(control, wxChoice)) control->SetFont(control->GetFont().Scaled(0.88f));
}
void InstallCompactStyle() {}
// The system draws the column titles in its own text colour.
void MakeColumnTitlesPlain(wxWindow*) {}
#else
void MakeColumnTitlesPlain(wxWindow*) {}
void MakeCompact(wxWindow*) {}
void InstallCompactStyle() {}
#endif

}  // namespace tavlo
