/*
 * Splits a "WIFI:" text into tag and value pairs, undoing backslash escapes as it reads.
 */
#include "tests/support/WifiFields.h"

namespace tavlo::test {

std::optional<std::map<std::string, std::string>> WifiFields(const std::string& text) {
    if (text.compare(0, 5, "WIFI:") != 0) return std::nullopt;
    std::map<std::string, std::string> fields;
    size_t i = 5;
    // The loop stops at the text's end or at a ';' where a tag would start, the second ';' of
    // ";;".
    while (i < text.size() && text[i] != ';') {
        const size_t colon = text.find(':', i);
        if (colon == std::string::npos) return std::nullopt;
        const std::string tag = text.substr(i, colon - i);
        std::string value;
        for (i = colon + 1; i < text.size() && text[i] != ';'; ++i) {
            // A backslash that is the last byte has nothing to escape and is kept.
            if (text[i] == '\\' && i + 1 < text.size()) ++i;
            value += text[i];
        }
        if (i < text.size()) ++i;  // the field's ';'
        // A repeated tag keeps its last value.
        fields[tag] = value;
    }
    return fields;
}

}  // namespace tavlo::test
