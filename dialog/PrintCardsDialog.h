// "打印卡片": how many cards of each network and whether they show the password, before the
// toolkit's preview or the system's print dialog.
#pragma once

#include <memory>
#include <vector>

#include <wx/dialog.h>

#include "dialog/CardSheetPrintout.h"

class wxButton;
class wxCheckBox;
class wxPrintDialogData;
class wxSpinCtrl;
class wxStaticText;

class PrintCardsDialog : public wxDialog {
public:
    // Cards for `networks`; `leftOut` says, a line each, which networks are not among them and
    // why. `settings` (not owned, outliving the dialog) holds the printer and paper chosen last
    // and takes the ones chosen here.
    PrintCardsDialog(wxWindow* parent, std::vector<tavlo::CardNetwork> networks, wxPrintDialogData* settings,
                     const std::vector<wxString>& leftOut = {});

    static constexpr int kMaxCopies = 99;

    // In creation order, which is the Tab order.
    wxStaticText* leftOutText = nullptr;  // only where some network was left out
    wxStaticText* copiesLabel = nullptr;
    wxSpinCtrl* copiesSpin = nullptr;        // "份数": cards of each network, 1 to 99
    wxCheckBox* passwordBox = nullptr;       // "卡片上显示密码"
    wxStaticText* countText = nullptr;       // cards a sheet, sheets the job
    wxButton* previewButton = nullptr;
    wxButton* printButton = nullptr;
    wxButton* cancelButton = nullptr;

    int Copies() const;
    bool ShowsPassword() const;
    // The cards a sheet of the chosen paper takes and the sheets of the job, as the line says.
    const tavlo::CardJob& PlannedJob() const { return planned; }
    // The sheet as the choices stand.
    std::unique_ptr<tavlo::CardSheetPrintout> MakePrintout() const;

    void OnChoiceChanged(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);

private:
    // The paper of the settings in millimetres, turned as they say.
    wxSize PaperMm() const;
    void UpdateCount();

    std::vector<tavlo::CardNetwork> networks;
    wxPrintDialogData* settings;
    tavlo::CardJob planned;
};
