// Windows looks for a DLL named without a path in the program's own folder first. Tavlo.exe is run
// from download folders and unpacked zips, where anyone may have put a version.dll: every library
// that is not one of Windows' "known" DLLs (which always come from the system folder) is therefore
// delay-loaded (see tavlo_load_from_system_folder in cmake/Windows.cmake), and before the first of
// them is called, the process is told to look in the system folder only. That also holds for what
// the toolkit loads by name later on.
#include <wx/msw/wrapwin.h>

namespace {

// Before any static constructor of the toolkit's (priority 101 runs ahead of the default ones).
// Looked up rather than imported: Windows 7 has the call only with its update KB2533623, and the
// program must start there all the same, then as it always did.
__attribute__((constructor(101))) void LookInTheSystemFolderOnly() {
    using SetDirectories = BOOL(WINAPI*)(DWORD);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto set = reinterpret_cast<SetDirectories>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (set) set(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace
