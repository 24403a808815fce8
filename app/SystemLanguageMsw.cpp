#include <windows.h>

#include <wx/translation.h>

#include "app/SystemLanguage.h"

namespace tavlo {

// The language of the user's Windows interface (the display language of Settings), not the
// format locale: menus and dialogs of every other program follow this one.
std::vector<std::string> SystemLocaleNames() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID ui = MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (::GetLocaleInfoW(ui, LOCALE_SNAME, name, LOCALE_NAME_MAX_LENGTH) == 0) return {};
    // Locale names are ASCII ("zh-TW", "en-US").
    std::string ascii;
    for (const wchar_t* c = name; *c; ++c) ascii += static_cast<char>(*c);
    return {ascii};
}

// Windows' common dialogs take the user's display language from the system itself, whatever the
// C runtime's locale: nothing to set, and the runtime's stays "C" for the program's numbers.
void FollowSystemLanguageInSystemDialogs() {}

// Inside Tavlo.exe, resources "tavlo_en" and "tavlo_zh_TW" of type MOFILE: the portable zip stays
// one file.
wxTranslationsLoader* NewCatalogueLoader() { return new wxResourceTranslationsLoader; }

}  // namespace tavlo
