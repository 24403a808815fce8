// The user's language as this port's system tells it, and where this port's program keeps its
// catalogues. One file per port: SystemLanguageUnix.cpp, SystemLanguageMsw.cpp.
#pragma once

#include <string>
#include <vector>

class wxTranslationsLoader;

namespace tavlo {

// The user's interface language names, most preferred first.
std::vector<std::string> SystemLocaleNames();

// A loader that finds the catalogues of the program (and of its test programs); the caller owns it.
wxTranslationsLoader* NewCatalogueLoader();

}  // namespace tavlo
