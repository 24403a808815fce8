/*
 * Retries CreateProcessW, pausing longer after each refusal, and returns as soon as one start
 * succeeds.
 */
#include "tests/windows/WineProcess.h"

#include <cstdio>

namespace tavlo::test {

bool StartProcess(const std::wstring& commandLine, DWORD creationFlags, PROCESS_INFORMATION& process,
                  const char* what) {
    for (int attempt = 1; attempt <= 5; ++attempt) {
        std::wstring line = commandLine;  // CreateProcessW may write into it
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, creationFlags, nullptr, nullptr, &startup,
                           &process))
            return true;
        fprintf(stderr, "%s not started (attempt %d, error %lu)\n", what, attempt, GetLastError());
        // Waits 200, 400, 600, 800, then 1000 ms; the fifth refusal still waits its 1000 ms before
        // false is returned.
        Sleep(200 * attempt);
    }
    return false;
}

}  // namespace tavlo::test
