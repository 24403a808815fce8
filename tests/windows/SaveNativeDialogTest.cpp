// Saving on Windows, through the real code and the system's own file dialog (Wine's under test):
// the dialog adds the chosen filter's extension and asks before replacing, exactly once; the program
// adds nothing and asks nothing itself (its GTK-only code does not run on MSW). A helper thread plays
// the user: it types the name into the dialog, picks the filter and presses Save, and answers (and
// counts) every question that follows.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SvgPicture.h"
#include "qr/SymbolPicture.h"
#include "tests/support/Decoders.h"
#include "tests/windows/DialogWindows.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/RunLanguage.h"

namespace {

using tavlo::test::DialogFixture;

// The file dialog and the message boxes that this process shows.
std::vector<HWND> OwnDialogs() { return tavlo::test::DialogsOf(GetCurrentProcessId()); }

std::vector<HWND> Children(HWND parent, const wchar_t* wantedClass) {
    struct Search { const wchar_t* cls; std::vector<HWND> found; } search{wantedClass, {}};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t cls[64] = {};
            GetClassNameW(child, cls, 64);
            if (_wcsicmp(cls, s->cls) == 0 && IsWindowVisible(child)) s->found.push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool IsQuestion(HWND dialog) { return GetDlgItem(dialog, IDYES) != nullptr; }

// The user at the file dialog: name, filter, Save; then yes (or no) to each question.
class User {
public:
    User(HWND program, std::wstring name, int filter, bool replace)
        : program_(program), name_(std::move(name)), filter_(filter), replace_(replace) {
        thread_ = std::thread([this] { Run(); });
    }
    ~User() { Finish(); }
    void Finish() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    int Questions() const { return questions_; }
    bool AnsweredFileDialog() const { return answered_; }
    std::wstring QuestionText() const { return questionText_; }
    // The file dialog's Save and Cancel buttons as it showed them.
    std::wstring ButtonTexts() const { return buttonTexts_; }

private:
    void Run() {
        const DWORD deadline = GetTickCount() + 20000;
        HWND files = nullptr;
        while (!stop_ && GetTickCount() < deadline) {
            for (HWND d : OwnDialogs()) {
                if (d == program_) continue;  // wx's dialogs are of class #32770 too
                if (IsQuestion(d)) {
                    if (seen_.empty() || seen_.back() != d) {
                        seen_.push_back(d);
                        ++questions_;
                        wchar_t text[512] = {};
                        for (HWND s : Children(d, L"Static")) {
                            GetWindowTextW(s, text, 512);
                            if (wcslen(text) > 5) questionText_ = text;
                        }
                        PostMessageW(d, WM_COMMAND, replace_ ? IDYES : IDNO, 0);
                        if (!replace_ && files) {
                            // No: the file dialog stays for another name; the user leaves it.
                            Sleep(500);
                            PostMessageW(files, WM_COMMAND, IDCANCEL, 0);
                        }
                    }
                } else if (answered_ && d == files && GetTickCount() > answeredAt_ + 8000) {
                    break;  // the file dialog is still open long after Save: give up
                } else if (!answered_ && d != files) {
                    files = d;
                    Sleep(300);  // let the dialog fill its folder view first
                    Answer(d);
                }
            }
            Sleep(50);
        }
        // Whatever is still open when the user gives up is cancelled, so that a failure cannot hang.
        for (HWND d : OwnDialogs()) {
            if (d == program_) continue;
            if (getenv("TAVLO_DEBUG_SAVE")) { fprintf(stderr, "left open:\n"); Dump(d); }
            PostMessageW(d, WM_COMMAND, IsQuestion(d) ? IDNO : IDCANCEL, 0);
        }
    }

    static void Dump(HWND files) {
        if (!getenv("TAVLO_DEBUG_SAVE")) return;
        EnumChildWindows(
            files,
            [](HWND child, LPARAM) -> BOOL {
                wchar_t cls[64] = {}, text[128] = {};
                GetClassNameW(child, cls, 64);
                GetWindowTextW(child, text, 128);
                fprintf(stderr, "  child %ls id=%d parent-id=%d visible=%d text=%ls\n", cls, GetDlgCtrlID(child),
                        GetDlgCtrlID(GetParent(child)), IsWindowVisible(child), text);
                return TRUE;
            },
            0);
    }

    void Answer(HWND files) {
        Dump(files);
        wchar_t ok[64] = {}, cancel[64] = {};
        GetDlgItemTextW(files, IDOK, ok, 64);
        GetDlgItemTextW(files, IDCANCEL, cancel, 64);
        buttonTexts_ = std::wstring(ok) + L"|" + cancel;
        // The file type: the combo box whose items are the four filters.
        for (HWND combo : Children(files, L"ComboBox")) {
            if (SendMessageW(combo, CB_GETCOUNT, 0, 0) == 4) {
                SendMessageW(combo, CB_SETCURSEL, filter_, 0);
                SendMessageW(files, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(combo));
            }
        }
        Sleep(100);
        // The file name: the edit field of the name box (cmb13, 0x47c) or, failing that, edt1.
        HWND name = nullptr;
        for (HWND edit : Children(files, L"Edit")) {
            const int id = GetDlgCtrlID(edit), parentId = GetDlgCtrlID(GetParent(edit));
            if (id == 0x47c || parentId == 0x47c || id == 0x480) name = edit;
        }
        if (!name) {
            const auto edits = Children(files, L"Edit");
            if (!edits.empty()) name = edits.back();
        }
        if (name) SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name_.c_str()));
        Sleep(100);
        answered_ = true;
        answeredAt_ = GetTickCount();
        PostMessageW(files, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(files, IDOK)));
    }

    HWND program_;
    std::wstring name_;
    int filter_;
    bool replace_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> answered_{false};
    DWORD answeredAt_ = 0;
    std::atomic<int> questions_{0};
    std::vector<HWND> seen_;
    std::wstring questionText_;
    std::wstring buttonTexts_;
    std::thread thread_;
};

