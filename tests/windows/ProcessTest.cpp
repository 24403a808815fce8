// Tavlo.exe started as a user starts it, under Wine: one copy at a time through the named
// mutex "Tavlo v1.0.1", a second start ends with status -1 (255 to a Unix shell) and shows no window,
// and every way out of the dialog ends with -1; and the program as keyboard users and screen
// readers meet it from outside.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>

#include "tests/support/Decoders.h"
#include "tests/support/RunLanguage.h"
#include "tests/windows/DialogWindows.h"
#include "tests/windows/WineProcess.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

const wchar_t kTitle[] = L"Tavlo v1.0.1";
// The program's exit status -1, as Windows keeps it (a DWORD); a Unix shell running the program
// through wine sees its low byte, 255.
constexpr long long kMinusOne = 0xFFFFFFFFll;

// Visible top-level windows titled as the dialog.
std::vector<HWND> ProgramWindows() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            wchar_t title[64] = {};
            GetWindowTextW(window, title, 64);
            if (IsWindowVisible(window) && wcscmp(title, kTitle) == 0)
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

class Program {
public:
    Program() {
        started_ = tavlo::test::StartProcess(L"\"" + Exe() + L"\"", 0, info_, "Tavlo.exe");
    }
    ~Program() {
        if (!started_) return;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    bool Started() const { return started_; }
    DWORD Id() const { return info_.dwProcessId; }
    // The exit status (a DWORD), or kStillRunning after LIMIT.
    long long Wait(DWORD limit = 30000) {
        if (WaitForSingleObject(info_.hProcess, limit) != WAIT_OBJECT_0) return kStillRunning;
        DWORD status = 0;
        GetExitCodeProcess(info_.hProcess, &status);
        return status;
    }
    static constexpr long long kStillRunning = -2;
    static std::wstring Exe() {
        std::wstring path;
        for (const char* c = TAVLO_EXE; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
        return path;
    }

private:
    bool started_ = false;
    PROCESS_INFORMATION info_{};
};

HWND ChildWithText(HWND parent, const wchar_t* text) {
    struct Search { const wchar_t* text; HWND found; } search{text, nullptr};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t label[64] = {};
            GetWindowTextW(child, label, 64);
            if (wcscmp(label, s->text) == 0) { s->found = child; return FALSE; }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Starts the program and waits for its one window.
HWND StartAndWaitForWindow(Program& program) {
    EXPECT_TRUE(program.Started());
    HWND window = nullptr;
    EXPECT_TRUE(WaitFor([&] {
        const auto windows = ProgramWindows();
        if (windows.size() == 1) window = windows.front();
        return window != nullptr;
    })) << "no dialog appeared";
    return window;
}

TEST(Process, SecondStartEndsWithMinusOneAndShowsNoWindow) {
    ASSERT_TRUE(ProgramWindows().empty()) << "a copy is already running";
    Program first;
    HWND window = StartAndWaitForWindow(first);
    ASSERT_NE(window, nullptr);
    Program second;
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.Wait(), kMinusOne);
    EXPECT_EQ(ProgramWindows().size(), 1u) << "the second start showed a window";
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.Wait(), kMinusOne);
    // The mutex went with the first copy: the next start runs.
    Program third;
    HWND again = StartAndWaitForWindow(third);
    ASSERT_NE(again, nullptr);
    PostMessageW(again, WM_CLOSE, 0, 0);
    EXPECT_EQ(third.Wait(), kMinusOne);
}

TEST(Process, TheRunsLanguageShowsAndTheSecondStartStillFindsTheFirst) {
    // Run once per UI language (WindowsTests.cmake); starts in two languages at once are
    // check-second-language.sh's, since Wine gives a child the UI language of the process starting it.
    ASSERT_TRUE(ProgramWindows().empty()) << "a copy is already running";
    Program first;
    HWND window = StartAndWaitForWindow(first);
    ASSERT_NE(window, nullptr);
    const wchar_t* exitText = tavlo::test::InRunLanguage(L"\u9000\u51fa", L"Exit", L"\u7d50\u675f");  // 退出, 結束
    EXPECT_NE(ChildWithText(window, exitText), nullptr) << "no Exit button in the run's language";
    Program second;
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.Wait(), kMinusOne);
    EXPECT_EQ(ProgramWindows().size(), 1u) << "the second start showed a window";
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.Wait(), kMinusOne);
}

