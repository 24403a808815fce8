// The dialog raised and drawn, for tests that read the screen or send it the user's input: the
// system's painting, focus changes and simulated input arrive through the event loop.
#pragma once

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/utils.h>

#include "tests/support/DialogFixture.h"

namespace tavlo::test {

class ShownDialogFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        dialog->Raise();
        Settle();
    }
    // Lets what was queued be handled and painted (about 200 ms).
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            wxYield();
            dialog->Update();
            wxMilliSleep(20);
        }
    }
    // The screen's pixels in area (screen coordinates), as the user sees them.
    static wxImage GrabScreen(const wxRect& area) {
        wxBitmap grab(area.width, area.height, 24);
        wxMemoryDC memory(grab);
        wxScreenDC screen;
        memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
        memory.SelectObject(wxNullBitmap);
        return grab.ConvertToImage();
    }
};

}  // namespace tavlo::test
