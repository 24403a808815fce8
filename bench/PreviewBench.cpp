// RefreshPreview on the real control against the encoder alone, which is its floor.
#include <benchmark/benchmark.h>
#include <qrencode.h>
#include <wx/textctrl.h>

#include "dialog/TavloDialog.h"
#include "qr/NetworkText.h"

namespace {

struct Inputs {
    wxString ssid;
    wxString password;
};

// The default inputs (a 29-module symbol) and the largest the fields accept: 32 + 63 characters
// of four UTF-8 bytes each (a 77-module symbol).
Inputs InputsFor(int which) {
    if (which == 0) return {"youSSID", "myNetSecret"};
    const wxString fourBytes = wxString::FromUTF8("\xF0\x9F\x98\x80");  // U+1F600
    Inputs largest;
    for (int i = 0; i < 32; ++i) largest.ssid += fourBytes;
    for (int i = 0; i < 63; ++i) largest.password += fourBytes;
    return largest;
}

void BM_EncoderAlone(benchmark::State& state) {
    const Inputs inputs = InputsFor(state.range(0));
    const std::string bytes = tavlo::EncoderBytes(tavlo::ComposeNetworkText(inputs.ssid, inputs.password, 1));
    int width = 0;
    for (auto _ : state) {
        QRcode* symbol = QRcode_encodeString8bit(bytes.c_str(), 0, QR_ECLEVEL_M);
        width = symbol->width;
        QRcode_free(symbol);
    }
    state.counters["modules"] = width;
}

void BM_RefreshPreview(benchmark::State& state) {
    const Inputs inputs = InputsFor(state.range(0));
    TavloDialog dialog(nullptr);
    dialog.Show();
    dialog.ssidField->ChangeValue(inputs.ssid);
    dialog.passwordField->ChangeValue(inputs.password);
    for (auto _ : state) dialog.RefreshPreview();
}

}  // namespace

BENCHMARK(BM_EncoderAlone)->Arg(0)->Arg(1)->ArgName("largest");
BENCHMARK(BM_RefreshPreview)->Arg(0)->Arg(1)->ArgName("largest");