struct WayOut {
    const char* name;
    void (*leave)(HWND dialog);
};

class EveryWayOut : public testing::TestWithParam<WayOut> {};

TEST_P(EveryWayOut, EndsWithMinusOne) {
    Program program;
    HWND window = StartAndWaitForWindow(program);
    ASSERT_NE(window, nullptr);
    GetParam().leave(window);
    EXPECT_EQ(program.Wait(), kMinusOne) << GetParam().name;
    EXPECT_TRUE(WaitFor([] { return ProgramWindows().empty(); }, 5s));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EveryWayOut,
    testing::Values(
        WayOut{"title bar close", [](HWND w) { PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        WayOut{"WM_CLOSE", [](HWND w) { PostMessageW(w, WM_CLOSE, 0, 0); }},
        WayOut{"exit button", [](HWND w) {
                   HWND exit = ChildWithText(w, L"\u9000\u51fa");  // 退出
                   ASSERT_NE(exit, nullptr);
                   PostMessageW(exit, BM_CLICK, 0, 0);
               }},
        WayOut{"Alt+F4", [](HWND w) {
                   // The key as the system delivers it: a system key with Alt held (context bit 29).
                   PostMessageW(w, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
               }},
        WayOut{"session end", [](HWND w) {
                   SendMessageTimeoutW(w, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
                   PostMessageW(w, WM_CLOSE, 0, 0);
               }}),
    [](const testing::TestParamInfo<WayOut>& info) {
        std::string name = info.param.name;
        for (char& c : name) if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

HWND ChildOfClass(HWND parent, const wchar_t* wanted, int nth = 0) {
    struct Search { const wchar_t* cls; int nth; HWND found; } search{wanted, nth, nullptr};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t cls[64] = {};
            GetClassNameW(child, cls, 64);
            if (_wcsicmp(cls, s->cls) == 0 && IsWindowVisible(child) && s->nth-- == 0) {
                s->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// One pass as a user makes it: the program started, a new SSID typed, Save clicked, a bare name
// typed into Wine's own file dialog and Save pressed there; the file is a PNG with the extension
// the dialog added, and it decodes (host zbarimg) to the typed network.
TEST(EndToEnd, SaveThroughWinesFileDialog) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring bare = std::wstring(temp) + L"tavlo-e2e-" + std::to_wstring(GetCurrentProcessId());
    DeleteFileW((bare + L".png").c_str());

    Program program;
    HWND window = StartAndWaitForWindow(program);
    ASSERT_NE(window, nullptr);
    HWND ssid = ChildOfClass(window, L"Edit", 0);
    ASSERT_NE(ssid, nullptr);
    SendMessageW(ssid, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"e2eNet"));
    // WM_SETTEXT raises EN_CHANGE in the control, as typing does.
    HWND save = ChildWithText(window, L"\u4fdd\u5b58");  // 保存
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(IsWindowEnabled(save));
    PostMessageW(save, BM_CLICK, 0, 0);

    HWND files = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        for (HWND d : tavlo::test::DialogsOf(program.Id()))
            if (d != window) files = d;  // wx's own dialog is of class #32770 too
        return files != nullptr;
    })) << "no file dialog";
    Sleep(500);
    HWND name = nullptr;
    for (int i = 0; HWND edit = ChildOfClass(files, L"Edit", i); ++i) {
        const int id = GetDlgCtrlID(edit), parentId = GetDlgCtrlID(GetParent(edit));
        if (id == 0x47c || parentId == 0x47c || id == 0x480) name = edit;
        if (!name) name = edit;
    }
    ASSERT_NE(name, nullptr);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bare.c_str()));
    PostMessageW(files, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(files, IDOK)));

    const std::wstring png = bare + L".png";
    EXPECT_TRUE(WaitFor([&] { return GetFileAttributesW(png.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15s));
    std::this_thread::sleep_for(300ms);
    std::ifstream in(png.c_str(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 4), "\x89PNG");
    EXPECT_EQ(tavlo::test::ZbarBytes(wxString(png)), std::string("WIFI:S:e2eNet;T:WPA;P:myNetSecret;;"));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.Wait(), kMinusOne);
    DeleteFileW(png.c_str());
}

// The program's control of the given identifier, counted from Exit's (the lowest of them).
HWND ControlOf(HWND window, int offsetFromExit) {
    HWND exit = ChildWithText(window, L"\u9000\u51fa");  // 退出
    if (!exit) return nullptr;
    struct Search { int id; HWND found; } search{GetDlgCtrlID(exit) + offsetFromExit, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (GetDlgCtrlID(child) != s->id) return TRUE;
            s->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}
// Offsets of the identifiers from Exit's, in the order they are drawn.
constexpr int kPreview = 3, kSsidField = 7, kPasswordField = 8, kNetworkType = 9, kSave = 32;

// The window that has the keyboard focus in the program's GUI thread.
HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

// Keys as the keyboard gives them, to whichever window has the focus.
void Key(WORD key, bool shift = false) {
    std::vector<INPUT> input;
    auto add = [&](WORD vk, DWORD flags) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
        i.ki.dwFlags = flags;
        input.push_back(i);
    };
    if (shift) add(VK_SHIFT, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (shift) add(VK_SHIFT, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
    std::this_thread::sleep_for(150ms);
}
void Type(const std::wstring& text) {
    for (wchar_t c : text) {
        INPUT i[2] = {};
        for (INPUT& one : i) {
            one.type = INPUT_KEYBOARD;
            one.ki.wScan = c;
            one.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        i[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, i, sizeof(INPUT));
    }
    std::this_thread::sleep_for(200ms);
}

TEST(Keyboard, FocusStartsInTheSsidField) {
    Program program;
    HWND window = StartAndWaitForWindow(program);
    ASSERT_NE(window, nullptr);
    HWND ssid = ControlOf(window, kSsidField);
    ASSERT_NE(ssid, nullptr);
    EXPECT_TRUE(WaitFor([&] { return FocusOf(window) == ssid; }, 5s))
        << "focus on window of id " << GetDlgCtrlID(FocusOf(window));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.Wait(), kMinusOne);
}

// Everything from the keyboard: a new SSID over the old one, Tab to the sizes, an arrow to 400, Tab
// along the strip under the page to Save and Space, the file's name typed into Wine's file dialog and Enter; then Tab to Exit. The
// file is a 400-pixel PNG that decodes (host zbarimg) to the typed network.
TEST(Keyboard, SaveWithTheKeyboardAlone) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring bare = std::wstring(temp) + L"tavlo-keys-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring png = bare + L".png";
    DeleteFileW(png.c_str());

    Program program;
    HWND window = StartAndWaitForWindow(program);
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    HWND ssid = ControlOf(window, kSsidField);
    ASSERT_TRUE(WaitFor([&] { return FocusOf(window) == ssid; }, 5s));
    Key(VK_END);
    Key(VK_HOME, true);  // the whole SSID selected, and replaced by what is typed
    Type(L"KeyNet");
    for (int i = 0; i < 3; ++i) Key(VK_TAB);  // network type, password, the selected size
    Key(VK_RIGHT);                            // 400*400
    for (int i = 0; i < 4; ++i) Key(VK_TAB);  // past the hidden-network box, Copy and Print to Save
    ASSERT_EQ(FocusOf(window), ControlOf(window, kSave));
    Key(VK_SPACE);

    HWND files = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        for (HWND d : tavlo::test::DialogsOf(program.Id()))
            if (d != window) files = d;
        return files != nullptr;
    })) << "no file dialog";
    std::this_thread::sleep_for(800ms);  // the dialog fills its folder view and focuses the name
    Type(bare);
    Key(VK_RETURN);

    EXPECT_TRUE(WaitFor([&] { return GetFileAttributesW(png.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15s));
    std::this_thread::sleep_for(300ms);
    std::ifstream in(png.c_str(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 4), "\x89PNG");
    EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\x01\x90\0\0\x01\x90", 8)) << "not 400 x 400";
    EXPECT_EQ(tavlo::test::ZbarBytes(wxString(png)), std::string("WIFI:S:KeyNet;T:WPA;P:myNetSecret;;"));

    SetForegroundWindow(window);
    ASSERT_TRUE(WaitFor([&] { return FocusOf(window) == ControlOf(window, kSave); }, 5s));
    Key(VK_TAB);  // Exit
    Key(VK_SPACE);
    EXPECT_EQ(program.Wait(), kMinusOne);
    DeleteFileW(png.c_str());
}

// Name and description of a window's object, read from this process as a screen reader reads them.
std::pair<std::wstring, std::wstring> Spoken(HWND control) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))) ||
        !object)
        return {L"(no object)", L""};
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    std::pair<std::wstring, std::wstring> spoken;
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK && text) spoken.first = text;
    SysFreeString(text);
    text = nullptr;
    if (object->get_accDescription(self, &text) == S_OK && text) spoken.second = text;
    SysFreeString(text);
    object->Release();
    return spoken;
}

