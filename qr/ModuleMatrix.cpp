#include "qr/ModuleMatrix.h"

#include <memory>
#include <qrencode.h>

namespace tavlo {

std::optional<ModuleMatrix> EncodeSymbol(const std::string& encoderBytes) {
    // The library's symbol lives only inside this function: this is its one owner.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> symbol(
        QRcode_encodeString8bit(encoderBytes.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!symbol) return std::nullopt;

    ModuleMatrix matrix;
    matrix.width = symbol->width;
    const size_t count = static_cast<size_t>(symbol->width) * symbol->width;
    matrix.dark.resize(count);
    // Bit 0 is the module's colour; the higher bits are the encoder's bookkeeping.
    for (size_t i = 0; i < count; ++i) matrix.dark[i] = symbol->data[i] & 1;
    return matrix;
}

}  // namespace tavlo
