// Text made by the fuzz drivers, as the bytes the code under test takes.
#pragma once

#include <string>

namespace tavlo::fuzz {

// The text as UTF-8; surrogate code points are encoded as they are (the callers never make them).
std::string Utf8(const std::u32string& text);

}  // namespace tavlo::fuzz
