// The 本机网络 page: the wireless networks this computer has saved, and the one the user picks
// filling the Generate page. Nothing is asked of the system before the page is first shown, and
// a password only for a network the user uses or prints (PrintChosenNetworks.cpp).
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <set>
#include <tuple>

#include "dialog/Accessibility.h"
#include "dialog/CompactControls.h"
#include "dialog/InputRules.h"
#include "dialog/MonitorDpi.h"
#include "dialog/NetworkReasons.h"
#include "dialog/StatusLine.h"
#include "dialog/TabOrder.h"
#include "dialog/TavloDialog.h"
#include "dialog/ThemeColours.h"
#include "networks/SavedNetworkSource.h"
#include "qr/Translation.h"

using tavlo::SavedNetwork;
using tavlo::Security;
using tavlo::Tr;
using tavlo::ReasonNoPassword;
using tavlo::ReasonUnusable;
using tavlo::ShownName;
using tavlo::SystemDetail;
using tavlo::Unusable;

namespace {

// The list's rows, greyed where the network cannot be put in a code: the toolkit draws a
// disabled cell in the theme's insensitive colours on both ports. Active Accessibility hears such
// a row as unavailable (AccessibilityMsw.cpp); GTK 3's tree view reports no cell insensitive, so on
// AT-SPI the reason in the status line is what says it.
class NetworkRows : public wxDataViewListStore {
public:
    std::vector<bool> usable;

    bool IsEnabledByRow(unsigned int row, unsigned int WXUNUSED(col)) const override {
        return row >= usable.size() || usable[row];
    }
};

// The type in the Generate page's choice's own words, or the kind no code can carry.
wxString ShownType(const SavedNetwork& network) {
    switch (network.unusable) {
        case Unusable::Enterprise: return "802.1X";
        case Unusable::Owe: return "OWE";
        case Unusable::UnknownSecurity: return "?";
        default: break;
    }
    switch (network.security) {
        case Security::Wep: return Tr(L"WEP");
        case Security::WpaPsk: return Tr(L"WPA/WPA2");
        case Security::Open: return Tr(L"No encryption");
        case Security::Sae: return Tr(L"WPA3 (SAE)");
    }
    return wxString();
}

// What the Generate page's inputs hold, compared before and after a password is read.
using Inputs = std::tuple<wxString, wxString, int, bool>;
Inputs InputsOf(const TavloDialog& dialog) {
    return {dialog.ssidField->GetValue(), dialog.passwordField->GetValue(), dialog.networkTypeChoice->GetSelection(),
            dialog.hiddenBox->GetValue()};
}

}  // namespace

void TavloDialog::BuildNetworksPage() {
    networksPage = new wxPanel(notebook, ID_PANEL3, wxDefaultPosition, DipSize(512, 256), wxTAB_TRAVERSAL,
                               "ID_PANEL3");
}

void TavloDialog::BuildNetworksControls() {
    // Made at the page's first showing: a start pays for the page's panel alone, and a session
    // that never opens the page never makes its list.
    // Several rows may be chosen, for cards; 使用此网络 takes the focused one. The list is one
    // row shorter than the page allows, for 打印所选… under its right edge.
    networkList = new wxDataViewListCtrl(networksPage, ID_DATAVIEW1, DipPoint(6, 6), DipSize(500, 164),
                                         wxDV_MULTIPLE | wxDV_ROW_LINES);
    networkList->SetName("ID_DATAVIEW1");
    auto* rows = new NetworkRows;
    networkList->AssociateModel(rows);
    rows->DecRef();
    // Not inert: GTK greys only the cells of a disabled row that could otherwise be activated.
    networkList->AppendTextColumn(Tr(L"网络名称"), wxDATAVIEW_CELL_ACTIVATABLE, tavlo::Dip(*this, 300));
    networkList->AppendTextColumn(Tr(L"类型"), wxDATAVIEW_CELL_ACTIVATABLE, tavlo::Dip(*this, 110));
    networkList->AppendTextColumn(Tr(L"隐藏"), wxDATAVIEW_CELL_ACTIVATABLE, tavlo::Dip(*this, 60));
    tavlo::MakeColumnTitlesPlain(networkList);
    networkStatus = new wxStaticText(networksPage, ID_STATICTEXT17, wxEmptyString, DipPoint(8, 206),
                                     DipSize(300, 44), wxST_NO_AUTORESIZE, "ID_STATICTEXT17");
    tavlo::MakeStatusLine(networkStatus);
    refreshButton = new wxButton(networksPage, ID_BUTTON6, Tr(L"刷新"), DipPoint(318, 214), wxDefaultSize, 0,
                                 wxDefaultValidator, "ID_BUTTON6");
    useNetworkButton = new wxButton(networksPage, ID_BUTTON5, Tr(L"使用此网络"), DipPoint(410, 214), wxDefaultSize,
                                    0, wxDefaultValidator, "ID_BUTTON5");
    useNetworkButton->Disable();
    printChosenButton = new wxButton(networksPage, ID_BUTTON7, Tr(L"打印所选…"), wxDefaultPosition, wxDefaultSize,
                                     0, wxDefaultValidator, "ID_BUTTON7");
    // Its right edge on the list's, whatever the label's length in the user's language.
    printChosenButton->Move(DipPoint(506, 174) - wxSize(printChosenButton->GetSize().GetWidth(), 0));
    printChosenButton->Disable();
    // What the rest of the dialog was given as it was built.
    tavlo::FollowReadingOrderOnNetworksPage(*this);
    tavlo::DescribeNetworksPage(*this);
    tavlo::FollowDarkTheme(*networksPage);
    tavlo::FollowMonitorDpi(*this, *networksPage);
}

