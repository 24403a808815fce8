// A profile's XML comes from outside the program: whatever the bytes, the reader must end,
// stay inside them and answer consistently. Any profile it takes is written again in the plainest
// form (every value's characters as references) and must read back the same, so a reference or a
// piece of markup that the reader decodes one way in one place and another way elsewhere shows.
//
// Input layout: the bytes are the profile text as it is, so corpus files are plain profiles.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "networks/WlanProfile.h"

namespace tavlo::fuzz {
namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "profile reading broken: %s\n", what);
    std::abort();
}

// Every byte of the value as a character reference where it starts a character, the rest as is.
std::string Referenced(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += "&#x";
        char digits[9];
        std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(c));
        out += digits;
        out += ';';
        i += length;
    }
    return out;
}

std::string Hex(std::string_view bytes) {
    std::string out;
    char pair[3];
    for (unsigned char b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        out += pair;
    }
    return out;
}

const char* AuthenticationOf(const WlanProfile& p) {
    switch (p.network.unusable) {
        case Unusable::Enterprise: return "WPA2";
        case Unusable::Owe: return "OWE";
        case Unusable::UnknownSecurity: return "WAPIPSK";
        default: break;
    }
    switch (p.network.security) {
        case Security::Open: return "open";
        case Security::Wep: return "shared";
        case Security::Sae: return "WPA3SAE";
        default: return "WPA2PSK";
    }
}

// The profile written again as Windows writes one.
std::string Rewritten(const WlanProfile& p) {
    const bool wep = p.network.security == Security::Wep && p.network.unusable == Unusable::None;
    const bool open = p.network.security == Security::Open && p.network.unusable == Unusable::None;
    std::string xml = "<?xml version=\"1.0\"?><WLANProfile><name>p</name><SSIDConfig><SSID><hex>" +
                      Hex(p.network.ssid) + "</hex></SSID><nonBroadcast>" +
                      (p.network.hidden ? "true" : "false") + "</nonBroadcast></SSIDConfig>" +
                      "<MSM><security><authEncryption><authentication>" + AuthenticationOf(p) +
                      "</authentication><encryption>" + (open ? "none" : wep ? "WEP" : "AES") +
                      "</encryption><useOneX>" + (p.network.unusable == Unusable::Enterprise ? "true" : "false") +
                      "</useOneX></authEncryption>";
    if (p.key.outcome == SecretOutcome::Read && !open)
        xml += "<sharedKey><protected>false</protected><keyMaterial>" + Referenced(p.key.password) +
               "</keyMaterial></sharedKey>";
    else if (p.key.outcome == SecretOutcome::NeedsAdmin)
        xml += "<sharedKey><protected>true</protected><keyMaterial>01000000D08C</keyMaterial></sharedKey>";
    else if (p.key.outcome == SecretOutcome::Unreadable)
        xml += "<sharedKey><keyMaterial>x</keyMaterial></sharedKey>";
    return xml + "</security></MSM></WLANProfile>";
}

bool Same(const WlanProfile& a, const WlanProfile& b) {
    return a.network.ssid == b.network.ssid && a.network.security == b.network.security &&
           a.network.hidden == b.network.hidden && a.network.unusable == b.network.unusable &&
           a.key.outcome == b.key.outcome && a.key.password == b.key.password;
}

}  // namespace

void CheckProfile(std::string_view xml) {
    std::string why;
    const std::optional<WlanProfile> profile = ReadWlanProfile(xml, &why);
    if (!profile) {
        if (why.empty()) Fail("refused without a reason");
        return;
    }
    const SavedNetwork& network = profile->network;
    if (network.ssid.empty() || network.ssid.size() > 32) Fail("an SSID outside 1 to 32 bytes");
    if (!network.handle.empty() || network.current) Fail("the handle or the mark set by the reader");
    if (profile->key.outcome != SecretOutcome::Read && !profile->key.password.empty())
        Fail("a password with an outcome other than Read");
    if (!IsValidUtf8(profile->key.password)) Fail("a password that is no UTF-8");
    const std::optional<WlanProfile> again = ReadWlanProfile(Rewritten(*profile));
    if (!again || !Same(*profile, *again)) Fail("the profile written again reads differently");
}

}  // namespace tavlo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tavlo::fuzz::CheckProfile(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
