/*
 * Checks how ComposeNetworkText builds the WIFI: text a QR symbol carries, and that this text
 * survives a round trip. Each case is composed from a UTF-8 ssid and password, turned into encoder
 * bytes with EncoderBytes, and compared byte for byte. The round-trip test then encodes a symbol,
 * renders the saved picture with a white surround, reads it back with two decoders and splits the
 * result into fields. The type index maps 0 to WEP, 1 to WPA, 2 to nopass and 3 to SAE; any other
 * value gives an empty T field.
 */
#include <gtest/gtest.h>

#include "tests/support/Decoders.h"
#include "tests/support/TestNames.h"
#include "tests/support/WifiFields.h"

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"

namespace {

// One composition case. hidden defaults to false so most rows can leave it out, and name becomes
// the case's test name.
struct TextCase {
    const char* name;
    const char* ssid;      // UTF-8
    const char* password;  // UTF-8
    int type;
    const char* expected;  // UTF-8 encoder bytes
    bool hidden = false;
};

// Backslash, semicolon, comma, double quote and colon each gain a leading backslash, and
// everything else passes through unchanged. The password is kept even for nopass, and H:true
// follows the P field only when hidden is set.
const TextCase kTextCases[] = {
    {"wep", "home", "password1", 0, "WIFI:S:home;T:WEP;P:password1;;"},
    {"wpa", "youSSID", "myNetSecret", 1, "WIFI:S:youSSID;T:WPA;P:myNetSecret;;"},
    {"nopass keeps the password", "cafe", "ignored!", 2, "WIFI:S:cafe;T:nopass;P:ignored!;;"},
    {"no selection", "x", "12345678", -1, "WIFI:S:x;T:;P:12345678;;"},
    {"unknown index", "x", "12345678", 7, "WIFI:S:x;T:;P:12345678;;"},
    {"empty password", "x", "", 1, "WIFI:S:x;T:WPA;P:;;"},
    {"backslash", "a\\b", "p", 1, "WIFI:S:a\\\\b;T:WPA;P:p;;"},
    {"semicolon", "Caf\xC3\xA9;Net", "p", 1, "WIFI:S:Caf\xC3\xA9\\;Net;T:WPA;P:p;;"},
    {"comma", "a,b", "p", 1, "WIFI:S:a\\,b;T:WPA;P:p;;"},
    {"double quote", "\"q\"", "p", 1, "WIFI:S:\\\"q\\\";T:WPA;P:p;;"},
    {"colon cannot smuggle a field", "net", "x;S:evil", 1, "WIFI:S:net;T:WPA;P:x\\;S\\:evil;;"},
    {"zxing trailing backslash", "s", "my_password\\", 1, "WIFI:S:s;T:WPA;P:my_password\\\\;;"},
    {"zxing colons", "s", "Ten::Chars", 1, "WIFI:S:s;T:WPA;P:Ten\\:\\:Chars;;"},
    {"all five mixed", "\\;,\":", "p", 1, "WIFI:S:\\\\\\;\\,\\\"\\:;T:WPA;P:p;;"},
    {"hex-looking value stays plain", "ABCDEF12", "0123456789", 1, "WIFI:S:ABCDEF12;T:WPA;P:0123456789;;"},
    {"two Chinese characters", "\xE4\xBD\xA0\xE5\xA5\xBD", "p", 1,
     "WIFI:S:\xE4\xBD\xA0\xE5\xA5\xBD;T:WPA;P:p;;"},
    {"emoji", "s", "\xF0\x9F\x98\x80", 1, "WIFI:S:s;T:WPA;P:\xF0\x9F\x98\x80;;"},
    {"other white space untouched", "\t\xC2\xA0", "p", 1, "WIFI:S:\t\xC2\xA0;T:WPA;P:p;;"},
    {"wpa3", "home", "password1", 3, "WIFI:S:home;T:SAE;P:password1;;"},
    {"hidden wpa", "home", "password1", 1, "WIFI:S:home;T:WPA;P:password1;H:true;;", true},
    {"hidden wpa3", "home", "password1", 3, "WIFI:S:home;T:SAE;P:password1;H:true;;", true},
    {"hidden nopass", "cafe", "ignored!", 2, "WIFI:S:cafe;T:nopass;P:ignored!;H:true;;", true},
    {"hidden escaped", "a;H:false", "p\\", 1, "WIFI:S:a\\;H\\:false;T:WPA;P:p\\\\;H:true;;", true},
};

// Prints only the case name, so failure messages show that name instead of the struct's raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class NetworkTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NetworkTextTest, ComposesEscapedUtf8Text) {
    const TextCase& c = GetParam();
    const std::string bytes = tavlo::EncoderBytes(
        tavlo::ComposeNetworkText(wxString::FromUTF8(c.ssid), wxString::FromUTF8(c.password), c.type, c.hidden));
    EXPECT_EQ(bytes, c.expected);
    EXPECT_EQ(bytes.c_str()[bytes.size()], '\0');
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkTextTest, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             // The free-text case name goes through TestNameOf before it becomes
                             // the parameterised test's name.
                             return tavlo::test::TestNameOf(info.param.name);
                         });

