// The 本机网络 page of the real Tavlo.exe, with the stand-in wlanapi.dll in the system folder
// (WlanPage.*; WlanPlanted.* with libraries planted beside the program) or with Wine's own or none
// (WlanSystem.*): driven from this process as a user drives it (the tab,
// a click in the list, the arrows, Enter or the button), the Generate page read back through the
// controls and MSAA, and the preview on the screen decoded by the host's two readers.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/msw/wrapwin.h>

#include <commctrl.h>
#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "qr/NetworkText.h"
#include "tests/support/Decoders.h"
#include "tests/windows/WineProcess.h"

using namespace std::chrono_literals;

namespace {

const wchar_t kTitle[] = L"Tavlo v1.0.1";
const wchar_t kUse[] = L"\u4f7f\u7528\u6b64\u7f51\u7edc";      // 使用此网络
const wchar_t kReading[] = L"\u6b63\u5728\u8bfb\u53d6";        // 正在读取 (the list or a key)
// 读取密码期间选择或输入已改变，未填入
const wchar_t kDropped[] = L"\u8bfb\u53d6\u5bc6\u7801\u671f\u95f4\u9009\u62e9\u6216\u8f93\u5165\u5df2\u6539"
                           L"\u53d8\uff0c\u672a\u586b\u5165";

// The live region's WinEvent (EVENT_OBJECT_LIVEREGIONCHANGED, Windows 8 and later).
constexpr DWORD kLiveRegionChanged = 0x8019;

// The windows a listening screen reader was told have a live region that changed.
std::set<HWND> liveChanges;

void CALLBACK HearLiveRegion(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (event == kLiveRegionChanged && object == OBJID_CLIENT && child == CHILDID_SELF) liveChanges.insert(window);
}

// Hands this thread's messages on, among them the WinEvents of the hooks set out of context.
void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        Pump();
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

std::wstring WindowsPath(const char* path) {
    std::wstring out;
    for (const char* c = path; *c; ++c) out += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return out;
}

std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, nullptr);
    return text;
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

HWND ChildWithText(HWND parent, const std::wstring& text) {
    for (HWND child : Children(parent))
        if (TextOf(child) == text) return child;
    return nullptr;
}

// The control of the identifier counted from Exit's, the first one the dialog makes.
HWND ControlOf(HWND dialog, int offsetFromExit) {
    HWND exit = ChildWithText(dialog, L"\u9000\u51fa");  // 退出
    if (!exit) return nullptr;
    for (HWND child : Children(dialog))
        if (GetDlgCtrlID(child) == GetDlgCtrlID(exit) + offsetFromExit) return child;
    return nullptr;
}
constexpr int kPreview = 3, kSsidField = 7, kPasswordField = 8, kNetworkType = 9;

// What MSAA says of a control, or of one of its children (counted from 1), as a screen reader
// reads it.
struct Spoken {
    std::wstring name;
    std::wstring value = L"(no object)";
    long state = 0;
};
// The window's Active Accessibility object (to be released), or null; and a child of it by number.
IAccessible* AccessibleOf(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}
VARIANT ChildNumber(long child) {
    VARIANT which;
    VariantInit(&which);
    which.vt = VT_I4;
    which.lVal = child;
    return which;
}

Spoken SpokenOf(HWND window, long child = CHILDID_SELF) {
    Spoken spoken;
    IAccessible* object = AccessibleOf(window);
    if (!object) return spoken;
    VARIANT which = ChildNumber(child);
    BSTR text = nullptr;
    if (object->get_accName(which, &text) == S_OK && text) spoken.name = text;
    SysFreeString(text);
    text = nullptr;
    spoken.value.clear();
    if (object->get_accValue(which, &text) == S_OK && text) spoken.value = text;
    SysFreeString(text);
    VARIANT state;
    VariantInit(&state);
    if (object->get_accState(which, &state) == S_OK && state.vt == VT_I4) spoken.state = state.lVal;
    object->Release();
    return spoken;
}

