// What "&Ny turnering" (NyTurneringDialog) decides and writes. The dialog only
// reads its controls into NyTurneringVal and calls korNyTurnering; draxcli new
// does the same with its options.
#pragma once

#include "store/records.h"

#include <string>

namespace app {

struct NyTurneringVal {
  std::string namn;   // cp1252, as typed (only the first 29 characters count)
  std::string ronder; // the rounds box as typed (only the first 4 characters are read)
  store::Lottningssystem systemc = store::Lottningssystem::monrad;
  int vilken = 0;   // Swiss variant: 0 Nordic, 1 Swiss; kept as set even for Monrad
  int kvalitet = 0; // 0 ordinary, 1 progressive
  int poang = 1;    // point system 1-4
  bool klubb = false;
  bool ranking = false;
  bool penningpriser = false;
  bool rankinggrupper = false;
  bool elotitel = false;
  bool egenkategori = false;
};

struct NyTurneringUtfall {
  bool garej = false;      // refused: a Swiss tournament without ranking; nothing written
  bool ingaronder = false; // refused: no round planned (empty, 0 or negative); nothing written
  bool tillbehor = false;  // some extra was ticked: message 16 comes before registration
  int turnnr = 0;          // the number the new tournament will get
  int turnkat = 0;         // registration form: 0 names, 1 club, 2 ranking, 3 both
  std::string tnamn;
};

// Registration form from the two attribute boxes.
int turnkat(bool klubb, bool ranking);

// Name used when none is typed.
inline constexpr const char *ingetNamn = "Inget namn";

// "Kör": checks the choice and, unless refused, removes what an abandoned
// set-up of the same number left in "VILKV" and "POANGSYS", and writes "SKICKA", "TILLB",
// "VILKV" (progressive quality only), "SELN", "POANGSY" and "POANGSYS", in
// that order. Throws store::FileError when a file cannot be opened.
NyTurneringUtfall korNyTurnering(const NyTurneringVal &val);

} // namespace app