void TavloDialog::ShowNetworkStatus(const wxString& text) {
    networkStatus->SetLabel(text);
    networkStatus->Wrap(networkStatus->GetClientSize().GetWidth());
    tavlo::StatusChanged(networkStatus);
}

void TavloDialog::RefreshNetworks() {
    if (!networkSource) networkSource = tavlo::MakeSavedNetworkSource();
    ShowNetworkStatus(Tr(L"正在读取本机网络…"));
    refreshButton->Disable();
    useNetworkButton->Disable();
    printChosenButton->Disable();
    networkSource->List([this](tavlo::NetworkList list) { ShowNetworks(std::move(list)); });
}

void TavloDialog::ShowNetworks(tavlo::NetworkList list) {
    refreshButton->Enable();
    // The networks chosen before a refresh stay chosen, the focused one focused.
    std::set<std::string> chosenHandles;
    for (const SavedNetwork& network : ChosenNetworks()) chosenHandles.insert(network.handle);
    const SavedNetwork* focused = ChosenNetwork();
    const std::string focusedHandle = focused ? focused->handle : std::string();
    for (SavedNetwork& network : list.networks) network.unusable = tavlo::UsabilityOfName(network);
    tavlo::SortForList(list.networks);
    shownNetworks = std::move(list.networks);

    auto* rows = static_cast<NetworkRows*>(networkList->GetStore());
    networkList->DeleteAllItems();
    rows->usable.clear();
    std::vector<int> select;
    int focus = wxNOT_FOUND;
    for (const SavedNetwork& network : shownNetworks) {
        wxString name = ShownName(network.ssid);
        if (network.current) name += Tr(L"（当前连接）");
        wxVector<wxVariant> cells;
        cells.push_back(name);
        cells.push_back(ShownType(network));
        cells.push_back(network.hidden ? Tr(L"隐藏") : wxString());
        rows->usable.push_back(network.unusable == Unusable::None);
        networkList->AppendItem(cells);
        const int row = int(rows->usable.size()) - 1;
        // The rows chosen before, else the one connected now.
        if (!chosenHandles.empty() ? chosenHandles.count(network.handle) != 0 : (network.current && select.empty()))
            select.push_back(row);
        if (!focusedHandle.empty() && network.handle == focusedHandle) focus = row;
    }
    // Else the first: where several rows may be chosen, both ports' lists take the focus onto a
    // row without choosing it, and Home on that row chooses nothing either.
    if (select.empty() && !shownNetworks.empty()) select.push_back(0);
    if (!select.empty()) {
        if (focus == wxNOT_FOUND) focus = select.front();
        // The cursor first: GTK's tree view selects its row alone as it moves there.
        networkList->SetCurrentItem(networkList->RowToItem(focus));
        for (int row : select) networkList->SelectRow(row);
        networkList->EnsureVisible(networkList->RowToItem(focus));
    }

    switch (list.outcome) {
        case tavlo::ListOutcome::NoService: ShowNetworkStatus(Tr(L"本机没有无线网络服务")); break;
        case tavlo::ListOutcome::Failed: ShowNetworkStatus(Tr(L"读取失败：") + SystemDetail(list.detail)); break;
        case tavlo::ListOutcome::Listed:
            ShowNetworkStatus(shownNetworks.empty() ? Tr(L"本机没有保存的无线网络") : wxString());
            break;
    }
    ShowChosenNetwork();
}