void Key(WORD key) {
    INPUT input[2] = {};
    for (INPUT& one : input) {
        one.type = INPUT_KEYBOARD;
        one.ki.wVk = key;
    }
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    std::this_thread::sleep_for(150ms);
}

void Click(POINT at) {
    SetCursorPos(at.x, at.y);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
    std::this_thread::sleep_for(200ms);
}

// The screen's pixels over a window, as the user sees them.
wxImage Grab(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    wxImage image(width, height);
    const auto* bgra = static_cast<const unsigned char*>(bits);
    for (int i = 0; i < width * height; ++i)
        image.SetRGB(i % width, i / width, bgra[4 * i + 2], bgra[4 * i + 1], bgra[4 * i]);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

class Program {
public:
    explicit Program(const std::wstring& exe) {
        started_ = tavlo::test::StartProcess(L"\"" + exe + L"\"", 0, info_, "Tavlo.exe");
        if (!started_) return;
        WaitFor([this] {
            window_ = FindWindowW(nullptr, kTitle);
            return window_ && IsWindowVisible(window_);
        });
    }
    ~Program() {
        if (!started_) return;
        if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(info_.hProcess, 20000) != WAIT_OBJECT_0) TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    HWND Window() const { return window_; }
    DWORD Id() const { return info_.dwProcessId; }
    // Ends the program as a user does; its exit status.
    DWORD Close() {
        PostMessageW(window_, WM_CLOSE, 0, 0);
        window_ = nullptr;
        DWORD status = 0;
        if (WaitForSingleObject(info_.hProcess, 20000) == WAIT_OBJECT_0) GetExitCodeProcess(info_.hProcess, &status);
        return status;
    }

private:
    bool started_ = false;
    PROCESS_INFORMATION info_{};
    HWND window_ = nullptr;
};

// The notebook's tabs: the system's tab control, under the class name wxWidgets registers for it.
HWND Tabs(HWND dialog) {
    for (HWND child : Children(dialog))
        if (ClassOf(child) == L"_wx_SysTabCtl32" || ClassOf(child) == WC_TABCONTROLW) return child;
    return nullptr;
}

// Shows the 本机网络 page (the notebook's third tab) the way the arrow keys on the tabs do.
bool ShowNetworksPage(HWND dialog) {
    HWND tabs = Tabs(dialog);
    if (!tabs) return false;
    for (int i = 0; i < 2; ++i) {
        PostMessageW(tabs, WM_KEYDOWN, VK_RIGHT, 1);
        PostMessageW(tabs, WM_KEYUP, VK_RIGHT, 1 | (3u << 30));
    }
    // The page makes its controls as it first shows.
    return WaitFor([&] { return SendMessageW(tabs, TCM_GETCURSEL, 0, 0) == 2 && ChildWithText(dialog, kUse); }, 5s);
}

// The page's status line: its one static text, beside the button that uses a network.
HWND StatusLine(HWND dialog) {
    HWND use = ChildWithText(dialog, kUse);
    if (!use) return nullptr;
    for (HWND child : Children(GetParent(use)))
        if (GetParent(child) == GetParent(use) && ClassOf(child) == L"Static") return child;
    return nullptr;
}

// The list's own frame: the one window of the page that is neither a button nor the status line.
HWND ListOf(HWND dialog) {
    HWND use = ChildWithText(dialog, kUse);
    if (!use) return nullptr;
    HWND page = GetParent(use);
    for (HWND child : Children(page)) {
        const std::wstring cls = ClassOf(child);
        if (GetParent(child) == page && cls != L"Button" && cls != L"Static") return child;
    }
    return nullptr;
}

// A point on the list's first row: under its column titles.
POINT FirstRow(HWND dialog) {
    HWND list = ListOf(dialog);
    if (!list) return {-1, -1};
    RECT frame;
    GetWindowRect(list, &frame);
    long top = frame.top + 24;
    for (HWND part : Children(list)) {
        RECT header;
        if (ClassOf(part) == WC_HEADERW && GetWindowRect(part, &header)) top = header.bottom;
    }
    return {frame.left + 40, top + 8};
}

struct Use {
    const char* name;
    int row;             // in the list's order: the connected one first, then by name
    bool withEnter;      // Enter in the list, else the button
    std::wstring ssid;
    int type;
    bool hidden;
    std::wstring password;  // what the field holds afterwards; none where it cannot be had, and
                            // the user then stays on the page, the Generate page untouched
    std::wstring status;    // the page's status line afterwards
};

// The list as the stand-in's "saved" folder gives it, sorted: HomeNet (connected), Airport (OWE),
// Cafe Free, Corp (802.1X), Hidden Lab, Office (protected key), Old Router, Raw Key (64 hex
// digits), Studio SAE (70 characters), Tiny WEP (a key of 5), WPA3 Mixed (WPA3 in transition mode),
// Zone\x07Net (a BEL in its name), 家里的网络 (given only in hex).
const Use kUses[] = {
    {"the connected network, chosen at the first showing", 0, false, L"HomeNet", 1, false,
     L"a\\;b,c\"d:e & more", L"\u5df2\u586b\u5165\u201cHomeNet\u201d"},
    {"a hidden network", 4, true, L"Hidden Lab", 1, true, L"hidden-lab-1",
     L"\u5df2\u586b\u5165\u201cHidden Lab\u201d"},
    {"WEP", 6, true, L"Old Router", 0, false, L"abcdefghijklm", L"\u5df2\u586b\u5165\u201cOld Router\u201d"},
    {"a Chinese SSID given only in hex", 12, true, L"\u5bb6\u91cc\u7684\u7f51\u7edc", 1, false,
     L"\u5bc6\u7801" L"1234abcd", L"\u5df2\u586b\u5165\u201c\u5bb6\u91cc\u7684\u7f51\u7edc\u201d"},
    {"a protected key", 5, false, L"", 0, false, L"",
     L"\u8bfb\u53d6\u5bc6\u7801\u9700\u8981\u7ba1\u7406\u5458\u6743\u9650"},  // 读取密码需要管理员权限
    {"an SAE password of 70 characters", 8, true, L"", 0, false, L"",
     L"\u4fdd\u5b58\u7684\u5bc6\u7801\u6709 70 \u4e2a\u5b57\u7b26\uff0c\u8d85\u8fc7\u4e86\u4e8c\u7ef4\u7801"
     L"\u5bc6\u7801\u7684 63 \u4e2a\u5b57\u7b26"},
    {"WPA3 in transition mode: coded as WPA/WPA2", 10, false, L"WPA3 Mixed", 1, false, L"mixed-mode-pass",
     L"\u5df2\u586b\u5165\u201cWPA3 Mixed\u201d"},
    {"a 64-hex key", 7, false, L"", 0, false, L"",
     L"\u4fdd\u5b58\u7684\u5bc6\u7801\u6709 64 \u4e2a\u5b57\u7b26\uff0c\u8d85\u8fc7\u4e86\u4e8c\u7ef4\u7801"
     L"\u5bc6\u7801\u7684 63 \u4e2a\u5b57\u7b26"},
    {"a WEP key of 5 characters, shorter than the field takes", 9, true, L"", 0, false, L"",
     L"\u4fdd\u5b58\u7684\u5bc6\u7801\u53ea\u6709 5 \u4e2a\u5b57\u7b26\uff1b\u5bc6\u7801\u680f\u81f3\u5c11"
     L"\u9700\u8981 8 \u4e2a\u5b57\u7b26"},  // 保存的密码只有 5 个字符；密码栏至少需要 8 个字符
};

void SetProfiles(const char* folder) {
    const std::wstring path = WindowsPath(TAVLO_WLAN_FIXTURES) + L"\\" + std::wstring(folder, folder + strlen(folder));
    SetEnvironmentVariableW(L"TAVLO_WLAN_PROFILES", path.c_str());
}

TEST(WlanPage, UsingASavedNetworkFillsTheGeneratePage) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    SetProfiles("saved");
    Program program(WindowsPath(TAVLO_EXE));
    HWND dialog = program.Window();
    ASSERT_NE(dialog, nullptr) << "no dialog appeared";
    HWND tabs = Tabs(dialog);
    ASSERT_NE(tabs, nullptr);
    HWND ssid = ControlOf(dialog, kSsidField), password = ControlOf(dialog, kPasswordField);
    HWND type = ControlOf(dialog, kNetworkType), preview = ControlOf(dialog, kPreview);
    HWND hidden = ChildWithText(dialog, L"\u9690\u85cf\u7f51\u7edc");  // 隐藏网络
    ASSERT_TRUE(ssid && password && type && preview && hidden);
    HWINEVENTHOOK hook = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, HearLiveRegion,
                                         program.Id(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);

    for (const Use& use : kUses) {
        SCOPED_TRACE(use.name);
        SetForegroundWindow(dialog);
        ASSERT_TRUE(ShowNetworksPage(dialog));
        HWND status = StatusLine(dialog), button = ChildWithText(dialog, kUse);
        ASSERT_TRUE(status && button);
        // Listed: the connected network chosen, so the button can be used.
        ASSERT_TRUE(WaitFor([&] { return TextOf(status).rfind(kReading, 0) != 0 && IsWindowEnabled(button); }))
            << "status \"" << wxString(TextOf(status)) << "\"";
        if (use.row > 0 || use.withEnter) {
            const POINT first = FirstRow(dialog);
            ASSERT_GE(first.x, 0) << "no list on the page";
            Click(first);  // the list takes the focus
            Key(VK_HOME);
            for (int i = 0; i < use.row; ++i) Key(VK_DOWN);
        }
        const std::wstring ssidBefore = TextOf(ssid), passwordBefore = TextOf(password);
        const LRESULT typeBefore = SendMessageW(type, CB_GETCURSEL, 0, 0);
        liveChanges.clear();
        if (use.withEnter) {
            Key(VK_RETURN);
        } else {
            ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(button) != FALSE; }, 5s));
            PostMessageW(button, BM_CLICK, 0, 0);
        }
        if (use.password.empty()) {
            // Nothing to put in a code: the user stays where the reason is shown, a screen reader
            // is told of it, and the Generate page keeps what it held.
            ASSERT_TRUE(WaitFor([&] { return TextOf(status) == use.status; })) << wxString(TextOf(status));
            EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 2);
            EXPECT_TRUE(WaitFor([&] { return liveChanges.count(status) == 1; }, 5s))
                << "no live region change told of the status line";
            EXPECT_EQ(SpokenOf(status).name, use.status) << "as a screen reader reads the status line";
            EXPECT_EQ(TextOf(ssid), ssidBefore);
            EXPECT_EQ(TextOf(password), passwordBefore);
            EXPECT_EQ(SendMessageW(type, CB_GETCURSEL, 0, 0), typeBefore);
            continue;
        }
        ASSERT_TRUE(WaitFor([&] { return SendMessageW(tabs, TCM_GETCURSEL, 0, 0) == 0; }))
            << "the Generate page was not shown";
        ASSERT_TRUE(WaitFor([&] { return TextOf(status).rfind(kReading, 0) != 0; }));
        std::this_thread::sleep_for(300ms);  // the preview painted

        EXPECT_EQ(TextOf(status), use.status) << wxString(TextOf(status));
        EXPECT_EQ(TextOf(ssid), use.ssid);
        EXPECT_EQ(SpokenOf(ssid).value, use.ssid) << "as a screen reader reads the SSID field";
        EXPECT_EQ(TextOf(password), use.password);
        EXPECT_EQ(SendMessageW(type, CB_GETCURSEL, 0, 0), use.type);
        EXPECT_EQ(SendMessageW(hidden, BM_GETCHECK, 0, 0) == BST_CHECKED, use.hidden);
        const std::string expected =
            tavlo::EncoderBytes(tavlo::ComposeNetworkText(use.ssid, use.password, use.type, use.hidden));
        const wxImage shown = tavlo::test::WithWhiteSurround(Grab(preview), 20);
        EXPECT_EQ(tavlo::test::ZxingBytes(shown), expected);
        EXPECT_EQ(tavlo::test::ZbarBytes(shown), expected);
    }
    UnhookWinEvent(hook);
    EXPECT_EQ(program.Close(), 0xFFFFFFFFu);
}

