// Loading what the reports draw from the data files.
#pragma once

#include "reports/rapport.h"
#include "store/turneringsdata.h"

#include <vector>

namespace reports {

// The games of round `rond` in board order (resultatglob): from n.R unless
// the tournament is "Valfritt"; from "VALFRI.DAT" when it is, or when n.R has
// none for the round (resultatglob2).
std::vector<Parti> omgangspartier(const store::Turneringsdata &t, int rond);

// Every game of the tournament, the latest record first: n.R, or the
// tournament's records of "VALFRI.DAT" for a "Valfritt" tournament.
std::vector<Parti> allapartier(const store::Turneringsdata &t);

// Fills the standings fields of a report from a computed standings.
void tillStallning(Rapport &r, const standings::Stallning &st);

} // namespace reports
