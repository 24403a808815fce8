// A saved picture replacing an existing file on Windows, in one step: a program that has the old
// picture open goes on reading the old one whole, and a replace that cannot be done leaves the old
// file byte for byte. No temporary file is left behind either way.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>
#include <wx/filename.h>
#include <wx/log.h>

#include "qr/PictureFile.h"

namespace {

class Errors : public wxLog {
public:
    Errors() : previous_(wxLog::SetActiveTarget(this)) {}
    ~Errors() override { wxLog::SetActiveTarget(previous_); }
    std::vector<wxString> logged;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        if (level == wxLOG_Error) logged.push_back(text);
    }

private:
    wxLog* previous_;
};

std::string ReadAll(HANDLE file) {
    std::string bytes;
    char buffer[256];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    return bytes;
}

std::string ReadAll(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(none)";
    std::string bytes = ReadAll(file);
    CloseHandle(file);
    return bytes;
}

std::vector<std::wstring> FilesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (wcscmp(found.cFileName, L".") != 0 && wcscmp(found.cFileName, L"..") != 0) names.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

struct Case {
    const char* name;
    bool existing;        // a picture is there before the save
    DWORD otherSharing;   // another program has it open, allowing this much; 0: nobody has it open
    bool replaced;        // the save succeeds
};

// A viewer opens a file letting others read, write and delete (rename) it; a program that locks it
// leaves out delete, and the system then refuses to put another file in its place.
const DWORD kViewer = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
const DWORD kLocker = FILE_SHARE_READ | FILE_SHARE_WRITE;

const Case kCases[] = {
    {"a new file", false, 0, true},
    {"an existing file", true, 0, true},
    {"an existing file open in a viewer", true, kViewer, true},
    {"an existing file locked by another program", true, kLocker, false},
};

TEST(ReplacePicture, TheOldFileOrTheNewOneWholeAndNoTemporaryFileLeft) {
    const std::string oldBytes = "the old picture, which must survive whole";
    const std::string newBytes(100000, 'n');
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const wxString folder = wxFileName::CreateTempFileName("tavlo-replace-");
        ASSERT_TRUE(wxRemoveFile(folder) && wxMkdir(folder));
        const std::wstring path = folder.ToStdWstring() + L"\\code.png";
        if (c.existing) {
            HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
            DWORD written = 0;
            ASSERT_TRUE(WriteFile(file, oldBytes.data(), DWORD(oldBytes.size()), &written, nullptr));
            CloseHandle(file);
        }
        HANDLE other = INVALID_HANDLE_VALUE;
        if (c.otherSharing) {
            other = CreateFileW(path.c_str(), GENERIC_READ, c.otherSharing, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(other, INVALID_HANDLE_VALUE);
        }
        Errors errors;
        EXPECT_EQ(tavlo::WriteEncodedFile(newBytes.data(), newBytes.size(), path), c.replaced);
        EXPECT_EQ(errors.logged.empty(), c.replaced) << "a failure is reported, a success is not";
        if (other != INVALID_HANDLE_VALUE) {
            // Whatever happened to the name, the program reading the old picture reads it whole.
            EXPECT_EQ(ReadAll(other), oldBytes);
            CloseHandle(other);
        }
        EXPECT_EQ(ReadAll(path), c.replaced ? newBytes : oldBytes);
        EXPECT_EQ(FilesIn(folder.ToStdWstring()), std::vector<std::wstring>{L"code.png"}) << "a temporary file left";
        DeleteFileW(path.c_str());
        RemoveDirectoryW(folder.wc_str());
    }
}

}  // namespace
