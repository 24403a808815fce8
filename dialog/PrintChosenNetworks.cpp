// 打印所选…: cards for several saved networks at once. Each chosen network's password is read
// at the press, once, and only for the rows chosen; the print dialog then names every network
// that makes no card and why, before anything is printed.
#include <memory>
#include <optional>

#include <wx/button.h>
#include <wx/cmndata.h>

#include "dialog/InputRules.h"
#include "dialog/NetworkReasons.h"
#include "dialog/PrintCardsDialog.h"
#include "dialog/TavloDialog.h"
#include "qr/NetworkText.h"
#include "qr/Translation.h"

using tavlo::SavedNetwork;
using tavlo::Tr;

namespace tavlo {

// One press of 打印所选…, carried from one password's answer to the next read.
struct ChosenCards {
    std::vector<SavedNetwork> networks;  // as chosen at the press, in the list's order
    std::vector<CardNetwork> cards;
    std::vector<wxString> leftOut;       // "“name”：reason", a line each
};

}  // namespace tavlo

namespace {

wxString LeftOutLine(const SavedNetwork& network, const wxString& reason) {
    return wxString::Format(Tr(L"“%s”：%s"), tavlo::ShownName(network.ssid), reason);
}

}  // namespace

void TavloDialog::OnPrintChosen(wxCommandEvent& WXUNUSED(event)) { PrintChosenNetworks(); }

void TavloDialog::PrintChosenNetworks() {
    if (readingSecret) return;
    auto job = std::make_shared<tavlo::ChosenCards>();
    job->networks = ChosenNetworks();
    if (job->networks.empty()) return;
    readingSecret = true;
    ShowChosenNetwork();
    ShowNetworkStatus(Tr(L"正在读取密码…"));
    ReadForCards(job, 0);
}

void TavloDialog::ReadForCards(std::shared_ptr<tavlo::ChosenCards> job, size_t next) {
    // Nothing is asked for a network no code can carry.
    while (next < job->networks.size() && job->networks[next].unusable != tavlo::Unusable::None) {
        job->leftOut.push_back(LeftOutLine(job->networks[next], tavlo::ReasonUnusable(job->networks[next].unusable)));
        ++next;
    }
    if (next < job->networks.size()) {
        // One read at a time: a polkit prompt for each at once would bury the user in prompts.
        networkSource->ReadSecret(job->networks[next], [this, job, next](tavlo::SecretResult secret) {
            const SavedNetwork& network = job->networks[next];
            const wxString ssid = wxString::FromUTF8(network.ssid.data(), network.ssid.size());
            const wxString password = wxString::FromUTF8(secret.password.data(), secret.password.size());
            // The same rules as the Generate page's fields: a card carries only a code the
            // program would make from them.
            wxString reason = tavlo::ReasonNoPassword(secret, password, kPasswordFieldLength);
            if (reason.empty()) {
                const wxString text = tavlo::ComposeNetworkText(ssid, password, static_cast<int>(network.security),
                                                                network.hidden);
                if (std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol(tavlo::EncoderBytes(text)))
                    job->cards.push_back({*symbol, ssid, password});
                else
                    reason = Tr(L"无法生成二维码（内存不足）。");
            }
            if (!reason.empty()) job->leftOut.push_back(LeftOutLine(network, reason));
            ReadForCards(job, next + 1);
        });
        return;
    }
    readingSecret = false;
    ShowNetworkStatus(wxString());
    ShowChosenNetwork();
    // Shown once the source's answer has returned: a modal loop is not run inside its callback.
    CallAfter([this, job] {
        if (!printSettings) printSettings = std::make_unique<wxPrintDialogData>();
        PrintCardsDialog cards(this, std::move(job->cards), printSettings.get(), job->leftOut);
        cards.ShowModal();
    });
}
