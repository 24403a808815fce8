/*
 * Builds the program's one dialog: it draws every window identifier from wxNewId, then creates the
 * Generate page's controls, the About page, the strip under the notebook and the empty 本机网络 panel
 * at fixed 96-dpi positions scaled through DipPoint and DipSize. Once every window exists, the
 * constructor binds the handlers, hands the dialog to the tab-order, theme and screen-reader
 * helpers, sets the starting state and draws the first preview. The save dialog is made apart from
 * this, at the first call to FileDialog, and reused afterwards.
 */
#include "dialog/TavloDialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/filedlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialog/Accessibility.h"
#include "dialog/CompactControls.h"
#include "dialog/DialogText.h"
#include "dialog/LabelFit.h"
#include "dialog/MonitorDpi.h"
#include "dialog/TabOrder.h"
#include "dialog/ThemeColours.h"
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
const long TavloDialog::ID_CHECKBOX1 = wxNewId();
const long TavloDialog::ID_BUTTON3 = wxNewId();
const long TavloDialog::ID_BUTTON4 = wxNewId();
const long TavloDialog::ID_PANEL3 = wxNewId();
const long TavloDialog::ID_DATAVIEW1 = wxNewId();
const long TavloDialog::ID_STATICTEXT17 = wxNewId();
const long TavloDialog::ID_BUTTON6 = wxNewId();
const long TavloDialog::ID_BUTTON5 = wxNewId();
const long TavloDialog::ID_BUTTON7 = wxNewId();

// Handlers are bound one by one with Connect; the table stays empty.
wxBEGIN_EVENT_TABLE(TavloDialog, wxDialog)
wxEND_EVENT_TABLE()

