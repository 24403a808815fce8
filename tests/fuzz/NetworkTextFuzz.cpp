// Whatever goes into the two fields must come back out of a scanner unchanged. The path here is
// the one that needs no window: network text, encoder, preview picture, then zxing-cpp and the
// field rules ZXing's Wi-Fi reader applies.
//
// Input layout, chosen so that corpus files stay readable: the first byte picks the type index,
// the bytes up to the first 0xFF are the SSID, the rest the password, both read as UTF-8.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"
#include "tests/fuzz/NetworkTextFuzz.h"
#include "tests/support/Decoders.h"

namespace tavlo::fuzz {
namespace {

// The limits the dialog's fields put on what can be typed or pasted, in characters.
constexpr size_t kSsidLimit = 32;
constexpr size_t kPasswordLimit = 63;

// Mostly the four real types; the rest are indices no choice gives, which must still not
// turn into a code that reads as some other type.
int TypeIndex(uint8_t byte) {
    static const int kStrange[] = {-1, 4, 5, 255, INT_MIN, INT_MAX, -2, 1000};
    if (byte < 0xC0) return byte % 4;
    return kStrange[byte % (sizeof kStrange / sizeof kStrange[0])];
}

// Decodes UTF-8 into at most `limit` code points, skipping whatever is not a well-formed
// sequence of a Unicode scalar value. U+0000 is skipped as well: a GTK entry keeps text as a
// NUL-terminated string and cannot hold it (see FieldsCannotHoldNul in the stress test), so no
// user can ever hand it to the program.
std::u32string CodePoints(const uint8_t* data, size_t size, size_t limit) {
    std::u32string out;
    size_t i = 0;
    while (i < size && out.size() < limit) {
        const uint8_t lead = data[i];
        int extra;
        char32_t c;
        if (lead < 0x80) { extra = 0; c = lead; }
        else if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; c = lead & 0x1F; }
        else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; c = lead & 0x0F; }
        else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; c = lead & 0x07; }
        else { ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= size || (data[i + k] & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (data[i + k] & 0x3F);
        }
        static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; continue; }
        i += extra + 1;
        if (c != 0) out += c;
    }
    return out;
}

wxString ToWx(const std::u32string& text) {
    wxString out;
    for (char32_t c : text) out += wxUniChar(static_cast<wxUint32>(c));
    return out;
}

std::string Printable(const std::string& bytes) {
    std::string out;
    char buffer[8];
    for (unsigned char b : bytes) {
        if (b >= 0x20 && b < 0x7F && b != '\\') { out += static_cast<char>(b); continue; }
        std::snprintf(buffer, sizeof buffer, "\\x%02X", b);
        out += buffer;
    }
    return out;
}

[[noreturn]] void Fail(const char* what, const Case& c, const std::optional<std::string>& decoded) {
    std::fprintf(stderr,
                 "round trip broken: %s\n  type index %d\n  ssid     \"%s\"\n  password \"%s\"\n  decoded  %s\n",
                 what, c.typeIndex, Printable(c.ssidUtf8).c_str(), Printable(c.passwordUtf8).c_str(),
                 decoded ? ("\"" + Printable(*decoded) + "\"").c_str() : "(nothing)");
    std::abort();
}

}  // namespace

Case CaseFromBytes(const uint8_t* data, size_t size) {
    Case c;
    if (size == 0) return c;
    c.typeIndex = TypeIndex(data[0]);
    ++data;
    --size;
    size_t split = 0;
    while (split < size && data[split] != 0xFF) ++split;
    const std::u32string ssid = CodePoints(data, split, kSsidLimit);
    const std::u32string password =
        split < size ? CodePoints(data + split + 1, size - split - 1, kPasswordLimit) : std::u32string();
    c.ssid = ToWx(ssid);
    c.password = ToWx(password);
    c.ssidUtf8 = Utf8(ssid);
    c.passwordUtf8 = Utf8(password);
    return c;
}

std::optional<std::string> ReadField(const std::string& text, const std::string& prefix) {
    // ZXing drops "WIFI:" and then looks for the first occurrence of the tag anywhere.
    if (text.compare(0, 5, "WIFI:") != 0) return std::nullopt;
    const size_t at = text.find(prefix, 5);
    if (at == std::string::npos) return std::nullopt;
    std::string value;
    for (size_t i = at + prefix.size(); i < text.size(); ++i) {
        if (text[i] == '\\') {
            if (++i < text.size()) value += text[i];
        } else if (text[i] == ';') {
            return value;
        } else {
            value += text[i];
        }
    }
    return value;  // no terminator: the field runs to the end
}

void CheckRoundTrip(const Case& c) {
    const wxString text = ComposeNetworkText(c.ssid, c.password, c.typeIndex);
    const std::optional<ModuleMatrix> symbol = EncodeSymbol(EncoderBytes(text));
    // At most 32 + 63 characters of at most 4 bytes, escaped: far below the 2331 bytes a
    // symbol holds, so no symbol means a fault.
    if (!symbol) Fail("no symbol", c, std::nullopt);
    const std::optional<std::string> decoded =
        test::ZxingBytes(test::WithWhiteSurround(MakePreviewPicture(*symbol), 20));
    if (!decoded) Fail("preview not decoded", c, decoded);
    const std::string type(NetworkTypeCode(c.typeIndex).utf8_str());
    if (ReadField(*decoded, "S:") != c.ssidUtf8) Fail("SSID differs", c, decoded);
    if (ReadField(*decoded, "T:") != type) Fail("type differs", c, decoded);
    if (ReadField(*decoded, "P:") != c.passwordUtf8) Fail("password differs", c, decoded);
}

}  // namespace tavlo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tavlo::fuzz::CheckRoundTrip(tavlo::fuzz::CaseFromBytes(data, size));
    return 0;
}
