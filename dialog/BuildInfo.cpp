/*
 * Answers the About page's questions on how this build was made: the compiler is chosen by
 * preprocessor tests at compile time, the build system and platform come from macros the build
 * defines, and both library versions are read at run time.
 */
#include "dialog/BuildInfo.h"

#include <qrencode.h>
#include <wx/utils.h>

namespace tavlo {

// Clang is tested before GCC, and MinGW-w64 before plain GCC, because both also define __GNUC__
// and would otherwise be reported as GCC.
wxString CompilerName() {
#if defined(__clang__)
    return wxString::Format("Clang %d.%d.%d", __clang_major__, __clang_minor__, __clang_patchlevel__);
#elif defined(__MINGW64__)
    return wxString::Format("MinGW-w64 GCC %d.%d.%d", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#elif defined(__GNUC__)
    return wxString::Format("GCC %d.%d.%d", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#elif defined(_MSC_VER)
    return wxString::Format("MSVC %d", _MSC_VER);
#else
    return "C++17";
#endif
}

// TAVLO_BUILD_SYSTEM and TAVLO_BUILD_PLATFORM must be defined by the build, or these lines do not
// compile.
wxString BuildSystemName() { return TAVLO_BUILD_SYSTEM; }

wxString BuildPlatformName() { return TAVLO_BUILD_PLATFORM; }

wxString ToolkitVersion() {
    const wxVersionInfo info = wxGetLibraryVersionInfo();
    return wxString::Format("%d.%d.%d", info.GetMajor(), info.GetMinor(), info.GetMicro());
}

wxString EncoderVersion() { return QRcode_APIVersionString(); }

}  // namespace tavlo