// Every key comes 4 s after it is asked for: the dialog answers meanwhile, and what the user does
// then wins over the key that comes late.
TEST(WlanPage, AKeyThatComesLateNeverOverwritesWhatTheUserDidMeanwhile) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    SetProfiles("slow-keys");
    Program program(WindowsPath(TAVLO_EXE));
    HWND dialog = program.Window();
    ASSERT_NE(dialog, nullptr) << "no dialog appeared";
    HWND tabs = Tabs(dialog), ssid = ControlOf(dialog, kSsidField), password = ControlOf(dialog, kPasswordField);
    ASSERT_TRUE(tabs && ssid && password);
    const std::wstring passwordBefore = TextOf(password);
    const std::wstring typed = L"Typed meanwhile";
    const struct { const char* what; bool choosesAnother; int page; } cases[] = {
        {"the SSID typed on the Generate page", false, 0},
        {"another network chosen in the list", true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ShowNetworksPage(dialog));
        HWND status = StatusLine(dialog), button = ChildWithText(dialog, kUse);
        ASSERT_TRUE(status && button);
        // HomeNet, connected, chosen at the first showing and still chosen after the first case.
        ASSERT_TRUE(WaitFor([&] { return TextOf(status).rfind(kReading, 0) != 0 && IsWindowEnabled(button); }));
        PostMessageW(button, BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitFor([&] { return TextOf(status).rfind(kReading, 0) == 0; }, 5s));
        if (c.choosesAnother) {
            Click(FirstRow(dialog));
            Key(VK_HOME);
            Key(VK_DOWN);  // Hidden Lab
        } else {
            for (int i = 0; i < 2; ++i) {
                PostMessageW(tabs, WM_KEYDOWN, VK_LEFT, 1);
                PostMessageW(tabs, WM_KEYUP, VK_LEFT, 1 | (3u << 30));
            }
            ASSERT_TRUE(WaitFor([&] { return SendMessageW(tabs, TCM_GETCURSEL, 0, 0) == 0; }, 3s))
                << "the dialog did not answer while the key was read";
            SendMessageTimeoutW(ssid, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()), SMTO_ABORTIFHUNG, 3000,
                                nullptr);
        }
        EXPECT_TRUE(WaitFor([&] { return TextOf(status) == kDropped; }, 15s)) << wxString(TextOf(status));
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), c.page);
        EXPECT_EQ(TextOf(ssid), typed);
        EXPECT_EQ(TextOf(password), passwordBefore);
    }
    EXPECT_EQ(program.Close(), 0xFFFFFFFFu);
}

