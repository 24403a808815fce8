// Starting a Windows process from a test under Wine.
#pragma once

#include <windows.h>

#include <string>

namespace tavlo::test {

// Starts COMMAND LINE (program and arguments, as CreateProcessW takes them) with CREATION_FLAGS;
// true with PROCESS filled in. Wine now and then refuses a start outright (CreateProcessW fails
// with ERROR_INTERNAL_ERROR, 1359: here about once in ten minutes of steady starts, and once on a
// loaded CI machine for Tavlo.exe itself) before the program has run a line: a program that never
// ran is no verdict on it, so the start is tried up to five times, each refusal said on stderr
// with WHAT and the error code.
bool StartProcess(const std::wstring& commandLine, DWORD creationFlags, PROCESS_INFORMATION& process,
                  const char* what);

}  // namespace tavlo::test
