#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "networks/SavedNetwork.h"

namespace {

using tavlo::SavedNetwork;
using tavlo::Unusable;

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

const Utf8Case kUtf8Cases[] = {
    {"empty", "", true},
    {"ASCII", "HomeNet", true},
    {"Chinese", "\xE5\xAE\xB6\xE9\x87\x8C", true},
    {"emoji", "\xF0\x9F\x98\x80", true},
    {"largest code point", "\xF4\x8F\xBF\xBF", true},
    {"Latin-1 byte", "Caf\xE9", false},
    {"lone continuation", "\x80", false},
    {"overlong slash", "\xC0\xAF", false},
    {"overlong three bytes", "\xE0\x80\xAF", false},
    {"surrogate", "\xED\xA0\x80", false},
    {"past U+10FFFF", "\xF4\x90\x80\x80", false},
    {"cut short", "\xE5\xAE", false},
    {"NUL inside", std::string("a\0b", 3), true},
};

TEST(SavedNetwork, Utf8IsCheckedByteForByte) {
    for (const Utf8Case& c : kUtf8Cases) EXPECT_EQ(tavlo::IsValidUtf8(c.bytes), c.valid) << c.name;
}

struct NameCase {
    const char* name;
    std::string ssid;
    Unusable own;
    Unusable expected;
};

const NameCase kNameCases[] = {
    {"usable", "HomeNet", Unusable::None, Unusable::None},
    {"inner space", "Home Net", Unusable::None, Unusable::None},
    {"leading space", " HomeNet", Unusable::None, Unusable::NameEdgeSpaces},
    {"trailing space", "HomeNet ", Unusable::None, Unusable::NameEdgeSpaces},
    {"not UTF-8 wins over the network's reason", "Caf\xE9", Unusable::Enterprise, Unusable::NameNotUtf8},
    {"NUL inside", std::string("Home\0Net", 8), Unusable::None, Unusable::NameControlCharacter},
    {"bell inside", "Bell\x07Net", Unusable::None, Unusable::NameControlCharacter},
    {"tab at the end", "HomeNet\t", Unusable::None, Unusable::NameControlCharacter},
    {"unit separator", "Home\x1FNet", Unusable::None, Unusable::NameControlCharacter},
    {"DEL", "Home\x7FNet", Unusable::None, Unusable::NameControlCharacter},
    {"a control character wins over the network's reason", "Office\n", Unusable::Enterprise,
     Unusable::NameControlCharacter},
    {"the control character is the reason, not the edge space", " Home\x01", Unusable::None,
     Unusable::NameControlCharacter},
    {"a no-break space is text", "Home\xC2\xA0Net", Unusable::None, Unusable::None},
    {"the network's own reason stays", "Office", Unusable::Enterprise, Unusable::Enterprise},
};

TEST(SavedNetwork, NameDecidesUsabilityAsTheGeneratePageWouldTakeIt) {
    for (const NameCase& c : kNameCases) {
        SavedNetwork network;
        network.ssid = c.ssid;
        network.unusable = c.own;
        EXPECT_EQ(tavlo::UsabilityOfName(network), c.expected) << c.name;
    }
}

TEST(SavedNetwork, ListOrderIsCurrentFirstThenByNameWhateverTheSystemsOrder) {
    auto make = [](std::string ssid, bool current, std::string handle) {
        SavedNetwork network;
        network.ssid = std::move(ssid);
        network.current = current;
        network.handle = std::move(handle);
        return network;
    };
    const std::vector<SavedNetwork> given = {make("zeta", false, "/1"), make("Alpha", false, "/2"),
                                             make("beta", true, "/3"), make("alpha", false, "/4"),
                                             make("\xE5\xAE\xB6", false, "/5"), make("Alpha", false, "/0")};
    const std::vector<std::string> expected = {"/3", "/0", "/2", "/4", "/1", "/5"};
    for (bool reversed : {false, true}) {
        std::vector<SavedNetwork> networks = given;
        if (reversed) std::reverse(networks.begin(), networks.end());
        tavlo::SortForList(networks);
        std::vector<std::string> handles;
        for (const SavedNetwork& n : networks) handles.push_back(n.handle);
        EXPECT_EQ(handles, expected) << (reversed ? "given reversed" : "given as is");
    }
}

}  // namespace
