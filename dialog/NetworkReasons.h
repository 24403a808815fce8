// How a saved network is named to the user, and why it makes no code: the words the 本机网络
// page's status line and the print dialog's left-out lines share.
#pragma once

#include <cstddef>
#include <string>

#include <wx/string.h>

#include "networks/SavedNetworkSource.h"

namespace tavlo {

// A name as the list shows it: the text where its bytes are UTF-8, each other byte and each
// control character as \xNN.
wxString ShownName(const std::string& ssid);

// Why a network of this kind makes no code; empty for Unusable::None.
wxString ReasonUnusable(Unusable reason);

// The system's own error text (UTF-8) as the toolkit's string.
wxString SystemDetail(const std::string& detail);

// Why the network's password cannot go into a code the way the password field would take it;
// empty when it can. fieldLength is the field's limit in characters.
wxString ReasonNoPassword(const SecretResult& secret, const wxString& password, size_t fieldLength);

}  // namespace tavlo
