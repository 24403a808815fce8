// A saved picture replacing an existing file on Windows, in one step: a program that has the old
// picture open goes on reading the old one whole, and a replace that cannot be done (a read-only
// file) leaves the old file byte for byte. No temporary file is left behind either way.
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
    bool readOnly;        // the existing file is marked read-only, which a replace may not overwrite
    int replaced;         // 1: the save succeeds; -1: either way, but whole (the system decides)
};

// A viewer opens a file letting others read, write and delete (rename) it.
const DWORD kViewer = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

const Case kCases[] = {
    {"a new file", false, 0, false, 1},
    {"an existing file", true, 0, false, 1},
    // Windows replaces these two, or refuses (Wine 8 refuses the first and replaces the second):
    // either way the name holds one whole picture.
    {"an existing file open in a viewer", true, kViewer, false, -1},
    {"an existing read-only file", true, 0, true, -1},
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
            if (c.readOnly) ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        HANDLE other = INVALID_HANDLE_VALUE;
        if (c.otherSharing) {
            other = CreateFileW(path.c_str(), GENERIC_READ, c.otherSharing, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(other, INVALID_HANDLE_VALUE);
        }
        Errors errors;
        const bool replaced = tavlo::WriteEncodedFile(newBytes.data(), newBytes.size(), path);
        if (c.replaced == 1) EXPECT_TRUE(replaced);
        EXPECT_EQ(errors.logged.empty(), replaced) << "a failure is reported, a success is not";
        if (other != INVALID_HANDLE_VALUE) {
            // Whatever happened to the name, the program reading the old picture reads it whole.
            EXPECT_EQ(ReadAll(other), oldBytes);
            CloseHandle(other);
        }
        EXPECT_EQ(ReadAll(path), replaced ? newBytes : oldBytes) << (replaced ? "replaced" : "refused");
        EXPECT_EQ(FilesIn(folder.ToStdWstring()), std::vector<std::wstring>{L"code.png"}) << "a temporary file left";
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
        RemoveDirectoryW(folder.wc_str());
    }
}

}  // namespace
