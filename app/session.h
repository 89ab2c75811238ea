// The program state shared by the main window, the tournament selection and
// the work dialog of the running command chain. One object, owned by the main
// window and handed to whoever needs it; the window lock "STANGT" ensures only
// one chain uses it at a time.
#pragma once

#include "store/records.h"
#include "store/turneringsdata.h"

#include <string>
#include <vector>

namespace app {

struct Session {
  // Command code of the running chain (app::kod, 0 when none); see app/kommandon.h.
  int vilkpaint = 0;
  // Standings variant of code 4 (app::variant): 0 plain, 1 with prizes, 2 with Elo and title.
  int pstallningval = 0;

  // Selection state, set by the tournament selection.
  int turnnr = 0;        // tournament number
  std::string tnamn;     // tournament name (cp1252)
  std::string fnamnglob; // file name last built for the tournament: "n", "n.R" or "n.T"
  int valdrond = 0;      // round
  int antalronder = 0;   // planned rounds
  int systemc = 0;       // 0 Monrad, 1 Swiss

  // Hand-over from the new-tournament dialog to the main window: 1 when a
  // Swiss tournament without ranking was refused; the registration form.
  int garej = 0;
  int turnkat = 0;

  // The chosen tournament as its selection read it; the command it serves
  // computes from this, not from the files again.
  store::Turneringsdata turnering;

  // Working player list (list 2): the records of n.T, or the pairing after draxning.
  std::vector<store::spelarstructtva> slistab;
  // Game list (list 3): for the final report, every record of n.R in reverse file order.
  std::vector<store::partistruct> partilista;

  // Empties every working list of the numbers given (2, 3, 5, 6, 7, 10 ...).
  void rensalistab(int lista);
};

} // namespace app
