// The dialog in the language its run was started in (LANG: C.UTF-8, en_US.UTF-8 or zh_TW.UTF-8, see
// tests/CMakeLists.txt and tests/windows/): every text the user meets in that language, the title,
// the code and the files the same in all.
#include <gtest/gtest.h>

#include <clocale>

#include <wx/dataview.h>
#include <wx/filedlg.h>
#include <wx/statbox.h>

#ifdef __WXGTK__
#include <glib/gi18n.h>
#endif

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "dialog/CardSheetPrintout.h"
#include "tests/support/Decoders.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/RunLanguage.h"

namespace {

using tavlo::test::DialogFixture;
using tavlo::test::LanguageOfRun;

// The name of the file dialog's filter at index, or nothing when it has fewer.
wxString FilterName(TavloDialog& dialog, size_t index) {
    // The wildcard splits on '|' into alternating name and pattern, so filter i has its name at
    // 2*i and its pattern at 2*i+1. For index 3 that is parts[6], the SVG name, when the eight
    // parts checked below are present. Past the end it returns an empty string rather than
    // indexing out of range.
    const wxArrayString parts = wxSplit(dialog.FileDialog()->GetWildcard(), '|');
    return 2 * index < parts.size() ? parts[2 * index] : wxString();
}

// One row of the language table: a label for failure messages, a function that reads the shown
// text from the dialog, and the text expected in each language.
struct Shown {
    const char* what;
    wxString (*text)(TavloDialog&);
    // Indexed by the value LanguageOfRun() returns, so the three entries must stay in the order
    // the runs number them.
    const wchar_t* inLanguage[3];  // the code's own texts, English, Traditional Chinese
};

// Read after the saved networks page is shown but before the About page is, which is why the
// libraries row expects the text without the version.
const Shown kShown[] = {
    {"Exit", [](TavloDialog& d) { return d.exitButton->GetLabel(); }, {L"退出", L"Exit", L"結束"}},
    {"Save", [](TavloDialog& d) { return d.saveButton->GetLabel(); }, {L"保存", L"Save", L"儲存"}},
    {"Copy", [](TavloDialog& d) { return d.copyButton->GetLabel(); }, {L"复制", L"Copy", L"複製"}},
    {"Print", [](TavloDialog& d) { return d.printButton->GetLabel(); }, {L"打印…", L"Print…", L"列印…"}},
    {"hidden box", [](TavloDialog& d) { return d.hiddenBox->GetLabel(); }, {L"隐藏网络", L"Hidden", L"隱藏網路"}},
    {"size box", [](TavloDialog& d) { return d.sizeBox->GetLabel(); },
     {L"图片保存尺寸(像素)", L"Picture size (pixels)", L"圖片儲存尺寸（像素）"}},
    {"network box", [](TavloDialog& d) { return d.networkBox->GetLabel(); },
     {L"WIFI参数设置(字母与数字)", L"Wi-Fi network settings", L"Wi-Fi 參數設定（字母與數字）"}},
    {"SSID label", [](TavloDialog& d) { return d.ssidLabel->GetLabel(); }, {L"SSID:", L"SSID:", L"SSID:"}},
    {"password label", [](TavloDialog& d) { return d.passwordLabel->GetLabel(); }, {L"密码:", L"Key:", L"密碼:"}},
    {"type label", [](TavloDialog& d) { return d.networkTypeLabel->GetLabel(); }, {L"网络类型:", L"Type:", L"網路類型:"}},
    {"open type", [](TavloDialog& d) { return d.networkTypeChoice->GetString(2); },
     {L"No encryption", L"No encryption", L"不加密"}},
    {"first tab", [](TavloDialog& d) { return d.notebook->GetPageText(0); }, {L"生成", L"Generate", L"產生"}},
    {"second tab", [](TavloDialog& d) { return d.notebook->GetPageText(1); }, {L"关于", L"About", L"關於"}},
    {"third tab", [](TavloDialog& d) { return d.notebook->GetPageText(2); }, {L"本机网络", L"Saved networks", L"本機網路"}},
    {"author", [](TavloDialog& d) { return d.authorText->GetLabel(); },
     {L"作者：Tavlo 项目  许可：MIT", L"Author: Tavlo project  Licence: MIT", L"作者：Tavlo 專案  授權：MIT"}},
    {"description", [](TavloDialog& d) { return d.descriptionLine1->GetLabel(); },
     {L"说明：本地WIFI 二维码生成工具。通过", L"About: a local Wi-Fi QR code tool.", L"說明：本機 Wi-Fi QR 碼產生工具。透過"}},
    {"description end", [](TavloDialog& d) { return d.descriptionLine4->GetLabel(); }, {L"网络。", L"wireless network.", L"到無線網路。"}},
    // Until the About page is first shown, the line holds the text without the version.
    {"libraries", [](TavloDialog& d) { return d.librariesText->GetLabel(); },
     {L"链接库：   wxWidgets ", L"Libraries: wxWidgets ", L"函式庫：   wxWidgets "}},
    {"refresh", [](TavloDialog& d) { return d.refreshButton->GetLabel(); }, {L"刷新", L"Refresh", L"重新整理"}},
    {"use network", [](TavloDialog& d) { return d.useNetworkButton->GetLabel(); }, {L"使用此网络", L"Use network", L"使用此網路"}},
    {"print chosen", [](TavloDialog& d) { return d.printChosenButton->GetLabel(); },
     {L"打印所选…", L"Print selected…", L"列印所選…"}},
    {"name column", [](TavloDialog& d) { return d.networkList->GetColumn(0)->GetTitle(); },
     {L"网络名称", L"Network name", L"網路名稱"}},
    {"file dialog", [](TavloDialog& d) { return d.FileDialog()->GetMessage(); }, {L"保存", L"Save", L"儲存"}},
    {"SVG filter", [](TavloDialog& d) { return FilterName(d, 3); },
     {L"SVG files ( *.svg )", L"SVG files ( *.svg )", L"SVG 檔案 ( *.svg )"}},
    // The same in every language: the title names the single-instance lock.
    {"title", [](TavloDialog& d) { return d.GetTitle(); }, {L"Tavlo v1.0.1", L"Tavlo v1.0.1", L"Tavlo v1.0.1"}},
    {"about title", [](TavloDialog& d) { return d.titleText->GetLabel(); }, {L"Tavlo v1.0.1", L"Tavlo v1.0.1", L"Tavlo v1.0.1"}},
};

// Counts any character from U+3000 to U+9FFF or U+FF00 to U+FFEF, so CJK punctuation such as the
// full-width colon U+FF1A counts too. The ellipsis U+2026 in "Print…" falls outside both ranges,
// so the English label passes.
bool HasHanCharacters(const wxString& text) {
    for (const wxUniChar c : text) {
        const auto code = c.GetValue();
        if ((code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF)) return true;
    }
    return false;
}

// Walks the window tree depth first and records every non-empty label and every item of each
// wxChoice under the owning window's name. Notebook tab texts and data view column titles are not
// labels of child windows, so the caller adds them separately.
void CollectTexts(wxWindow* window, std::vector<std::pair<wxString, wxString>>& texts) {
    if (!window->GetLabel().empty()) texts.emplace_back(window->GetName(), window->GetLabel());
    if (auto* choice = wxDynamicCast(window, wxChoice)) {
        for (unsigned i = 0; i < choice->GetCount(); ++i) texts.emplace_back(window->GetName(), choice->GetString(i));
    }
    for (wxWindow* child : window->GetChildren()) CollectTexts(child, texts);
}

class Language : public DialogFixture {};

TEST_F(Language, EveryTextIsInTheLanguageOfTheRun) {
    // The run's language picks the column of kShown. It is printed so the log shows which column
    // was checked.
    const int language = LanguageOfRun();
    std::printf("language column %d\n", language);
    dialog->notebook->SetSelection(2);  // the saved networks' controls come with the page's first showing
    // Reading the table before the listing finishes could reach the saved networks' controls
    // before they exist.
    WaitForListing();
    for (const Shown& shown : kShown)
        EXPECT_EQ(shown.text(*dialog), wxString(shown.inLanguage[language])) << shown.what;
}

TEST_F(Language, AnEnglishUserSeesNoChinese) {
    // Only English runs can require the absence of Han characters. The code's own texts and the
    // Chinese run legitimately contain them.
    if (LanguageOfRun() != tavlo::test::kEnglish) GTEST_SKIP() << "an English run's check";
    // The saved networks' controls and the About page's versions come with each page's first showing.
    dialog->notebook->SetSelection(2);
    WaitForListing();
    // Showing the About page fills in its version texts, so those are collected as well.
    dialog->notebook->SetSelection(1);
    std::vector<std::pair<wxString, wxString>> texts;
    CollectTexts(dialog.get(), texts);
    for (size_t page = 0; page < dialog->notebook->GetPageCount(); ++page)
        texts.emplace_back("tab", dialog->notebook->GetPageText(page));
    for (unsigned column = 0; column < dialog->networkList->GetColumnCount(); ++column)
        texts.emplace_back("column", dialog->networkList->GetColumn(column)->GetTitle());
    // The whole wildcard is added, patterns included, not only the filter names.
    texts.emplace_back("filter", dialog->FileDialog()->GetWildcard());
    for (const auto& [name, text] : texts) EXPECT_FALSE(HasHanCharacters(text)) << name << ": " << text;
    // The walk must find more than 30 texts, so a collection that reaches almost nothing cannot
    // pass vacuously.
    EXPECT_GT(texts.size(), 30u);
}

TEST_F(Language, TheCodeAndTheFilesAreTheSameInEveryLanguage) {
    // The default fields with type index 1 give T:WPA in the composed text.
    EXPECT_EQ(dialog->CurrentNetworkText(), wxString("WIFI:S:youSSID;T:WPA;P:myNetSecret;;"));
    const wxString filters = dialog->FileDialog()->GetWildcard();
    wxArrayString parts = wxSplit(filters, '|');
    // Four filters, each a name and a pattern, make eight parts.
    ASSERT_EQ(parts.size(), 8u) << filters;
    EXPECT_EQ(parts[1], "*.png");
    EXPECT_EQ(parts[3], "*.jpg");
    EXPECT_EQ(parts[5], "*.bmp");
    EXPECT_EQ(parts[7], "*.svg");
    const std::string expected = tavlo::EncoderBytes(tavlo::ComposeNetworkText("youSSID", "myNetSecret", 1));
    const wxImage picture = PreviewImage();
    // Decoding the preview with a white border must give the encoder's bytes for the same text and
    // type. This shows that the language changes nothing in the code itself.
    EXPECT_EQ(tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(picture, 40)), expected);
}

