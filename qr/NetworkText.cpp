#include "qr/NetworkText.h"

namespace tavlo {

wxString NetworkTypeCode(int networkTypeIndex) {
    switch (networkTypeIndex) {
        case kTypeWep: return "WEP";
        case kTypeWpa: return "WPA";
        case kTypeNoPassword: return "nopass";
        // Upper case: Android matches the type by its exact spelling and refuses "sae".
        case kTypeSae: return "SAE";
        default: return wxString();
    }
}

wxString EscapeNetworkValue(const wxString& value) {
    wxString escaped;
    escaped.reserve(value.length());
    for (wxUniChar c : value) {
        switch (c.GetValue()) {
            case '\\': case ';': case ',': case '"': case ':':
                escaped += '\\';
                break;
        }
        escaped += c;
    }
    return escaped;
}

wxString ComposeNetworkText(const wxString& ssid, const wxString& password, int networkTypeIndex,
                            bool hidden) {
    // "true", not "1": Android takes only the word (in any case), ZXing only "true"/"false".
    return "WIFI:S:" + EscapeNetworkValue(ssid) + ";T:" + NetworkTypeCode(networkTypeIndex) +
           ";P:" + EscapeNetworkValue(password) + (hidden ? ";H:true;;" : ";;");
}

std::string EncoderBytes(const wxString& networkText) {
    const wxScopedCharBuffer utf8 = networkText.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

}  // namespace tavlo
