// Writing a finished picture to disk as PNG, JPEG or BMP, all or nothing.
#pragma once

#include <optional>
#include <wx/image.h>
#include <wx/string.h>

namespace tavlo {

enum class PictureKind { Png, Jpeg, Bmp };

// The kind for a filter index of the save dialog: 0 PNG, 1 JPEG, 2 BMP; empty for any other.
std::optional<PictureKind> PictureKindForFilter(int filterIndex);

// The extension with its dot: ".png", ".jpg", ".bmp".
wxString PictureExtension(PictureKind kind);

// The path as the user should get it: a name typed without any extension gets the kind's one;
// a name typed with an extension (whatever it is) is kept as typed.
wxString WithDefaultExtension(const wxString& path, PictureKind kind);

// Writes the picture with the toolkit's default options for the kind. The file appears whole or
// not at all: the bytes go to a temporary file in the target's folder, which replaces the target
// only once everything is written. On failure an existing file is left untouched, no temporary
// file remains, the reason goes to wxLogError and the result is false.
// The handlers for PNG and JPEG must be registered (wxInitAllImageHandlers).
bool WritePictureFile(const wxImage& picture, const wxString& path, PictureKind kind);

}  // namespace tavlo
