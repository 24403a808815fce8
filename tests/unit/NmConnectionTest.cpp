/*
 * Checks how NetworkManager connection settings and secrets become a saved network and its
 * password. NetworkFromNmSettings lists only the exact 802-11-wireless type. For a listed network
 * it maps the key management string to a Security, adds an Unusable reason where one applies, and
 * keeps the settings path as the handle. PasswordFromNmSecrets takes that Security together with
 * the secrets and either gives a password or reports that none is stored. It reads the psk for WPA
 * and SAE, and for WEP it reads the chosen key or the key derived from a passphrase.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "networks/NmConnection.h"
#include "networks/WepPassphrase.h"

namespace {

using tavlo::NmConnectionSettings;
using tavlo::NmWepKeyType;
using tavlo::NmWirelessSecrets;
using tavlo::SavedNetwork;
using tavlo::SecretOutcome;
using tavlo::Security;
using tavlo::Unusable;

// Expected result of one settings case. security and unusable are checked only when listed is
// true.
struct SettingsCase {
    const char* name;
    NmConnectionSettings settings;
    bool listed;
    Security security;
    Unusable unusable;
};

// Builds a wireless connection with a fixed path and ssid, so each case differs only in key
// management and in whether a security setting exists.
NmConnectionSettings Wifi(std::string keyMgmt, bool hasSecurity = true) {
    NmConnectionSettings settings;
    settings.path = "/org/freedesktop/NetworkManager/Settings/7";
    settings.type = "802-11-wireless";
    settings.ssid = "HomeNet";
    settings.hasSecurity = hasSecurity;
    settings.keyMgmt = std::move(keyMgmt);
    return settings;
}

// Starts from a usable WPA-PSK wireless setting and changes only the type, so a network that is
// not listed can only be missing because of its type.
NmConnectionSettings OfType(std::string type) {
    NmConnectionSettings settings = Wifi("wpa-psk");
    settings.type = std::move(type);
    return settings;
}

// Unrecognised key management is listed with WpaPsk security and marked UnknownSecurity. The
// enterprise variants, dynamic WEP included, are marked Enterprise. OWE is listed as Open but
// marked Owe.
const SettingsCase kSettingsCases[] = {
    {"WPA/WPA2 personal", Wifi("wpa-psk"), true, Security::WpaPsk, Unusable::None},
    {"WPA3 personal", Wifi("sae"), true, Security::Sae, Unusable::None},
    {"static WEP", Wifi("none"), true, Security::Wep, Unusable::None},
    {"no security setting", Wifi("", false), true, Security::Open, Unusable::None},
    {"WPA enterprise", Wifi("wpa-eap"), true, Security::WpaPsk, Unusable::Enterprise},
    {"WPA3 enterprise 192-bit", Wifi("wpa-eap-suite-b-192"), true, Security::WpaPsk, Unusable::Enterprise},
    {"dynamic WEP", Wifi("ieee8021x"), true, Security::WpaPsk, Unusable::Enterprise},
    {"OWE", Wifi("owe"), true, Security::Open, Unusable::Owe},
    {"ad-hoc WPA", Wifi("wpa-none"), true, Security::WpaPsk, Unusable::UnknownSecurity},
    {"a key management yet to come", Wifi("wpa-psk-sha512"), true, Security::WpaPsk, Unusable::UnknownSecurity},
    {"wired", OfType("802-3-ethernet"), false, Security::WpaPsk, Unusable::None},
    {"VPN", OfType("vpn"), false, Security::WpaPsk, Unusable::None},
    {"a type merely named like wireless", OfType("802-11-olpc-mesh"), false, Security::WpaPsk, Unusable::None},
};

TEST(NmConnection, SettingsDecideTypeAndUsability) {
    for (const SettingsCase& c : kSettingsCases) {
        const std::optional<SavedNetwork> network = tavlo::NetworkFromNmSettings(c.settings);
        ASSERT_EQ(network.has_value(), c.listed) << c.name;
        if (!network) continue;
        EXPECT_EQ(network->security, c.security) << c.name;
        EXPECT_EQ(network->unusable, c.unusable) << c.name;
        // The handle is the settings object path, and no network built from settings alone is
        // marked current.
        EXPECT_EQ(network->handle, c.settings.path) << c.name;
        EXPECT_FALSE(network->current) << c.name;
    }
}

TEST(NmConnection, NameBytesAndHiddenAreKeptAsSaved) {
    struct Case {
        const char* name;
        std::string ssid;
        bool hidden;
    };
    // The ssid is kept as raw bytes: non-UTF-8 bytes, an embedded NUL and edge spaces all survive,
    // and 32 bytes is accepted.
    const Case cases[] = {
        {"Chinese", "\xE5\xAE\xB6\xE9\x87\x8C\xE7\x9A\x84", false},
        {"hidden", "Attic", true},
        {"Latin-1, not UTF-8", "Caf\xE9", false},
        {"NUL inside", std::string("a\0b", 3), false},
        {"edge spaces", " Lobby ", true},
        {"32 bytes", std::string(32, 'x'), false},
    };
    for (const Case& c : cases) {
        NmConnectionSettings settings = Wifi("wpa-psk");
        settings.ssid = c.ssid;
        settings.hidden = c.hidden;
        const std::optional<SavedNetwork> network = tavlo::NetworkFromNmSettings(settings);
        ASSERT_TRUE(network) << c.name;
        EXPECT_EQ(network->ssid, c.ssid) << c.name;
        EXPECT_EQ(network->hidden, c.hidden) << c.name;
        // The name's own checks are the page's (UsabilityOfName), not the settings'.
        EXPECT_EQ(network->unusable, Unusable::None) << c.name;
    }
}

struct SecretCase {
    const char* name;
    Security security;
    NmWirelessSecrets secrets;
    SecretOutcome outcome;
    std::string password;
};

// Secrets with only the psk set; std::nullopt stands for an agent that gave no answer.
NmWirelessSecrets Psk(std::optional<std::string> psk) {
    NmWirelessSecrets secrets;
    secrets.psk = std::move(psk);
    return secrets;
}

// Four WEP key slots with slot 2 left unanswered, and index picks the transmit key. Index 2 covers
// the unanswered slot and index 4 covers an index past the last slot.
NmWirelessSecrets Wep(unsigned index, NmWepKeyType type = NmWepKeyType::Key) {
    NmWirelessSecrets secrets;
    secrets.wepKeys = {std::string("abcde"), std::string("0123456789"), std::nullopt,
                       std::string("ABCDEFGHIJKLM")};
    secrets.wepTxKeyIndex = index;
    secrets.wepKeyType = type;
    return secrets;
}

// The passphrase goes in key slot 0 with the passphrase key type, so the expected password is the
// key derived from it, not the passphrase itself.
NmWirelessSecrets WepPassphrase(std::string passphrase) {
    NmWirelessSecrets secrets;
    secrets.wepKeys[0] = std::move(passphrase);
    secrets.wepKeyType = NmWepKeyType::Passphrase;
    return secrets;
}

const std::string kHex64 = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const std::string kSae70(70, 'k');

// An empty psk answer counts as not stored, the same as no answer. Long psk and SAE values come
// back whole. Open gives Read with an empty password, since there is nothing to fetch.
const SecretCase kSecretCases[] = {
    {"psk", Security::WpaPsk, Psk("pa\\ss;wo,rd\":"), SecretOutcome::Read, "pa\\ss;wo,rd\":"},
    {"psk of 64 hex digits, not cut", Security::WpaPsk, Psk(kHex64), SecretOutcome::Read, kHex64},
    {"SAE password of 70 characters, not cut", Security::Sae, Psk(kSae70), SecretOutcome::Read, kSae70},
    {"Chinese psk", Security::WpaPsk, Psk("\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81"),
     SecretOutcome::Read, "\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81"},
    {"agent-owned, no agent answered", Security::WpaPsk, Psk(std::nullopt), SecretOutcome::NotStored, ""},
    {"not saved: answered empty", Security::Sae, Psk(""), SecretOutcome::NotStored, ""},
    {"a WEP key in the psk does not count", Security::Wep, Psk("abcde"), SecretOutcome::NotStored, ""},
    {"WEP key 0", Security::Wep, Wep(0), SecretOutcome::Read, "abcde"},
    {"WEP key 1 (hex)", Security::Wep, Wep(1), SecretOutcome::Read, "0123456789"},
    {"WEP key 3", Security::Wep, Wep(3), SecretOutcome::Read, "ABCDEFGHIJKLM"},
    {"WEP key chosen but not answered", Security::Wep, Wep(2), SecretOutcome::NotStored, ""},
    {"WEP index out of range", Security::Wep, Wep(4), SecretOutcome::NotStored, ""},
    {"WEP key of unknown type is taken as a key", Security::Wep, Wep(0, NmWepKeyType::Unknown),
     SecretOutcome::Read, "abcde"},
    // The keys NetworkManager derives, checked against Python's hashlib.md5.
    {"WEP passphrase gives its hashed key", Security::Wep, WepPassphrase("secret"), SecretOutcome::Read,
     "1c064922046d6517dfef3b7ef3"},
    {"WEP passphrase in Chinese", Security::Wep, WepPassphrase("\xE5\xAF\x86\xE7\xA0\x81"),
     SecretOutcome::Read, "be4db4a233b95a8ad379728ae2"},
    {"WEP passphrase longer than 64 bytes", Security::Wep, WepPassphrase(std::string(70, 'a')),
     SecretOutcome::Read, "0196b61a9e257d58c63aad241f"},
    {"open: nothing to read", Security::Open, Psk(std::nullopt), SecretOutcome::Read, ""},
};

TEST(NmConnection, SecretsGiveThePasswordOrSayItIsNotStored) {
    for (const SecretCase& c : kSecretCases) {
        const tavlo::SecretResult result = tavlo::PasswordFromNmSecrets(c.security, c.secrets);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.password, c.password) << c.name;
        // detail stays empty in every case here, the NotStored ones included.
        EXPECT_TRUE(result.detail.empty()) << c.name;
    }
}

}  // namespace
