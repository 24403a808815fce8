#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "dialog/BuildInfo.h"
#include "dialog/DialogText.h"
#include "dialog/LabelFit.h"
#include "dialog/TavloDialog.h"

using tavlo::LabelFont;
using tavlo::Tr;

namespace {

// GTK draws a static line by its style, not by its size: only the vertical style shows the
// divider standing between the two columns. Windows draws it by its size either way.
#ifdef __WXMSW__
constexpr long kDividerStyle = wxLI_HORIZONTAL;
#else
constexpr long kDividerStyle = wxLI_VERTICAL;
#endif

wxStaticText* AddText(wxWindow* page, long id, const wxString& text, const wxPoint& where,
                      const wxString& name, const wxFont& font) {
    auto* label = new wxStaticText(page, id, text, where, wxDefaultSize, 0, name);
    tavlo::SetFontAndFit(label, font);
    return label;
}

}  // namespace

void TavloDialog::BuildAboutPage() {
    aboutPage = new wxPanel(notebook, ID_PANEL2, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL2");
    aboutPicture = new wxStaticBitmap(aboutPage, ID_STATICBITMAP2, wxNullBitmap, DipPoint(16, 24), DipSize(30, 30),
                                       wxSIMPLE_BORDER, "ID_STATICBITMAP2");
    titleText = AddText(aboutPage, ID_STATICTEXT6, Tr(tavlo::kTitle), DipPoint(60, 32), "ID_STATICTEXT6",
                          LabelFont("Arial"));
    divider = new wxStaticLine(aboutPage, ID_STATICLINE1, DipPoint(264, 24), DipSize(2, 224), kDividerStyle,
                                   "ID_STATICLINE1");

    authorText = AddText(aboutPage, ID_STATICTEXT7, Tr(L"作者：Tavlo 项目  许可：MIT"), DipPoint(16, 80),
                          "ID_STATICTEXT7", LabelFont("Arial"));
    descriptionLine1 = AddText(aboutPage, ID_STATICTEXT8, Tr(L"说明：本地WIFI 二维码生成工具。通过"), DipPoint(16, 120),
                          "ID_STATICTEXT8", LabelFont("Arial"));
    compilerText = AddText(aboutPage, ID_STATICTEXT9, Tr(L"编译器：   ") + tavlo::CompilerName(), DipPoint(290, 32),
                          "ID_STATICTEXT9", LabelFont("Arial"));
    // The versions are read from the libraries actually loaded, not from the headers built
    // against; the toolkit's own comes with the first visit of this page (ShowToolkitVersion).
    librariesText = AddText(aboutPage, ID_STATICTEXT10, Tr(L"链接库：   wxWidgets "), DipPoint(290, 66),
                           "ID_STATICTEXT10", LabelFont());
    encoderText = AddText(aboutPage, ID_STATICTEXT11, "qrencode " + tavlo::EncoderVersion(), DipPoint(350, 90),
                           "ID_STATICTEXT11", LabelFont());
    buildPlatformText = AddText(aboutPage, ID_STATICTEXT12, Tr(L"编译环境：   ") + tavlo::BuildPlatformName(),
                           DipPoint(290, 123), "ID_STATICTEXT12", LabelFont());
    buildSystemText = AddText(aboutPage, ID_STATICTEXT13, tavlo::BuildSystemName(), DipPoint(356, 147),
                           "ID_STATICTEXT13", LabelFont());
    descriptionLine2 = AddText(aboutPage, ID_STATICTEXT14, Tr(L"本软件 ，可将无线路由WIFI制作"), DipPoint(56, 144),
                           "ID_STATICTEXT14", LabelFont());
    descriptionLine3 = AddText(aboutPage, ID_STATICTEXT15, Tr(L"成二维码 ，扫描即可连接到无线"), DipPoint(56, 168),
                           "ID_STATICTEXT15", LabelFont());
    descriptionLine4 = AddText(aboutPage, ID_STATICTEXT16, Tr(L"网络。"), DipPoint(56, 192), "ID_STATICTEXT16",
                           LabelFont());
}

void TavloDialog::ShowToolkitVersion() {
    // Asking the toolkit for its version makes it describe the whole platform, which runs
    // uname and lsb_release several times over: up to 90 ms that start-up need not wait for,
    // since nobody sees this line before the page is chosen.
    if (toolkitVersionShown) return;
    toolkitVersionShown = true;
    librariesText->SetLabel(Tr(L"链接库：   wxWidgets ") + tavlo::ToolkitVersion() + " ");
    librariesText->SetSize(librariesText->GetBestSize());
}
