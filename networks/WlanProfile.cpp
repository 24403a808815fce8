#include "networks/WlanProfile.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tavlo {
namespace {

// A profile with a full 802.1X configuration is a few kilobytes; anything far beyond is not one.
constexpr size_t kMaxProfileBytes = 256 * 1024;
constexpr size_t kMaxDepth = 32;
constexpr size_t kMaxSsidBytes = 32;

// The elements the network is read from, by the local names of their path (prefixes dropped: the
// schema's parts sit in several namespaces, and only the names decide here).
enum Field { kHex, kName, kNonBroadcast, kAuthentication, kEncryption, kUseOneX, kTransitionMode, kProtected,
             kKeyMaterial, kFieldCount };
constexpr std::string_view kFieldPaths[kFieldCount] = {
    "WLANProfile/SSIDConfig/SSID/hex",
    "WLANProfile/SSIDConfig/SSID/name",
    "WLANProfile/SSIDConfig/nonBroadcast",
    "WLANProfile/MSM/security/authEncryption/authentication",
    "WLANProfile/MSM/security/authEncryption/encryption",
    "WLANProfile/MSM/security/authEncryption/useOneX",
    "WLANProfile/MSM/security/authEncryption/transitionMode",
    "WLANProfile/MSM/security/sharedKey/protected",
    "WLANProfile/MSM/security/sharedKey/keyMaterial",
};
constexpr std::string_view kSsidPath = "WLANProfile/SSIDConfig/SSID";
constexpr std::string_view kSharedKeyPath = "WLANProfile/MSM/security/sharedKey";

struct Value {
    bool seen = false;
    std::string text;
};

void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The characters XML allows in a document, as a character reference may name them.
bool IsXmlChar(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == ':' || u >= 0x80;
}

bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Windows writes these words in one spelling; a hand-written profile it imports may vary the case.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The fields of one profile document, read strictly: anything not well-formed ends the reading.
class ProfileScanner {
public:
    explicit ProfileScanner(std::string_view text) : text_(text) {}

    bool Scan() {
        if (text_.size() > kMaxProfileBytes) return Fail("larger than any profile");
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        if (!IsValidUtf8(text_)) return Fail("not UTF-8 text");
        for (size_t i = 0; i < text_.size(); ++i) {
            if (static_cast<unsigned char>(text_[i]) < 0x20 && !IsSpace(text_[i])) {
                pos_ = i;
                return Fail("a control character");
            }
        }
        for (std::string_view noncharacter : {"\xEF\xBF\xBE", "\xEF\xBF\xBF"}) {
            if (text_.find(noncharacter) != std::string_view::npos) {
                pos_ = text_.find(noncharacter);
                return Fail("U+FFFE or U+FFFF, which XML does not allow");
            }
        }
        bool rootClosed = false;
        while (pos_ < text_.size()) {
            if (text_[pos_] != '<') {
                if (!Text()) return false;
            } else if (Ahead("<!--")) {
                if (!SkipPast("-->", "an unclosed comment")) return false;
            } else if (Ahead("<?")) {
                if (!SkipPast("?>", "an unclosed processing instruction")) return false;
            } else if (Ahead("<![CDATA[")) {
                if (!CharacterData()) return false;
            } else if (Ahead("<!")) {
                return Fail("a document type declaration");  // entities it could define are not read
            } else if (Ahead("</")) {
                if (!EndTag()) return false;
                rootClosed = open_.empty();
            } else {
                if (rootClosed) return Fail("a second root element");
                if (!StartTag()) return false;
                rootClosed = open_.empty();
            }
        }
        if (!rootClosed) return Fail(open_.empty() ? "no root element" : "an unclosed element");
        return true;
    }

    const Value& operator[](Field field) const { return values_[field]; }
    bool HasSharedKey() const { return sharedKeys_ > 0; }
    const std::string& Error() const { return error_; }

private:
    bool Fail(const char* what) {
        error_ = "profile XML not well-formed at byte " + std::to_string(pos_) + ": " + what;
        return false;
    }

    bool Ahead(std::string_view prefix) const { return text_.substr(pos_, prefix.size()) == prefix; }

    bool SkipPast(std::string_view end, const char* unclosed) {
        const size_t at = text_.find(end, pos_);
        if (at == std::string_view::npos) return Fail(unclosed);
        pos_ = at + end.size();
        return true;
    }

    void SkipSpaces() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }

    bool Name(std::string_view& name) {
        const size_t start = pos_;
        if (pos_ >= text_.size() || !IsNameStart(text_[pos_])) return Fail("a missing or bad name");
        while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
        name = text_.substr(start, pos_ - start);
        return true;
    }

