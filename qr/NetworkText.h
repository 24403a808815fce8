// The text a Wi-Fi QR code carries: "WIFI:S:<ssid>;T:<type>;P:<password>;;", with ";H:true"
// before the final ";;" for a network that does not broadcast its name.
#pragma once

#include <string>
#include <wx/string.h>

namespace tavlo {

// Network-type selection index of the type choice: 0 "WEP", 1 "WPA/WPA2", 2 "No encryption",
// 3 "WPA3 (SAE)".
enum NetworkTypeIndex { kTypeWep = 0, kTypeWpa = 1, kTypeNoPassword = 2, kTypeSae = 3 };

// Type code for a selection index: "WEP", "WPA", "nopass", "SAE"; empty for any other index.
wxString NetworkTypeCode(int networkTypeIndex);

// The value with each of \ ; , " : preceded by a backslash, so that scanners that cut fields at
// ';' and read ':' as a field tag get back exactly the typed value.
wxString EscapeNetworkValue(const wxString& value);

// "WIFI:S:" ssid ";T:" type ";P:" password ";;" with both values escaped; hidden adds "H:true;"
// before the last ";" and changes nothing else. The password part is written for every type,
// "nopass" included. Never fails.
wxString ComposeNetworkText(const wxString& ssid, const wxString& password, int networkTypeIndex,
                            bool hidden = false);

// The network text as UTF-8, which is what the encoder takes; c_str() is NUL-terminated.
std::string EncoderBytes(const wxString& networkText);

}  // namespace tavlo
