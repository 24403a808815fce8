#include "dialog/Accessibility.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog/DialogText.h"
#include "dialog/TavloDialog.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#ifdef __WXMSW__
#include <wx/access.h>
#if !wxUSE_ACCESSIBILITY
#error "the Windows build needs the toolkit built with accessibility (wxUSE_ACCESSIBILITY)"
#endif
#endif

namespace tavlo {

#if defined(__WXGTK__) || defined(__WXMSW__)
namespace {

// A control and the label that names it. Controls added later take their place here as rows.
struct Labelled {
    wxWindow* control;
    wxStaticText* label;
};

// A field, the marker that shows while its input is not acceptable, and why it would be so.
struct Checked {
    wxTextCtrl* field;
    wxStaticText* marker;
    wxString reason;
};

void MarkFieldBy(wxTextCtrl* field, wxStaticText* marker, const wxString& reason);

// A list is named as a whole; its rows and cells keep the names the toolkit gives them (their
// texts, with the column's title on Windows).
void NameList(wxDataViewListCtrl* list, const wxString& name);

}  // namespace

void DescribeForScreenReaders(TavloDialog& dialog) {
    // GTK: the labelled-by and label-for relations come from GTK's label pairing, which follows
    // the order of keyboard traversal; the names are said outright, or the choice would be named
    // after its current item and the entries not at all. Windows guesses the same wrong names
    // from the window order.
    const Labelled labelled[] = {{dialog.ssidField, dialog.ssidLabel},
                                 {dialog.passwordField, dialog.passwordLabel},
                                 {dialog.networkTypeChoice, dialog.networkTypeLabel}};
    for (const Labelled& row : labelled) SetAccessibleName(row.control, row.label->GetLabel());
    // The box and the buttons under the page carry their own text, which is their name.
    wxWindow* const selfNamed[] = {dialog.hiddenBox, dialog.copyButton, dialog.printButton};
    for (wxWindow* control : selfNamed) SetAccessibleName(control, control->GetLabel());
    const Checked checked[] = {{dialog.ssidField, dialog.ssidMarker, Tr(L"SSID 不能为空")},
                               {dialog.passwordField, dialog.passwordMarker, Tr(L"密码至少需要 8 个字符")}};
    for (const Checked& row : checked) MarkFieldBy(row.field, row.marker, row.reason);
}

void DescribeNetworksPage(TavloDialog& dialog) {
    for (wxWindow* control : {static_cast<wxWindow*>(dialog.refreshButton), static_cast<wxWindow*>(dialog.useNetworkButton)})
        SetAccessibleName(control, control->GetLabel());
    NameList(dialog.networkList, Tr(L"已保存的无线网络"));
}
#endif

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

namespace {

// The tree view inside the list's scrolled window is what AT-SPI shows as the table.
void NameList(wxDataViewListCtrl* list, const wxString& name) {
    atk_object_set_name(gtk_widget_get_accessible(list->GtkGetTreeView()), name.utf8_str());
}

}  // namespace
#elif defined(__WXMSW__)
namespace {

// What Active Accessibility asks of a window (WM_GETOBJECT), answered where the program knows
// better than the system's own object for the control, which answers everything else.
class Spoken : public wxAccessible {
public:
    explicit Spoken(wxWindow* window) : wxAccessible(window) {}

    wxAccStatus GetName(int childId, wxString* name) override {
        if (childId != wxACC_SELF || !named) return wxACC_NOT_IMPLEMENTED;
        *name = spokenName;
        return wxACC_OK;
    }
    // A field says why its input is not acceptable while its marker shows: Active Accessibility
    // has no invalid state of its own, the description is what screen readers read after the name.
    wxAccStatus GetDescription(int childId, wxString* description) override {
        if (childId != wxACC_SELF) return wxACC_NOT_IMPLEMENTED;
        if (marker) {
            *description = marker->IsShown() ? reason : wxString();
            return wxACC_OK;
        }
        if (reason.empty()) return wxACC_NOT_IMPLEMENTED;
        *description = reason;
        return wxACC_OK;
    }

    bool named = false;
    wxString spokenName;
    wxString reason;                  // the description, or the field's while its marker shows
    wxStaticText* marker = nullptr;   // the field's marker; none for the marker itself
};

Spoken* SpokenOf(wxWindow* control) {
    auto* spoken = dynamic_cast<Spoken*>(control->GetAccessible());
    if (!spoken) {
        spoken = new Spoken(control);
        control->SetAccessible(spoken);  // the window owns it
    }
    return spoken;
}

void MarkFieldBy(wxTextCtrl* field, wxStaticText* marker, const wxString& reason) {
    Spoken* markerObject = SpokenOf(marker);
    markerObject->named = true;
    markerObject->spokenName = Tr(L"输入有误");
    markerObject->reason = reason;
    Spoken* fieldObject = SpokenOf(field);
    fieldObject->marker = marker;
    fieldObject->reason = reason;
    // The description follows the marker as it is read; listening screen readers are told.
    marker->Bind(wxEVT_SHOW, [field](wxShowEvent& event) {
        event.Skip();
        wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_DESCRIPTIONCHANGE, field, wxOBJID_CLIENT, wxACC_SELF);
    });
}

// The toolkit's own object of the list answers for its rows and cells; said here are the list's
// own name, which would otherwise be its window name, and which rows are greyed, which the
// toolkit's object does not report although it draws them so.
class NamedList : public wxDataViewCtrlAccessible {
public:
    NamedList(wxDataViewListCtrl* list, const wxString& name) : wxDataViewCtrlAccessible(list), list(list), name(name) {}

    wxAccStatus GetName(int childId, wxString* spoken) override {
        if (childId != wxACC_SELF) return wxDataViewCtrlAccessible::GetName(childId, spoken);
        *spoken = name;
        return wxACC_OK;
    }

    wxAccStatus GetState(int childId, long* state) override {
        const wxAccStatus status = wxDataViewCtrlAccessible::GetState(childId, state);
        if (status != wxACC_OK || childId == wxACC_SELF) return status;
        const wxDataViewItem row = list->RowToItem(childId - 1);  // children count from 1
        if (row.IsOk() && list->GetModel() && !list->GetModel()->IsEnabled(row, 0))
            *state |= wxACC_STATE_SYSTEM_UNAVAILABLE;
        return status;
    }

private:
    wxDataViewListCtrl* list;  // the window that owns this object
    wxString name;
};

void NameList(wxDataViewListCtrl* list, const wxString& name) {
    list->SetAccessible(new NamedList(list, name));  // the window owns it
}

}  // namespace

void SetAccessibleName(wxWindow* control, const wxString& name) {
    Spoken* spoken = SpokenOf(control);
    if (spoken->named && spoken->spokenName == name) return;
    spoken->named = true;
    spoken->spokenName = name;
    wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_NAMECHANGE, control, wxOBJID_CLIENT, wxACC_SELF);
}
#else
void SetAccessibleName(wxWindow*, const wxString&) {}
void DescribeForScreenReaders(TavloDialog&) {}
void DescribeNetworksPage(TavloDialog&) {}
#endif

}  // namespace tavlo
