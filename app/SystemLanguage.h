// The user's language as this port's system tells it, and where this port's program keeps its
// catalogues. One file per port: SystemLanguageUnix.cpp, SystemLanguageMsw.cpp.
#pragma once

#include <string>
#include <vector>

class wxTranslationsLoader;

namespace tavlo {

// The user's interface language names, most preferred first.
std::vector<std::string> SystemLocaleNames();

// Lets the system's own dialogs (the file chooser, the print dialog) speak the user's language
// where they take it from the C library. The program's texts, its numbers and its file names are
// left as they are.
void FollowSystemLanguageInSystemDialogs();

// A loader that finds the catalogues of the program (and of its test programs); the caller owns it.
wxTranslationsLoader* NewCatalogueLoader();

}  // namespace tavlo
