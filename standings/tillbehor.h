// The extras of a tournament over its standings: prize money by place (n.P),
// ranking groups (n.G), Elo ratings and titles (n.E) and own categories
// (n.K). Plain functions over a computed standings list; the dialogs that
// write the files keep their rules in app/tillbehor.h.
//
// Data flow: stallningfunk -> parslistac -> inmedpris / placera /
// medElo / ekat -> the reports of code 4 (variants 1, 2), 6 and 9.
#pragma once

#include "standings/stallning.h"
#include "store/records.h"

#include <optional>
#include <string>
#include <vector>

namespace standings {

// ---- Prize money ----

struct Prislista {
  std::vector<store::penningstruct> poster; // n.P in file order
  bool pengarfinns = false;                 // n.P holds a record
  int delasellerej = 0;                     // of the last record: 1 ties split by quality
};

// Reads n.P (created empty when absent).
Prislista laspenning(int turnnr);

// inmedpris: each entry's share of the prize money, in `pris`. Entries level
// on points (and quality when `delasellerej` is 1) share the amounts of the
// places they occupy together, rounded down to whole kronor. The bye pseudo-
// player stays where it is but takes no place and no share.
void inmedpris(std::vector<spelarstructc> &lista, const Prislista &priser);

// ---- Ranking groups ----

// The last record of n.G (created empty when absent), nullopt when none.
std::optional<store::rankingstruct> lasrankinggrupp(int turnnr);

// Players of n.T that can be grouped: every record except the bye.
int grupperbaraSpelare(const std::vector<store::spelarstructtva> &t);

// Validates a ranking-group set-up typed as P players, G groups or S per
// group, from placement F, prize R, sharing choice `delas`. nullopt when it
// is invalid (fewer than two players a group, F beyond the field).
std::optional<store::rankingstruct> rankinggruppsetup(int P, int G, int S, int F, long R,
                                                      int delas);

// Placement by ranking (highest first, ties in standings order) into
// `rankingplacering`, and the group 1..G into `rankinggrupp` (0 for none).
// The bye is neither placed nor grouped.
void placera(std::vector<spelarstructc> &lista, const store::rankingstruct &g);

struct Gruppsida {
  int sidposter = 40; // records a printed page holds
  int rgruppmax = 1;  // groups a printed page holds, at least one
};
// The page rule of the group report for G groups of S players.
Gruppsida gruppsida(int G, int S);

// Members of group `grupp` in standings order.
std::vector<const spelarstructc *> gruppmedlemmar(const std::vector<spelarstructc> &lista,
                                                  int grupp);

// The group prize of each member (same order as `medlemmar`): the best and
// every member level with him (in points, and quality when the set-up splits
// by quality) share `rpris`, rounded down; the others get 0.
std::vector<long> gruppris(const std::vector<const spelarstructc *> &medlemmar,
                           const store::rankingstruct &g);

// ---- Elo and title ----

// Records of n.E (created empty when absent) with a rating or a title.
std::vector<store::elostructab> laselo(int turnnr);

// Copies rating and title into the entries with the same start number.
void medElo(std::vector<spelarstructc> &lista, const std::vector<store::elostructab> &elo);

// ---- Own categories ----

// Every record of n.K (created empty when absent).
std::vector<store::egenkategoriastruct> laskategorier(int turnnr);

// The distinct category texts in file order.
std::vector<std::string> kategoritexter(const std::vector<store::egenkategoriastruct> &poster);

// The category name of a category text: up to its first two blanks in a row.
std::string kategorinamn(const std::string &text);

// The heading and page name of a category's standings, built from the
// tournament's own name: name + "_" + category, or only the category when the
// two together would be 38 characters or more.
std::string kategorirubrik(const std::string &tnamn, const std::string &kategori);

struct Kategoristallning {
  std::vector<spelarstructc> lista; // in standings order; twice when assigned twice
  std::string epris;                // "(500 kr)", "" without prize
};

// ekat: the standings of the category with text `text` (exactly).
Kategoristallning ekat(const std::vector<spelarstructc> &stallning,
                       const std::vector<store::egenkategoriastruct> &poster,
                       const std::string &text);

} // namespace standings