TEST(NetworkText, CharactersTakeTheirUtf8Length) {
    // An empty ssid gives only the fixed framing. Subtracting that size leaves what one ssid value
    // adds; for example, a single two-byte character makes the text 2 bytes longer.
    const std::string plain = tavlo::EncoderBytes(tavlo::ComposeNetworkText("", "", 1));
    const struct { const char* value; size_t bytes; } cases[] = {
        {"a", 1}, {"\xC3\xA9", 2}, {"\xE4\xBD\xA0\xE5\xA5\xBD", 6}, {"\xF0\x9F\x98\x80", 4}};
    for (const auto& c : cases) {
        const std::string bytes = tavlo::EncoderBytes(tavlo::ComposeNetworkText(wxString::FromUTF8(c.value), "", 1));
        EXPECT_EQ(bytes.size() - plain.size(), c.bytes) << c.value;
    }
}

// What both host decoders read back from the saved picture, taken apart into its fields: every
// input, with each network type and with and without the hidden flag.
TEST(NetworkText, DecodersReadBackEveryFieldOfEveryTypeHiddenOrNot) {
    const struct { const char* ssid; const char* password; } inputs[] = {
        {"youSSID", "myNetSecret"},
        {"Caf\xC3\xA9;Net", "pa,ss:wo\"rd"},
        {"\\;,\":", ";;;;;;;;"},
        {"x;H:true", "p;H:false\\"},  // look like the flag, must not act as one
        {"\xE9\x9A\x90\xE8\x97\x8F\xE7\x9A\x84\xE7\xBD\x91", "\xE5\xAF\x86\xE7\xA0\x81\xF0\x9F\x98\x80" "abcd"},
        {"WIFI:S:", "T:WEP;P:"},
    };
    // The index is what ComposeNetworkText takes, and the code is what the T field must read back
    // as.
    const struct { int index; const char* code; } types[] = {{0, "WEP"}, {1, "WPA"}, {2, "nopass"}, {3, "SAE"}};
    for (const auto& in : inputs) {
        for (const auto& type : types) {
            for (bool hidden : {false, true}) {
                SCOPED_TRACE(std::string(in.ssid) + " / " + in.password + " / " + type.code + (hidden ? " / hidden" : ""));
                const std::string bytes = tavlo::EncoderBytes(tavlo::ComposeNetworkText(
                    wxString::FromUTF8(in.ssid), wxString::FromUTF8(in.password), type.index, hidden));
                // Encoding must succeed for every input. The ASSERT stops this combination before
                // an empty optional is dereferenced.
                const std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol(bytes);
                ASSERT_TRUE(symbol);
                const wxImage picture = tavlo::test::WithWhiteSurround(tavlo::MakeSavedPicture(*symbol, 400), 30);
                const std::optional<std::string> decoded[] = {tavlo::test::ZxingBytes(picture),
                                                              tavlo::test::ZbarBytes(picture)};
                for (const std::optional<std::string>& text : decoded) {
                    // Each decoder must return exactly the composed bytes. A decoder that reads
                    // nothing fails here, because an empty optional does not equal bytes.
                    ASSERT_EQ(text, bytes);
                    // WifiFields must split the escaped text back into the raw values. Inputs that
                    // imitate other fields or the H flag must come out as plain ssid or password
                    // text.
                    const auto fields = tavlo::test::WifiFields(*text);
                    ASSERT_TRUE(fields);
                    std::map<std::string, std::string> expected = {
                        {"S", in.ssid}, {"T", type.code}, {"P", in.password}};
                    // H is expected only for hidden symbols; otherwise the map holds exactly S, T
                    // and P.
                    if (hidden) expected["H"] = "true";
                    EXPECT_EQ(*fields, expected);
                }
            }
        }
    }
}

}  // namespace
