// Saving at 1000 pixels: making the picture and writing it all-or-nothing, against the
// toolkit's own SaveFile of a ready picture of the same size, which is the floor.
#include <benchmark/benchmark.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/PictureFile.h"
#include "qr/SymbolPicture.h"

namespace {

// Edge in pixels of each saved picture.
constexpr int kEdge = 1000;

// A picture kind with the toolkit's matching bitmap type, for the floor, and the target's
// extension.
struct KindCase {
    tavlo::PictureKind kind;
    wxBitmapType type;
    const char* extension;
};
// Indexed by the benchmark argument: DenseRange(0, 2) gives 0 PNG, 1 JPEG, 2 BMP.
const KindCase kKinds[] = {{tavlo::PictureKind::Png, wxBITMAP_TYPE_PNG, ".png"},
                           {tavlo::PictureKind::Jpeg, wxBITMAP_TYPE_JPEG, ".jpg"},
                           {tavlo::PictureKind::Bmp, wxBITMAP_TYPE_BMP, ".bmp"}};

// One fixed temporary file per extension, overwritten by every iteration and removed after the
// run.
wxString Target(const char* extension) { return wxFileName::GetTempDir() + "/tavlo-bench-save" + extension; }

void BM_SaveAllOrNothing(benchmark::State& state) {
    const KindCase& k = kKinds[state.range(0)];
    const tavlo::ModuleMatrix symbol =
        *tavlo::EncodeSymbol(tavlo::EncoderBytes(tavlo::ComposeNetworkText("youSSID", "myNetSecret", 1)));
    const wxString path = Target(k.extension);
    // Each iteration makes the picture from the already encoded symbol and writes it, so both
    // steps are timed.
    for (auto _ : state) {
        if (!tavlo::WritePictureFile(tavlo::MakeSavedPicture(symbol, kEdge), path, k.kind)) state.SkipWithError("write failed");
    }
    wxRemoveFile(path);
    state.SetLabel(k.extension);
}

void BM_ToolkitSaveFileFloor(benchmark::State& state) {
    const KindCase& k = kKinds[state.range(0)];
    const wxImage ready = tavlo::MakeSavedPicture(
        *tavlo::EncodeSymbol(tavlo::EncoderBytes(tavlo::ComposeNetworkText("youSSID", "myNetSecret", 1))), kEdge);
    const wxString path = Target(k.extension);
    // Only the toolkit's write is timed: the picture was made once before the loop.
    for (auto _ : state) {
        if (!ready.SaveFile(path, k.type)) state.SkipWithError("write failed");
    }
    wxRemoveFile(path);
    state.SetLabel(k.extension);
}

}  // namespace

BENCHMARK(BM_SaveAllOrNothing)->DenseRange(0, 2)->ArgName("kind")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolkitSaveFileFloor)->DenseRange(0, 2)->ArgName("kind")->Unit(benchmark::kMillisecond);
