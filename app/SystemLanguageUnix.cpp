#include <clocale>
#include <cstdlib>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

#include "app/CatalogueChoice.h"
#include "app/SystemLanguage.h"

namespace tavlo {

// Read as gettext reads them: the texts are wide literals, and the toolkit's catalogues need no
// setlocale.
std::vector<std::string> SystemLocaleNames() {
    return GettextLocaleNames(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

// GTK translates its dialogs through gettext, which reads the C library's LC_MESSAGES (and
// LANGUAGE only when that is not "C"): that one follows the session. The character locale is
// UTF-8 with no language, whatever the session's: gettext then hands every catalogue's text over
// unmangled (the C library's own error texts included, which "C" would turn into question marks),
// while GTK, which picks its input method by the character locale's language, keeps the one it
// has always used here (a Chinese, Japanese or Korean one makes it take XIM, under which the
// Generate page stayed drawn beneath the About page). LC_NUMERIC stays "C", so that numbers are
// written as the program has always written them; file names keep the encoding the toolkit chose
// at its start (UTF-8 unless G_FILENAME_ENCODING says otherwise), before this runs.
void FollowSystemLanguageInSystemDialogs() {
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

wxTranslationsLoader* NewCatalogueLoader() {
    // Installed, the toolkit finds share/locale under the program's own prefix (the folder above
    // bin/). Started from the build folder, the catalogues lie beside the program.
    const wxString beside = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/locale";
    if (wxDirExists(beside)) wxFileTranslationsLoader::AddCatalogLookupPathPrefix(beside);
    return new wxFileTranslationsLoader;
}

}  // namespace tavlo