TEST(WlanPage, ScreenReadersHearWhichRowsCannotBeUsed) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    SetProfiles("saved");
    Program program(WindowsPath(TAVLO_EXE));
    HWND dialog = program.Window();
    ASSERT_NE(dialog, nullptr) << "no dialog appeared";
    ASSERT_TRUE(ShowNetworksPage(dialog));
    HWND status = StatusLine(dialog), list = ListOf(dialog);
    ASSERT_TRUE(status && list);
    ASSERT_TRUE(WaitFor([&] { return TextOf(status).rfind(kReading, 0) != 0; }));

    // The rows in the list's order; greyed where no code can carry the network.
    const struct { const wchar_t* name; bool greyed; } rows[] = {
        {L"HomeNet\uff08\u5f53\u524d\u8fde\u63a5\uff09", false},  // （当前连接）
        {L"Airport", true},      // OWE
        {L"Cafe Free", false},
        {L"Corp", true},         // 802.1X
        {L"Hidden Lab", false},  {L"Office", false}, {L"Old Router", false},
        {L"Raw Key", false},     {L"Studio SAE", false},
        {L"Tiny WEP", false},    {L"WPA3 Mixed", false},
        {L"Zone\\x07Net", true},  // a BEL in the name, shown as its byte
        {L"\u5bb6\u91cc\u7684\u7f51\u7edc", false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Spoken spoken = SpokenOf(list, static_cast<long>(i + 1));
        EXPECT_EQ(spoken.name, rows[i].name) << "row " << i + 1 << ": " << wxString(spoken.name);
        EXPECT_EQ((spoken.state & STATE_SYSTEM_UNAVAILABLE) != 0, rows[i].greyed) << wxString(rows[i].name);
        EXPECT_NE(spoken.state & STATE_SYSTEM_SELECTABLE, 0) << "every row can still be chosen and read";
    }
    EXPECT_EQ(program.Close(), 0xFFFFFFFFu);
}

