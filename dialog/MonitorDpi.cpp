#include "dialog/MonitorDpi.h"

#include "dialog/TavloDialog.h"

#ifdef __WXMSW__
#include <cmath>
#include <memory>
#include <vector>

#include <wx/msw/wrapwin.h>  // wxMulDivInt32 is ::MulDiv, FromDIP's own rounding
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#endif

namespace tavlo {

#ifdef __WXMSW__
namespace {

// Where a control stands in 96-dpi pixels. Controls made with a size of their own (the toolkit
// keeps that as their minimum size) keep it, scaled; the others keep theirs scaled too, but
// never below their best size at the new DPI, so that their text fits its new font.
struct Placement {
    wxWindow* window;
    wxPoint position;
    wxSize size;
    bool fixedSize;
};

void Collect(wxWindow& parent, double scale, std::vector<Placement>& placements) {
    const bool placedByParent = wxDynamicCast(&parent, wxNotebook) != nullptr;
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (!placedByParent) {
            const wxRect rect = child->GetRect();
            const wxSize minimum = child->GetMinSize();
            placements.push_back({child,
                                  wxPoint(std::lround(rect.x / scale), std::lround(rect.y / scale)),
                                  wxSize(std::lround(rect.width / scale), std::lround(rect.height / scale)),
                                  minimum.x > 0 && minimum.y > 0});
        }
        // Into the notebook and its pages; a composite control (the saved networks' list, with
        // its header and rows) lays its own parts out when it is resized.
        if (wxDynamicCast(child, wxNotebook) || wxDynamicCast(child, wxPanel)) Collect(*child, scale, placements);
    }
}

int Scaled(int length, int dpi) { return wxMulDivInt32(length, dpi, 96); }

void Place(const std::vector<Placement>& placements, int dpi) {
    for (const Placement& placed : placements) {
        wxSize size(Scaled(placed.size.x, dpi), Scaled(placed.size.y, dpi));
        if (placed.fixedSize) {
            placed.window->SetMinSize(size);
        } else {
            // Text does not grow in step with the DPI: hinting rounds each size its own way.
            size.IncTo(placed.window->GetBestSize());
        }
        placed.window->SetSize(Scaled(placed.position.x, dpi), Scaled(placed.position.y, dpi), size.x, size.y);
    }
}

}  // namespace

void FollowMonitorDpi(TavloDialog& dialog) {
    // Taken once the dialog is built, at the scale it was built at: every length there was
    // rounded from a whole 96-dpi one, so dividing gives that one back exactly.
    const double scale = LayoutScale(dialog);
    auto placements = std::make_shared<std::vector<Placement>>();
    Collect(dialog, scale, *placements);
    const wxSize clientAt96(TavloDialog::kClientWidth, TavloDialog::kClientHeight);
    const wxSize previewAt96(std::lround(dialog.previewWidth / scale), std::lround(dialog.previewHeight / scale));

    dialog.Bind(wxEVT_DPI_CHANGED, [&dialog, placements, clientAt96, previewAt96](wxDPIChangedEvent& event) {
        const int dpi = event.GetNewDPI().y;
        Place(*placements, dpi);
        dialog.SetClientSize(Scaled(clientAt96.x, dpi), Scaled(clientAt96.y, dpi));
        dialog.previewWidth = Scaled(previewAt96.x, dpi);
        dialog.previewHeight = Scaled(previewAt96.y, dpi);
        if (dialog.ssidValid && dialog.passwordValid) {
            dialog.RefreshPreview();
        } else {
            dialog.ClearPreview();
        }
        // Handled: the toolkit leaves the window's size to us.
    });
}

void FollowMonitorDpi(TavloDialog& dialog, wxWindow& page) {
    // Built at the dialog's scale of now, which may be another than at its start. The toolkit
    // tells every window of the dialog of the change, its children first: the page places its own.
    auto placements = std::make_shared<std::vector<Placement>>();
    Collect(page, LayoutScale(dialog), *placements);
    page.Bind(wxEVT_DPI_CHANGED, [placements](wxDPIChangedEvent& event) {
        event.Skip();
        Place(*placements, event.GetNewDPI().y);
    });
}
#else
void FollowMonitorDpi(TavloDialog&) {}
void FollowMonitorDpi(TavloDialog&, wxWindow&) {}
#endif

}  // namespace tavlo
