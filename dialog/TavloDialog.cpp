#include "dialog/TavloDialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog/CompactControls.h"
#include "dialog/DialogText.h"
#include "resources/AppIcon.h"

using tavlo::LabelFont;
using tavlo::Tr;

// One translation unit defines them all, so static initialisation draws them in this order.
const long TavloDialog::ID_BUTTON1 = wxNewId();
const long TavloDialog::ID_STATICBOX2 = wxNewId();
const long TavloDialog::ID_STATICBOX1 = wxNewId();
const long TavloDialog::ID_STATICBITMAP1 = wxNewId();
const long TavloDialog::ID_STATICTEXT1 = wxNewId();
const long TavloDialog::ID_STATICTEXT2 = wxNewId();
const long TavloDialog::ID_STATICTEXT3 = wxNewId();
const long TavloDialog::ID_TEXTCTRL1 = wxNewId();
const long TavloDialog::ID_TEXTCTRL2 = wxNewId();
const long TavloDialog::ID_CHOICE1 = wxNewId();
const long TavloDialog::ID_RADIOBUTTON3 = wxNewId();
const long TavloDialog::ID_RADIOBUTTON1 = wxNewId();
const long TavloDialog::ID_RADIOBUTTON2 = wxNewId();
const long TavloDialog::ID_RADIOBUTTON4 = wxNewId();
const long TavloDialog::ID_STATICTEXT4 = wxNewId();
const long TavloDialog::ID_STATICTEXT5 = wxNewId();
const long TavloDialog::ID_PANEL1 = wxNewId();
const long TavloDialog::ID_STATICBITMAP2 = wxNewId();
const long TavloDialog::ID_STATICTEXT6 = wxNewId();
const long TavloDialog::ID_STATICLINE1 = wxNewId();
const long TavloDialog::ID_STATICTEXT7 = wxNewId();
const long TavloDialog::ID_STATICTEXT8 = wxNewId();
const long TavloDialog::ID_STATICTEXT9 = wxNewId();
const long TavloDialog::ID_STATICTEXT10 = wxNewId();
const long TavloDialog::ID_STATICTEXT11 = wxNewId();
const long TavloDialog::ID_STATICTEXT12 = wxNewId();
const long TavloDialog::ID_STATICTEXT13 = wxNewId();
const long TavloDialog::ID_STATICTEXT14 = wxNewId();
const long TavloDialog::ID_STATICTEXT15 = wxNewId();
const long TavloDialog::ID_STATICTEXT16 = wxNewId();
const long TavloDialog::ID_PANEL2 = wxNewId();
const long TavloDialog::ID_NOTEBOOK1 = wxNewId();
const long TavloDialog::ID_BUTTON2 = wxNewId();

// Handlers are bound one by one with Connect; the table stays empty.
wxBEGIN_EVENT_TABLE(TavloDialog, wxDialog)
wxEND_EVENT_TABLE()

