// Independent QR decoders, as the judges of what the program makes: zxing-cpp (the library
// behind most Android scanners) in process, and zbar's command-line reader.
#pragma once

#include <optional>
#include <string>
#include <wx/image.h>
#include <wx/string.h>

namespace tavlo::test {

// The raw bytes of the one QR code zxing-cpp finds in the picture; empty when none is found.
std::optional<std::string> ZxingBytes(const wxImage& picture);

// The raw bytes zbarimg reads from a picture file (--raw -Sbinary: no charset guessing).
std::optional<std::string> ZbarBytes(const wxString& path);

// The same for a picture in memory, written to a temporary PNG first.
std::optional<std::string> ZbarBytes(const wxImage& picture);

// The picture on a white surround of the given width, as a screen shows a code on a white
// control: a symbol drawn edge to edge has no quiet zone of its own.
inline wxImage WithWhiteSurround(const wxImage& picture, int margin) {
    wxImage framed = picture;
    framed.Resize(wxSize(picture.GetWidth() + 2 * margin, picture.GetHeight() + 2 * margin),
                  wxPoint(margin, margin), 255, 255, 255);
    return framed;
}

}  // namespace tavlo::test
