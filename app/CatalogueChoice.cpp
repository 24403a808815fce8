#include "app/CatalogueChoice.h"

#include <algorithm>
#include <cctype>

namespace tavlo {

namespace {

// The name in lower case, cut into its parts at '_', '-', '.' and '@': language first, then the
// script or region, the code set and the modifier, in whichever order the name has them.
std::vector<std::string> Parts(const std::string& name) {
    std::vector<std::string> parts(1);
    for (const char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == '@') {
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return parts;
}

bool IsCLocale(const std::string& language) { return language.empty() || language == "c" || language == "posix"; }

}  // namespace

std::string CatalogueForLocale(const std::string& name) {
    const std::vector<std::string> parts = Parts(name);
    const std::string& language = parts.front();
    if (IsCLocale(language)) return std::string();
    if (language != "zh") return "en";
    // A script names the writing outright; without one the region implies it.
    const auto has = [&parts](const char* part) { return std::find(parts.begin() + 1, parts.end(), part) != parts.end(); };
    if (has("hans")) return std::string();
    if (has("hant") || has("tw") || has("hk") || has("mo")) return "zh_TW";
    return std::string();
}

std::string CatalogueForLocales(const std::vector<std::string>& names) {
    bool other = false;
    for (const std::string& name : names) {
        if (name.empty()) continue;  // "fr::de": gettext skips an empty entry
        const std::string language = Parts(name).front();
        if (IsCLocale(language) || language == "zh" || language == "en") return CatalogueForLocale(name);
        other = true;
    }
    return other ? "en" : std::string();
}

std::vector<std::string> GettextLocaleNames(const char* language, const char* lcAll, const char* lcMessages,
                                            const char* lang) {
    std::string locale;
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (IsCLocale(Parts(locale).front())) return {locale};
    std::vector<std::string> names;
    if (language && *language) {
        std::string entry;
        for (const char* c = language;; ++c) {
            if (*c == ':' || *c == '\0') {
                names.push_back(entry);
                entry.clear();
                if (!*c) break;
            } else {
                entry += *c;
            }
        }
    }
    names.push_back(locale);
    return names;
}

}  // namespace tavlo
