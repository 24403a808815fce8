#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "networks/WlanProfile.h"

namespace {

using tavlo::ReadWlanProfile;
using tavlo::SecretOutcome;
using tavlo::Security;
using tavlo::Unusable;

// A profile as Windows writes it, with the parts a case changes given as XML fragments.
std::string Profile(const std::string& ssid, const std::string& authEncryption, const std::string& sharedKey = "",
                    const std::string& ssidConfigTail = "") {
    return "<?xml version=\"1.0\"?>\n"
           "<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">\n"
           "\t<name>profile</name>\n"
           "\t<SSIDConfig>\n\t\t<SSID>\n" + ssid + "\t\t</SSID>\n" + ssidConfigTail + "\t</SSIDConfig>\n"
           "\t<connectionType>ESS</connectionType>\n\t<connectionMode>auto</connectionMode>\n"
           "\t<MSM>\n\t\t<security>\n\t\t\t<authEncryption>\n" + authEncryption +
           "\t\t\t</authEncryption>\n" + sharedKey + "\t\t</security>\n\t</MSM>\n"
           "</WLANProfile>";
}

std::string Ssid(const std::string& hex, const std::string& name) {
    return "\t\t\t<hex>" + hex + "</hex>\n\t\t\t<name>" + name + "</name>\n";
}

std::string Auth(const std::string& authentication, const std::string& encryption, const std::string& oneX = "false") {
    return "<authentication>" + authentication + "</authentication><encryption>" + encryption +
           "</encryption><useOneX>" + oneX + "</useOneX>\n";
}

std::string Key(const std::string& material, const std::string& isProtected = "false",
                const std::string& type = "passPhrase") {
    return "<sharedKey><keyType>" + type + "</keyType><protected>" + isProtected + "</protected><keyMaterial>" +
           material + "</keyMaterial></sharedKey>\n";
}

const std::string kHome = Ssid("486F6D654E6574", "HomeNet");
const std::string kSeventy(70, 's');
const std::string kSixtyFourHex = "00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF";
// 家里的网络 in UTF-8, given only as hex.
const std::string kChineseHex = "E5AEB6E9878CE79A84E7BD91E7BB9C";
const std::string kChinese = "\xE5\xAE\xB6\xE9\x87\x8C\xE7\x9A\x84\xE7\xBD\x91\xE7\xBB\x9C";

struct Case {
    const char* name;
    std::string xml;
    std::string ssid;
    Security security;
    bool hidden;
    Unusable unusable;
    SecretOutcome key;
    std::string password;
};

const Case kCases[] = {
    {"WPA2PSK, plain-text key", Profile(kHome, Auth("WPA2PSK", "AES"), Key("correct horse")), "HomeNet",
     Security::WpaPsk, false, Unusable::None, SecretOutcome::Read, "correct horse"},
    {"WPAPSK", Profile(kHome, Auth("WPAPSK", "TKIP"), Key("12345678")), "HomeNet", Security::WpaPsk, false,
     Unusable::None, SecretOutcome::Read, "12345678"},
    {"WPA3SAE with a 70-character password", Profile(kHome, Auth("WPA3SAE", "AES"), Key(kSeventy)), "HomeNet",
     Security::Sae, false, Unusable::None, SecretOutcome::Read, kSeventy},
    // Windows writes transitionMode in a namespace of its own; a mixed WPA2/WPA3 network is coded as WPA/WPA2.
    {"WPA3SAE in transition mode", Profile(kHome, Auth("WPA3SAE", "AES") + "<transitionMode xmlns=\"http://www."
     "microsoft.com/networking/WLAN/profile/v4\">true</transitionMode>\n", Key("12345678")), "HomeNet",
     Security::WpaPsk, false, Unusable::None, SecretOutcome::Read, "12345678"},
    {"WPA3SAE, transition mode off", Profile(kHome, Auth("WPA3SAE", "AES") + "<transitionMode>false</transitionMode>",
     Key("12345678")), "HomeNet", Security::Sae, false, Unusable::None, SecretOutcome::Read, "12345678"},
    {"WPA3SAE in transition mode with a prefix", Profile(kHome, "<authentication>WPA3SAE</authentication><encryption>"
     "AES</encryption><useOneX>false</useOneX><v4:transitionMode xmlns:v4=\"http://www.microsoft.com/networking/"
     "WLAN/profile/v4\"> 1 </v4:transitionMode>", Key("12345678")), "HomeNet", Security::WpaPsk, false,
     Unusable::None, SecretOutcome::Read, "12345678"},
    {"WPA2PSK with the raw 64-hex key", Profile(kHome, Auth("WPA2PSK", "AES"), Key(kSixtyFourHex, "false", "networkKey")),
     "HomeNet", Security::WpaPsk, false, Unusable::None, SecretOutcome::Read, kSixtyFourHex},
    {"open WEP network key", Profile(kHome, Auth("open", "WEP"), Key("abcde", "false", "networkKey")), "HomeNet",
     Security::Wep, false, Unusable::None, SecretOutcome::Read, "abcde"},
    {"shared WEP", Profile(kHome, Auth("shared", "WEP"), Key("0123456789", "false", "networkKey")), "HomeNet",
     Security::Wep, false, Unusable::None, SecretOutcome::Read, "0123456789"},
    {"open, no encryption, no key", Profile(kHome, Auth("open", "none")), "HomeNet", Security::Open, false,
     Unusable::None, SecretOutcome::Read, ""},
    {"nonBroadcast true", Profile(kHome, Auth("WPA2PSK", "AES"), Key("12345678"), "<nonBroadcast>true</nonBroadcast>"),
     "HomeNet", Security::WpaPsk, true, Unusable::None, SecretOutcome::Read, "12345678"},
    {"nonBroadcast false", Profile(kHome, Auth("open", "none"), "", "<nonBroadcast>false</nonBroadcast>"), "HomeNet",
     Security::Open, false, Unusable::None, SecretOutcome::Read, ""},
    {"protected key: a user without administrator rights", Profile(kHome, Auth("WPA2PSK", "AES"),
     Key("01000000D08C9DDF0115D1118C7A00C04FC297EB", "true")), "HomeNet", Security::WpaPsk, false, Unusable::None,
     SecretOutcome::NeedsAdmin, ""},
    {"secured, no key saved", Profile(kHome, Auth("WPA2PSK", "AES")), "HomeNet", Security::WpaPsk, false,
     Unusable::None, SecretOutcome::NotStored, ""},
    {"secured, empty key", Profile(kHome, Auth("WPA3SAE", "AES"), Key("")), "HomeNet", Security::Sae, false,
     Unusable::None, SecretOutcome::NotStored, ""},
    {"key without its protected flag", Profile(kHome, Auth("WPA2PSK", "AES"),
     "<sharedKey><keyType>passPhrase</keyType><keyMaterial>12345678</keyMaterial></sharedKey>"), "HomeNet",
     Security::WpaPsk, false, Unusable::None, SecretOutcome::Unreadable, ""},
    {"WPA2 enterprise", Profile(kHome, Auth("WPA2", "AES", "true")), "HomeNet", Security::WpaPsk, false,
     Unusable::Enterprise, SecretOutcome::NotStored, ""},
    {"WPA enterprise", Profile(kHome, Auth("WPA", "TKIP", "true")), "HomeNet", Security::WpaPsk, false,
     Unusable::Enterprise, SecretOutcome::NotStored, ""},
    {"WPA3 enterprise", Profile(kHome, Auth("WPA3", "GCMP256", "true")), "HomeNet", Security::WpaPsk, false,
     Unusable::Enterprise, SecretOutcome::NotStored, ""},
    {"WPA3ENT192", Profile(kHome, Auth("WPA3ENT192", "GCMP256", "true")), "HomeNet", Security::WpaPsk, false,
     Unusable::Enterprise, SecretOutcome::NotStored, ""},
    {"WPA3ENT", Profile(kHome, Auth("WPA3ENT", "AES", "true")), "HomeNet", Security::WpaPsk, false,
     Unusable::Enterprise, SecretOutcome::NotStored, ""},
    {"WPA2 without useOneX written", Profile(kHome, "<authentication>WPA2</authentication><encryption>AES</encryption>"),
     "HomeNet", Security::WpaPsk, false, Unusable::Enterprise, SecretOutcome::NotStored, ""},
    {"dynamic WEP: useOneX true", Profile(kHome, Auth("open", "WEP", "true")), "HomeNet", Security::WpaPsk, false,
     Unusable::Enterprise, SecretOutcome::NotStored, ""},
    {"OWE", Profile(kHome, Auth("OWE", "AES")), "HomeNet", Security::Open, false, Unusable::Owe,
     SecretOutcome::NotStored, ""},
    {"shared without WEP", Profile(kHome, Auth("shared", "none")), "HomeNet", Security::WpaPsk, false,
     Unusable::UnknownSecurity, SecretOutcome::NotStored, ""},
    {"open with TKIP", Profile(kHome, Auth("open", "TKIP")), "HomeNet", Security::WpaPsk, false,
     Unusable::UnknownSecurity, SecretOutcome::NotStored, ""},
    {"an authentication Windows may add later", Profile(kHome, Auth("WAPIPSK", "WPI"), Key("12345678")), "HomeNet",
     Security::WpaPsk, false, Unusable::UnknownSecurity, SecretOutcome::Read, "12345678"},
    {"no authEncryption", Profile(kHome, ""), "HomeNet", Security::WpaPsk, false, Unusable::UnknownSecurity,
     SecretOutcome::NotStored, ""},
    {"case of the words varies", Profile(kHome, Auth("wpa2psk", "aes"), Key("12345678")), "HomeNet",
     Security::WpaPsk, false, Unusable::None, SecretOutcome::Read, "12345678"},
    {"Chinese SSID given only in hex", Profile("<hex>" + kChineseHex + "</hex>\n", Auth("WPA2PSK", "AES"),
     Key("12345678")), kChinese, Security::WpaPsk, false, Unusable::None, SecretOutcome::Read, "12345678"},
    {"hex wins over name", Profile(Ssid("4F6666696365", "HomeNet"), Auth("open", "none")), "Office", Security::Open,
     false, Unusable::None, SecretOutcome::Read, ""},
    {"lower-case hex, spaces around it", Profile("<hex> 4f6666696365\n</hex>", Auth("open", "none")), "Office",
     Security::Open, false, Unusable::None, SecretOutcome::Read, ""},
    {"hex not UTF-8: bytes kept for the page to judge", Profile("<hex>436166E9</hex>", Auth("open", "none")),
     "Caf\xE9", Security::Open, false, Unusable::None, SecretOutcome::Read, ""},
    {"name only where hex is missing", Profile("<name>Caf&#xE9; &amp; Bar</name>", Auth("open", "none")),
     "Caf\xC3\xA9 & Bar", Security::Open, false, Unusable::None, SecretOutcome::Read, ""},
    {"empty hex: the name", Profile("<hex/><name>HomeNet</name>", Auth("open", "none")), "HomeNet", Security::Open,
     false, Unusable::None, SecretOutcome::Read, ""},
    {"the first of several SSIDs", Profile(kHome, Auth("open", "none"), "",
     "<SSID><hex>4F6666696365</hex><name>Office</name></SSID>"), "HomeNet", Security::Open, false, Unusable::None,
     SecretOutcome::Read, ""},
    {"key with the predefined entities and character references",
     Profile(kHome, Auth("WPA2PSK", "AES"), Key("&lt;&gt;&amp;&apos;&quot;&#59;&#x5C;&#20013;&#x1F600;")), "HomeNet",
     Security::WpaPsk, false, Unusable::None, SecretOutcome::Read,
     "<>&'\";\\\xE4\xB8\xAD\xF0\x9F\x98\x80"},
    {"key in character data, with spaces kept",
     Profile(kHome, Auth("WPA2PSK", "AES"), Key("<![CDATA[ a<b&c]]>d ")), "HomeNet", Security::WpaPsk, false,
     Unusable::None, SecretOutcome::Read, " a<b&cd "},
    {"prefixes, attributes, comments and processing instructions",
     "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?><!-- saved -->\n"
     "<p:WLANProfile xmlns:p=\"http://www.microsoft.com/networking/WLAN/profile/v1\" a='&lt;&#65;'>"
     "<p:SSIDConfig><p:SSID><p:hex>486F6D654E6574</p:hex></p:SSID><p:nonBroadcast > 1 </p:nonBroadcast></p:SSIDConfig>"
     "<p:MSM><p:security><p:authEncryption><?pi x?><p:authentication>WPA3SAE</p:authentication>"
     "<p:encryption>AES</p:encryption><!-- <useOneX>true</useOneX> --></p:authEncryption>"
     "<p:sharedKey><p:keyType>passPhrase</p:keyType><p:protected>0</p:protected>"
     "<p:keyMaterial>pass<!-- x -->word</p:keyMaterial></p:sharedKey></p:security></p:MSM>"
     "<OneX xmlns=\"http://www.microsoft.com/networking/OneX/v1\"><EAPConfig/></OneX>"
     "</p:WLANProfile >\r\n<!-- end -->\n",
     "HomeNet", Security::Sae, true, Unusable::None, SecretOutcome::Read, "password"},
};

TEST(WlanProfile, ReadsTheNetworkAndItsKey) {
    for (const Case& c : kCases) {
        std::string why;
        const auto profile = ReadWlanProfile(c.xml, &why);
        ASSERT_TRUE(profile.has_value()) << c.name << ": " << why;
        EXPECT_EQ(profile->network.ssid, c.ssid) << c.name;
        EXPECT_EQ(profile->network.security, c.security) << c.name;
        EXPECT_EQ(profile->network.hidden, c.hidden) << c.name;
        EXPECT_EQ(profile->network.unusable, c.unusable) << c.name;
        EXPECT_FALSE(profile->network.current) << c.name;
        EXPECT_TRUE(profile->network.handle.empty()) << c.name;
        EXPECT_EQ(profile->key.outcome, c.key) << c.name;
        EXPECT_EQ(profile->key.password, c.password) << c.name;
    }
}

struct Malformed {
    const char* name;
    std::string xml;
};

const std::string kGood = Profile(kHome, Auth("WPA2PSK", "AES"), Key("12345678"));

std::string Nested(int depth) {
    std::string xml = "<WLANProfile>";
    for (int i = 0; i < depth; ++i) xml += "<a>";
    for (int i = 0; i < depth; ++i) xml += "</a>";
    return xml + "<SSIDConfig><SSID><name>x</name></SSID></SSIDConfig></WLANProfile>";
}

const Malformed kMalformed[] = {
    {"empty", ""},
    {"only spaces", " \n\t"},
    {"not XML", "WIFI:S:HomeNet;;"},
    {"another root", "<WLANProfil><SSIDConfig><SSID><name>x</name></SSID></SSIDConfig></WLANProfil>"},
    {"two roots", kGood + kGood},
    {"text after the root", kGood + "x"},
    {"an unclosed root", "<WLANProfile><SSIDConfig><SSID><name>x</name></SSID></SSIDConfig>"},
    {"a crossed end tag", "<WLANProfile><SSIDConfig><SSID><name>x</SSID></name></SSIDConfig></WLANProfile>"},
    {"an end tag with another prefix", "<a:WLANProfile><SSIDConfig><SSID><name>x</name></SSID></SSIDConfig></b:WLANProfile>"},
    {"a document type that could define entities",
     "<!DOCTYPE WLANProfile [<!ENTITY e \"HomeNet\">]><WLANProfile><SSIDConfig><SSID><name>&e;</name></SSID>"
     "</SSIDConfig></WLANProfile>"},
    {"an undefined entity", Profile("<name>a&nbsp;b</name>", Auth("open", "none"))},
    {"a bare ampersand", Profile("<name>a & b</name>", Auth("open", "none"))},
    {"a reference without its semicolon", Profile("<name>a&amp b</name>", Auth("open", "none"))},
    {"a reference to NUL", Profile(kHome, Auth("WPA2PSK", "AES"), Key("1234567&#0;"))},
    {"a reference to a surrogate", Profile(kHome, Auth("WPA2PSK", "AES"), Key("1234567&#xD800;"))},
    {"a reference past U+10FFFF", Profile(kHome, Auth("WPA2PSK", "AES"), Key("1234567&#x110000;"))},
    {"a reference longer than any character's", Profile(kHome, Auth("WPA2PSK", "AES"), Key("&#4294967361;"))},
    {"an empty character reference", Profile(kHome, Auth("WPA2PSK", "AES"), Key("&#x;"))},
    {"a decimal reference with a letter", Profile(kHome, Auth("WPA2PSK", "AES"), Key("&#6A;"))},
    {"an element inside the key", Profile(kHome, Auth("WPA2PSK", "AES"), Key("12<b>34</b>5678"))},
    {"an element inside the hex", Profile("<hex><b/>486F6D65</hex>", Auth("open", "none"))},
    {"authentication twice", Profile(kHome, Auth("open", "none") + "<authentication>WPA2PSK</authentication>")},
    {"two keys", Profile(kHome, Auth("WPA2PSK", "AES"), Key("12345678") + Key("87654321"))},
    {"a hex of odd length", Profile(Ssid("486F6D654E657", "HomeNet"), Auth("open", "none"))},
    {"a hex with a non-hex character", Profile(Ssid("486F6D654E65G4", "HomeNet"), Auth("open", "none"))},
    {"a hex of 33 bytes", Profile("<hex>" + std::string(66, 'A') + "</hex>", Auth("open", "none"))},
    {"a name of 33 bytes", Profile("<name>" + std::string(33, 'n') + "</name>", Auth("open", "none"))},
    {"no SSID", Profile("", Auth("open", "none"))},
    {"an empty name", Profile("<name></name>", Auth("open", "none"))},
    {"nonBroadcast neither true nor false", Profile(kHome, Auth("open", "none"), "", "<nonBroadcast>yes</nonBroadcast>")},
    {"useOneX neither true nor false", Profile(kHome, Auth("WPA2", "AES", "TRUE"))},
    {"transitionMode neither true nor false",
     Profile(kHome, Auth("WPA3SAE", "AES") + "<transitionMode>yes</transitionMode>", Key("12345678"))},
    {"protected neither true nor false", Profile(kHome, Auth("WPA2PSK", "AES"), Key("12345678", "no"))},
    {"bytes that are no UTF-8", Profile(Ssid("41", "Caf\xE9"), Auth("open", "none"))},
    {"a control character", Profile(kHome, Auth("WPA2PSK", "AES"), Key("1234\x01" "5678"))},
    {"U+FFFF, which XML does not allow", Profile(kHome, Auth("WPA2PSK", "AES"), Key("1234567\xEF\xBF\xBF"))},
    {"a reference to U+FFFE", Profile(kHome, Auth("WPA2PSK", "AES"), Key("1234567&#xFFFE;"))},
    {"a NUL byte", Profile(kHome, Auth("WPA2PSK", "AES"), Key(std::string("1234\0" "5678", 9)))},
    {"an unquoted attribute", "<WLANProfile a=1><SSIDConfig><SSID><name>x</name></SSID></SSIDConfig></WLANProfile>"},
    {"attributes not apart",
     "<WLANProfile a='1'b='2'><SSIDConfig><SSID><name>x</name></SSID></SSIDConfig></WLANProfile>"},
    {"'<' in an attribute", "<WLANProfile a='<'><SSIDConfig><SSID><name>x</name></SSID></SSIDConfig></WLANProfile>"},
    {"an unclosed attribute", "<WLANProfile a='1>"},
    {"an unclosed comment", Profile(kHome, Auth("open", "none"), "<!-- no end")},
    {"an unclosed character data", Profile(kHome, Auth("WPA2PSK", "AES"), Key("<![CDATA[12345678"))},
    {"a tag without a name", Profile(kHome, Auth("open", "none"), "<>")},
    {"elements nested too deep", Nested(40)},
    {"larger than any profile", kGood + "<!--" + std::string(300 * 1024, ' ') + "-->"},
};

TEST(WlanProfile, RefusesWhatIsNotAWellFormedProfile) {
    ASSERT_TRUE(ReadWlanProfile(Nested(20)).has_value()) << "the nesting bound is not where the case below puts it";
    for (const Malformed& c : kMalformed) {
        std::string why;
        EXPECT_FALSE(ReadWlanProfile(c.xml, &why).has_value()) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(WlanProfile, EveryCutShortProfileIsRefused) {
    const std::string full = Profile(kHome, Auth("WPA2PSK", "AES"), Key("correct horse"));
    ASSERT_TRUE(ReadWlanProfile(full).has_value());
    for (size_t length = 0; length < full.size(); ++length)
        EXPECT_FALSE(ReadWlanProfile(full.substr(0, length)).has_value()) << "cut to " << length << " bytes";
}

TEST(WlanProfile, TheReasonNeverQuotesTheKey) {
    const std::string key = "hunter2hunter2";
    for (const std::string& xml : {Profile(kHome, Auth("WPA2PSK", "AES"), Key(key + "&bad;")),
                                   Profile(kHome, Auth("WPA2PSK", "AES"), Key(key, "maybe")),
                                   Profile(kHome, Auth("WPA2PSK", "AES"), Key(key + "<x/>"))}) {
        std::string why;
        ASSERT_FALSE(ReadWlanProfile(xml, &why).has_value());
        EXPECT_EQ(why.find("hunter"), std::string::npos) << why;
    }
}

}  // namespace
