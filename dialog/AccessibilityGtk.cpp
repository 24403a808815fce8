// GTK: the dialog described through ATK, which AT-SPI hands to screen readers.
#include <gtk/gtk.h>

#include <wx/dataview.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog/Accessibility.h"
#include "dialog/DialogText.h"

namespace tavlo {

namespace {

AtkObject* AccessibleOf(wxWindow* control) { return gtk_widget_get_accessible(control->GetHandle()); }

GQuark InvalidMark() { return g_quark_from_static_string("tavlo-invalid-entry"); }

AtkStateSet* (*entryStates)(AtkObject*) = nullptr;

AtkStateSet* EntryStatesWithValidity(AtkObject* object) {
    AtkStateSet* states = entryStates(object);
    if (g_object_get_qdata(G_OBJECT(object), InvalidMark())) atk_state_set_add_state(states, ATK_STATE_INVALID_ENTRY);
    return states;
}

// GTK 3's entries never report the invalid state and have no call to set it: their class
// learns to add it for an entry marked so. Entries without the mark report what they did.
void LetEntriesReportInvalidity(AtkObject* entry) {
    AtkObjectClass* entryClass = ATK_OBJECT_GET_CLASS(entry);
    if (entryClass->ref_state_set == EntryStatesWithValidity) return;
    entryStates = entryClass->ref_state_set;
    entryClass->ref_state_set = EntryStatesWithValidity;
}

// The marker shows exactly while its field's input is not acceptable; the field follows it.
void FollowMarker(GtkWidget* marker, GParamSpec*, gpointer fieldWidget) {
    AtkObject* field = gtk_widget_get_accessible(GTK_WIDGET(fieldWidget));
    const bool invalid = gtk_widget_get_visible(marker);
    if (invalid == (g_object_get_qdata(G_OBJECT(field), InvalidMark()) != nullptr)) return;
    g_object_set_qdata(G_OBJECT(field), InvalidMark(), invalid ? GINT_TO_POINTER(1) : nullptr);
    atk_object_set_description(field, invalid ? atk_object_get_description(gtk_widget_get_accessible(marker)) : "");
    atk_object_notify_state_change(field, ATK_STATE_INVALID_ENTRY, invalid);
}

}  // namespace

void MarkFieldBy(wxTextCtrl* field, wxStaticText* marker, const wxString& reason) {
    AtkObject* markerObject = AccessibleOf(marker);
    atk_object_set_name(markerObject, Tr(L"输入有误").utf8_str());
    atk_object_set_description(markerObject, reason.utf8_str());
    AtkObject* fieldObject = AccessibleOf(field);
    atk_object_add_relationship(fieldObject, ATK_RELATION_DESCRIBED_BY, markerObject);
    atk_object_add_relationship(markerObject, ATK_RELATION_DESCRIPTION_FOR, fieldObject);
    LetEntriesReportInvalidity(fieldObject);
    g_signal_connect(marker->GetHandle(), "notify::visible", G_CALLBACK(FollowMarker), field->GetHandle());
    FollowMarker(marker->GetHandle(), nullptr, field->GetHandle());
}

void SetAccessibleName(wxWindow* control, const wxString& name) {
    atk_object_set_name(AccessibleOf(control), name.utf8_str());
}

// The tree view inside the list's scrolled window is what AT-SPI shows as the table.
void NameList(wxDataViewListCtrl* list, const wxString& name) {
    atk_object_set_name(gtk_widget_get_accessible(list->GtkGetTreeView()), name.utf8_str());
}

}  // namespace tavlo
