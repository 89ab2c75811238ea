// What closing the final report writes beside the report's own page: a
// final-standings page a club can put on its web site (HTML5, UTF-8, with
// every round's result) and the tournament report file for rating officers
// and other pairing programs (reports/trf.h).
#pragma once

#include "reports/rapport.h"

#include <string>
#include <vector>

namespace reports {

// Points and quality as draxcli prints them: at most two decimals.
std::string decimaltal(double x);

// One round of a player on the page: the opponent's start number, "v" or "s"
// for the colour and the result ("1", "½", "0", "+", "-", "?" when not yet
// settled; a free score for "Valfritt"), or "fri" and the result for the
// bye; "" when he had no game that round.
std::string rondcell(const Rapport &r, int nr, int rond);

// The whole page for a final report (code 12), UTF-8.
std::string slutstallningssida(const Rapport &r);

// Writes "<name>_slutstallning.htm" and, unless the tournament keeps free
// scores, "<name>.trf" into "draxutskrifter"; returns the paths written.
// A file that cannot be written throws store::FileError.
std::vector<std::string> skrivSlutbilagor(const Rapport &r);

// The page of a report (skrivuttillHTMLfil) and, for the final report, the
// files of skrivSlutbilagor, as one all-or-nothing change of the page folder;
// returns the page's path.
std::string skrivSidor(const Rapport &r);

} // namespace reports
