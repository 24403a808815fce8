// Which of the program's catalogues shows it in the user's language: no window, no system call.
#pragma once

#include <string>
#include <vector>

namespace tavlo {

// The catalogue for one locale or language name as POSIX ("zh_TW.UTF-8", "en_GB@euro") or Windows
// ("zh-Hant-TW", "en-US") write it: "zh_TW" for Traditional Chinese, "en" for any other language,
// and empty for the program's own Simplified Chinese texts, which are also what the C and POSIX
// locales (or no name at all) show.
std::string CatalogueForLocale(const std::string& name);

// The catalogue for a list of names in order of preference (gettext's LANGUAGE, Windows' UI
// languages): the first name the program has texts for decides (Chinese, English, C); a list of
// only other languages gets English, an empty list the program's own texts.
std::string CatalogueForLocales(const std::vector<std::string>& names);

// The names gettext would try for a program's messages, from its variables' values (null when not
// set): the locale is the first non-empty of LC_ALL, LC_MESSAGES and LANG; LANGUAGE, a colon list,
// comes before it, except in the C locale, whose program texts no variable changes.
std::vector<std::string> GettextLocaleNames(const char* language, const char* lcAll, const char* lcMessages,
                                            const char* lang);

}  // namespace tavlo
