#include "networks/SavedNetwork.h"

#include <algorithm>
#include <tuple>

namespace tavlo {

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length;
        char32_t value;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, value = lead & 0x07;
        } else {
            return false;  // a continuation byte, C0/C1 (always overlong), or F5 and above
        }
        if (bytes.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            value = (value << 6) | (next & 0x3F);
        }
        const char32_t smallest = length == 3 ? 0x800 : 0x10000;
        if (length > 2 && value < smallest) return false;
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

Unusable UsabilityOfName(const SavedNetwork& network) {
    if (!IsValidUtf8(network.ssid)) return Unusable::NameNotUtf8;
    // The field would hold the name without it, and the code would name another network.
    for (const char byte : network.ssid) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) return Unusable::NameControlCharacter;
    }
    if (!network.ssid.empty() && (network.ssid.front() == ' ' || network.ssid.back() == ' '))
        return Unusable::NameEdgeSpaces;
    return network.unusable;
}

namespace {

std::string FoldAscii(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

}  // namespace

void SortForList(std::vector<SavedNetwork>& networks) {
    std::stable_sort(networks.begin(), networks.end(), [](const SavedNetwork& a, const SavedNetwork& b) {
        return std::make_tuple(!a.current, FoldAscii(a.ssid), a.ssid, a.handle) <
               std::make_tuple(!b.current, FoldAscii(b.ssid), b.ssid, b.handle);
    });
}

}  // namespace tavlo
