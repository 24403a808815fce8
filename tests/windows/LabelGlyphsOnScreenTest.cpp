// Every Chinese text of the dialog drawn with its glyphs, bold labels and regular ones alike. A face
// without them, and without a font linked to one that has them, draws each character as its empty
// missing-glyph box, and measures it so too: the text's own extent cannot tell. The box is narrower
// than a Chinese glyph, so the text on screen (found where it is drawn, TextOnScreenFixture) comes out
// narrower than the same text drawn by the test with its Chinese characters in a face known to have
// them.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <set>
#include <string>
#include <vector>
#include <wx/choice.h>
#include <wx/control.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "tests/support/RunLanguage.h"
#include "tests/support/TextOnScreenFixture.h"

namespace {

using tavlo::test::DrawnText;
using tavlo::test::TextOnScreenFixture;

bool IsChinese(wchar_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool HasChinese(const std::wstring& text) { return std::any_of(text.begin(), text.end(), IsChinese); }

HFONT WithFace(HFONT font, const std::wstring& face) {
    LOGFONTW lf{};
    ::GetObjectW(font, sizeof lf, &lf);
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    lf.lfFaceName[LF_FACESIZE - 1] = 0;
    return ::CreateFontIndirectW(&lf);
}

// A face installed here whose own glyphs, not a linked font's, cover every character of chars.
std::wstring FaceWithGlyphs(const std::wstring& chars) {
    std::vector<std::wstring> faces;
    HDC dc = ::GetDC(nullptr);
    LOGFONTW wanted{};
    wanted.lfCharSet = GB2312_CHARSET;
    ::EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW* lf, const TEXTMETRICW*, DWORD type, LPARAM data) -> int {
            if ((type & TRUETYPE_FONTTYPE) && lf->lfFaceName[0] != L'@')
                reinterpret_cast<std::vector<std::wstring>*>(data)->push_back(lf->lfFaceName);
            return 1;
        },
        reinterpret_cast<LPARAM>(&faces), 0);
    std::wstring found;
    for (const std::wstring& face : faces) {
        HFONT font = WithFace(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)), face);
        HGDIOBJ old = ::SelectObject(dc, font);
        std::vector<WORD> glyphs(chars.size());
        ::GetGlyphIndicesW(dc, chars.c_str(), int(chars.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
        ::SelectObject(dc, old);
        ::DeleteObject(font);
        if (std::find(glyphs.begin(), glyphs.end(), WORD(0xffff)) == glyphs.end()) {
            found = face;
            break;
        }
    }
    ::ReleaseDC(nullptr, dc);
    return found;
}

struct Measures {
    std::wstring face;  // the face the control's font came out as (its full name)
    int extent;         // the text measured in the control's font, as the system draws it
    int withGlyphs;     // the width of the ink of the text drawn here with its Chinese characters in
                        // the face that has them and the rest in the control's font
};

Measures Measure(HFONT own, const std::wstring& glyphFace, const std::wstring& text) {
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HFONT reference = WithFace(own, glyphFace);
    HGDIOBJ oldFont = ::SelectObject(dc, own);
    Measures m{L"?", 0, 0};
    std::vector<char> buffer(::GetOutlineTextMetricsW(dc, 0, nullptr) + 1);
    auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    if (buffer.size() > sizeof(OUTLINETEXTMETRICW) && ::GetOutlineTextMetricsW(dc, UINT(buffer.size()), metrics))
        m.face = reinterpret_cast<const wchar_t*>(buffer.data() + reinterpret_cast<size_t>(metrics->otmpFaceName));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    m.extent = size.cx;

    // Black on white, run after run, each where the one before ends; then the ink's left and right.
    const int width = 2 * size.cx + 100, height = 3 * size.cy + 20;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    ::PatBlt(dc, 0, 0, width, height, WHITENESS);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    int x = 10;
    for (size_t i = 0; i < text.size();) {
        const bool chinese = IsChinese(text[i]);
        size_t j = i;
        while (j < text.size() && IsChinese(text[j]) == chinese) ++j;
        ::SelectObject(dc, chinese ? reference : own);
        ::TextOutW(dc, x, 10, text.c_str() + i, int(j - i));
        ::GetTextExtentPoint32W(dc, text.c_str() + i, int(j - i), &size);
        x += size.cx;
        i = j;
    }
    ::GdiFlush();
    const auto* pixel = static_cast<const DWORD*>(bits);
    int left = width, right = -1;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if ((pixel[row * width + column] & 0xffffff) != 0xffffff)
                left = std::min(left, column), right = std::max(right, column);
    m.withGlyphs = right < left ? 0 : right - left + 1;
    ::SelectObject(dc, oldBitmap);
    ::SelectObject(dc, oldFont);
    ::DeleteObject(bitmap);
    ::DeleteObject(reference);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return m;
}

