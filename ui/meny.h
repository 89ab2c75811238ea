// The menu "COMMANDS" of the main window, as data.
#pragma once

#include <QString>
#include <vector>

namespace ui {

struct MenyPost {
  int id = 0;     // command id; 0 for a separator
  QString text;   // caption with "&" mnemonic
  QString status; // status-bar hint, empty for none
};

struct Meny {
  QString text;
  std::vector<MenyPost> poster;
};

const std::vector<Meny> &kommandomeny();

} // namespace ui