std::string ReadBytes(const wxString& path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Kind { int filter; const wchar_t* extension; std::string magic; };
const Kind kKinds[] = {{0, L"png", "\x89PNG"}, {1, L"jpg", "\xFF\xD8\xFF"}, {2, L"bmp", "BM"}, {3, L"svg", "<?xml"}};

class NativeSave : public DialogFixture {
protected:
    static void SetUpTestSuite() {
        folder = wxFileName::CreateTempFileName("tavlo-native-");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder);
    }
    static void TearDownTestSuite() { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }
    void SetUp() override {
        DialogFixture::SetUp();
        wxArrayString names;
        wxDir::GetAllFiles(folder, &names);
        for (const wxString& n : names) wxRemoveFile(n);
        dialog->ssidField->SetValue(L"咖啡店;Net \U0001F375");  // an emoji: two UTF-16 units here
        dialog->passwordField->SetValue(L"pa:ss\\word");
    }
    std::string CurrentBytes() const {
        return tavlo::EncoderBytes(tavlo::ComposeNetworkText(dialog->ssidField->GetValue(),
                                                             dialog->passwordField->GetValue(),
                                                             dialog->networkTypeChoice->GetSelection()));
    }
    // Clicks Save with the user answering the file dialog; returns the number of questions.
    int SaveThroughDialog(const std::wstring& typed, int filter, bool replace = true) {
        User user(static_cast<HWND>(dialog->GetHWND()), typed, filter, replace);
        Click(dialog->saveButton);
        user.Finish();
        EXPECT_TRUE(user.AnsweredFileDialog()) << "no file dialog appeared";
        lastQuestion = user.QuestionText();
        lastButtons = user.ButtonTexts();
        return user.Questions();
    }
    void ExpectSavedCode(const wxString& path, const Kind& kind) {
        SCOPED_TRACE(path.utf8_string());
        ASSERT_TRUE(wxFileExists(path));
        EXPECT_EQ(ReadBytes(path).substr(0, kind.magic.size()), kind.magic);
        if (kind.filter == 3) {  // the writer's own document, which the host's render suite reads
            const tavlo::ModuleMatrix symbol = *tavlo::EncodeSymbol(CurrentBytes());
            const std::string svg = ReadBytes(path);
            EXPECT_EQ(svg, tavlo::MakeSavedSvg(symbol, 200, dialog->ssidField->GetValue()));
            EXPECT_NE(svg.find(u8"<title>咖啡店;Net 🍵</title>"), std::string::npos) << "the name, whole";
            return;
        }
        const wxImage saved(path);
        ASSERT_EQ(saved.GetSize(), wxSize(200, 200));
        EXPECT_EQ(tavlo::test::ZxingBytes(saved), CurrentBytes());
        EXPECT_EQ(tavlo::test::ZbarBytes(path), CurrentBytes());
    }
    wxArrayString Files() const {
        wxArrayString names;
        wxDir::GetAllFiles(folder, &names);
        return names;
    }
    static wxString folder;  // a Windows path: C:\users\...\Temp\tavlo-native-...
    std::wstring lastQuestion;
    std::wstring lastButtons;
};
wxString NativeSave::folder;

