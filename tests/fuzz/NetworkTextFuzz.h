// The round trip the fuzz target checks, shared by the libFuzzer build and the replay driver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <wx/string.h>

#include "tests/fuzz/Utf8.h"

namespace tavlo::fuzz {

struct Case {
    int typeIndex = 1;
    wxString ssid;
    wxString password;
    std::string ssidUtf8;      // what a scanner must give back, as bytes
    std::string passwordUtf8;
};

// The fields a fuzz input stands for: first byte the type, then SSID, 0xFF, password.
Case CaseFromBytes(const uint8_t* data, size_t size);

// A field of a decoded "WIFI:" text as ZXing reads it: after the first occurrence of the tag,
// up to the first ';' that no backslash escapes, each backslash dropped and the next byte kept.
std::optional<std::string> ReadField(const std::string& text, const std::string& prefix);

// Composes, encodes, draws and decodes the case; aborts with the case on stderr on any
// difference.
void CheckRoundTrip(const Case& c);

}  // namespace tavlo::fuzz