// Where MSAA says a row of the list is on the screen (child counted from 1).
RECT RowOnScreen(HWND list, long child) {
    RECT r{-1, -1, -1, -1};
    IAccessible* object = AccessibleOf(list);
    if (!object) return r;
    long x = 0, y = 0, width = 0, height = 0;
    if (object->accLocation(&x, &y, &width, &height, ChildNumber(child)) == S_OK) r = {x, y, x + width, y + height};
    object->Release();
    return r;
}

void CtrlClick(POINT at) {
    INPUT down[1] = {};
    down[0].type = INPUT_KEYBOARD;
    down[0].ki.wVk = VK_CONTROL;
    SendInput(1, down, sizeof(INPUT));
    Click(at);
    down[0].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, down, sizeof(INPUT));
    std::this_thread::sleep_for(150ms);
}

// Rows chosen with Ctrl and the mouse, then 打印所选…: the print-cards dialog takes the networks
// whose keys could be read and names the others with their reasons.
TEST(WlanPage, ChosenNetworksBecomeCardsAndTheOthersAreNamedWithTheirReasons) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    SetProfiles("saved");
    Program program(WindowsPath(TAVLO_EXE));
    HWND dialog = program.Window();
    ASSERT_NE(dialog, nullptr) << "no dialog appeared";
    SetForegroundWindow(dialog);
    ASSERT_TRUE(ShowNetworksPage(dialog));
    HWND status = StatusLine(dialog), list = ListOf(dialog);
    HWND printChosen = ChildWithText(dialog, L"\u6253\u5370\u6240\u9009\u2026");  // 打印所选…
    ASSERT_TRUE(status && list && printChosen);
    // HomeNet, connected, is chosen at the first showing.
    ASSERT_TRUE(WaitFor([&] { return TextOf(status).rfind(kReading, 0) != 0 && IsWindowEnabled(printChosen); }));
    // Airport (OWE), Hidden Lab, Office (a protected key), as the list orders them.
    for (long child : {2, 5, 6}) {
        const RECT row = RowOnScreen(list, child);
        ASSERT_GT(row.bottom, row.top) << "row " << child << " is not on the screen";
        CtrlClick({row.left + 40, (row.top + row.bottom) / 2});
    }
    for (long child = 1; child <= 13; ++child) {
        const bool chosen = child == 1 || child == 2 || child == 5 || child == 6;
        EXPECT_EQ((SpokenOf(list, child).state & STATE_SYSTEM_SELECTED) != 0, chosen) << "row " << child;
    }
    PostMessageW(printChosen, BM_CLICK, 0, 0);
    HWND cards = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (cards = FindWindowW(nullptr, L"\u6253\u5370\u5361\u7247")) != nullptr; }))  // 打印卡片
        << "status \"" << wxString(TextOf(status)) << "\"";
    // 以下网络不会打印：/“Airport”：OWE 网络没有密码，无法生成二维码/“Office”：读取密码需要管理员权限
    const std::wstring leftOut =
        L"\u4ee5\u4e0b\u7f51\u7edc\u4e0d\u4f1a\u6253\u5370\uff1a\n"
        L"\u201cAirport\u201d\uff1aOWE \u7f51\u7edc\u6ca1\u6709\u5bc6\u7801\uff0c\u65e0\u6cd5\u751f\u6210\u4e8c\u7ef4\u7801\n"
        L"\u201cOffice\u201d\uff1a\u8bfb\u53d6\u5bc6\u7801\u9700\u8981\u7ba1\u7406\u5458\u6743\u9650";
    EXPECT_NE(ChildWithText(cards, leftOut), nullptr) << "no line names the networks left out";
    bool twoCards = false;  // HomeNet and Hidden Lab, one copy each: 共 2 张
    for (HWND child : Children(cards)) twoCards |= TextOf(child).find(L"\u5171 2 \u5f20") != std::wstring::npos;
    EXPECT_TRUE(twoCards);
    PostMessageW(cards, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(cards); }, 5s));
    EXPECT_EQ(program.Close(), 0xFFFFFFFFu);
}

