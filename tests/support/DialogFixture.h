// A shown TavloDialog driven through its real controls, as the user's events reach them.
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "dialog/TavloDialog.h"
#include "qr/Translation.h"

namespace tavlo::test {

class DialogFixture : public testing::Test {
protected:
    void SetUp() override {
        dialog.reset(new TavloDialog(nullptr));
        dialog->Show();
    }
    void TearDown() override { dialog.reset(); }

    // What a choice of the user raises: the selection changes, then the event.
    void ChooseType(int index) {
        dialog->networkTypeChoice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, dialog->networkTypeChoice->GetId());
        event.SetEventObject(dialog->networkTypeChoice);
        event.SetInt(index);
        dialog->networkTypeChoice->HandleWindowEvent(event);
    }
    void ChooseSize(wxRadioButton* button) {
        button->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
        event.SetEventObject(button);
        event.SetInt(1);
        button->HandleWindowEvent(event);
    }
    void Click(wxButton* button) {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->HandleWindowEvent(event);
    }

    // Runs the event loop while the 本机网络 page is still asking for the saved networks, for up
    // to 30 s, and gives what its status line says then.
    wxString WaitForListing() {
        const wxLongLong deadline = wxGetLocalTimeMillis() + 30000;
        while (dialog->networkStatus->GetLabel() == Tr(L"正在读取本机网络…") && wxGetLocalTimeMillis() < deadline) {
            wxYield();
            wxMilliSleep(10);
        }
        return dialog->networkStatus->GetLabel();
    }

    // The picture the preview control holds now.
    wxImage PreviewImage() const { return dialog->preview->GetBitmap().ConvertToImage(); }

    std::unique_ptr<TavloDialog> dialog;
};

// True when every pixel is (255, 255, 255).
bool IsAllWhite(const wxImage& picture);

}  // namespace tavlo::test