TEST_F(NativeSave, BareNameGetsTheExtensionOfEachFilter) {
    for (const Kind& kind : kKinds) {
        const std::wstring bare = (folder + L"\\code-" + kind.extension).ToStdWstring();
        EXPECT_EQ(SaveThroughDialog(bare, kind.filter), 0);
        const wxString expected = bare + L"." + kind.extension;
        ExpectSavedCode(expected, kind);
        EXPECT_FALSE(wxFileExists(expected + L"." + kind.extension)) << "extension added twice";
    }
    EXPECT_EQ(Files().size(), std::size(kKinds));
}

// A name typed with a known extension is written as what it names, whatever the filter.
TEST_F(NativeSave, TypedExtensionDecidesTheKind) {
    const struct { const wchar_t* typed; int filter; const wchar_t* written; int kind; } cases[] = {
        {L"menu.svg", 0, L"menu.svg", 3},
        {L"photo.png", 1, L"photo.png", 0},
        {L"Poster.JPG", 3, L"Poster.JPG", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveThroughDialog((folder + L"\\" + c.typed).ToStdWstring(), c.filter), 0);
        ExpectSavedCode(folder + L"\\" + c.written, kKinds[c.kind]);
    }
    for (const wxString& name : Files()) printf("written: %s\n", name.utf8_string().c_str());
    EXPECT_EQ(Files().size(), std::size(cases));
}

TEST_F(NativeSave, ExistingFileIsQuestionedExactlyOnce) {
    const std::wstring bare = (folder + L"\\again").ToStdWstring();
    EXPECT_EQ(SaveThroughDialog(bare, 0), 0);
    ASSERT_TRUE(wxFileExists(bare + L".png"));
    dialog->ssidField->SetValue(L"second");
    EXPECT_EQ(SaveThroughDialog(bare, 0, /*replace=*/true), 1) << "one question, from the system's dialog";
    ExpectSavedCode(bare + L".png", kKinds[0]);
    // Answered no: the file keeps its content.
    const std::string before = ReadBytes(bare + L".png");
    dialog->ssidField->SetValue(L"third");
    EXPECT_EQ(SaveThroughDialog(bare + L".png", 0, /*replace=*/false), 1);
    EXPECT_EQ(ReadBytes(bare + L".png"), before);
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(NativeSave, ChineseNameAndBackslashPath) {
    const std::wstring chinese = (folder + L"\\\u4e8c\u7ef4\u7801").ToStdWstring();  // 二维码
    EXPECT_EQ(SaveThroughDialog(chinese, 0), 0);
    ExpectSavedCode(chinese + L".png", kKinds[0]);
    wxFileName::Mkdir(folder + L"\\sub");
    const std::wstring nested = (folder + L"\\sub\\..\\sub\\net").ToStdWstring();
    EXPECT_EQ(SaveThroughDialog(nested, 2), 0);
    ExpectSavedCode(folder + L"\\sub\\net.bmp", kKinds[2]);
}

// The dialog is the system's and speaks the system's UI language (Wine's follows LC_MESSAGES, see
// WindowsTests.cmake), whatever the program's texts or the C runtime's locale.
TEST_F(NativeSave, FileDialogSpeaksTheUiLanguage) {
    const std::wstring bare = (folder + L"\\language").ToStdWstring();
    EXPECT_EQ(SaveThroughDialog(bare, 0), 0);
    EXPECT_EQ(lastButtons, tavlo::test::InRunLanguage(L"保存|取消", L"Save|Cancel", L"儲存|取消"));
    ExpectSavedCode(bare + L".png", kKinds[0]);
}

}  // namespace
