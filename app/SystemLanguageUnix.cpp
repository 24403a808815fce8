#include <cstdlib>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

#include "app/CatalogueChoice.h"
#include "app/SystemLanguage.h"

namespace tavlo {

// Read as gettext reads them, although the program never sets a locale of the C library: the texts
// are wide literals, and the toolkit's catalogues need no setlocale.
std::vector<std::string> SystemLocaleNames() {
    return GettextLocaleNames(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

wxTranslationsLoader* NewCatalogueLoader() {
    // Installed, the toolkit finds share/locale under the program's own prefix (the folder above
    // bin/). Started from the build folder, the catalogues lie beside the program.
    const wxString beside = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/locale";
    if (wxDirExists(beside)) wxFileTranslationsLoader::AddCatalogLookupPathPrefix(beside);
    return new wxFileTranslationsLoader;
}

}  // namespace tavlo