    // One reference after '&': the five predefined entities or a character number.
    bool Reference(std::string& out) {
        const size_t semicolon = text_.find(';', pos_);
        // "#x10FFFF" is the longest reference worth reading; leading zeros beyond it are refused.
        if (semicolon == std::string_view::npos || semicolon - pos_ > 10) return Fail("a bad reference");
        const std::string_view name = text_.substr(pos_ + 1, semicolon - pos_ - 1);
        static const std::array<std::pair<std::string_view, char>, 5> kEntities = {
            {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}}};
        for (const auto& [entity, character] : kEntities) {
            if (name == entity) {
                out += character;
                pos_ = semicolon + 1;
                return true;
            }
        }
        if (name.size() < 2 || name[0] != '#') return Fail("an undefined entity");
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return Fail("a bad character reference");
        uint32_t value = 0;
        for (char c : digits) {
            const int digit = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
            if (digit < 0) return Fail("a bad character reference");
            value = value * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
            if (value > 0x10FFFF) return Fail("a character reference past U+10FFFF");
        }
        if (!IsXmlChar(value)) return Fail("a reference to a character XML does not allow");
        AppendUtf8(out, value);
        pos_ = semicolon + 1;
        return true;
    }

    // Text up to the next markup, references replaced.
    bool Text() {
        std::string decoded;
        while (pos_ < text_.size() && text_[pos_] != '<') {
            if (text_[pos_] == '&') {
                if (!Reference(decoded)) return false;
            } else {
                decoded += text_[pos_++];
            }
        }
        if (open_.empty()) {
            if (!Trimmed(decoded).empty()) return Fail("text outside the root element");
            return true;
        }
        return AddText(decoded);
    }

    bool CharacterData() {
        if (open_.empty()) return Fail("character data outside the root element");
        const size_t start = pos_ + 9;
        const size_t end = text_.find("]]>", start);
        if (end == std::string_view::npos) return Fail("unclosed character data");
        pos_ = end + 3;
        return AddText(text_.substr(start, end - start));
    }

    bool AddText(std::string_view text) {
        if (field_ != kFieldCount && open_.size() == fieldDepth_) values_[field_].text += text;
        return true;
    }

    bool Attribute() {
        std::string_view name;
        if (!Name(name)) return false;
        SkipSpaces();
        if (pos_ >= text_.size() || text_[pos_] != '=') return Fail("an attribute without a value");
        ++pos_;
        SkipSpaces();
        if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) return Fail("an unquoted attribute");
        const char quote = text_[pos_++];
        std::string ignored;
        while (pos_ < text_.size() && text_[pos_] != quote) {
            if (text_[pos_] == '<') return Fail("'<' in an attribute");
            if (text_[pos_] == '&') {
                if (!Reference(ignored)) return false;
            } else {
                ++pos_;
            }
        }
        if (pos_ >= text_.size()) return Fail("an unclosed attribute");
        ++pos_;
        return true;
    }

    bool StartTag() {
        ++pos_;
        std::string_view name;
        if (!Name(name)) return false;
        bool empty = false;
        for (;;) {
            const size_t before = pos_;
            SkipSpaces();
            if (pos_ >= text_.size()) return Fail("an unclosed tag");
            if (text_[pos_] == '>') {
                ++pos_;
                break;
            }
            if (Ahead("/>")) {
                pos_ += 2;
                empty = true;
                break;
            }
            if (pos_ == before) return Fail("attributes not apart");
            if (!Attribute()) return false;
        }
        if (!Open(name)) return false;
        return empty ? Close() : true;
    }

    bool EndTag() {
        pos_ += 2;
        std::string_view name;
        if (!Name(name)) return false;
        SkipSpaces();
        if (pos_ >= text_.size() || text_[pos_] != '>') return Fail("an unclosed end tag");
        ++pos_;
        if (open_.empty() || open_.back() != name) return Fail("an end tag that closes no open element");
        return Close();
    }

    bool Open(std::string_view name) {
        if (open_.size() >= kMaxDepth) return Fail("elements nested too deep");
        if (field_ != kFieldCount) return Fail("an element inside a value");
        const size_t colon = name.rfind(':');
        const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
        if (open_.empty() && local != "WLANProfile") return Fail("a root element other than WLANProfile");
        open_.push_back(name);
        pathLengths_.push_back(path_.size());
        if (!path_.empty()) path_ += '/';
        path_ += local;
        if (path_ == kSsidPath) ++ssids_;
        if (path_ == kSharedKeyPath && ++sharedKeys_ > 1) return Fail("a repeated element");
        for (int f = 0; f < kFieldCount; ++f) {
            if (path_ != kFieldPaths[f]) continue;
            // Windows reads the first SSID of a profile that lists several; so does this.
            if ((f == kHex || f == kName) && ssids_ > 1) break;
            if (values_[f].seen) return Fail("a repeated element");
            values_[f].seen = true;
            field_ = static_cast<Field>(f);
            fieldDepth_ = open_.size();
        }
        return true;
    }

    bool Close() {
        if (open_.size() == fieldDepth_) field_ = kFieldCount;
        open_.pop_back();
        path_.resize(pathLengths_.back());
        pathLengths_.pop_back();
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::vector<std::string_view> open_;  // the qualified names of the open elements
    std::string path_;                    // their local names, joined by '/'
    std::vector<size_t> pathLengths_;
    Field field_ = kFieldCount;           // the value element open now, if any
    size_t fieldDepth_ = 0;
    int ssids_ = 0;
    int sharedKeys_ = 0;
    std::array<Value, kFieldCount> values_;
    std::string error_;
};