class LabelGlyphsOnScreen : public TextOnScreenFixture {
protected:
    struct Shown {
        std::string what;
        wxString text;
        HFONT font;
        DrawnText drawn;
    };
    // Every text with Chinese characters shown now: controls with a label, and the notebook's tabs.
    void CollectShownTexts(wxWindow* parent, std::set<wxWindow*>& seen, std::vector<Shown>& all) {
        for (wxWindow* control : parent->GetChildren()) {
            if (!control->IsShownOnScreen()) continue;
            const wxString text = wxControl::RemoveMnemonics(control->GetLabel());
            // A field's or a choice's text is its value, not a label; pages and the notebook hold texts.
            if (HasChinese(text.ToStdWstring()) && seen.insert(control).second && !wxDynamicCast(control, wxNotebook) &&
                !wxDynamicCast(control, wxPanel) && !wxDynamicCast(control, wxTextCtrl) &&
                !wxDynamicCast(control, wxChoice))
                all.push_back({control->GetName().ToStdString(), text, static_cast<HFONT>(control->GetFont().GetHFONT()),
                               FindLabelText(control)});
            CollectShownTexts(control, seen, all);
        }
    }
    std::vector<Shown> ShownTexts() {
        std::vector<Shown> all;
        std::set<wxWindow*> seen;
        for (int page = 0; page < int(dialog->notebook->GetPageCount()); ++page) {
            dialog->notebook->SetSelection(page);
            Settle();
            CollectShownTexts(dialog.get(), seen, all);
        }
        HWND tabs = static_cast<HWND>(dialog->notebook->GetHWND());
        for (int tab = 0; tab < int(dialog->notebook->GetPageCount()); ++tab) {
            RECT r;
            if (!TabCtrl_GetItemRect(tabs, tab, &r)) continue;
            POINT corner{r.left, r.top};
            ::ClientToScreen(tabs, &corner);
            all.push_back({"tab", dialog->notebook->GetPageText(tab),
                           static_cast<HFONT>(dialog->notebook->GetFont().GetHFONT()),
                           FindTextIn(wxRect(corner.x + 3, corner.y + 3, r.right - r.left - 6, r.bottom - r.top - 5))});
        }
        return all;
    }
};

TEST_F(LabelGlyphsOnScreen, EveryChineseTextShowsItsGlyphs) {
    const std::vector<Shown> all = ShownTexts();
    std::wstring chars;
    for (const Shown& shown : all)
        for (wchar_t c : shown.text.ToStdWstring())
            if (IsChinese(c)) chars += c;
    if (tavlo::test::LanguageOfRun() == tavlo::test::kEnglish) {
        EXPECT_TRUE(chars.empty()) << "Chinese in an English run";
        GTEST_SKIP() << "no Chinese text to draw in an English run";
    }
    // Bold labels and regular ones are both among them (the faces Wine gives them differ).
    const auto bold = [](const Shown& shown) {
        LOGFONTW lf{};
        ::GetObjectW(shown.font, sizeof lf, &lf);
        return lf.lfWeight >= FW_BOLD;
    };
    ASSERT_TRUE(std::any_of(all.begin(), all.end(), bold));
    ASSERT_FALSE(std::all_of(all.begin(), all.end(), bold));
    const std::wstring glyphFace = FaceWithGlyphs(chars);
    ASSERT_FALSE(glyphFace.empty()) << "no installed face has the dialog's Chinese characters";
    printf("Chinese glyphs measured in \"%s\"\n", wxString(glyphFace).utf8_string().c_str());
    // The same text drawn by the system's own hand differs by a pixel or two of smoothing and placing;
    // each empty box is several pixels narrower than the glyph it stands for.
    const int tolerance = dialog->FromDIP(4);
    for (const Shown& shown : all) {
        const Measures m = Measure(shown.font, glyphFace, shown.text.ToStdWstring());
        printf("%-40s face \"%s\": on screen %3d px, with glyphs %3d px, its own extent %3d px\n",
               (shown.what + " " + shown.text.utf8_string()).c_str(), wxString(m.face).utf8_string().c_str(),
               shown.drawn.box.width, m.withGlyphs, m.extent);
        EXPECT_NEAR(shown.drawn.box.width, m.withGlyphs, tolerance)
            << shown.what << " " << shown.text.utf8_string() << " in \"" << wxString(m.face).utf8_string()
            << "\": drawn narrower or wider than its glyphs (empty boxes?)";
    }
}

}  // namespace
