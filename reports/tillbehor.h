// Preparing the reports of a tournament's extras, for the main window's
// dispatcher and for draxcli: standings with prizes or with Elo and title
// (code 4, variants 1 and 2), the ranking groups (code 6) and the standings
// of an own category (code 9).
#pragma once

#include "reports/forbered.h"

#include <optional>
#include <string>
#include <vector>

namespace reports {

// Standings variant 1 ("Med &Priser") or 2 ("Med &ELO och titel"): the prize
// money distributed when there is any, Elo and title for variant 2. The
// variant falls back to the plain standings as inmedpris and the Elo list
// decide (no prizes for 1, no rating or title for 2).
Forberedd prisstallning(const store::Turneringsdata &t, const std::string &tnamn,
                        int pstallningval);

// The ranking groups (code 6); nullopt when n.G holds no set-up.
std::optional<Forberedd> rankinggrupplista(const store::Turneringsdata &t,
                                           const std::string &tnamn);

// The standings of the own category with text `kategoritext` (code 9). The
// heading and page name are the tournament's name and the category's.
Forberedd kategorilista(const store::Turneringsdata &t, const std::string &tnamn,
                        const std::string &kategoritext);

} // namespace reports
