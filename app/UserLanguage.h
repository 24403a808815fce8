// Start-up: the texts in the user's interface language, chosen once before any window exists.
#pragma once

namespace tavlo {

// English or Traditional Chinese catalogue installed for Tr, or none (the Simplified Chinese texts
// of the code), after the system's language. The title, the code and the files stay as they are.
void UseSystemLanguage();

}  // namespace tavlo
