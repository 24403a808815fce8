// A library planted beside Tavlo.exe under a system library's name (a copy for each name): loaded,
// it appends its own path to the file TAVLO_PLANTED_MARKS names, and does nothing else. It exports
// nothing, so a program that took it for the system's library would also fail to find its calls.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    wchar_t marks[MAX_PATH], path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"TAVLO_PLANTED_MARKS", marks, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return TRUE;
    const DWORD pathLength = GetModuleFileNameW(self, path, MAX_PATH);
    char line[4 * MAX_PATH + 2];
    int size = WideCharToMultiByte(CP_UTF8, 0, path, static_cast<int>(pathLength), line, sizeof line - 1, nullptr,
                                   nullptr);
    line[size++] = '\n';
    HANDLE file = CreateFileW(marks, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return TRUE;
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(size), &written, nullptr);
    CloseHandle(file);
    return TRUE;
}
