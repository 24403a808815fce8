#include "dialog/Accessibility.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog/DialogText.h"
#include "dialog/TavloDialog.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace tavlo {

#ifdef __WXGTK__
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

}  // namespace

void SetAccessibleName(wxWindow* control, const wxString& name) {
    atk_object_set_name(AccessibleOf(control), name.utf8_str());
}

void DescribeForScreenReaders(TavloDialog& dialog) {
    // The labelled-by and label-for relations come from GTK's label pairing, which follows the
    // order of keyboard traversal; the names are said outright, or the choice would be named
    // after its current item and the entries not at all.
    SetAccessibleName(dialog.ssidField, dialog.ssidLabel->GetLabel());
    SetAccessibleName(dialog.passwordField, dialog.passwordLabel->GetLabel());
    SetAccessibleName(dialog.networkTypeChoice, dialog.networkTypeLabel->GetLabel());
    for (wxWindow* control : {static_cast<wxWindow*>(dialog.hiddenBox), static_cast<wxWindow*>(dialog.copyButton),
                              static_cast<wxWindow*>(dialog.printButton)}) {
        SetAccessibleName(control, control->GetLabel());
    }
    MarkFieldBy(dialog.ssidField, dialog.ssidMarker, Tr(L"SSID 不能为空"));
    MarkFieldBy(dialog.passwordField, dialog.passwordMarker, Tr(L"密码至少需要 8 个字符"));
}
#else
void SetAccessibleName(wxWindow*, const wxString&) {}
void DescribeForScreenReaders(TavloDialog&) {}
#endif

}  // namespace tavlo
