// What the dialog does between its construction and its closing: each handler reads the
// controls, keeps the markers, Save and the preview in step with them, and never passes the
// event on.
#include <algorithm>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog/InputRules.h"
#include "dialog/TavloDialog.h"
#include "resources/AppIcon.h"

namespace {

// Puts the trimmed text in place of the field's text; false when there was nothing to trim.
// Clear and AppendText each raise the field's text event inside the call, so the handler runs
// again nested: first for the empty field, then for the trimmed text, which sets the state.
// AppendText also leaves the caret at the end of the field.
bool ReplaceWithTrimmed(wxTextCtrl* field) {
    const wxString text = field->GetValue();
    const wxString trimmed = tavlo::TrimSpaces(text);
    if (trimmed == text) return false;
    field->Clear();
    field->AppendText(trimmed);
    return true;
}

// The About picture: the standard icon size of the platform, but never more than the picture's
// own area, so that the icon shows whole.
wxSize AboutIconSize(const wxStaticBitmap* picture) {
    int edge = wxSystemSettings::GetMetric(wxSYS_ICON_X, picture);
    if (edge <= 0) edge = 32;
    const wxSize room = picture->GetClientSize();
    edge = std::min({edge, room.GetWidth(), room.GetHeight()});
    return wxSize(edge, edge);
}

}  // namespace

void TavloDialog::BindHandlers() {
    Connect(ID_BUTTON1, wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(TavloDialog::OnExit));
    Connect(ID_TEXTCTRL1, wxEVT_COMMAND_TEXT_UPDATED, wxCommandEventHandler(TavloDialog::OnSsidText));
    Connect(ID_TEXTCTRL2, wxEVT_COMMAND_TEXT_UPDATED, wxCommandEventHandler(TavloDialog::OnPasswordText));
    Connect(ID_CHOICE1, wxEVT_COMMAND_CHOICE_SELECTED, wxCommandEventHandler(TavloDialog::OnNetworkTypeSelect));
    Connect(ID_RADIOBUTTON3, wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(TavloDialog::OnSize800Select));
    Connect(ID_RADIOBUTTON1, wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(TavloDialog::OnSize200Select));
    Connect(ID_RADIOBUTTON2, wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(TavloDialog::OnSize400Select));
    Connect(ID_RADIOBUTTON4, wxEVT_COMMAND_RADIOBUTTON_SELECTED, wxCommandEventHandler(TavloDialog::OnSize1000Select));
    Connect(ID_NOTEBOOK1, wxEVT_COMMAND_NOTEBOOK_PAGE_CHANGED, wxNotebookEventHandler(TavloDialog::OnPageChanged));
    Connect(ID_BUTTON2, wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(TavloDialog::OnSave));
    Connect(ID_CHECKBOX1, wxEVT_COMMAND_CHECKBOX_CLICKED, wxCommandEventHandler(TavloDialog::OnHiddenToggle));
    Connect(ID_BUTTON3, wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(TavloDialog::OnCopy));
    Connect(ID_BUTTON4, wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(TavloDialog::OnPrint));
    Connect(ID_DATAVIEW1, wxEVT_DATAVIEW_SELECTION_CHANGED, wxDataViewEventHandler(TavloDialog::OnNetworkSelect));
    Connect(ID_DATAVIEW1, wxEVT_DATAVIEW_ITEM_ACTIVATED, wxDataViewEventHandler(TavloDialog::OnNetworkActivate));
    Connect(ID_BUTTON5, wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(TavloDialog::OnUseNetwork));
    Connect(ID_BUTTON6, wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(TavloDialog::OnRefreshNetworks));
    Connect(ID_BUTTON7, wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(TavloDialog::OnPrintChosen));
}

void TavloDialog::EnableSaving(bool enable) {
    saveButton->Enable(enable);
    copyButton->Enable(enable);
    printButton->Enable(enable);
}

void TavloDialog::MarkPasswordInvalid() {
    passwordValid = false;
    ClearPreview();
    passwordMarker->Show(true);
    EnableSaving(false);
}

void TavloDialog::MarkSsidInvalid() {
    ssidValid = false;
    ClearPreview();
    ssidMarker->Show(true);
    EnableSaving(false);
}

void TavloDialog::OnSsidText(wxCommandEvent& WXUNUSED(event)) {
    if (ssidField->IsEmpty()) {
        MarkSsidInvalid();
        return;
    }
    if (ReplaceWithTrimmed(ssidField)) return;
    ssidMarker->Show(false);
    ssidValid = true;
    if (passwordValid) {
        RefreshPreview();
        EnableSaving(true);
    }
}

void TavloDialog::OnPasswordText(wxCommandEvent& WXUNUSED(event)) {
    if (passwordField->IsEmpty()) {
        MarkPasswordInvalid();
        return;
    }
    if (ReplaceWithTrimmed(passwordField)) return;
    if (!tavlo::IsLongEnoughPassword(passwordField->GetValue())) {
        MarkPasswordInvalid();
        return;
    }
    passwordMarker->Show(false);
    passwordValid = true;
    if (ssidValid) {
        RefreshPreview();
        EnableSaving(true);
    }
}

bool TavloDialog::InputsAcceptable() const {
    return !ssidField->IsEmpty() && tavlo::IsLongEnoughPassword(passwordField->GetValue()) && ssidValid &&
           passwordValid;
}

void TavloDialog::OnNetworkTypeSelect(wxCommandEvent& WXUNUSED(event)) {
    if (InputsAcceptable()) RefreshPreview();
}

// Hidden or not, the inputs stay as acceptable as they were: only the code changes.
void TavloDialog::OnHiddenToggle(wxCommandEvent& WXUNUSED(event)) {
    if (InputsAcceptable()) RefreshPreview();
}

void TavloDialog::SelectSize(wxRadioButton* own, int size) {
    if (!own->GetValue()) return;
    // Radio buttons of one group already deselect one another on most ports; saying it
    // keeps exactly one selected where they do not.
    for (wxRadioButton* other : {size200, size400, size800, size1000}) {
        if (other != own) other->SetValue(false);
    }
    saveSize = size;
}

void TavloDialog::OnSize200Select(wxCommandEvent& WXUNUSED(event)) { SelectSize(size200, 200); }
void TavloDialog::OnSize400Select(wxCommandEvent& WXUNUSED(event)) { SelectSize(size400, 400); }
void TavloDialog::OnSize800Select(wxCommandEvent& WXUNUSED(event)) { SelectSize(size800, 800); }
void TavloDialog::OnSize1000Select(wxCommandEvent& WXUNUSED(event)) { SelectSize(size1000, 1000); }

void TavloDialog::OnPageChanged(wxNotebookEvent& WXUNUSED(event)) {
    const wxWindow* page = notebook->GetCurrentPage();
    if (page == generatePage && InputsAcceptable()) EnableSaving(true);
    if (page == networksPage) {
        // Save, Copy and Print hand on the Generate page's code, which this page does not show.
        EnableSaving(false);
        if (!networksListed) {
            networksListed = true;
            BuildNetworksControls();
            RefreshNetworks();
        }
    }
    if (page == aboutPage) {
        EnableSaving(false);
        ShowToolkitVersion();
        aboutPicture->SetIcon(
            wxArtProvider::GetIcon(tavlo::kAppIconName, wxART_OTHER, AboutIconSize(aboutPicture)));
    }
}

void TavloDialog::OnExit(wxCommandEvent& WXUNUSED(event)) { Close(false); }