std::optional<bool> Boolean(std::string_view text) {
    text = Trimmed(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

struct SecurityReading {
    Security security;
    Unusable unusable;
};

SecurityReading SecurityOf(std::string_view authentication, std::string_view encryption, bool oneX,
                           bool transition) {
    authentication = Trimmed(authentication);
    encryption = Trimmed(encryption);
    // 802.1X can come with any of the others (dynamic WEP is open + WEP + useOneX).
    if (oneX) return {Security::WpaPsk, Unusable::Enterprise};
    const bool wep = SameWord(encryption, "WEP");
    if (SameWord(authentication, "open") && SameWord(encryption, "none")) return {Security::Open, Unusable::None};
    if ((SameWord(authentication, "open") || SameWord(authentication, "shared")) && wep)
        return {Security::Wep, Unusable::None};
    if (SameWord(authentication, "WPAPSK") || SameWord(authentication, "WPA2PSK"))
        return {Security::WpaPsk, Unusable::None};
    // A WPA3 network in transition mode also takes WPA2 devices, which a WPA3-only code would shut out.
    if (SameWord(authentication, "WPA3SAE")) return {transition ? Security::WpaPsk : Security::Sae, Unusable::None};
    if (SameWord(authentication, "WPA") || SameWord(authentication, "WPA2") || SameWord(authentication, "WPA3") ||
        SameWord(authentication.substr(0, 7), "WPA3ENT"))
        return {Security::WpaPsk, Unusable::Enterprise};
    if (SameWord(authentication, "OWE")) return {Security::Open, Unusable::Owe};
    return {Security::WpaPsk, Unusable::UnknownSecurity};
}

}  // namespace

std::optional<WlanProfile> ReadWlanProfile(std::string_view xml, std::string* why) {
    auto fail = [why](std::string what) -> std::optional<WlanProfile> {
        if (why) *why = std::move(what);
        return std::nullopt;
    };
    ProfileScanner scan(xml);
    if (!scan.Scan()) return fail(scan.Error());

    WlanProfile profile;
    SavedNetwork& network = profile.network;
    const std::string_view hex = Trimmed(scan[kHex].text);
    if (!hex.empty()) {
        if (hex.size() % 2 != 0 || hex.size() > 2 * kMaxSsidBytes) return fail("an SSID hex of a wrong length");
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
            if (high < 0 || low < 0) return fail("an SSID hex with a character that is no hex digit");
            network.ssid += static_cast<char>(high * 16 + low);
        }
    } else {
        network.ssid = scan[kName].text;
        if (network.ssid.empty()) return fail("no SSID");
        if (network.ssid.size() > kMaxSsidBytes) return fail("an SSID name longer than 32 bytes");
    }

    const std::optional<bool> hidden = scan[kNonBroadcast].seen ? Boolean(scan[kNonBroadcast].text) : false;
    const std::optional<bool> oneX = scan[kUseOneX].seen ? Boolean(scan[kUseOneX].text) : false;
    const std::optional<bool> transition =
        scan[kTransitionMode].seen ? Boolean(scan[kTransitionMode].text) : false;
    if (!hidden || !oneX || !transition) return fail("a true/false element with another value");
    network.hidden = *hidden;
    const SecurityReading security = SecurityOf(scan[kAuthentication].text, scan[kEncryption].text, *oneX, *transition);
    network.security = security.security;
    network.unusable = security.unusable;

    SecretResult& key = profile.key;
    const std::string& material = scan[kKeyMaterial].text;
    if (network.security == Security::Open && network.unusable == Unusable::None) {
        key.outcome = SecretOutcome::Read;  // nothing to read: an open network's code has no password
    } else if (!scan.HasSharedKey() || material.empty()) {
        key.outcome = SecretOutcome::NotStored;
    } else if (!scan[kProtected].seen) {
        key.outcome = SecretOutcome::Unreadable;  // the key does not say whether it is protected
    } else {
        const std::optional<bool> isProtected = Boolean(scan[kProtected].text);
        if (!isProtected) return fail("a true/false element with another value");
        if (*isProtected) {
            // The system's encrypted form: only an administrator gets the key in plain text.
            key.outcome = SecretOutcome::NeedsAdmin;
        } else {
            key.outcome = SecretOutcome::Read;
            key.password = material;
        }
    }
    return profile;
}

}  // namespace tavlo
