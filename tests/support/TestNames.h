// Names for the rows of table-driven tests, as GoogleTest accepts them.
#pragma once

#include <cctype>
#include <string>

namespace tavlo::test {

// The row's description with every character that is not a letter or digit made '_'.
inline std::string TestNameOf(const char* description) {
    std::string name = description;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

}  // namespace tavlo::test
