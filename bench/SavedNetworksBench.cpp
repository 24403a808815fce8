// The 本机网络 page's first showing once the system has answered: 200 saved connections mapped
// from NetworkManager's settings and shown in the list, painted. The system's own answer is not
// in it: that is NetworkManager's or Windows' time, not ours.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/dataview.h>

#include "dialog/TavloDialog.h"
#include "networks/NmConnection.h"

namespace {

std::vector<tavlo::NmConnectionSettings> SavedConnections(int count) {
    static const char* const kKeyMgmt[] = {"wpa-psk", "sae", "none", "", "wpa-eap"};
    std::vector<tavlo::NmConnectionSettings> connections;
    for (int i = 0; i < count; ++i) {
        tavlo::NmConnectionSettings settings;
        settings.path = "/org/freedesktop/NetworkManager/Settings/" + std::to_string(i + 1);
        settings.type = "802-11-wireless";
        // Names in no order, some Chinese, as a computer that has been around collects them.
        settings.ssid = (i % 3 ? "Net-" : "\xE5\xAE\xB6-") + std::to_string((i * 7919) % 1000);
        settings.hidden = i % 11 == 0;
        settings.keyMgmt = kKeyMgmt[i % 5];
        settings.hasSecurity = !settings.keyMgmt.empty();
        connections.push_back(settings);
    }
    return connections;
}

void BM_ShowSavedNetworks(benchmark::State& state) {
    const std::vector<tavlo::NmConnectionSettings> connections = SavedConnections(int(state.range(0)));
    TavloDialog dialog(nullptr);
    dialog.Show();
    dialog.notebook->SetSelection(2);
    // Mapped and drawn once, and the page's own first listing (no service here) answered.
    for (int i = 0; i < 20; ++i) wxTheApp->Yield();
    for (auto _ : state) {
        tavlo::NetworkList list;
        for (const tavlo::NmConnectionSettings& settings : connections) {
            if (auto network = tavlo::NetworkFromNmSettings(settings)) list.networks.push_back(*network);
        }
        list.networks[state.range(0) / 2].current = true;
        dialog.ShowNetworks(std::move(list));
        wxTheApp->Yield();              // the rows' layout and redraw the toolkit queued
        dialog.networkList->Update();  // painted, not only stored
    }
    state.counters["rows"] = dialog.networkList->GetItemCount();
}

}  // namespace

BENCHMARK(BM_ShowSavedNetworks)->Arg(200)->Unit(benchmark::kMillisecond);
