// The sheet of cards: one full A4 page of the largest symbol drawn at 600 dpi, and the peak
// memory of a 99-copy job against a one-page job, drawn page by page onto one printer page.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "dialog/CardSheetPrintout.h"
#include "qr/ModuleMatrix.h"

namespace {

constexpr int kDpi = 600;

wxSize A4Dots() { return wxSize(int(std::lround(210 / 25.4 * kDpi)), int(std::lround(297 / 25.4 * kDpi))); }

// The largest symbol: 177 modules a side, from as many bytes as it holds.
tavlo::ModuleMatrix LargestSymbol() {
    for (size_t bytes = 2953; bytes > 0; bytes -= 50) {
        if (auto symbol = tavlo::EncodeSymbol(std::string(bytes, 'x')); symbol && symbol->width == 177) return *symbol;
    }
    return *tavlo::EncodeSymbol("x");
}

void SetUpPage(tavlo::CardSheetPrintout& printout, wxDC& dc) {
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(kDpi, kDpi);
    printout.SetPageSizePixels(A4Dots().x, A4Dots().y);
    printout.SetPaperRectPixels(wxRect(A4Dots()));
    printout.SetPageSizeMM(210, 297);
}

void BM_FullSheetOfTheLargestSymbolAt600Dpi(benchmark::State& state) {
    const tavlo::ModuleMatrix symbol = LargestSymbol();
    wxBitmap page(A4Dots(), 24);
    wxMemoryDC dc(page);
    tavlo::CardSheetPrintout printout({{symbol, "Tavlo", "12345678"}}, 1, true);
    SetUpPage(printout, dc);
    printout.OnPreparePrinting();
    tavlo::CardSheetPrintout full({{symbol, "Tavlo", "12345678"}}, printout.Job().layout.PerPage(), true);
    SetUpPage(full, dc);
    full.OnPreparePrinting();
    for (auto _ : state) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (!full.OnPrintPage(1)) state.SkipWithError("page not drawn");
    }
    state.counters["modules"] = symbol.width;
    state.counters["cards"] = full.Job().cards;
    full.SetDC(nullptr);
    printout.SetDC(nullptr);
}
BENCHMARK(BM_FullSheetOfTheLargestSymbolAt600Dpi)->Unit(benchmark::kMillisecond);

// The process's resident memory and its peak, in KiB (Linux); the peak set back to the current.
long StatusKib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return -1;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The whole job's pages, one after the other onto the one page the printer gives, as a printer
// device takes them; the counter is how far the peak rose above where the job started.
void BM_JobPeakMemory(benchmark::State& state) {
    const int copies = int(state.range(0));
    const tavlo::ModuleMatrix symbol = *tavlo::EncodeSymbol("WIFI:S:Tavlo;T:WPA;P:12345678;;");
    wxBitmap page(A4Dots(), 24);
    wxMemoryDC dc(page);
    long rise = 0;
    int pages = 0;
    for (auto _ : state) {
        tavlo::CardSheetPrintout printout({{symbol, "Tavlo", "12345678"}}, copies, true);
        SetUpPage(printout, dc);
        ResetPeak();
        const long start = StatusKib("VmRSS:");
        printout.OnPreparePrinting();
        pages = printout.Job().pages;
        for (int p = 1; p <= pages; ++p) printout.OnPrintPage(p);
        rise = std::max(rise, StatusKib("VmHWM:") - start);
        printout.SetDC(nullptr);
    }
    state.counters["copies"] = copies;
    state.counters["pages"] = pages;
    state.counters["peak_rise_KiB"] = double(rise);
}
BENCHMARK(BM_JobPeakMemory)->Arg(6)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
