// What a NetworkManager connection's settings and secrets say, turned into a saved network and its
// password. Plain data in, plain data out: no libnm here, so that the rules are tested on both ports
// and the Linux reader only copies settings out of libnm's objects.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "networks/SavedNetwork.h"
#include "networks/SavedNetworkSource.h"

namespace tavlo {

// The settings of one saved connection that decide how it is listed (no secret among them).
struct NmConnectionSettings {
    std::string path;            // the connection's D-Bus object path
    std::string type;            // connection.type
    std::string ssid;            // 802-11-wireless.ssid, raw bytes
    bool hidden = false;         // 802-11-wireless.hidden
    bool hasSecurity = false;    // the 802-11-wireless-security setting is there at all
    std::string keyMgmt;         // 802-11-wireless-security.key-mgmt
};

// A wireless connection as the list shows it; nothing for any other type of connection (wired,
// VPN, ...). current stays false: the active connections say that, not the settings.
std::optional<SavedNetwork> NetworkFromNmSettings(const NmConnectionSettings& settings);

// NetworkManager's WEP key types (NMWepKeyType): a key, or a passphrase the key is hashed from.
enum class NmWepKeyType { Unknown = 0, Key = 1, Passphrase = 2 };

// What GetSecrets answered for 802-11-wireless-security, with the key choice of the connection's
// settings. The secret flags (agent-owned, not saved) need no field: whatever they say, what counts
// is whether the answer holds the key.
struct NmWirelessSecrets {
    std::optional<std::string> psk;
    std::array<std::optional<std::string>, 4> wepKeys;
    std::uint32_t wepTxKeyIndex = 0;                 // wep-tx-keyidx
    NmWepKeyType wepKeyType = NmWepKeyType::Unknown; // wep-key-type
};

// The password a code carries for the network: the psk, or the WEP key wep-tx-keyidx chooses;
// empty for an open network. NotStored where the answer holds no key (a keyring agent that did
// not answer, "ask every time", or a connection saved without one).
SecretResult PasswordFromNmSecrets(Security security, const NmWirelessSecrets& secrets);

}  // namespace tavlo
