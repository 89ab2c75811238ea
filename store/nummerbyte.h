// Start numbers that change while no game refers to them (the start list,
// the bye moved to the last board, a withdrawal or late entry before round 1,
// the random start order, taking back round 1) carry each player's extras
// along: the files keyed by start number, n.E (Elo and title) and n.K (own
// categories), are rewritten with the new numbers in the same change as n.T.
// The ranking-group set-up (n.G) names no start number and stays as it is.
#pragma once

#include "store/records.h"

#include <map>

namespace store {

// Old start number -> new start number. A number that is not a key (a player
// who left, the bye dropped or taken over by a late entry) loses its records.
using Nummerbyte = std::map<int, int>;

// Rewrites n.E and n.K of tournament `turnnr` by `byte`. A file that is
// absent stays absent, and one that no number of it changes is not written.
void foljNummer(int turnnr, const Nummerbyte &byte);

} // namespace store
