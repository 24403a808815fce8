// A Native Wifi profile (the XML WlanGetProfile gives) read into a saved network and its key, with
// no XML library: the Windows build of the toolkit has none, and the text comes from outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "networks/SavedNetwork.h"
#include "networks/SavedNetworkSource.h"

namespace tavlo {

struct WlanProfile {
    SavedNetwork network;  // ssid, security, hidden, unusable; current and handle are the source's
    SecretResult key;      // Read (the plain key; empty for an open network), NeedsAdmin (the key
                           // came only in its protected form), NotStored (a secured network with no
                           // key), Failed (a key whose protection is not stated)
};

// The profile the text (UTF-8) describes, or nullopt where it is no well-formed profile naming an
// SSID of 1 to 32 bytes. Reads nothing past the text, and bounds its size and nesting. why, when
// given, is set to what was wrong; it never quotes the text, so never a key.
std::optional<WlanProfile> ReadWlanProfile(std::string_view xml, std::string* why = nullptr);

}  // namespace tavlo
