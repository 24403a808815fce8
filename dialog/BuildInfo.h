// What the About page says about how this copy of the program was made.
#pragma once

#include <wx/string.h>

namespace tavlo {

// The compiler that built the program and its version, e.g. "GCC 12.2.0".
wxString CompilerName();

// The system the program was built on, e.g. "Debian 12"; its kernel and machine, e.g. "Linux x86_64".
wxString BuildSystemName();
wxString BuildPlatformName();

// Versions of the libraries as linked at run time, e.g. "3.2.2" and "4.1.1".
wxString ToolkitVersion();
wxString EncoderVersion();

}  // namespace tavlo
