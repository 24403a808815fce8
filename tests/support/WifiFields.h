// A decoded "WIFI:" text taken apart the way phone scanners read it, so that what a decoder gives
// back can be compared field by field with what was typed.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace tavlo::test {

// The fields of a "WIFI:" text by tag ("S", "T", "P", "H", ...), each value unescaped: a backslash
// drops itself and keeps the next byte; an unescaped ';' ends a field; ";;" ends the text.
// Empty when the text does not start with "WIFI:" or a field has no "tag:".
std::optional<std::map<std::string, std::string>> WifiFields(const std::string& text);

}  // namespace tavlo::test
