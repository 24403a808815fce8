// The floor that tavlo's own start-up is held to: the dialog as it was with its Generate and About
// pages and the strip under them, the same controls, texts, places, sizes, fonts and colours,
// made with plain toolkit calls and shown modally. It leaves out what is tavlo's own work at
// start-up: no handlers, no icon, no preview picture, no theme styling, no label fitting and no
// lock. Pages added since are left out too: whatever tavlo takes beyond this is the cost of its
// own work and of every page added, which a page must earn by making little before it is shown.
// When the Generate or About page or the strip gains or loses a control, this must follow, or
// the floor stops being one.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString Tr(const wchar_t* text) { return wxGetTranslation(wxString(text)); }

wxFont LabelFont(const wxString& face = wxEmptyString) {
    return wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, face, wxFONTENCODING_DEFAULT);
}

// The About page's build lines carry the same texts as tavlo's, of the same length.
wxString CompilerName() {
#if defined(__clang__)
    return wxString::Format("Clang %d.%d.%d", __clang_major__, __clang_minor__, __clang_patchlevel__);
#else
    return wxString::Format("GCC %d.%d.%d", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#endif
}

void AddText(wxWindow* page, const wxString& text, const wxPoint& where, const wxFont& font) {
    auto* label = new wxStaticText(page, wxID_ANY, text, where);
    label->SetFont(font);
}

#ifdef __WXMSW__
constexpr long kDividerStyle = wxLI_HORIZONTAL;
#else
constexpr long kDividerStyle = wxLI_VERTICAL;
#endif

void BuildAboutPage(wxPanel* page) {
    new wxStaticBitmap(page, wxID_ANY, wxNullBitmap, wxPoint(16, 24), wxSize(30, 30), wxSIMPLE_BORDER);
    AddText(page, Tr(L"Tavlo v1.0.1"), wxPoint(60, 32), LabelFont("Arial"));
    new wxStaticLine(page, wxID_ANY, wxPoint(264, 24), wxSize(2, 224), kDividerStyle);
    AddText(page, Tr(L"作者：Tavlo 项目  许可：MIT"), wxPoint(16, 80), LabelFont("Arial"));
    AddText(page, Tr(L"说明：本地WIFI 二维码生成工具。通过"), wxPoint(16, 120), LabelFont("Arial"));
    AddText(page, Tr(L"编译器：   ") + CompilerName(), wxPoint(290, 32), LabelFont("Arial"));
    AddText(page, Tr(L"链接库：   wxWidgets "), wxPoint(290, 66), LabelFont());
    AddText(page, "qrencode " TAVLO_ENCODER_VERSION, wxPoint(350, 90), LabelFont());
    AddText(page, Tr(L"编译环境：   ") + TAVLO_BUILD_PLATFORM, wxPoint(290, 123), LabelFont());
    AddText(page, TAVLO_BUILD_SYSTEM, wxPoint(356, 147), LabelFont());
    AddText(page, Tr(L"本软件 ，可将无线路由WIFI制作"), wxPoint(56, 144), LabelFont());
    AddText(page, Tr(L"成二维码 ，扫描即可连接到无线"), wxPoint(56, 168), LabelFont());
    AddText(page, Tr(L"网络。"), wxPoint(56, 192), LabelFont());
}

void BuildControls(wxDialog& dialog) {
    new wxButton(&dialog, wxID_ANY, Tr(L"退出"), wxPoint(448, 305));
    auto* notebook = new wxNotebook(&dialog, wxID_ANY, wxPoint(2, 2), wxSize(534, 292));
    notebook->SetBackgroundColour(wxColour(240, 240, 240));
    auto* generatePage = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxSize(512, 256), wxTAB_TRAVERSAL);

    auto* sizeBox = new wxStaticBox(generatePage, wxID_ANY, Tr(L"图片保存尺寸(像素)"), wxPoint(300, 160), wxSize(220, 100));
    sizeBox->SetFont(LabelFont());
    auto* networkBox = new wxStaticBox(generatePage, wxID_ANY, Tr(L"WIFI参数设置(字母与数字)"), wxPoint(300, 1),
                                       wxSize(220, 158));
    networkBox->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
    networkBox->SetFont(LabelFont());
    auto* preview = new wxStaticBitmap(generatePage, wxID_ANY, wxNullBitmap, wxPoint(5, 6), wxSize(290, 251),
                                       wxSTATIC_BORDER);
    preview->SetBackgroundColour(wxColour(255, 255, 255));

    AddText(generatePage, Tr(L"SSID:"), wxPoint(312, 40), LabelFont());
    AddText(generatePage, Tr(L"密码:"), wxPoint(312, 124), LabelFont());
    AddText(generatePage, Tr(L"网络类型:"), wxPoint(312, 84), LabelFont());

    auto* ssidField = new wxTextCtrl(generatePage, wxID_ANY, Tr(L"youSSID"), wxPoint(380, 38), wxSize(128, 22));
    ssidField->SetMaxLength(32);
    auto* passwordField = new wxTextCtrl(generatePage, wxID_ANY, Tr(L"myNetSecret"), wxPoint(380, 120), wxSize(128, 22));
    passwordField->SetMaxLength(63);
    auto* choice = new wxChoice(generatePage, wxID_ANY, wxPoint(380, 80), wxSize(100, 22));
    choice->Append(Tr(L"WEP"));
    choice->SetSelection(choice->Append(Tr(L"WPA/WPA2")));
    choice->Append(Tr(L"No encryption"));
    choice->Append(Tr(L"WPA3 (SAE)"));

    auto* size800 = new wxRadioButton(generatePage, wxID_ANY, Tr(L"800*800"), wxPoint(312, 230));
    size800->SetFont(LabelFont());
    auto* size200 = new wxRadioButton(generatePage, wxID_ANY, Tr(L"200*200"), wxPoint(312, 192));
    size200->SetValue(true);
    size200->SetFont(LabelFont());
    auto* size400 = new wxRadioButton(generatePage, wxID_ANY, Tr(L"400*400"), wxPoint(416, 192));
    size400->SetFont(LabelFont());
    auto* size1000 = new wxRadioButton(generatePage, wxID_ANY, Tr(L"1000*1000"), wxPoint(416, 230));
    size1000->SetFont(LabelFont());

    for (const wxPoint& where : {wxPoint(370, 40), wxPoint(370, 124)}) {
        auto* marker = new wxStaticText(generatePage, wxID_ANY, Tr(L"*"), where);
        marker->Hide();
        marker->SetForegroundColour(wxColour(255, 0, 0));
    }

    auto* aboutPage = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    BuildAboutPage(aboutPage);

    notebook->AddPage(generatePage, Tr(L"生成"), false);
    notebook->AddPage(aboutPage, Tr(L"关于"), false);
    new wxButton(&dialog, wxID_ANY, Tr(L"保存"), wxPoint(330, 305));

    auto* hiddenBox = new wxCheckBox(&dialog, wxID_ANY, Tr(L"隐藏网络"), wxPoint(12, 312));
    hiddenBox->SetFont(LabelFont());
    new wxButton(&dialog, wxID_ANY, Tr(L"复制"), wxPoint(120, 305));
    new wxButton(&dialog, wxID_ANY, Tr(L"打印…"), wxPoint(225, 305));
}

}  // namespace

class SameControlsApp : public wxApp {
public:
    bool OnInit() override {
        wxDialog dialog(nullptr, wxID_ANY, Tr(L"Tavlo v1.0.1"), wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
        dialog.SetClientSize(wxSize(538, 340));
        BuildControls(dialog);
        dialog.ShowModal();
        return false;
    }
};

wxIMPLEMENT_APP(SameControlsApp);
