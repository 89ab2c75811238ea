// Player registration (MedRankingDialog) without the window: the typed field
// kept per grid number, the page saving, and the completion that writes the
// catalogue record, the player file and "SLUMPT". The dialog hands over the
// texts of its rows; draxcli new builds the same rows from standard input.
#pragma once

#include "store/records.h"

#include <optional>
#include <string>
#include <vector>

namespace players {

// A typed player, keyed by grid number.
struct spelarstruct {
  int nr = 0; // grid number
  std::string namn;
  std::string klubb;
  int ranking = 0;
  bool operator==(const spelarstruct &) const = default;
};

// The texts of one grid row: its number box and its fields (cp1252).
struct Rad {
  std::string nummer;
  std::string namn;
  std::string klubb;
  std::string ranking;
};

// Rows per page for each category: 33, 24, 24, 12.
int sidstorlek(int turnkat);

// Highest grid number that takes part in completion; the grid does not page
// past it.
inline constexpr int hogstaRutnummer = 1000;

// Ranking acceptance: 701-3099, or 1-99 with the "Valfritt" point system;
// anything else is stored as 0.
int rankingregel(int r, bool valfri);

class Registrering {
public:
  Registrering(const store::draxcstruct &skicka, bool valfri);
  // Reads the last record of "SKICKA" and the flag in "POANGSY" (both are
  // created empty when absent).
  static Registrering franFiler();

  // Re-reads "SKICKA" (the dialog does so every time it shows a page).
  void lasSkicka();

  // One entry from a row's texts; gorlistad for category 3, gorlistab for the
  // others (the third text is the club, the ranking or nothing by category).
  spelarstruct gorlistab(const std::string &namn, const std::string &nummer,
                         const std::string &tredje) const;
  spelarstruct gorlistad(const std::string &namn, const std::string &nummer,
                         const std::string &klubb, const std::string &ranking) const;

  // Display texts for grid number spnr; all empty when nothing is typed there.
  Rad gorlistac(int spnr) const;

  // Saves the page on screen: `sida` holds every row of the page in grid
  // order, the first row's number box giving the page's first number.
  void gorlista(const std::vector<Rad> &sida);

  // Named entries without an accepted ranking.
  int utanrank() const;

  // Whether a page starting at `forsta` may be shown without reaching past
  // hogstaRutnummer.
  bool sidanRyms(int forsta) const;

  // Completion after the page has been saved. Returns the new tournament's
  // number, or nullopt (nothing written) when a Swiss field has more than
  // three unranked players.
  std::optional<int> slutfor();

  // The players already in the player file of the number this registration
  // will create, the bye left out: classconv32 fills n.T of tournaments that
  // drax does not list yet. Empty when there is none (nothing is created).
  static std::vector<store::spelarstructtva> befintliga();

  // Keeps them as the start list: they become the first grid rows, in file
  // order. Whatever the grid has no column for (the class a converter wrote
  // as the club, a ranking) stays as the file has it for every kept player
  // still on his row under his name when registration completes.
  void behall(const std::vector<store::spelarstructtva> &spelare);

  int turnkat = 0;
  std::string tnamnb;
  int antalronderb = 0;
  store::Lottningssystem systemb = store::Lottningssystem::monrad;
  bool valfri = false;
  std::vector<spelarstruct> slista;

private:
  spelarstruct lagrad(spelarstruct s) const;
  std::vector<store::spelarstructtva> behallna_; // by grid number - 1
};

// Caption shown instead of "Inskrivning av spelare" when too many Swiss
// players lack a ranking.
inline constexpr const char *fyllRanking = "Fyll alla rankingtal korrekt!!";

} // namespace players
