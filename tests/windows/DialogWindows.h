// The system dialogs a process shows, found by window class, for tests that answer them.
#pragma once

#include <windows.h>

#include <cwchar>
#include <vector>

namespace tavlo::test {

// Visible windows of the dialog class #32770 (the file dialog, message boxes) of process pid.
inline std::vector<HWND> DialogsOf(DWORD pid) {
    struct Search { DWORD pid; std::vector<HWND> found; } search{pid, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t cls[32] = {};
            GetClassNameW(window, cls, 32);
            if (owner == s->pid && IsWindowVisible(window) && wcscmp(cls, L"#32770") == 0)
                s->found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace tavlo::test
