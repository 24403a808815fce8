// The dialog at whatever scale this run has: at 96 dpi and the default text size, and again under
// GTK's text scale and screen scale or Windows' DPI settings (separate runs, see tests/CMakeLists.txt
// and tests/windows/). Every text whole, nothing on top of anything else, nothing cut by its page,
// and a preview drawn for the screen's own pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/statline.h>

#include "qr/NetworkText.h"
#include "tests/support/Decoders.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/NaturalSize.h"

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

namespace {

using tavlo::test::DialogFixture;
using tavlo::test::NaturalSize;

class ScaledLayout : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        scale = tavlo::LayoutScale(*dialog);
        // Every page shown once, so that every control has been styled and measured for real.
        dialog->notebook->SetSelection(2);
        WaitForListing();
        dialog->notebook->SetSelection(1);
        dialog->notebook->SetSelection(0);
        for (int i = 0; i < 5; ++i) wxYield();
        std::printf("layout scale %.3f, device scale %.3f\n", scale, tavlo::DeviceScale(*dialog));
    }

    // The controls laid out directly on parent, as the user sees them: the pages' own children,
    // and the dialog's (the notebook and the buttons below it).
    static std::vector<wxWindow*> PlacedOn(wxWindow* parent) {
        std::vector<wxWindow*> placed;
        for (wxWindow* child : parent->GetChildren()) {
            if (!child->IsTopLevel()) placed.push_back(child);
        }
        return placed;
    }

    std::vector<wxWindow*> Parents() const {
        return {dialog.get(), dialog->generatePage, dialog->aboutPage, dialog->networksPage};
    }

    double scale = 1.0;
};


bool ShowsText(wxWindow* control) {
    return wxDynamicCast(control, wxStaticText) || wxDynamicCast(control, wxRadioButton) ||
           wxDynamicCast(control, wxButton) || wxDynamicCast(control, wxCheckBox);
}

TEST_F(ScaledLayout, WindowIsItsLayoutScaledAsAWhole) {
    const wxSize client = dialog->GetClientSize();
    EXPECT_NEAR(client.x, TavloDialog::kClientWidth * scale, 1.0);
    EXPECT_NEAR(client.y, TavloDialog::kClientHeight * scale, 1.0);
    // The Part's places, scaled: a corner of each column of the Generate page and the buttons.
    const struct { wxWindow* control; wxPoint at96; } corners[] = {
        {dialog->preview, {5, 6}},        {dialog->ssidField, {380, 38}},  {dialog->size1000, {416, 230}},
        {dialog->saveButton, {330, 305}}, {dialog->exitButton, {448, 305}}, {dialog->divider, {264, 24}},
    };
    for (const auto& c : corners) {
        EXPECT_NEAR(c.control->GetPosition().x, c.at96.x * scale, 1.0) << c.control->GetName();
        EXPECT_NEAR(c.control->GetPosition().y, c.at96.y * scale, 1.0) << c.control->GetName();
    }
    EXPECT_NEAR(dialog->preview->GetSize().x, 290 * scale, 1.0);
    EXPECT_EQ(dialog->previewWidth, dialog->preview->GetSize().x);
}

TEST_F(ScaledLayout, EveryTextHasTheRoomItNeeds) {
    for (wxWindow* parent : Parents()) {
        for (wxWindow* control : PlacedOn(parent)) {
            if (!ShowsText(control)) continue;
            const wxSize needed = NaturalSize(control);
            const wxSize given = control->GetSize();
            EXPECT_LE(needed.x, given.x) << control->GetName() << " \"" << control->GetLabel() << "\"";
            EXPECT_LE(needed.y, given.y) << control->GetName() << " \"" << control->GetLabel() << "\"";
        }
    }
}

TEST_F(ScaledLayout, NoControlLiesOnAnother) {
    for (wxWindow* parent : Parents()) {
        const std::vector<wxWindow*> placed = PlacedOn(parent);
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j) {
                wxWindow* a = placed[i];
                wxWindow* b = placed[j];
                const wxRect ra = a->GetRect();
                const wxRect rb = b->GetRect();
                // A box is a frame around controls: they stand wholly inside it or wholly outside.
                if (wxDynamicCast(a, wxStaticBox) || wxDynamicCast(b, wxStaticBox)) {
                    const wxRect box = wxDynamicCast(a, wxStaticBox) ? ra : rb;
                    const wxRect other = wxDynamicCast(a, wxStaticBox) ? rb : ra;
                    if (wxDynamicCast(a, wxStaticBox) && wxDynamicCast(b, wxStaticBox)) {
                        EXPECT_FALSE(ra.Intersects(rb)) << a->GetName() << " and " << b->GetName();
                    } else {
                        EXPECT_TRUE(box.Contains(other) || !box.Intersects(other))
                            << other.x << "," << other.y << " " << other.width << "x" << other.height << " of "
                            << (box == ra ? b : a)->GetName() << " straddles the frame of "
                            << (box == ra ? a : b)->GetName();
                    }
                    continue;
                }
                EXPECT_FALSE(ra.Intersects(rb)) << a->GetName() << " " << ra.x << "," << ra.y << " " << ra.width
                                                << "x" << ra.height << " overlaps " << b->GetName() << " " << rb.x
                                                << "," << rb.y << " " << rb.width << "x" << rb.height;
            }
        }
    }
}

TEST_F(ScaledLayout, PagesShowTheirWholeContent) {
    for (wxWindow* parent : Parents()) {
        const wxRect room(wxPoint(0, 0), parent->GetClientSize());
        for (wxWindow* control : PlacedOn(parent)) {
            if (control == dialog->generatePage || control == dialog->aboutPage || control == dialog->networksPage)
                continue;
            EXPECT_TRUE(room.Contains(control->GetRect()))
                << control->GetName() << " reaches " << control->GetRect().GetRight() << ","
                << control->GetRect().GetBottom() << " on " << parent->GetName() << " of " << room.width << "x"
                << room.height;
        }
    }
}

TEST_F(ScaledLayout, PreviewIsDrawnForTheScreensPixelsAndDecodes) {
    const wxBitmap shown = dialog->preview->GetBitmap();
    const int deviceEdge = static_cast<int>(
        std::lround(tavlo::Dip(*dialog, 220) * tavlo::DeviceScale(*dialog)));
    EXPECT_NEAR(deviceEdge, 220 * scale * tavlo::DeviceScale(*dialog), 1.0);
    const wxImage picture = shown.ConvertToImage();
    ASSERT_EQ(picture.GetWidth(), deviceEdge);
    ASSERT_EQ(picture.GetHeight(), deviceEdge);
    // Shown at its own pixels: as large on screen as 220 layout pixels, with no resampling left.
    EXPECT_NEAR(shown.GetScaleFactor(), tavlo::DeviceScale(*dialog) *
#ifdef __WXMSW__
                                            dialog->GetDPIScaleFactor(),
#else
                                            1.0,
#endif
                1e-9);
    size_t grey = 0;
    const unsigned char* rgb = picture.GetData();
    for (size_t i = 0; i < size_t(deviceEdge) * deviceEdge * 3; ++i) grey += rgb[i] != 0 && rgb[i] != 255;
    EXPECT_EQ(grey, 0u) << "pure black and white";
    const std::string expected = tavlo::EncoderBytes(tavlo::ComposeNetworkText("youSSID", "myNetSecret", 1));
    EXPECT_EQ(tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(picture, 40)), expected);
    EXPECT_EQ(tavlo::test::ZbarBytes(tavlo::test::WithWhiteSurround(picture, 40)), expected);
}

}  // namespace
