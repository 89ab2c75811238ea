// The pairing engine. Every operation reads the players handed to it in
// "LSKICKA" (and the games in "SKICKAP" where it needs them) and, when it
// pairs the round, rewrites "LSKICKA" with the pairing: spelarstructtva
// records, two per board, white first, the bye pseudo-player "Frirond" on the
// last board as Black. An operation that returns false has given up and left
// no partial pairing in "LSKICKA"; the caller decides what to try next.
//
// What each operation expects on entry:
//
//   operation     "LSKICKA"                              also reads
//   ------------  -------------------------------------  -------------------------
//   monrada       spelarstructtva, start-number order    -
//   schweizera    spelarstructtva, start-number order    -
//   schweizerc    spelarstructtva, start-number order    -
//   monradb       spelarstructtva, start-number order    "SKICKAP", "VILKSY"
//   schweizerb    spelarstructtvac, reverse standings    "SKICKAP"
//                 order (last-placed first), withdrawn
//                 players already left out
//   schweizerd    as schweizerb                          "SKICKAP"
//   fullstandig   spelarstructtva, start-number order    "SKICKAP", "VILKSY"
//                 (the same file monradb takes)
//
// "SKICKAP" holds every earlier game of the tournament as partistruct (for a
// "Valfritt" tournament the games converted from "VALFRI.DAT"). "VILKSY" picks
// the colour rule of a Monrad-paired round: "1" Nordic, "2" Swiss, "0" (or
// absent) the Monrad rule. The point system, the withdrawn players and the
// free scores come from the tournament as the caller read it.
//
// On false "LSKICKA" is left byte for byte as it was handed in, so the next
// operation of the chain can read it. When a Swiss round gives up, the caller
// rewrites "LSKICKA" in the Monrad form and sets "VILKSY" to "1" or "2" before
// calling monradb; fullstandig then finds the very same files. The chain is:
// the round's procedure -> monradb -> fullstandig -> dialog 20; only
// fullstandig's false means that no pairing without a repeated game exists.
// The result tells success.
#pragma once

#include "store/turneringsdata.h"

namespace pairing {

class LDraxa {
public:
  // Round 1 of a Monrad tournament: 1-2, 3-4, ... with the even number white.
  bool monrada();
  // Later Monrad rounds, and Swiss rounds that fall back to the Monrad
  // procedure ("VILKSY" says which colour rule applies).
  bool monradb(int valdrond, const store::Turneringsdata &t);
  // Round 1, Nordic Swiss.
  bool schweizera();
  // Round 1, Swiss: colours alternate by board from the tournament number.
  bool schweizerc(int turnnr);
  // Later rounds, Nordic Swiss ("LSKICKA" holds spelarstructtvac records).
  bool schweizerb(int valdrond);
  // Later rounds, Swiss ("LSKICKA" holds spelarstructtvac records).
  bool schweizerd(int valdrond);
  // The last resort: a complete search (maximum matching) for a pairing
  // without repeated games in which the bye goes to a player who has not had
  // one, opponents as close as possible in the Monrad order. Colours by
  // "VILKSY" as in monradb. False only when no such pairing exists.
  // `frirondTill`, when not 0, is the only player the bye may go to.
  bool fullstandig(int valdrond, const store::Turneringsdata &t, int frirondTill = 0);
};

} // namespace pairing
