// Writing a finished picture to disk as PNG, JPEG, BMP or SVG, all or nothing.
#pragma once

#include <optional>
#include <wx/image.h>
#include <wx/string.h>

namespace tavlo {

enum class PictureKind { Png, Jpeg, Bmp, Svg };

// The kind for a filter index of the save dialog: 0 PNG, 1 JPEG, 2 BMP, 3 SVG; empty for any other.
std::optional<PictureKind> PictureKindForFilter(int filterIndex);

// The kind a file name's own extension names, in any case: .png, .jpg, .jpeg, .bmp, .svg;
// empty for a name without one of these.
std::optional<PictureKind> PictureKindForName(const wxString& path);

// The extension with its dot: ".png", ".jpg", ".bmp", ".svg".
wxString PictureExtension(PictureKind kind);

// The path as the user should get it: a name typed with a known extension (see
// PictureKindForName) is kept as typed; any other name, bare or with an extension of its own,
// gets the chosen kind's extension after it, so that the name never lies about the content.
wxString WithDefaultExtension(const wxString& path, PictureKind chosen);

// The name the user typed, where a file dialog added the chosen kind's extension after a known
// extension of the user's own ("menu.svg" typed, "menu.svg.png" returned): that name without the
// added one. Any other path comes back unchanged.
wxString WithoutAddedExtension(const wxString& path, PictureKind chosen);

// What a path is written as: the kind its extension names, else the chosen one.
PictureKind PictureKindToWrite(const wxString& path, PictureKind chosen);

// Writes the picture with the toolkit's default options for the kind. The file appears whole or
// not at all: the bytes go to a temporary file in the target's folder, which replaces the target
// only once everything is written. On failure an existing file is left untouched, no temporary
// file remains, the reason goes to wxLogError and the result is false.
// The handlers for PNG and JPEG must be registered (wxInitAllImageHandlers).
// kind is one of the raster kinds (PNG, JPEG, BMP).
bool WritePictureFile(const wxImage& picture, const wxString& path, PictureKind kind);

// Writes bytes already encoded (an SVG document, say) the same way: whole or not at all, the
// reason of a failure to wxLogError, false then.
bool WriteEncodedFile(const void* bytes, size_t size, const wxString& path);

}  // namespace tavlo
