// Where the screen shows a control's text: the pixels inside the control that differ from its
// background and go away when the label is emptied. A check box's square, a radio button's circle and
// a group box's frame stay, so they never stand in for the text, and the box follows the text wherever
// and however wide it is drawn, where a strip guessed from the measured extent can miss it.
#pragma once

#include <algorithm>
#include <map>
#include <vector>
#include <wx/image.h>
#include <wx/statbox.h>

#include "tests/support/ShownDialogFixture.h"

namespace tavlo::test {

struct DrawnText {
    wxRect box;           // on screen; empty when no pixel of text was found
    wxColour background;  // the colour most of the control's pixels have
    wxImage pixels;       // the screen inside box
};

class TextOnScreenFixture : public ShownDialogFixture {
protected:
    static wxColour MostCommonColour(const wxImage& image) {
        std::map<unsigned long, int> counts;
        const unsigned char* p = image.GetData();
        const size_t n = size_t(image.GetWidth()) * image.GetHeight();
        for (size_t i = 0; i < n; ++i) ++counts[(p[3 * i] << 16) | (p[3 * i + 1] << 8) | p[3 * i + 2]];
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        return wxColour((most->first >> 16) & 255, (most->first >> 8) & 255, most->first & 255);
    }

    // The text of a control with a label, against the same control drawn with an empty label.
    DrawnText FindLabelText(wxWindow* control) {
        const wxRect area(control->GetScreenPosition(), control->GetSize());
        Settle();
        const wxImage shown = GrabScreen(area);
        const wxString label = control->GetLabel();
        const wxRect rect = control->GetRect();
        control->SetLabel(wxString());
        control->Refresh();
        Settle();
        const wxImage blank = GrabScreen(area);
        control->SetLabel(label);
        control->SetSize(rect);  // a static text sizes itself to its label
        control->Refresh();
        Settle();
        // A group box's area holds other controls: a field's caret blinks in them between the grabs.
        std::vector<wxRect> others;
        for (wxWindow* sibling : control->GetParent()->GetChildren())
            if (sibling != control && sibling->IsShownOnScreen() && !wxDynamicCast(sibling, wxStaticBox))
                others.push_back(wxRect(sibling->GetScreenPosition(), sibling->GetSize()));
        const auto covered = [&](int x, int y) {
            return std::any_of(others.begin(), others.end(),
                               [&](const wxRect& r) { return r.Contains(area.GetTopLeft() + wxPoint(x, y)); });
        };
        const wxColour background = MostCommonColour(shown);
        return Box(area, shown, background, [&](int x, int y) {
            return Pixel(shown, x, y) != background && Pixel(shown, x, y) != Pixel(blank, x, y) && !covered(x, y);
        });
    }

    // The text inside an area that shows nothing else: the inside of a field, a choice or a tab.
    static DrawnText FindTextIn(const wxRect& area) {
        const wxImage shown = GrabScreen(area);
        const wxColour background = MostCommonColour(shown);
        return Box(area, shown, background, [&](int x, int y) { return Pixel(shown, x, y) != background; });
    }

private:
    static wxColour Pixel(const wxImage& image, int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    template <class IsText>
    static DrawnText Box(const wxRect& area, const wxImage& shown, const wxColour& background, IsText isText) {
        int left = shown.GetWidth(), top = shown.GetHeight(), right = -1, bottom = -1;
        for (int y = 0; y < shown.GetHeight(); ++y)
            for (int x = 0; x < shown.GetWidth(); ++x)
                if (isText(x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (right < 0) return DrawnText{wxRect(), background, wxImage()};
        const wxRect inside(left, top, right - left + 1, bottom - top + 1);
        return DrawnText{wxRect(area.GetTopLeft() + inside.GetTopLeft(), inside.GetSize()), background,
                         shown.GetSubImage(inside)};
    }
};

}  // namespace tavlo::test
