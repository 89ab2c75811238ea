// scanentry's core: reading a scanned round list (text from character
// recognition of a round list printed by drax with start numbers and the
// results written on it) and storing its games in the group's game file.
//
// Data flow: lasFil() splits the file into lines and finds the heading
// (group = tournament number, round) and the game lines; ParseGameLine()
// reads one game line; planera() checks everything against the group's
// player and game files and says what saving would do; utfor() writes it.
// andra() puts a corrected result into one line of the scanned file.
// Everything works on the folder given, never on the current folder.
#pragma once

#include "store/records.h"

#include <optional>
#include <string>
#include <vector>

namespace scanentry {

// Group and round read from a heading; 0 when not read.
struct Rubrik {
  int rond = 0;
  int grupp = 0;
};

Rubrik ParseRoundHeader(const std::string &rad);

// Whether a line reads as the round list's heading: "... rond <digits>" at
// its end. The date stamp printed above the heading does not.
bool arRubrik(const std::string &rad);

// The group's players as far as a game line needs them.
struct Gruppspelare {
  std::vector<store::spelarstructtva> spelare; // n.T in file order
  const store::spelarstructtva *hitta(int nr) const;
  // Start number of the "Frirond" record, or -1.
  int frirond() const;
};

// One game line as read.
struct Spelrad {
  int bord = -1, vit = -1, svart = -1;
  int resultat = store::remi;
  bool kand = false;       // the result was recognised
  bool frirond = false;    // "Frirond" in place of Black
  std::size_t resFran = 0; // the recognised result's bytes in the line
  std::size_t resTill = 0;
};

// Reads one game line (its first 100 characters). With the group's players
// the bye gets the "Frirond" record's number, and the result is looked for
// after Black's name and ranking instead of right after his number; without
// them the bye's opponent is twice the board number.
Spelrad ParseGameLine(const std::string &rad, const Gruppspelare *grupp = nullptr);

// A scanned file, split as it is read.
struct Inlast {
  std::vector<std::string> bitar;    // the file in pieces of at most 198 bytes, line ends kept
  std::optional<std::size_t> rubrik; // piece holding the heading
  std::string rubriktext;            // the heading without CR, LF and TAB
  Rubrik r;
  std::vector<std::string> rader;    // the game lines without line ends
  std::vector<std::size_t> radbitar; // piece of each game line
};

// Reads the file; throws store::FileError when it cannot be opened.
Inlast lasFil(const std::string &sokvag);

// The caption after loading.
std::string rubriktext(const Inlast &in);

// Display text of a typed result key, or nullopt when the key has none.
std::optional<std::string> visningstext(const std::string &typat);

// Puts `resultat` into game line `index` of the scanned file: replaces the
// result the reader recognised there, or appends it when there was none.
// Every other byte of the file stays as it was; the rewrite is atomic.
// Returns the file as read again.
Inlast andra(const std::string &sokvag, const Inlast &in, std::size_t index,
             const std::string &resultat, const Gruppspelare *grupp = nullptr);

// What saving a round would do.
struct Plan {
  std::string vagran;     // refusal: shown, nothing written
  bool skrivOver = false; // the round is stored: ask `fraga` before replacing it
  std::string fraga;
  int maxrond = 0;                         // highest round stored when planned
  std::vector<std::string> olasta;         // one message per unreadable result
  std::vector<store::partistruct> partier; // the round's games in list order
};

// Checks the round against the group's files in `mapp`. Text is cp1252.
Plan planera(const std::string &mapp, const Rubrik &r, const std::vector<std::string> &rader);

// Stores the planned round under the folder lock: appends it, or with
// skrivOver replaces the stored round in one atomic rewrite. Returns a
// refusal text when the game file changed since planning, else "".
std::string utfor(const std::string &mapp, const Rubrik &r, const Plan &p);

// The players of group n in `mapp`; nullopt when n.T does not exist.
std::optional<Gruppspelare> lasGrupp(const std::string &mapp, int n);

} // namespace scanentry
