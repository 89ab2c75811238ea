// The one-time redraw of a Monrad tournament's start order, offered right
// after registration. The draw is fixed by the tournament number and the
// field size, so the same tournament always gets the same order.
#pragma once

#include <vector>

namespace players {

// The new order as 0-based indexes into the players in file order.
std::vector<int> slumpordning(int turnnr, int antal);

// Whether the shuffle is to be offered now: "SLUMPT" holds "monradja". It is
// then rewritten as "monradn", so the offer is made only once.
bool slumpaErbjuds();

class SlumpaKlass {
public:
  // Redraws the start order of the tournament named by the last record of
  // "TILLB" and rewrites its player file; the bye stays last.
  static void slumpa();
};

} // namespace players