// Libraries of the system's names beside Tavlo.exe, with Wine looking for native ones first as
// Windows does: the program starts, its page lists what the system folder's wlanapi.dll serves, and
// not one of the planted libraries was loaded.
TEST(WlanPlanted, NoLibraryBesideTheProgramIsLoaded) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    SetProfiles("saved");
    const std::wstring marks = WindowsPath(TAVLO_PLANTED_MARKS);
    DeleteFileW(marks.c_str());
    SetEnvironmentVariableW(L"TAVLO_PLANTED_MARKS", marks.c_str());
    {
        Program program(WindowsPath(TAVLO_PLANTED_EXE));
        HWND dialog = program.Window();
        EXPECT_NE(dialog, nullptr) << "no dialog appeared";
        if (dialog) {
            ASSERT_TRUE(ShowNetworksPage(dialog));
            HWND status = StatusLine(dialog), list = ListOf(dialog);
            ASSERT_TRUE(status && list);
            ASSERT_TRUE(WaitFor([&] { return TextOf(status).rfind(kReading, 0) != 0; }));
            EXPECT_EQ(SpokenOf(list, 1).name, L"HomeNet\uff08\u5f53\u524d\u8fde\u63a5\uff09")  // （当前连接）
                << "status \"" << wxString(TextOf(status)) << "\"";
            EXPECT_EQ(program.Close(), 0xFFFFFFFFu);
        }
    }
    std::string loaded;
    if (FILE* file = _wfopen(marks.c_str(), L"rb")) {
        char buffer[512];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) loaded.append(buffer, n);
        fclose(file);
    }
    EXPECT_EQ(loaded, "") << "planted libraries were loaded";
}

// Wine's own wlanapi.dll (no interface) or none at all: Tavlo.exe starts, the page says that
// there is no wireless service, and the program ends as it always ends.
TEST(WlanSystem, TavloStartsAndThePageSaysThereIsNoWirelessService) {
    SetProfiles("saved");
    Program program(WindowsPath(TAVLO_EXE));
    HWND dialog = program.Window();
    ASSERT_NE(dialog, nullptr) << "no dialog appeared";
    ASSERT_TRUE(ShowNetworksPage(dialog));
    HWND status = StatusLine(dialog);
    ASSERT_NE(status, nullptr);
    const std::wstring noService = L"\u672c\u673a\u6ca1\u6709\u65e0\u7ebf\u7f51\u7edc\u670d\u52a1";  // 本机没有无线网络服务
    EXPECT_TRUE(WaitFor([&] { return TextOf(status) == noService; })) << wxString(TextOf(status));
    EXPECT_FALSE(IsWindowEnabled(ChildWithText(dialog, kUse)));
    EXPECT_EQ(program.Close(), 0xFFFFFFFFu);
}

}  // namespace
