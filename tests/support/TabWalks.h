// Where Tab and Shift+Tab take the focus from the SSID field, the same on every port: the order
// the page reads in, not the order the controls were made in.
#pragma once

#include <string>
#include <vector>

#include "dialog/TavloDialog.h"

namespace tavlo::test {

struct TabWalk {
    const char* name;
    wxRadioButton* TavloDialog::*size;  // the size chosen first
    bool backward;
    std::vector<std::string> expected;  // the controls' names, step by step
};

inline const std::vector<TabWalk>& TabWalks() {
    static const std::vector<TabWalk> walks = {
        {"forward", &TavloDialog::size200, false,
         {"ID_CHOICE1", "ID_TEXTCTRL2", "ID_RADIOBUTTON1", "ID_CHECKBOX1", "ID_BUTTON3", "ID_BUTTON4",
          "ID_BUTTON2", "ID_BUTTON1", "ID_NOTEBOOK1", "ID_TEXTCTRL1"}},
        // Into the group of sizes at the one selected, wherever it stands.
        {"forward, 1000 selected", &TavloDialog::size1000, false,
         {"ID_CHOICE1", "ID_TEXTCTRL2", "ID_RADIOBUTTON4", "ID_CHECKBOX1"}},
        {"backward", &TavloDialog::size800, true,
         {"ID_NOTEBOOK1", "ID_BUTTON1", "ID_BUTTON2", "ID_BUTTON4", "ID_BUTTON3", "ID_CHECKBOX1",
          "ID_RADIOBUTTON3", "ID_TEXTCTRL2", "ID_CHOICE1", "ID_TEXTCTRL1"}},
    };
    return walks;
}

// On the 本机网络 page with nothing to use yet (no wireless service, so 使用此网络 is disabled and
// so are Save, Copy and Print), from the list: its Refresh button, then the strip under the page,
// the tabs, and back into the list; Shift+Tab the reverse.
inline const std::vector<TabWalk>& NetworksPageTabWalks() {
    static const std::vector<TabWalk> walks = {
        {"forward", &TavloDialog::size200, false,
         {"ID_BUTTON6", "ID_CHECKBOX1", "ID_BUTTON1", "ID_NOTEBOOK1", "ID_DATAVIEW1"}},
        {"backward", &TavloDialog::size200, true,
         {"ID_NOTEBOOK1", "ID_BUTTON1", "ID_CHECKBOX1", "ID_BUTTON6", "ID_DATAVIEW1"}},
    };
    return walks;
}

}  // namespace tavlo::test
