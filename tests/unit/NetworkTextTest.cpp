#include <gtest/gtest.h>

#include "tests/support/TestNames.h"

#include "qr/NetworkText.h"

namespace {

struct TextCase {
    const char* name;
    const char* ssid;      // UTF-8
    const char* password;  // UTF-8
    int type;
    const char* expected;  // UTF-8 encoder bytes
};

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
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class NetworkTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NetworkTextTest, ComposesEscapedUtf8Text) {
    const TextCase& c = GetParam();
    const std::string bytes = tavlo::EncoderBytes(
        tavlo::ComposeNetworkText(wxString::FromUTF8(c.ssid), wxString::FromUTF8(c.password), c.type));
    EXPECT_EQ(bytes, c.expected);
    EXPECT_EQ(bytes.c_str()[bytes.size()], '\0');
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkTextTest, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             return tavlo::test::TestNameOf(info.param.name);
                         });

TEST(NetworkText, CharactersTakeTheirUtf8Length) {
    const std::string plain = tavlo::EncoderBytes(tavlo::ComposeNetworkText("", "", 1));
    const struct { const char* value; size_t bytes; } cases[] = {
        {"a", 1}, {"\xC3\xA9", 2}, {"\xE4\xBD\xA0\xE5\xA5\xBD", 6}, {"\xF0\x9F\x98\x80", 4}};
    for (const auto& c : cases) {
        const std::string bytes = tavlo::EncoderBytes(tavlo::ComposeNetworkText(wxString::FromUTF8(c.value), "", 1));
        EXPECT_EQ(bytes.size() - plain.size(), c.bytes) << c.value;
    }
}

}  // namespace
