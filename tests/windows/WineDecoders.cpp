// The decoders of tests/support/Decoders.h for the test programs cross-built for Windows and run
// under Wine: zxing-cpp is not built for Windows, so both readers are the host's own programs
// (ZXingReader and zbarimg), started through Wine's `start /unix` (tests/windows/host-decode.sh).
#include "tests/support/Decoders.h"
#include "tests/windows/WineProcess.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <wx/filename.h>
#include <wx/filefn.h>
#include <wx/imagpng.h>

namespace tavlo::test {
namespace {

// Wine's own export: the Unix path of a Windows one (a heap string), or empty off Wine.
std::string UnixPath(const wxString& windowsPath) {
    using Convert = char*(CDECL*)(LPCWSTR);
    static const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert) return {};
    char* unix = convert(windowsPath.wc_str());
    if (!unix) return {};
    std::string path(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
}

std::string ReadAll(const wxString& path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads PICTURE (a file) with READER on the host. The file is copied to an ASCII-named temporary
// first: Wine hands the Unix program its arguments in the locale's encoding, which may not be UTF-8.
std::optional<std::string> HostRead(const char* reader, const wxString& picture) {
    const wxString base = wxFileName::CreateTempFileName("tvd");
    // The reader's own extension kept: zbarimg (ImageMagick) goes by it.
    const wxString image = base + "." + wxFileName(picture).GetExt().Lower(), out = base + ".out";
    std::optional<std::string> bytes;
    if (CopyFileW(picture.wc_str(), image.wc_str(), FALSE)) {
        const std::string script = TAVLO_HOST_DECODE;
        const std::wstring command = L"start.exe /wait /b /unix /bin/sh " + wxString(script).ToStdWstring() + L" " +
                                     wxString(reader).ToStdWstring() + L" " +
                                     wxString(UnixPath(image)).ToStdWstring() + L" " +
                                     wxString(UnixPath(out)).ToStdWstring();
        if (getenv("TAVLO_DEBUG_DECODE")) fprintf(stderr, "decode: %ls\n", command.c_str());
        PROCESS_INFORMATION process{};
        if (StartProcess(command, CREATE_NO_WINDOW, process, "host reader: start.exe")) {
            // The Windows side of `start /unix` is not signalled when the Unix program ends: the
            // script's status file, written last, says that it has.
            const DWORD deadline = GetTickCount() + 60000;
            while (GetFileAttributesW((out + ".rc").wc_str()) == INVALID_FILE_ATTRIBUTES && GetTickCount() < deadline)
                Sleep(10);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
            const std::string status = ReadAll(out + ".rc");
            std::string result = ReadAll(out);
            if (status.rfind("0", 0) == 0 && !result.empty()) bytes = std::move(result);
            else fprintf(stderr, "host reader %s: status '%s', %zu bytes\n", reader, status.c_str(), result.size());
        }
    } else {
        fprintf(stderr, "host reader %s: cannot copy the picture (error %lu)\n", reader, GetLastError());
    }
    // Quietly: the reader's files are missing when it did not run, and wxRemoveFile would then log
    // an error, which a test program without a log window shows as a modal box that nobody closes.
    for (const wxString& file : {image, out, out + ".rc", base}) DeleteFileW(file.wc_str());
    return bytes;
}

std::optional<std::string> HostRead(const char* reader, const wxImage& picture) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const wxString base = wxFileName::CreateTempFileName("tvp");
    const wxString png = base + ".png";
    std::optional<std::string> bytes;
    wxImage rgb = picture;
    if (rgb.HasAlpha()) rgb.ClearAlpha();
    if (rgb.SaveFile(png, wxBITMAP_TYPE_PNG)) bytes = HostRead(reader, png);
    wxRemoveFile(png);
    wxRemoveFile(base);
    return bytes;
}

}  // namespace

std::optional<std::string> ZxingBytes(const wxImage& picture) { return HostRead("zxing", picture); }
std::optional<std::string> ZbarBytes(const wxString& path) { return HostRead("zbar", path); }
std::optional<std::string> ZbarBytes(const wxImage& picture) { return HostRead("zbar", picture); }

}  // namespace tavlo::test
