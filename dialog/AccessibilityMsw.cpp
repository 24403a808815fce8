// Windows: the dialog described through Microsoft Active Accessibility, the toolkit's wxAccessible.
#include <wx/access.h>
#include <wx/dataview.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog/Accessibility.h"
#include "dialog/DialogText.h"

#if !wxUSE_ACCESSIBILITY
#error "the Windows build needs the toolkit built with accessibility (wxUSE_ACCESSIBILITY)"
#endif

namespace tavlo {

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

}  // namespace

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

void NameList(wxDataViewListCtrl* list, const wxString& name) {
    list->SetAccessible(new NamedList(list, name));  // the window owns it
}

void SetAccessibleName(wxWindow* control, const wxString& name) {
    Spoken* spoken = SpokenOf(control);
    if (spoken->named && spoken->spokenName == name) return;
    spoken->named = true;
    spoken->spokenName = name;
    wxAccessible::NotifyEvent(wxACC_EVENT_OBJECT_NAMECHANGE, control, wxOBJID_CLIENT, wxACC_SELF);
}

}  // namespace tavlo
