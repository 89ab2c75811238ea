// The pairing engine. Every operation reads the players handed to it in
// "LSKICKA" (and the games in "SKICKAP" where it needs them) and, when it
// pairs the round, rewrites "LSKICKA" with the pairing: spelarstructtva
// records, two per board, white first, the bye pseudo-player "Frirond" on the
// last board as Black. An operation that returns false has given up and left
// no partial pairing in "LSKICKA"; the caller decides what to try next.
#pragma once

#include <string>

namespace pairing {

class LDraxa {
public:
  // Round 1 of a Monrad tournament.
  bool monrada(int valdrond);
  // Later Monrad rounds, and Swiss rounds that fall back to the Monrad
  // procedure ("VILKSY" says which colour rule applies).
  bool monradb(int valdrond, int &grans, const std::string &fnamnglob, int poangval, int turnnr);
  // Round 1, Nordic Swiss.
  bool schweizera(int valdrond, int kod, const std::string &fnamnglob);
  // Round 1, Swiss.
  bool schweizerc(int valdrond, int turnnr, const std::string &fnamnglob);
  // Later rounds, Nordic Swiss ("LSKICKA" holds spelarstructtvac records).
  bool schweizerb(int valdrond, int &grans, int kod);
  // Later rounds, Swiss ("LSKICKA" holds spelarstructtvac records).
  bool schweizerd(int valdrond, int &grans);
};

} // namespace pairing