TEST(ScreenReader, NamesAndReasonsReadFromAnotherProcess) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Program program;
    HWND window = StartAndWaitForWindow(program);
    ASSERT_NE(window, nullptr);
    struct Row { int control; std::wstring name, description; };
    auto expect = [&](const char* when, std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            const auto [name, description] = Spoken(ControlOf(window, row.control));
            printf("%s, control +%d: name \"%s\", description \"%s\"\n", when, row.control,
                   wxString(name).utf8_str().data(), wxString(description).utf8_str().data());
            EXPECT_EQ(name, row.name) << when << " +" << row.control;
            EXPECT_EQ(description, row.description) << when << " +" << row.control;
        }
    };
    expect("start", {{kSsidField, L"SSID:", L""},
                     {kPasswordField, L"\u5bc6\u7801:", L""},                   // 密码:
                     {kNetworkType, L"\u7f51\u7edc\u7c7b\u578b:", L""},         // 网络类型:
                     {kPreview, L"WiFi \u4e8c\u7ef4\u7801\uff1a\u7f51\u7edc\u201cyouSSID\u201d", L""}});
    // WM_SETTEXT raises EN_CHANGE in the control, as typing does.
    SendMessageW(ControlOf(window, kSsidField), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    std::this_thread::sleep_for(300ms);
    expect("empty SSID", {{kSsidField, L"SSID:", L"SSID \u4e0d\u80fd\u4e3a\u7a7a"},  // SSID 不能为空
                          {kPreview, L"\u6ca1\u6709\u4e8c\u7ef4\u7801\uff1aSSID \u6216\u5bc6\u7801\u65e0\u6548", L""}});
    SendMessageW(ControlOf(window, kSsidField), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Cafe"));
    std::this_thread::sleep_for(300ms);
    expect("SSID typed again", {{kSsidField, L"SSID:", L""},
                                {kPreview, L"WiFi \u4e8c\u7ef4\u7801\uff1a\u7f51\u7edc\u201cCafe\u201d", L""}});
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.Wait(), kMinusOne);
    CoUninitialize();
}

}  // namespace
