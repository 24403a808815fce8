// The 104-bit WEP key a passphrase stands for, as NetworkManager hands it to the supplicant.
#pragma once

#include <string>
#include <string_view>

namespace tavlo {

// The passphrase repeated to 64 bytes, its MD5 digest's first 13 bytes, as 26 lowercase hex
// digits. Empty for an empty passphrase.
std::string WepKeyFromPassphrase(std::string_view passphrase);

}  // namespace tavlo
