#include "qr/NetworkText.h"

namespace tavlo {

wxString NetworkTypeCode(int networkTypeIndex) {
    switch (networkTypeIndex) {
        case kTypeWep: return "WEP";
        case kTypeWpa: return "WPA";
        case kTypeNoPassword: return "nopass";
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

wxString ComposeNetworkText(const wxString& ssid, const wxString& password, int networkTypeIndex) {
    return "WIFI:S:" + EscapeNetworkValue(ssid) + ";T:" + NetworkTypeCode(networkTypeIndex) +
           ";P:" + EscapeNetworkValue(password) + ";;";
}

std::string EncoderBytes(const wxString& networkText) {
    const wxScopedCharBuffer utf8 = networkText.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

}  // namespace tavlo
