#include "resources/AppIcon.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/settings.h>

#include <algorithm>

namespace tavlo {

namespace {

class AppIconArtProvider;

// The registered provider, or null. wxWidgets owns and deletes providers at shutdown (or
// on Pop), and the destructor clears this so a later registration pushes a fresh one.
AppIconArtProvider* g_registered = nullptr;

int StandardIconEdge() {
    const int edge = wxSystemSettings::GetMetric(wxSYS_ICON_X);
    return edge > 0 ? edge : 32;
}

class AppIconArtProvider : public wxArtProvider {
public:
    ~AppIconArtProvider() override {
        if (g_registered == this)
            g_registered = nullptr;
    }

protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize& size) override {
        if (id != kAppIconName)
            return wxNullBitmap;
        // A caller that names no size wants what the desktop uses for icons.
        int edge = size.x > 0 && size.y > 0 ? std::min(size.x, size.y) : std::max(size.x, size.y);
        if (edge <= 0)
            edge = StandardIconEdge();
#ifdef __WXMSW__
        // Windows: the icon group "aaaa" of the executable's resources, by name;
        // the system picks the entry of the size asked for. The PNG copies are for ports without.
        const wxIcon icon(kAppIconName, wxBITMAP_TYPE_ICO_RESOURCE, edge, edge);
        if (icon.IsOk())
            return wxBitmap(icon);
#endif
        const wxImage image = AppIconImage(edge);
        return image.IsOk() ? wxBitmap(image) : wxNullBitmap;
    }

    wxIconBundle CreateIconBundle(const wxArtID& id, const wxArtClient& client) override {
        if (id != kAppIconName)
            return wxNullIconBundle;
#ifdef __WXMSW__
        // Windows: the icon group "aaaa" by name; the system loads only the entry it shows.
        const wxIconBundle fromResource(kAppIconName, nullptr);
        if (fromResource.IsOk())
            return fromResource;
#endif
        return client == wxART_FRAME_ICON ? AppIconBundle(kLargestWindowIconEdge) : AppIconBundle();
    }
};

}  // namespace

void RegisterAppIconProvider() {
    if (g_registered)
        return;
    g_registered = new AppIconArtProvider;
    wxArtProvider::Push(g_registered);
}

}  // namespace tavlo
