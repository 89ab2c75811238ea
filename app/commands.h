// Menu commands that work on an existing tournament: the command code each
// stores in Session::vilkpaint before the tournament selection opens.
#pragma once

#include <optional>

namespace app {

struct Kommandokod {
  int vilkpaint = 0;
  int pstallningval = 0; // standings variant, code 4 only
};

// The code of a menu item id, or nullopt for items that open no selection.
std::optional<Kommandokod> kommandokod(int menyid);

} // namespace app
