// "Ändra spelaruppgifter" without its windows: the list of players, the
// edit of one player's name, club and ranking, and writing the player file.
// Edits collect in the working list; only "&Verkställ" writes n.T.
#pragma once

#include "store/records.h"

#include <string>
#include <vector>

namespace players {

struct Spelarflaggor {
  int klubbfinns = 0;   // some record has a club other than "" and "nej"
  int rankingfinns = 0; // some record has a ranking above 0
};
Spelarflaggor spelarflaggor(const std::vector<store::spelarstructtva> &lista);

// The rows of the list: "7. Voz Oz" for every player but the bye, by start number.
std::vector<std::string> spelarrader(const std::vector<store::spelarstructtva> &lista);

// The three boxes of the edit window (cp1252).
struct Spelarrutor {
  std::string namn;
  std::string klubb;
  std::string ranking;
  bool operator==(const Spelarrutor &) const = default;
};

// What the edit window shows for player `nr` ("0" for no ranking).
Spelarrutor visaspelare(const std::vector<store::spelarstructtva> &lista, int nr);

enum class Andring { klar, ogiltigtNamn, ingenSpelare };

// Applies an edit of player `nr`: a box whose text equals what was shown
// keeps the stored value; a changed name or club keeps its first 28
// characters; a changed ranking is kept when 801-2999 (or, under free scores,
// `valfritt`, a team size 1-99), else 0. An empty name and "Frirond" are
// refused and change nothing.
Andring andraspelare(std::vector<store::spelarstructtva> &lista, int nr, const Spelarrutor &visat,
                     const Spelarrutor &nu, bool valfritt);

// "&Verkställ": rewrites the player file with the list, in list order.
void skrivspelare(const std::string &fil, const std::vector<store::spelarstructtva> &lista);

} // namespace players
