// The dialog as built: every control with its class, parent, name, place, text, font and colours.
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/settings.h>
#include <wx/statline.h>
#ifdef __WXMSW__
#include <windows.h>
#endif

#include "tests/support/DialogFixture.h"

namespace {

using tavlo::test::DialogFixture;

enum class Font { Default, Label, ArialLabel };
const wxSize kBest = wxDefaultSize;  // the toolkit's best size
const wxPoint kAuto = wxDefaultPosition;  // placed by the notebook
const wxColour kNone;

struct ControlRow {
    long id;
    const char* className;
    long parent;  // 0: the dialog
    const char* name;
    wxPoint position;
    wxSize size;
    const wchar_t* text;  // label, field text or (for the choice) the selected item
    Font font;
    wxColour foreground;
    wxColour background;
    bool shown;
};

using D = TavloDialog;

// In creation order; page 1 of the notebook is the About page.
std::vector<ControlRow> ControlTable() {
    const wxColour red(255, 0, 0), white(255, 255, 255), notebookGrey(240, 240, 240);
    return {
        {D::ID_BUTTON1, "wxButton", 0, "ID_BUTTON1", {448, 305}, kBest, L"退出", Font::Default, kNone, kNone, true},
        {D::ID_NOTEBOOK1, "wxNotebook", 0, "ID_NOTEBOOK1", {2, 2}, {534, 292}, nullptr, Font::Default, kNone, notebookGrey, true},
        {D::ID_PANEL1, "wxPanel", D::ID_NOTEBOOK1, "ID_PANEL1", kAuto, kBest, nullptr, Font::Default, kNone, kNone, true},
        {D::ID_STATICBOX2, "wxStaticBox", D::ID_PANEL1, "ID_STATICBOX2", {300, 160}, {220, 100}, L"图片保存尺寸(像素)", Font::Label, kNone, kNone, true},
        {D::ID_STATICBOX1, "wxStaticBox", D::ID_PANEL1, "ID_STATICBOX1", {300, 1}, {220, 158}, L"WIFI参数设置(字母与数字)", Font::Label, kNone,
         wxSystemSettings::GetColour(wxSYS_COLOUR_MENU), true},
        {D::ID_STATICBITMAP1, "wxStaticBitmap", D::ID_PANEL1, "ID_STATICBITMAP1", {5, 6}, {290, 251}, nullptr, Font::Default, kNone, white, true},
        {D::ID_STATICTEXT1, "wxStaticText", D::ID_PANEL1, "ID_STATICTEXT1", {312, 40}, kBest, L"SSID:", Font::Label, kNone, kNone, true},
        {D::ID_STATICTEXT2, "wxStaticText", D::ID_PANEL1, "ID_STATICTEXT2", {312, 124}, kBest, L"密码:", Font::Label, kNone, kNone, true},
        {D::ID_STATICTEXT3, "wxStaticText", D::ID_PANEL1, "ID_STATICTEXT3", {312, 84}, kBest, L"网络类型:", Font::Label, kNone, kNone, true},
        {D::ID_TEXTCTRL1, "wxTextCtrl", D::ID_PANEL1, "ID_TEXTCTRL1", {380, 38}, {128, 22}, L"youSSID", Font::Default, kNone, kNone, true},
        {D::ID_TEXTCTRL2, "wxTextCtrl", D::ID_PANEL1, "ID_TEXTCTRL2", {380, 120}, {128, 22}, L"myNetSecret", Font::Default, kNone, kNone, true},
        {D::ID_CHOICE1, "wxChoice", D::ID_PANEL1, "ID_CHOICE1", {380, 80}, {100, 22}, L"WPA/WPA2", Font::Default, kNone, kNone, true},
        {D::ID_RADIOBUTTON3, "wxRadioButton", D::ID_PANEL1, "ID_RADIOBUTTON3", {312, 230}, kBest, L"800*800", Font::Label, kNone, kNone, true},
        {D::ID_RADIOBUTTON1, "wxRadioButton", D::ID_PANEL1, "ID_RADIOBUTTON1", {312, 192}, kBest, L"200*200", Font::Label, kNone, kNone, true},
        {D::ID_RADIOBUTTON2, "wxRadioButton", D::ID_PANEL1, "ID_RADIOBUTTON2", {416, 192}, kBest, L"400*400", Font::Label, kNone, kNone, true},
        {D::ID_RADIOBUTTON4, "wxRadioButton", D::ID_PANEL1, "ID_RADIOBUTTON4", {416, 230}, kBest, L"1000*1000", Font::Label, kNone, kNone, true},
        {D::ID_STATICTEXT4, "wxStaticText", D::ID_PANEL1, "ID_STATICTEXT4", {370, 40}, kBest, L"*", Font::Default, red, kNone, false},
        {D::ID_STATICTEXT5, "wxStaticText", D::ID_PANEL1, "ID_STATICTEXT5", {370, 124}, kBest, L"*", Font::Default, red, kNone, false},
        {D::ID_PANEL2, "wxPanel", D::ID_NOTEBOOK1, "ID_PANEL2", kAuto, kBest, nullptr, Font::Default, kNone, kNone, false},
        {D::ID_STATICBITMAP2, "wxStaticBitmap", D::ID_PANEL2, "ID_STATICBITMAP2", {16, 24}, {30, 30}, nullptr, Font::Default, kNone, kNone, true},
        {D::ID_STATICTEXT6, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT6", {60, 32}, kBest, L"Tavlo v1.0.1", Font::ArialLabel, kNone, kNone, true},
        {D::ID_STATICLINE1, "wxStaticLine", D::ID_PANEL2, "ID_STATICLINE1", {264, 24}, {2, 224}, nullptr, Font::Default, kNone, kNone, true},
        {D::ID_STATICTEXT7, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT7", {16, 80}, kBest, L"作者：Tavlo 项目  许可：MIT", Font::ArialLabel, kNone, kNone, true},
        {D::ID_STATICTEXT8, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT8", {16, 120}, kBest, L"说明：本地WIFI 二维码生成工具。通过", Font::ArialLabel, kNone, kNone, true},
        {D::ID_STATICTEXT9, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT9", {290, 32}, kBest, nullptr, Font::ArialLabel, kNone, kNone, true},
        {D::ID_STATICTEXT10, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT10", {290, 66}, kBest, nullptr, Font::Label, kNone, kNone, true},
        {D::ID_STATICTEXT11, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT11", {350, 90}, kBest, nullptr, Font::Label, kNone, kNone, true},
        {D::ID_STATICTEXT12, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT12", {290, 123}, kBest, nullptr, Font::Label, kNone, kNone, true},
        {D::ID_STATICTEXT13, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT13", {356, 147}, kBest, nullptr, Font::Label, kNone, kNone, true},
        {D::ID_STATICTEXT14, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT14", {56, 144}, kBest, L"本软件 ，可将无线路由WIFI制作", Font::Label, kNone, kNone, true},
        {D::ID_STATICTEXT15, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT15", {56, 168}, kBest, L"成二维码 ，扫描即可连接到无线", Font::Label, kNone, kNone, true},
        {D::ID_STATICTEXT16, "wxStaticText", D::ID_PANEL2, "ID_STATICTEXT16", {56, 192}, kBest, L"网络。", Font::Label, kNone, kNone, true},
        {D::ID_BUTTON2, "wxButton", 0, "ID_BUTTON2", {330, 305}, kBest, L"保存", Font::Default, kNone, kNone, true},
    };
}

wxString TextOf(wxWindow* window) {
    if (auto* field = wxDynamicCast(window, wxTextCtrl)) return field->GetValue();
    if (auto* choice = wxDynamicCast(window, wxChoice)) return choice->GetStringSelection();
    return window->GetLabel();
}

class DialogControls : public DialogFixture {};

TEST_F(DialogControls, IdentifiersAreConsecutiveInTableOrder) {
    const std::vector<long> order = {
        D::ID_BUTTON1, D::ID_STATICBOX2, D::ID_STATICBOX1, D::ID_STATICBITMAP1, D::ID_STATICTEXT1,
        D::ID_STATICTEXT2, D::ID_STATICTEXT3, D::ID_TEXTCTRL1, D::ID_TEXTCTRL2, D::ID_CHOICE1,
        D::ID_RADIOBUTTON3, D::ID_RADIOBUTTON1, D::ID_RADIOBUTTON2, D::ID_RADIOBUTTON4, D::ID_STATICTEXT4,
        D::ID_STATICTEXT5, D::ID_PANEL1, D::ID_STATICBITMAP2, D::ID_STATICTEXT6, D::ID_STATICLINE1,
        D::ID_STATICTEXT7, D::ID_STATICTEXT8, D::ID_STATICTEXT9, D::ID_STATICTEXT10, D::ID_STATICTEXT11,
        D::ID_STATICTEXT12, D::ID_STATICTEXT13, D::ID_STATICTEXT14, D::ID_STATICTEXT15, D::ID_STATICTEXT16,
        D::ID_PANEL2, D::ID_NOTEBOOK1, D::ID_BUTTON2};
    ASSERT_EQ(order.size(), 33u);
    EXPECT_EQ(order.front(), 100);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], order.front() + long(i)) << "position " << i;
}

TEST_F(DialogControls, EveryControlAsTabled) {
    std::vector<wxWindow*> created;  // children in creation order, per parent
    for (const ControlRow& row : ControlTable()) {
        SCOPED_TRACE(row.name);
        wxWindow* control = wxWindow::FindWindowById(row.id, dialog.get());
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->GetClassInfo()->GetClassName(), wxString(row.className).wc_str());
        wxWindow* parent = row.parent ? wxWindow::FindWindowById(row.parent, dialog.get()) : dialog.get();
        EXPECT_EQ(control->GetParent(), parent);
        EXPECT_EQ(control->GetName(), row.name);
        if (row.position != kAuto) { EXPECT_EQ(control->GetPosition(), row.position); }
#ifdef __WXMSW__
        // MSW: a combo box's height is the system's, made from its font (21 px under Wine's Tahoma);
        // only the width of the table applies. GTK takes both.
        if (row.id == D::ID_CHOICE1) { EXPECT_EQ(control->GetSize().x, row.size.x); } else
#endif
        if (row.size != kBest) { EXPECT_EQ(control->GetSize(), row.size); }
        if (row.text) { EXPECT_EQ(TextOf(control), wxString(row.text)); }
        const wxFont font = control->GetFont();
        if (row.font != Font::Default) {
            EXPECT_EQ(font.GetPointSize(), 9);
            EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
            EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
            EXPECT_FALSE(font.GetUnderlined());
            if (row.font == Font::ArialLabel) {
                EXPECT_EQ(font.GetFaceName(), "Arial");
            } else {
                EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_SWISS);
            }
        } else
#ifdef __WXMSW__
        // MSW: the compact choice has 88 % of the GUI font (CompactControls.cpp), as GTK's style does.
        if (row.id == D::ID_CHOICE1) {
            EXPECT_EQ(font, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Scaled(0.88f));
        } else
#endif
        {
            EXPECT_EQ(font, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)) << font.GetNativeFontInfoUserDesc();
        }
        if (row.foreground.IsOk()) { EXPECT_EQ(control->GetForegroundColour(), row.foreground); }
        if (row.background.IsOk()) { EXPECT_EQ(control->GetBackgroundColour(), row.background); }
        EXPECT_EQ(control->IsShown(), row.shown);
        EXPECT_TRUE(control->IsEnabled());

#if !defined(__WXGTK__) && !defined(__WXMSW__)
        // Keyboard order follows creation order: each control comes after the one created
        // before it under the same parent. On GTK and Windows it follows the reading order
        // instead, which KeyboardOrderTest and KeyboardWindowsTest walk with the Tab key.
        const wxWindowList& siblings = control->GetParent()->GetChildren();
        for (wxWindow* before : created) {
            if (before->GetParent() != control->GetParent()) continue;
            EXPECT_LT(siblings.IndexOf(before), siblings.IndexOf(control)) << before->GetName();
        }
#endif
        created.push_back(control);
    }
}

TEST_F(DialogControls, DialogWindowAndItsState) {
    EXPECT_EQ(dialog->GetTitle(), "Tavlo v1.0.1");
    EXPECT_EQ(dialog->GetName(), "wxID_ANY");
    EXPECT_EQ(dialog->GetClientSize(), wxSize(538, 340));
    const long style = dialog->GetWindowStyleFlag();
    EXPECT_EQ(style & (wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX),
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
    EXPECT_EQ(style & (wxRESIZE_BORDER | wxMAXIMIZE_BOX), 0);

    wxNotebook* notebook = dialog->notebook;
    ASSERT_EQ(notebook->GetPageCount(), 3u);
    EXPECT_EQ(notebook->GetPage(0), static_cast<wxWindow*>(dialog->generatePage));
    EXPECT_EQ(notebook->GetPageText(0), L"生成");
    EXPECT_EQ(notebook->GetPage(1), static_cast<wxWindow*>(dialog->aboutPage));
    EXPECT_EQ(notebook->GetPageText(1), L"关于");
    // Later pages come after these two, which keep their places.
    EXPECT_EQ(notebook->GetPage(2), static_cast<wxWindow*>(dialog->networksPage));
    EXPECT_EQ(notebook->GetSelection(), 0);

    // The fields take up to 32 and 63 characters; GTK refuses a longer text whole. MSW limits what
    // the user types (EM_LIMITTEXT) and lets the program set any text, so there the limit is read back.
    const struct { wxTextCtrl* field; size_t limit; } limits[] = {{dialog->ssidField, 32}, {dialog->passwordField, 63}};
    for (const auto& l : limits) {
#ifdef __WXMSW__
        EXPECT_EQ(size_t(::SendMessageW(static_cast<HWND>(l.field->GetHWND()), EM_GETLIMITTEXT, 0, 0)), l.limit);
        continue;
#endif
        l.field->ChangeValue(wxString(L'\u4F60', l.limit));
        EXPECT_EQ(l.field->GetValue().length(), l.limit);
        l.field->ChangeValue(wxString('x', l.limit + 1));
        EXPECT_LT(l.field->GetValue().length(), l.limit + 1);
    }
    EXPECT_EQ(dialog->networkTypeChoice->GetCount(), 4u);
    EXPECT_EQ(dialog->networkTypeChoice->GetString(0), "WEP");
    EXPECT_EQ(dialog->networkTypeChoice->GetString(2), "No encryption");
    EXPECT_EQ(dialog->networkTypeChoice->GetString(3), "WPA3 (SAE)");
    EXPECT_FALSE(dialog->passwordField->HasFlag(wxTE_PASSWORD));
    EXPECT_TRUE(dialog->size200->GetValue());
    EXPECT_FALSE(dialog->size400->GetValue() || dialog->size800->GetValue() || dialog->size1000->GetValue());
    EXPECT_FALSE(dialog->aboutPicture->GetBitmap().IsOk());  // empty until the About page is visited

    EXPECT_TRUE(dialog->ssidValid);
    EXPECT_TRUE(dialog->passwordValid);
    EXPECT_EQ(dialog->saveSize, 200);
    EXPECT_EQ(dialog->previewWidth, 290);
    EXPECT_EQ(dialog->previewHeight, 251);

    const wxIconBundle icons = dialog->GetIcons();
    // The window manager gets the sizes it draws; the 256-pixel one stays with the icon theme.
    for (int edge : {48, 64, 128}) EXPECT_EQ(icons.GetIcon(edge, wxIconBundle::FALLBACK_NONE).GetWidth(), edge);
#ifdef __WXMSW__
    // MSW: the icons are the resource group "aaaa" by name, all four sizes; the system loads the
    // entry it draws, so the 256-pixel one costs nothing there.
    EXPECT_EQ(icons.GetIcon(256, wxIconBundle::FALLBACK_NONE).GetWidth(), 256);
#else
    EXPECT_FALSE(icons.GetIcon(256, wxIconBundle::FALLBACK_NONE).IsOk());
#endif
}

TEST_F(DialogControls, FileDialogObject) {
    EXPECT_EQ(dialog->fileDialog, nullptr);  // nobody sees it before the first Save
    wxFileDialog* files = dialog->FileDialog();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(dialog->FileDialog(), files);
    EXPECT_EQ(files->GetParent(), dialog.get());
    EXPECT_EQ(files->GetMessage(), L"保存");
    EXPECT_EQ(files->GetWildcard(),
              "PNG files ( *.png )|*.png|JPG files ( *.jpg )|*.jpg|BMP files ( *.bmp )|*.bmp|SVG files ( *.svg )|*.svg");
    EXPECT_EQ(files->GetWindowStyleFlag() & (wxFD_SAVE | wxFD_OVERWRITE_PROMPT), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_EQ(files->GetFilterIndex(), 0);
}

TEST_F(DialogControls, AboutPageLinesNameWhatBuiltAndLinkedThisCopy) {
    dialog->notebook->SetSelection(1);
    EXPECT_TRUE(dialog->compilerText->GetLabel().StartsWith(L"编译器：   "));
    EXPECT_EQ(dialog->librariesText->GetLabel(),
              wxString::Format(L"链接库：   wxWidgets %d.%d.%d ", wxGetLibraryVersionInfo().GetMajor(),
                               wxGetLibraryVersionInfo().GetMinor(), wxGetLibraryVersionInfo().GetMicro()));
    EXPECT_TRUE(dialog->encoderText->GetLabel().StartsWith("qrencode 4.")) << dialog->encoderText->GetLabel();
    EXPECT_FALSE(dialog->buildSystemText->GetLabel().empty());
    EXPECT_NE(dialog->buildSystemText->GetLabel(), "Windows 10");
#ifdef __WXMSW__
    // MSW draws a static line by its size (2 x 224 stands either way); the page keeps the horizontal
    // style there (AboutPage.cpp).
    EXPECT_FALSE(dialog->divider->IsVertical());
#else
    // GTK draws a static line by its style: only the vertical one shows a standing divider.
    EXPECT_TRUE(dialog->divider->IsVertical());
#endif
}

}  // namespace
