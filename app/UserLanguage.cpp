#include "app/UserLanguage.h"

#include <wx/translation.h>

#include "app/CatalogueChoice.h"
#include "app/SystemLanguage.h"

namespace tavlo {

void UseSystemLanguage() {
    FollowSystemLanguageInSystemDialogs();
    const std::string catalogue = CatalogueForLocales(SystemLocaleNames());
    if (catalogue.empty()) return;  // the code's own texts: no lookup has anything to find
    // The program's texts are chosen by the toolkit's lookup alone: the C library's messages
    // locale serves the system's dialogs, and its numbers stay those of the C locale.
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    translations->SetLoader(NewCatalogueLoader());
    translations->SetLanguage(wxString::FromAscii(catalogue.c_str()));
    // The keys are the Simplified Chinese texts; a missing catalogue leaves them showing.
    translations->AddCatalog("tavlo", wxLANGUAGE_CHINESE_SIMPLIFIED);
}

}  // namespace tavlo
