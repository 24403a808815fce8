// The program's whole user interface: one modal dialog with a Generate and an About page.
#pragma once

#include <memory>
#include <vector>

#include <wx/dialog.h>
#include <wx/notebook.h>

#include "dialog/LayoutScale.h"
#include "networks/SavedNetworkSource.h"
#include "qr/ModuleMatrix.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxFileDialog;
class wxPanel;
class wxPrintDialogData;
class wxRadioButton;
class wxStaticBitmap;
class wxStaticBox;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

namespace tavlo {
struct ChosenCards;
}

class TavloDialog : public wxDialog {
public:
    explicit TavloDialog(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~TavloDialog() override;

    // The client area at 96 dpi; the dialog is that much larger at other scales.
    static constexpr int kClientWidth = 538;
    static constexpr int kClientHeight = 340;
    // The longest SSID and password the fields take, in characters.
    static constexpr int kSsidFieldLength = 32;
    static constexpr int kPasswordFieldLength = 63;

    // Window identifiers, drawn from wxNewId at static initialisation in exactly this order.
    static const long ID_BUTTON1;
    static const long ID_STATICBOX2;
    static const long ID_STATICBOX1;
    static const long ID_STATICBITMAP1;
    static const long ID_STATICTEXT1;
    static const long ID_STATICTEXT2;
    static const long ID_STATICTEXT3;
    static const long ID_TEXTCTRL1;
    static const long ID_TEXTCTRL2;
    static const long ID_CHOICE1;
    static const long ID_RADIOBUTTON3;
    static const long ID_RADIOBUTTON1;
    static const long ID_RADIOBUTTON2;
    static const long ID_RADIOBUTTON4;
    static const long ID_STATICTEXT4;
    static const long ID_STATICTEXT5;
    static const long ID_PANEL1;
    static const long ID_STATICBITMAP2;
    static const long ID_STATICTEXT6;
    static const long ID_STATICLINE1;
    static const long ID_STATICTEXT7;
    static const long ID_STATICTEXT8;
    static const long ID_STATICTEXT9;
    static const long ID_STATICTEXT10;
    static const long ID_STATICTEXT11;
    static const long ID_STATICTEXT12;
    static const long ID_STATICTEXT13;
    static const long ID_STATICTEXT14;
    static const long ID_STATICTEXT15;
    static const long ID_STATICTEXT16;
    static const long ID_PANEL2;
    static const long ID_NOTEBOOK1;
    static const long ID_BUTTON2;
    // The controls beyond the first layout, drawn after all of the above.
    static const long ID_CHECKBOX1;
    static const long ID_BUTTON3;
    static const long ID_BUTTON4;
    // The 本机网络 page, after all of the above.
    static const long ID_PANEL3;
    static const long ID_DATAVIEW1;
    static const long ID_STATICTEXT17;
    static const long ID_BUTTON6;
    static const long ID_BUTTON5;
    static const long ID_BUTTON7;

    // State of the inputs; only the handlers below change them after construction.
    bool ssidValid = true;
    bool passwordValid = true;
    int saveSize = 200;
    int previewWidth = 0;
    int previewHeight = 0;

    // Non-owning, in creation order: every window is a child of this dialog and goes with it.
    // Each is named after what it is to the user; its identifier and window name stay ID_*.
    wxButton* exitButton = nullptr;
    wxNotebook* notebook = nullptr;
    wxPanel* generatePage = nullptr;
    wxStaticBox* sizeBox = nullptr;            // "图片保存尺寸(像素)"
    wxStaticBox* networkBox = nullptr;         // "WIFI参数设置(字母与数字)"
    wxStaticBitmap* preview = nullptr;
    wxStaticText* ssidLabel = nullptr;
    wxStaticText* passwordLabel = nullptr;
    wxStaticText* networkTypeLabel = nullptr;
    wxTextCtrl* ssidField = nullptr;
    wxTextCtrl* passwordField = nullptr;
    wxChoice* networkTypeChoice = nullptr;
    wxRadioButton* size800 = nullptr;
    wxRadioButton* size200 = nullptr;
    wxRadioButton* size400 = nullptr;
    wxRadioButton* size1000 = nullptr;
    wxStaticText* ssidMarker = nullptr;        // red "*" while the SSID is not acceptable
    wxStaticText* passwordMarker = nullptr;    // red "*" while the password is not acceptable
    wxPanel* aboutPage = nullptr;
    wxStaticBitmap* aboutPicture = nullptr;    // the program's icon, set at the first visit
    wxStaticText* titleText = nullptr;
    wxStaticLine* divider = nullptr;
    wxStaticText* authorText = nullptr;
    wxStaticText* descriptionLine1 = nullptr;
    wxStaticText* compilerText = nullptr;
    wxStaticText* librariesText = nullptr;     // "链接库：   wxWidgets <version> "
    wxStaticText* encoderText = nullptr;       // "qrencode <version>"
    wxStaticText* buildPlatformText = nullptr;
    wxStaticText* buildSystemText = nullptr;
    wxStaticText* descriptionLine2 = nullptr;
    wxStaticText* descriptionLine3 = nullptr;
    wxStaticText* descriptionLine4 = nullptr;
    wxButton* saveButton = nullptr;
    wxFileDialog* fileDialog = nullptr;        // made at first use, see FileDialog()
    wxCheckBox* hiddenBox = nullptr;           // "隐藏网络": the network does not broadcast its name
    wxButton* copyButton = nullptr;            // "复制": the saved picture onto the clipboard
    wxButton* printButton = nullptr;           // "打印…": a card with the code and the texts
    wxPanel* networksPage = nullptr;           // "本机网络": the networks this computer has saved
    // The page's controls are made at its first showing (BuildNetworksControls); none before.
    wxDataViewListCtrl* networkList = nullptr; // one row each: name, type, hidden
    wxStaticText* networkStatus = nullptr;     // what the page is doing, or why it could not
    wxButton* refreshButton = nullptr;         // "刷新": the list read again
    wxButton* useNetworkButton = nullptr;      // "使用此网络": the focused network onto the Generate page
    wxButton* printChosenButton = nullptr;     // "打印所选…": cards for every chosen network

    // A position or size of the 96-dpi layout, in this dialog's pixels at its current scale.
    wxPoint DipPoint(int x, int y) const { return tavlo::Dip(*this, wxPoint(x, y)); }
    wxSize DipSize(int width, int height) const { return tavlo::Dip(*this, wxSize(width, height)); }

    // The one file dialog every Save shows again, so that it keeps its folder, name and filter.
    wxFileDialog* FileDialog();

    // The network text of the inputs as the controls hold them now.
    wxString CurrentNetworkText() const;

    // Preview of the current inputs, and its blank form while they are not acceptable.
    void RefreshPreview();
    void ClearPreview();

    // The saved networks' list as the system answered it, shown on the 本机网络 page: sorted,
    // greyed where unusable, the previous choice (else the current network) selected.
    void ShowNetworks(tavlo::NetworkList list);

    // Input handlers; each reads the controls, never its event.
    void OnExit(wxCommandEvent& event);
    void OnSsidText(wxCommandEvent& event);
    void OnPasswordText(wxCommandEvent& event);
    void OnNetworkTypeSelect(wxCommandEvent& event);
    void OnSize800Select(wxCommandEvent& event);
    void OnSize200Select(wxCommandEvent& event);
    void OnSize400Select(wxCommandEvent& event);
    void OnSize1000Select(wxCommandEvent& event);
    void OnPageChanged(wxNotebookEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnHiddenToggle(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnNetworkSelect(wxDataViewEvent& event);
    void OnNetworkActivate(wxDataViewEvent& event);
    void OnUseNetwork(wxCommandEvent& event);
    void OnRefreshNetworks(wxCommandEvent& event);
    void OnPrintChosen(wxCommandEvent& event);

private:
    void BuildAboutPage();
    // The 本机网络 page as the dialog is built: its panel alone, an empty page under its tab.
    void BuildNetworksPage();
    // Its list, status line and buttons, made when the page is first shown.
    void BuildNetworksControls();
    // The saved networks asked for again; the answer fills the list later.
    void RefreshNetworks();
    void ShowNetworkStatus(const wxString& text);
    // The network 使用此网络 takes: the one chosen row, or among several the focused one; else none.
    const tavlo::SavedNetwork* ChosenNetwork() const;
    // Every chosen row's network, in the list's order.
    std::vector<tavlo::SavedNetwork> ChosenNetworks() const;
    // "使用此网络" usable exactly for a usable row and "打印所选…" for any chosen row, while no
    // password is being read; the reason shown for an unusable one.
    void ShowChosenNetwork();
    void UseChosenNetwork();
    void FillFromSavedNetwork(const tavlo::SavedNetwork& network, const tavlo::SecretResult& secret);
    // Cards for the chosen networks: each usable one's password read once, one after the other,
    // then the print dialog with the networks that make no card named.
    void PrintChosenNetworks();
    void ReadForCards(std::shared_ptr<tavlo::ChosenCards> job, size_t next);
    void ShowToolkitVersion();
    void BindHandlers();
    // A field's input is not acceptable: its flag down, its marker shown, no preview, no Save.
    void MarkSsidInvalid();
    void MarkPasswordInvalid();
    // Save and everything that hands the picture on (Copy, Print) are enabled together.
    void EnableSaving(bool enable);
    // Both fields hold what the flags say and what the rules accept, read from the controls now.
    bool InputsAcceptable() const;
    void SelectSize(wxRadioButton* own, int size);
    bool SaveUnderChosenName(const tavlo::ModuleMatrix& symbol);

    bool toolkitVersionShown = false;
    // The printer, paper and copies the user chose last, offered again at the next Print.
    std::unique_ptr<wxPrintDialogData> printSettings;
    // Made at the page's first showing. Members go before the base class destroys the windows,
    // and the source drops its waiting requests with it: no answer arrives into a closed dialog.
    std::unique_ptr<tavlo::SavedNetworkSource> networkSource;
    std::vector<tavlo::SavedNetwork> shownNetworks;  // the list's rows, in its order
    bool networksListed = false;                     // the page has been shown once
    bool readingSecret = false;                      // a password request waits for its answer

    wxDECLARE_EVENT_TABLE();
};