TEST_F(Language, ThePrintedCardsLinesAreInTheLanguageOfTheRun) {
    // The SSID is a Han character, so the card lines mix the run's language with Chinese data in
    // every run.
    const std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol("WIFI:S:家;T:WPA;P:12345678;;");
    ASSERT_TRUE(symbol);
    const std::vector<wxString> lines = tavlo::CardTexts({*symbol, L"家", "12345678"}, true);
    const wchar_t* ssidLines[] = {L"网络名称：家", L"Network name: 家", L"網路名稱：家"};
    const wchar_t* passwordLines[] = {L"密码：12345678", L"Password: 12345678", L"密碼：12345678"};
    // The card must carry exactly two text lines, the network name first and the password second.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], wxString(ssidLines[LanguageOfRun()]));
    EXPECT_EQ(lines[1], wxString(passwordLines[LanguageOfRun()]));
}

// GTK's dialogs translate through the C library's messages locale, which follows the session;
// the numbers the program writes follow the C locale in every language.
TEST_F(Language, TheSystemDialogsFollowTheSessionAndTheNumbersDoNot) {
    // The numeric locale must stay "C", so 1.5 is written with a dot even in a session whose
    // locale uses a comma.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(wxString::Format("%.1f", 1.5), "1.5");
#ifdef __WXGTK__
    // The GTK button text comes from the gtk30 domain. The C and English runs keep the
    // untranslated message id.
    const char* saveButton[] = {"_Save", "_Save", "儲存(_S)"};
    EXPECT_STREQ(g_dgettext("gtk30", "_Save"), saveButton[LanguageOfRun()]);
#endif
}

}  // namespace
