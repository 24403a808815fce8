// A wireless network this computer has saved, as the system describes it: no window, no system
// call, so that both ports' readers and the page share one description and one order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// The security a code can carry, numbered as the Generate page's type choice lists its items.
enum class Security { Wep = 0, WpaPsk = 1, Open = 2, Sae = 3 };

// Why a saved network cannot be put in a code; None for one that can.
enum class Unusable {
    None,
    Enterprise,       // 802.1X / EAP: a user name and a certificate, not one password
    Owe,              // opportunistic encryption: no password, and no code type for it
    NameNotUtf8,      // the name's bytes are no UTF-8 text, which the code's text must be
    NameEdgeSpaces,   // a space at either end of the name, which the SSID field trims away
    NameControlCharacter,  // U+0000 to U+001F or U+007F in the name, which the SSID field drops
    UnknownSecurity,  // a key management the code's types do not cover
};

struct SavedNetwork {
    std::string ssid;                   // the name's bytes as the system keeps them (0 to 32)
    Security security = Security::WpaPsk;
    bool hidden = false;                // the network does not broadcast its name
    bool current = false;               // the computer is connected to it now
    Unusable unusable = Unusable::None;
    std::string handle;                 // what the port's reader finds it by again (a connection's
                                        // D-Bus path, a profile's name and interface), never shown
};

// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The name is checked as the Generate page will take it: NameNotUtf8, NameControlCharacter or
// NameEdgeSpaces where it cannot, else the network's own reason (unchanged).
Unusable UsabilityOfName(const SavedNetwork& network);

// The list's order: the current network first, then by name (bytes compared as UTF-8 text,
// case-insensitively for ASCII), ties by handle so that the order never depends on the system's.
void SortForList(std::vector<SavedNetwork>& networks);

}  // namespace tavlo
