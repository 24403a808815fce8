// The language a test run was started in, and a text as that run shows it. The suites run once per
// language (tests/CMakeLists.txt: LANG; tests/windows/: LC_MESSAGES, Wine's UI language); each case
// gives the code's own text, the English and the Traditional Chinese one side by side.
#pragma once

#include <cstdlib>
#include <cstring>

namespace tavlo::test {

enum RunLanguage { kCodeTexts = 0, kEnglish = 1, kTraditional = 2 };

inline RunLanguage LanguageOfRun() {
#ifdef _WIN32
    // Wine's UI language follows LC_MESSAGES (tests/windows/wine-env.sh).
    const char* names[] = {"LC_MESSAGES", "LANG"};
#else
    const char* names[] = {"LANG"};
#endif
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        if (std::strncmp(value, "en_US", 5) == 0) return kEnglish;
        if (std::strncmp(value, "zh_TW", 5) == 0) return kTraditional;
        return kCodeTexts;
    }
    return kCodeTexts;
}

// The text of this run's language.
inline const wchar_t* InRunLanguage(const wchar_t* code, const wchar_t* english, const wchar_t* traditional) {
    switch (LanguageOfRun()) {
        case kEnglish: return english;
        case kTraditional: return traditional;
        default: return code;
    }
}

}  // namespace tavlo::test
