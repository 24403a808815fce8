// The program's whole user interface: one modal dialog with a Generate and an About page.
#pragma once

#include <wx/dialog.h>
#include <wx/notebook.h>

class wxButton;
class wxChoice;
class wxFileDialog;
class wxPanel;
class wxRadioButton;
class wxStaticBitmap;
class wxStaticBox;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class TavloDialog : public wxDialog {
public:
    explicit TavloDialog(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~TavloDialog() override;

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

    // State of the inputs; only the handlers below change them after construction.
    bool ssidValid = true;
    bool passwordValid = true;
    int saveSize = 200;
    int previewWidth = 0;
    int previewHeight = 0;

    // Non-owning: every window is a child of this dialog and goes with it.
    wxButton* Button1 = nullptr;            // Exit
    wxNotebook* Notebook1 = nullptr;
    wxPanel* Panel1 = nullptr;              // Generate page
    wxStaticBox* StaticBox2 = nullptr;
    wxStaticBox* StaticBox1 = nullptr;
    wxStaticBitmap* StaticBitmap1 = nullptr;  // preview
    wxStaticText* StaticText1 = nullptr;
    wxStaticText* StaticText2 = nullptr;
    wxStaticText* StaticText3 = nullptr;
    wxTextCtrl* TextCtrl1 = nullptr;        // SSID
    wxTextCtrl* TextCtrl2 = nullptr;        // password
    wxChoice* Choice1 = nullptr;            // network type
    wxRadioButton* RadioButton3 = nullptr;  // 800*800
    wxRadioButton* RadioButton1 = nullptr;  // 200*200
    wxRadioButton* RadioButton2 = nullptr;  // 400*400
    wxRadioButton* RadioButton4 = nullptr;  // 1000*1000
    wxStaticText* StaticText4 = nullptr;    // SSID marker
    wxStaticText* StaticText5 = nullptr;    // password marker
    wxPanel* Panel2 = nullptr;              // About page
    wxStaticBitmap* StaticBitmap2 = nullptr;  // About page picture
    wxStaticText* StaticText6 = nullptr;
    wxStaticLine* StaticLine1 = nullptr;
    wxStaticText* StaticText7 = nullptr;
    wxStaticText* StaticText8 = nullptr;
    wxStaticText* StaticText9 = nullptr;
    wxStaticText* StaticText10 = nullptr;
    wxStaticText* StaticText11 = nullptr;
    wxStaticText* StaticText12 = nullptr;
    wxStaticText* StaticText13 = nullptr;
    wxStaticText* StaticText14 = nullptr;
    wxStaticText* StaticText15 = nullptr;
    wxStaticText* StaticText16 = nullptr;
    wxButton* Button2 = nullptr;            // Save
    wxFileDialog* FileDialog1 = nullptr;  // made at first use, see FileDialog()

    // The one file dialog every Save shows again, so that it keeps its folder, name and filter.
    wxFileDialog* FileDialog();

    // Preview of the current inputs, and its blank form while they are not acceptable.
    void RefreshPreview();
    void ClearPreview();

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

private:
    void BuildAboutPage();
    void ShowToolkitVersion();
    void BindHandlers();
    void MarkPasswordInvalid();
    void ShowSsidMarker(bool show, bool enableSave);
    void SelectSize(wxRadioButton* own, int size);
    bool SaveUnderChosenName(const wxImage& picture);

    bool toolkitVersionShown = false;

    wxDECLARE_EVENT_TABLE();
};
