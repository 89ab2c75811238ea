// The tournament as a FIDE Tournament Report File (TRF-16), the exchange
// format that rating officers and other pairing programs read: header lines
// "012" ... "122", one "001" line per player in fixed columns, UTF-8.
//
// Data flow: "TURN", n.T, n.R, n.U, n.E + the standings -> trfFor() -> Trf
// -> trftext() -> the file; lasTrf() reads such a file back.
#pragma once

#include "store/turneringsdata.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace reports {

// One round of a player: the opponent's start number (0 for a bye or an
// absent round), the colour ('w', 'b' or '-') and the result character of
// the format: '1', '=', '0' for played games, '+' and '-' for forfeits,
// 'U' (the pairing's bye), 'H', 'Z' for rounds without an opponent, ' ' for
// a game without a result yet.
struct TrfRond {
  int motstandare = 0;
  char farg = '-';
  char resultat = ' ';
  bool operator==(const TrfRond &) const = default;
};

struct TrfSpelare {
  int startnr = 0;
  std::string titel; // "GM", "IM" ... or ""
  std::string namn;  // UTF-8
  int rating = 0;    // 0 when none
  double poang = 0;
  int plats = 0;
  std::vector<TrfRond> ronder; // round 1 first
  bool operator==(const TrfSpelare &) const = default;
};

struct Trf {
  // Header lines by their code ("012" tournament name, "062" players ...).
  std::map<std::string, std::string> huvud;
  int antalronder = 0; // the rounds planned ("XXR"), 0 when not given
  std::vector<TrfSpelare> spelare;
  bool operator==(const Trf &) const = default;
};

// The tournament's report. nullopt when the tournament does not exist or
// keeps free scores ("Valfritt"), which the format cannot hold.
std::optional<Trf> trfFor(const store::Turneringsdata &t);

// The file's text: header lines, then the player lines in start order.
std::string trftext(const Trf &t);

// A malformed line of a report file.
class TrfFel : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Reads a report file back. Unknown line codes are skipped, as the format
// allows; a player line with a bad number throws TrfFel.
Trf lasTrf(const std::string &text);

// Writes the report of tournament `t` to `path` (atomically) and returns
// true, or returns false without writing when trfFor() gives nothing.
bool skrivTrf(const store::Turneringsdata &t, const std::string &path);

} // namespace reports