TavloDialog::TavloDialog(wxWindow* parent, wxWindowID WXUNUSED(id)) {
    Create(parent, wxID_ANY, Tr(tavlo::kTitle), wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX, "wxID_ANY");
    SetClientSize(wxSize(538, 340));

    Button1 = new wxButton(this, ID_BUTTON1, Tr(L"退出"), wxPoint(448, 305), wxDefaultSize, 0,
                           wxDefaultValidator, "ID_BUTTON1");
    Notebook1 = new wxNotebook(this, ID_NOTEBOOK1, wxPoint(2, 2), wxSize(534, 292), 0, "ID_NOTEBOOK1");
    Notebook1->SetBackgroundColour(wxColour(240, 240, 240));
    Panel1 = new wxPanel(Notebook1, ID_PANEL1, wxDefaultPosition, wxSize(512, 256), wxTAB_TRAVERSAL,
                         "ID_PANEL1");

    StaticBox2 = new wxStaticBox(Panel1, ID_STATICBOX2, Tr(L"图片保存尺寸(像素)"), wxPoint(300, 160),
                                 wxSize(220, 100), 0, "ID_STATICBOX2");
    StaticBox2->SetFont(LabelFont());
    StaticBox1 = new wxStaticBox(Panel1, ID_STATICBOX1, Tr(L"WIFI参数设置(字母与数字)"), wxPoint(300, 1),
                                 wxSize(220, 158), 0, "ID_STATICBOX1");
    StaticBox1->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
    StaticBox1->SetFont(LabelFont());

    StaticBitmap1 = new wxStaticBitmap(Panel1, ID_STATICBITMAP1, wxNullBitmap, wxPoint(5, 6),
                                       wxSize(290, 251), wxSTATIC_BORDER, "ID_STATICBITMAP1");
    StaticBitmap1->SetBackgroundColour(wxColour(255, 255, 255));

    StaticText1 = new wxStaticText(Panel1, ID_STATICTEXT1, Tr(L"SSID:"), wxPoint(312, 40), wxDefaultSize,
                                   0, "ID_STATICTEXT1");
    tavlo::SetFontAndFit(StaticText1, LabelFont());
    StaticText2 = new wxStaticText(Panel1, ID_STATICTEXT2, Tr(L"密码:"), wxPoint(312, 124), wxDefaultSize,
                                   0, "ID_STATICTEXT2");
    tavlo::SetFontAndFit(StaticText2, LabelFont());
    StaticText3 = new wxStaticText(Panel1, ID_STATICTEXT3, Tr(L"网络类型:"), wxPoint(312, 84),
                                   wxDefaultSize, 0, "ID_STATICTEXT3");
    tavlo::SetFontAndFit(StaticText3, LabelFont());

    TextCtrl1 = new wxTextCtrl(Panel1, ID_TEXTCTRL1, Tr(L"youSSID"), wxPoint(380, 38), wxSize(128, 22), 0,
                               wxDefaultValidator, "ID_TEXTCTRL1");
    TextCtrl1->SetMaxLength(32);
    TextCtrl2 = new wxTextCtrl(Panel1, ID_TEXTCTRL2, Tr(L"myNetSecret"), wxPoint(380, 120),
                               wxSize(128, 22), 0, wxDefaultValidator, "ID_TEXTCTRL2");
    TextCtrl2->SetMaxLength(63);

    Choice1 = new wxChoice(Panel1, ID_CHOICE1, wxPoint(380, 80), wxSize(100, 22), 0, nullptr, 0,
                           wxDefaultValidator, "ID_CHOICE1");
    Choice1->Append(Tr(L"WEP"));
    Choice1->SetSelection(Choice1->Append(Tr(L"WPA/WPA2")));
    Choice1->Append(Tr(L"No encryption"));
    tavlo::MakeCompact(TextCtrl1);
    tavlo::MakeCompact(TextCtrl2);
    tavlo::MakeCompact(Choice1);

    RadioButton3 = new wxRadioButton(Panel1, ID_RADIOBUTTON3, Tr(L"800*800"), wxPoint(312, 230),
                                     wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON3");
    tavlo::SetFontAndFit(RadioButton3, LabelFont());
    RadioButton1 = new wxRadioButton(Panel1, ID_RADIOBUTTON1, Tr(L"200*200"), wxPoint(312, 192),
                                     wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON1");
    RadioButton1->SetValue(true);
    tavlo::SetFontAndFit(RadioButton1, LabelFont());
    RadioButton2 = new wxRadioButton(Panel1, ID_RADIOBUTTON2, Tr(L"400*400"), wxPoint(416, 192),
                                     wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON2");
    tavlo::SetFontAndFit(RadioButton2, LabelFont());
    RadioButton4 = new wxRadioButton(Panel1, ID_RADIOBUTTON4, Tr(L"1000*1000"), wxPoint(416, 230),
                                     wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON4");
    tavlo::SetFontAndFit(RadioButton4, LabelFont());

    StaticText4 = new wxStaticText(Panel1, ID_STATICTEXT4, Tr(L"*"), wxPoint(370, 40), wxDefaultSize, 0,
                                   "ID_STATICTEXT4");
    StaticText4->Hide();
    StaticText4->SetForegroundColour(wxColour(255, 0, 0));
    StaticText5 = new wxStaticText(Panel1, ID_STATICTEXT5, Tr(L"*"), wxPoint(370, 124), wxDefaultSize, 0,
                                   "ID_STATICTEXT5");
    StaticText5->Hide();
    StaticText5->SetForegroundColour(wxColour(255, 0, 0));

    BuildAboutPage();

    Notebook1->AddPage(Panel1, Tr(L"生成"), false);
    Notebook1->AddPage(Panel2, Tr(L"关于"), false);

    Button2 = new wxButton(this, ID_BUTTON2, Tr(L"保存"), wxPoint(330, 305), wxDefaultSize, 0,
                           wxDefaultValidator, "ID_BUTTON2");

    BindHandlers();

    // The port has no icon resources; the icon layer gives out "aaaa" in all four sizes and the
    // window manager picks the one it needs.
    tavlo::RegisterAppIconProvider();
    SetIcons(wxArtProvider::GetIconBundle(tavlo::kAppIconName, wxART_FRAME_ICON));

    ssidValid = true;
    passwordValid = true;
    saveSize = 200;
    previewWidth = StaticBitmap1->GetSize().GetWidth();
    previewHeight = StaticBitmap1->GetSize().GetHeight();
    RefreshPreview();
}

TavloDialog::~TavloDialog() = default;

wxFileDialog* TavloDialog::FileDialog() {
    // Made at the first Save, not with the dialog: GTK builds its whole native chooser here,
    // which nobody sees before that, and a dialog made while its parent is still hidden gets
    // no parent at all on GTK (nor the place above it and the clean-up with it).
    if (!FileDialog1) {
        FileDialog1 = new wxFileDialog(this, Tr(L"保存"), wxEmptyString, wxEmptyString,
                                       Tr(L"PNG files ( *.png )|*.png|JPG files ( *.jpg )|*.jpg|BMP files ( *.bmp )|*.bmp"),
                                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize,
                                       "wxFileDialog");
    }
    return FileDialog1;
}
