// A QR symbol as a plain square of modules, free of the encoder's own structure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavlo {

struct ModuleMatrix {
    int width = 0;                // modules per side: 21..177
    std::vector<uint8_t> dark;    // width * width, row by row; 1 = dark module, 0 = light

    bool IsDark(int x, int y) const { return dark[static_cast<size_t>(y) * width + x] != 0; }
};

// Encodes the bytes as one 8-bit segment, version chosen by the encoder, level M.
// Empty when the encoder gives no symbol (out of memory, or more than 2331 bytes).
std::optional<ModuleMatrix> EncodeSymbol(const std::string& encoderBytes);

}  // namespace tavlo
