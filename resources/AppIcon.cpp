#include "resources/AppIcon.h"

#include "resources/AppIconData.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

namespace tavlo {

namespace {

// Handlers are normally registered by the application, but a test binary or a tool that
// only wants the picture may not have done it, and wxImage would just fail quietly.
void EnsurePngHandler() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

const detail::EmbeddedIcon* ClosestSource(int edge) {
    const detail::EmbeddedIcon* larger = nullptr;
    const detail::EmbeddedIcon* largest = nullptr;
    for (std::size_t i = 0; i < detail::kEmbeddedIconCount; ++i) {
        const detail::EmbeddedIcon& icon = detail::kEmbeddedIcons[i];
        if (icon.edge >= edge && (!larger || icon.edge < larger->edge))
            larger = &icon;
        if (!largest || icon.edge > largest->edge)
            largest = &icon;
    }
    // Scaling down keeps the drawing sharp; scaling up is the last resort.
    return larger ? larger : largest;
}

}  // namespace

wxImage AppIconImage(int edge) {
    if (edge <= 0)
        return wxImage();
    const detail::EmbeddedIcon* source = ClosestSource(edge);
    if (!source)
        return wxImage();
    EnsurePngHandler();
    wxMemoryInputStream stream(source->png, source->size);
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG))
        return wxImage();
    if (image.GetWidth() != edge || image.GetHeight() != edge)
        image.Rescale(edge, edge, wxIMAGE_QUALITY_HIGH);
    return image;
}

wxIconBundle AppIconBundle(int largestEdge) {
    wxIconBundle bundle;
    for (std::size_t i = 0; i < detail::kEmbeddedIconCount; ++i) {
        if (detail::kEmbeddedIcons[i].edge > largestEdge)
            continue;
        const wxImage image = AppIconImage(detail::kEmbeddedIcons[i].edge);
        if (!image.IsOk())
            continue;
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(image));
        bundle.AddIcon(icon);
    }
    return bundle;
}

}  // namespace tavlo