TavloDialog::TavloDialog(wxWindow* parent, wxWindowID WXUNUSED(id)) {
    // Two-step creation: the base is default-constructed and Create runs here, so DipSize below
    // can already ask this window for its scale. The id argument is ignored in favour of wxID_ANY,
    // and with neither wxRESIZE_BORDER nor wxMAXIMIZE_BOX the window cannot be resized or
    // maximised.
    Create(parent, wxID_ANY, Tr(tavlo::kTitle), wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX, "wxID_ANY");
    // Scaled at the dialog's current scale: 538×340 at 96 dpi becomes 807×510 at 144 dpi (×1.5).
    SetClientSize(DipSize(kClientWidth, kClientHeight));
    tavlo::InstallCompactStyle();

    // Exit is created first, so it is the dialog's first child; FollowReadingOrder later moves it
    // to the end of the Tab order without changing this creation order.
    exitButton = new wxButton(this, ID_BUTTON1, Tr(L"退出"), DipPoint(448, 305), wxDefaultSize, 0,
                           wxDefaultValidator, "ID_BUTTON1");
    notebook = new wxNotebook(this, ID_NOTEBOOK1, DipPoint(2, 2), DipSize(534, 292), 0, "ID_NOTEBOOK1");
    // ThemeColours looks for this exact grey and, under dark or high-contrast colours, replaces it
    // on the notebook, the pages and their controls; a different value here would no longer be
    // matched.
    notebook->SetBackgroundColour(wxColour(240, 240, 240));
    generatePage = new wxPanel(notebook, ID_PANEL1, wxDefaultPosition, DipSize(512, 256), wxTAB_TRAVERSAL,
                         "ID_PANEL1");

    // The right column stacks two boxes at x 300: the network box covers y 1 to 159 (1 + 158) and
    // the size box starts just under it at 160, right of the preview, which ends at 5 + 290 = 295.
    sizeBox = new wxStaticBox(generatePage, ID_STATICBOX2, Tr(L"图片保存尺寸(像素)"), DipPoint(300, 160),
                                 DipSize(220, 100), 0, "ID_STATICBOX2");
    sizeBox->SetFont(LabelFont());
    networkBox = new wxStaticBox(generatePage, ID_STATICBOX1, Tr(L"WIFI参数设置(字母与数字)"), DipPoint(300, 1),
                                 DipSize(220, 158), 0, "ID_STATICBOX1");
    networkBox->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
    networkBox->SetFont(LabelFont());

    preview = new wxStaticBitmap(generatePage, ID_STATICBITMAP1, wxNullBitmap, DipPoint(5, 6),
                                       DipSize(290, 251), wxSTATIC_BORDER, "ID_STATICBITMAP1");
    // White is not the grey the theme code replaces, so the preview stays white under every theme.
    preview->SetBackgroundColour(wxColour(255, 255, 255));

    // Labels sit at x 312 and their controls at x 380 on shared rows (SSID 40, type 84, password
    // 124); they are created in another order than the one Tab and screen readers use, which
    // FollowReadingOrder sets.
    ssidLabel = new wxStaticText(generatePage, ID_STATICTEXT1, Tr(L"SSID:"), DipPoint(312, 40), wxDefaultSize,
                                   0, "ID_STATICTEXT1");
    tavlo::SetFontAndFit(ssidLabel, LabelFont());
    passwordLabel = new wxStaticText(generatePage, ID_STATICTEXT2, Tr(L"密码:"), DipPoint(312, 124), wxDefaultSize,
                                   0, "ID_STATICTEXT2");
    tavlo::SetFontAndFit(passwordLabel, LabelFont());
    networkTypeLabel = new wxStaticText(generatePage, ID_STATICTEXT3, Tr(L"网络类型:"), DipPoint(312, 84),
                                   wxDefaultSize, 0, "ID_STATICTEXT3");
    tavlo::SetFontAndFit(networkTypeLabel, LabelFont());

    ssidField = new wxTextCtrl(generatePage, ID_TEXTCTRL1, Tr(L"youSSID"), DipPoint(380, 38), DipSize(128, 22), 0,
                               wxDefaultValidator, "ID_TEXTCTRL1");
    // 32 matches the longest SSID and 63 the longest WPA passphrase; the field stops accepting
    // typed characters beyond them.
    ssidField->SetMaxLength(kSsidFieldLength);
    passwordField = new wxTextCtrl(generatePage, ID_TEXTCTRL2, Tr(L"myNetSecret"), DipPoint(380, 120),
                               DipSize(128, 22), 0, wxDefaultValidator, "ID_TEXTCTRL2");
    passwordField->SetMaxLength(kPasswordFieldLength);

    networkTypeChoice = new wxChoice(generatePage, ID_CHOICE1, DipPoint(380, 80), DipSize(100, 22), 0, nullptr, 0,
                           wxDefaultValidator, "ID_CHOICE1");
    networkTypeChoice->Append(Tr(L"WEP"));
    // Append returns the new item's index, here 1, so WPA/WPA2 is selected while WEP stays at 0
    // and the other two follow at 2 and 3.
    networkTypeChoice->SetSelection(networkTypeChoice->Append(Tr(L"WPA/WPA2")));
    networkTypeChoice->Append(Tr(L"No encryption"));
    networkTypeChoice->Append(Tr(L"WPA3 (SAE)"));
    tavlo::MakeCompact(ssidField);
    tavlo::MakeCompact(passwordField);
    tavlo::MakeCompact(networkTypeChoice);
    tavlo::MakeCompact(notebook);

    // The four sizes form a 2×2 grid: 200 and 400 on row y 192, 800 and 1000 on row y 230, at x
    // 312 and 416. None carries wxRB_GROUP here; on Windows FollowReadingOrder marks the first in
    // reading order.
    size800 = new wxRadioButton(generatePage, ID_RADIOBUTTON3, Tr(L"800*800"), DipPoint(312, 230),
                                     wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON3");
    tavlo::SetFontAndFit(size800, LabelFont());
    size200 = new wxRadioButton(generatePage, ID_RADIOBUTTON1, Tr(L"200*200"), DipPoint(312, 192),
                                     wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON1");
    // Matches saveSize = 200, set at the end of the constructor.
    size200->SetValue(true);
    tavlo::SetFontAndFit(size200, LabelFont());
    size400 = new wxRadioButton(generatePage, ID_RADIOBUTTON2, Tr(L"400*400"), DipPoint(416, 192),
                                     wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON2");
    tavlo::SetFontAndFit(size400, LabelFont());
    size1000 = new wxRadioButton(generatePage, ID_RADIOBUTTON4, Tr(L"1000*1000"), DipPoint(416, 230),
                                     wxDefaultSize, 0, wxDefaultValidator, "ID_RADIOBUTTON4");
    tavlo::SetFontAndFit(size1000, LabelFont());

    // The markers sit at x 370, between label and field, hidden to match the flags set true at the
    // end of the constructor.
    ssidMarker = new wxStaticText(generatePage, ID_STATICTEXT4, Tr(L"*"), DipPoint(370, 40), wxDefaultSize, 0,
                                   "ID_STATICTEXT4");
    ssidMarker->Hide();
    ssidMarker->SetForegroundColour(wxColour(255, 0, 0));
    passwordMarker = new wxStaticText(generatePage, ID_STATICTEXT5, Tr(L"*"), DipPoint(370, 124), wxDefaultSize, 0,
                                   "ID_STATICTEXT5");
    passwordMarker->Hide();
    passwordMarker->SetForegroundColour(wxColour(255, 0, 0));

    // aboutPage must exist before the AddPage below; pages take indexes in the order added, 生成 0
    // and 关于 1.
    BuildAboutPage();

    notebook->AddPage(generatePage, Tr(L"生成"), false);
    notebook->AddPage(aboutPage, Tr(L"关于"), false);

    // The strip runs left to right: hiddenBox x 12, Copy 120, Print 225, Save 330, Exit 448; Save
    // is created before the others, and Tab follows the left-to-right order only once
    // FollowReadingOrder has run.
    saveButton = new wxButton(this, ID_BUTTON2, Tr(L"保存"), DipPoint(330, 305), wxDefaultSize, 0,
                           wxDefaultValidator, "ID_BUTTON2");

    // The strip under the page, left of Save and Exit, is the one free room of the window.
    hiddenBox = new wxCheckBox(this, ID_CHECKBOX1, Tr(L"隐藏网络"), DipPoint(12, 312), wxDefaultSize, 0,
                               wxDefaultValidator, "ID_CHECKBOX1");
    tavlo::SetFontAndFit(hiddenBox, LabelFont());
    copyButton = new wxButton(this, ID_BUTTON3, Tr(L"复制"), DipPoint(120, 305), wxDefaultSize, 0,
                              wxDefaultValidator, "ID_BUTTON3");
    printButton = new wxButton(this, ID_BUTTON4, Tr(L"打印…"), DipPoint(225, 305), wxDefaultSize, 0,
                               wxDefaultValidator, "ID_BUTTON4");
    // After 关于: the About page's handling knows it as the notebook's second page.
    BuildNetworksPage();
    notebook->AddPage(networksPage, Tr(L"本机网络"), false);

    // Order matters: handlers are bound before FollowReadingOrder, whose Windows focus hook sends
    // wxEVT_RADIOBUTTON to them through ProcessWindowEvent, and FollowDarkTheme dereferences all
    // three pages, so the 本机网络 panel must already exist. That page's list and buttons come later,
    // at its first showing.
    BindHandlers();
    tavlo::FollowReadingOrder(*this);
    tavlo::FollowDarkTheme(*this);
    tavlo::DescribeForScreenReaders(*this);

    // The port has no icon resources; the icon layer gives out "aaaa" in all four sizes and the
    // window manager picks the one it needs.
    tavlo::RegisterAppIconProvider();
    // The provider is registered just above, so the art provider can already answer for
    // kAppIconName here.
    SetIcons(wxArtProvider::GetIconBundle(tavlo::kAppIconName, wxART_FRAME_ICON));

    ssidValid = true;
    passwordValid = true;
    saveSize = 200;
    // The preview's size in scaled pixels, e.g. 290×251 at 96 dpi, read before the first
    // RefreshPreview.
    previewWidth = preview->GetSize().GetWidth();
    previewHeight = preview->GetSize().GetHeight();
    RefreshPreview();
    tavlo::FollowMonitorDpi(*this);
}

// Defaulted in this file, where wxPrintDialogData is complete through wx/cmndata.h, as the
// std::unique_ptr member's deleter requires.
TavloDialog::~TavloDialog() = default;

// Every call after the first returns the same dialog; fileDialog stays null until then.
wxFileDialog* TavloDialog::FileDialog() {
    // Made at the first Save, not with the dialog: GTK builds its whole native chooser here,
    // which nobody sees before that, and a dialog made while its parent is still hidden gets
    // no parent at all on GTK (nor the place above it and the clean-up with it).
    if (!fileDialog) {
        // The filter pairs descriptions and patterns with |, giving indexes 0 PNG, 1 JPG, 2 BMP, 3
        // SVG; wxFD_OVERWRITE_PROMPT asks before an existing file is replaced.
        fileDialog = new wxFileDialog(this, Tr(L"保存"), wxEmptyString, wxEmptyString,
                                       // One literal: xgettext reads a wide literal's continuation
                                       // as a separate text, and the catalogues would miss this one.
                                       Tr(L"PNG files ( *.png )|*.png|JPG files ( *.jpg )|*.jpg|BMP files ( *.bmp )|*.bmp|SVG files ( *.svg )|*.svg"),
                                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize,
                                       "wxFileDialog");
    }
    return fileDialog;
}