const SavedNetwork* TavloDialog::ChosenNetwork() const {
    wxDataViewItemArray chosen;
    networkList->GetSelections(chosen);
    wxDataViewItem item;
    if (chosen.size() == 1) {
        item = chosen.front();
    } else if (chosen.size() > 1 && networkList->GetCurrentItem().IsOk() &&
               networkList->IsSelected(networkList->GetCurrentItem())) {
        item = networkList->GetCurrentItem();
    }
    const int row = item.IsOk() ? networkList->ItemToRow(item) : wxNOT_FOUND;
    if (row == wxNOT_FOUND || size_t(row) >= shownNetworks.size()) return nullptr;
    return &shownNetworks[row];
}

std::vector<SavedNetwork> TavloDialog::ChosenNetworks() const {
    std::vector<SavedNetwork> chosen;
    for (size_t row = 0; row < shownNetworks.size(); ++row)
        if (networkList->IsRowSelected(int(row))) chosen.push_back(shownNetworks[row]);
    return chosen;
}

void TavloDialog::ShowChosenNetwork() {
    const SavedNetwork* network = ChosenNetwork();
    useNetworkButton->Enable(network && network->unusable == Unusable::None && !readingSecret);
    printChosenButton->Enable(networkList->GetSelectedItemsCount() > 0 && !readingSecret);
    if (network && network->unusable != Unusable::None) ShowNetworkStatus(ReasonUnusable(network->unusable));
}

void TavloDialog::OnNetworkSelect(wxDataViewEvent& WXUNUSED(event)) {
    if (!readingSecret && !shownNetworks.empty()) ShowNetworkStatus(wxString());
    ShowChosenNetwork();
}

void TavloDialog::OnNetworkActivate(wxDataViewEvent& event) {
    // Enter on a row the focus is on but that is not chosen (moved to with Ctrl) uses that row:
    // it becomes the one chosen, so that the user sees which network is used.
    const wxDataViewItem item = event.GetItem();
    if (item.IsOk() && !networkList->IsSelected(item)) {
        networkList->UnselectAll();
        networkList->SetCurrentItem(item);
        networkList->Select(item);
        ShowChosenNetwork();
    }
    UseChosenNetwork();
}

void TavloDialog::OnUseNetwork(wxCommandEvent& WXUNUSED(event)) { UseChosenNetwork(); }

void TavloDialog::OnRefreshNetworks(wxCommandEvent& WXUNUSED(event)) { RefreshNetworks(); }

void TavloDialog::UseChosenNetwork() {
    const SavedNetwork* chosen = ChosenNetwork();
    if (!chosen || chosen->unusable != Unusable::None || readingSecret) return;
    readingSecret = true;
    ShowChosenNetwork();
    ShowNetworkStatus(Tr(L"正在读取密码…"));
    // The read may wait up to 25 s on a polkit prompt: what the user does meanwhile wins.
    const Inputs before = InputsOf(*this);
    networkSource->ReadSecret(*chosen, [this, network = *chosen, before](tavlo::SecretResult secret) {
        readingSecret = false;
        const SavedNetwork* chosenNow = ChosenNetwork();
        const bool stillChosen = chosenNow && chosenNow->handle == network.handle &&
                                 chosenNow->ssid == network.ssid && chosenNow->security == network.security;
        if (stillChosen && InputsOf(*this) == before) {
            FillFromSavedNetwork(network, secret);
        } else {
            ShowNetworkStatus(Tr(L"读取密码期间选择或输入已改变，未填入"));
        }
        ShowChosenNetwork();
    });
}

void TavloDialog::FillFromSavedNetwork(const SavedNetwork& network, const tavlo::SecretResult& secret) {
    const wxString password = wxString::FromUTF8(secret.password.data(), secret.password.size());
    const wxString reason = ReasonNoPassword(secret, password, kPasswordFieldLength);
    // Without its password the network makes no code: the user stays where the reason is shown
    // and spoken, and the Generate page keeps what it held.
    if (!reason.empty()) {
        ShowNetworkStatus(reason);
        return;
    }
    networkTypeChoice->SetSelection(static_cast<int>(network.security));
    hiddenBox->SetValue(network.hidden);
    // Set as if typed: the Generate page's own handlers mark, enable and preview.
    ssidField->SetValue(wxString::FromUTF8(network.ssid.data(), network.ssid.size()));
    passwordField->SetValue(password);
    notebook->SetSelection(notebook->FindPage(generatePage));
    ShowNetworkStatus(wxString::Format(Tr(L"已填入“%s”"), ShownName(network.ssid)));
    ssidField->SetFocus();
    // The handlers ran while the chosen type was new: its code is the one shown.
    if (InputsAcceptable()) RefreshPreview();
}
