// Where the saved networks come from: NetworkManager on Linux, the Native Wifi API on Windows.
// One file per port implements this (NetworkManagerSource.cpp, WlanApiSource.cpp); CMake picks it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "networks/SavedNetwork.h"

namespace tavlo {

enum class ListOutcome {
    Listed,      // networks holds every saved wireless network (possibly none)
    NoService,   // no wireless service on this computer: NetworkManager not running, no
                 // wlanapi.dll, or no wireless interface
    Failed,      // the system answered with an error; detail says which
};

struct NetworkList {
    ListOutcome outcome = ListOutcome::Listed;
    std::vector<SavedNetwork> networks;  // usable or not, in the system's order
    std::string detail;                  // the system's own error text (UTF-8), for Failed
};

enum class SecretOutcome {
    Read,         // password holds the network's key (empty for an open network)
    Refused,      // the system refused: polkit said no, PermissionDenied
    NotStored,    // the key is not kept on this computer (a keyring agent that does not answer,
                  // "ask every time", no key in the profile)
    TimedOut,     // no answer in time
    NeedsAdmin,   // Windows gave the key only in its protected form: administrator rights needed
    NoService,    // the service went away
    Changed,      // the saved network is no longer the one listed (saved again, renamed, its
                  // security changed): the list must be read again
    Unreadable,   // the system's saved settings of the network could not be read
    Failed,       // any other error; detail says which
};

struct SecretResult {
    SecretOutcome outcome = SecretOutcome::Failed;
    std::string password;  // UTF-8; set for Read only. Never logged, printed or written anywhere.
    std::string detail;    // the system's own error text (UTF-8), for Failed; never a secret. The
                           // program's own reasons are outcomes: the page words them.
};

class SavedNetworkSource {
public:
    virtual ~SavedNetworkSource() = default;

    // Asks for the saved wireless networks, without any secret. done runs exactly once, later,
    // on the GUI thread, never from inside this call; the GUI stays responsive meanwhile.
    virtual void List(std::function<void(NetworkList)> done) = 0;

    // Asks for the key of one network that List gave (matched by its handle). done runs exactly
    // once, later, on the GUI thread, never from inside this call; the system may ask the user
    // (a polkit prompt) and take up to 25 s.
    virtual void ReadSecret(const SavedNetwork& network, std::function<void(SecretResult)> done) = 0;

    // Destroying the source drops every request still waiting: no done runs after it.
};

// The port's own source. Costs nothing at start-up: nothing is loaded or connected before the
// first List.
std::unique_ptr<SavedNetworkSource> MakeSavedNetworkSource();

}  // namespace tavlo
