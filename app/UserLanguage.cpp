#include "app/UserLanguage.h"

#include <wx/translation.h>

#include "app/CatalogueChoice.h"
#include "app/SystemLanguage.h"

namespace tavlo {

void UseSystemLanguage() {
    const std::string catalogue = CatalogueForLocales(SystemLocaleNames());
    if (catalogue.empty()) return;  // the code's own texts: no lookup has anything to find
    // Only the toolkit's lookup is told the language, never the C library: its numbers and
    // conversions stay those of the C locale the program has always run in.
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    translations->SetLoader(NewCatalogueLoader());
    translations->SetLanguage(wxString::FromAscii(catalogue.c_str()));
    // The keys are the Simplified Chinese texts; a missing catalogue leaves them showing.
    translations->AddCatalog("tavlo", wxLANGUAGE_CHINESE_SIMPLIFIED);
}

}  // namespace tavlo
