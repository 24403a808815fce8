/*
 * Decodes a QR code in two independent ways. zxing-cpp reads the pixels in memory. The zbarimg
 * program reads a file, and a picture in memory is first saved to a temporary PNG for it.
 */
#include "tests/support/Decoders.h"

#include <cstdio>
#include <wx/filename.h>
#include <wx/filefn.h>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace tavlo::test {

std::optional<std::string> ZxingBytes(const wxImage& picture) {
    // GetData holds three bytes per pixel with alpha kept apart, so the view below reads the data
    // as RGB either way.
    const wxImage rgb = picture.HasAlpha() ? picture.ConvertToGreyscale() : picture;
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    // Only QR codes are looked for, with the slower and more thorough search.
    hints.setTryHarder(true);
    const ZXing::ImageView view(rgb.GetData(), rgb.GetWidth(), rgb.GetHeight(), ZXing::ImageFormat::RGB);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return std::nullopt;
    const ZXing::ByteArray& bytes = result.bytes();
    // The result's bytes are returned rather than its text, so callers compare byte for byte.
    return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> ZbarBytes(const wxString& path) {
    const std::string command =
        std::string(TAVLO_ZBARIMG) + " --quiet --raw -Sdisable -Sqrcode.enable -Sbinary '" +
        std::string(path.utf8_str()) + "' 2>/dev/null";
    // -Sdisable turns every symbology off and only QR is turned back on; stderr goes to /dev/null,
    // so only decoded bytes come through the pipe.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    // Any non-zero exit status drops whatever was read.
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

std::optional<std::string> ZbarBytes(const wxImage& picture) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // CreateTempFileName makes an empty file at path, so the PNG goes beside it with ".png" added;
    // both are removed whether or not saving worked.
    const wxString path = wxFileName::CreateTempFileName("tavlo-zbar-");
    const wxString png = path + ".png";
    std::optional<std::string> bytes;
    if (picture.SaveFile(png, wxBITMAP_TYPE_PNG)) bytes = ZbarBytes(png);
    wxRemoveFile(png);
    wxRemoveFile(path);
    return bytes;
}

}  // namespace tavlo::test
