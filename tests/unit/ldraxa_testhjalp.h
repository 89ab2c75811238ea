// Small fixtures for the pairing engine's tests.
#pragma once

#include "pairing/ldraxa.h"
#include "pairing/ldraxa_steg.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/turneringsdata.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace pairing::steg {
// Failure messages show start numbers, not bytes.
inline void PrintTo(const Spelare &s, std::ostream *os) { *os << s.nr; }
} // namespace pairing::steg

namespace ldraxatest {

// What the engine takes from the tournament besides the hand-over files:
// the point system, the withdrawn players of n.U and the free scores.
inline store::Turneringsdata motordata(int turnnr, int poangval) {
  store::Turneringsdata t;
  t.turnnr = turnnr;
  t.poangval = poangval;
  t.utgangna = store::decodeRecords<store::spelarstructtva>(
      store::filnamn(turnnr, 'U'), store::readAll(store::filnamn(turnnr, 'U')));
  if (poangval == 4)
    for (const auto &v : store::decodeRecords<store::valfristruct>(
             store::fil::VALFRI, store::readAll(store::fil::VALFRI)))
      if (v.turnnr == turnnr) t.valfria.push_back(v);
  return t;
}

using pairing::steg::Parti;
using pairing::steg::Spelare;
using Bord = std::pair<int, int>; // white, black start numbers

// Player `nr`, named after the number; `fri` makes him the pseudo-player.
inline Spelare sp(int nr, double poang = 0, int vita = 0, bool fri = false) {
  Spelare s;
  s.nr = nr;
  s.namn = fri ? store::frirond : "Spelare " + std::to_string(nr);
  s.klubb = "nej";
  s.poang = poang;
  s.antalvita = vita;
  return s;
}

// Players 1..n, with the pseudo-player as number n when `fri`.
inline std::vector<Spelare> falt(int n, bool fri = false) {
  std::vector<Spelare> v;
  for (int i = 1; i <= n; ++i)
    v.push_back(sp(i, 0, 0, fri && i == n));
  return v;
}

inline std::vector<Bord> bord(const std::vector<Spelare> &parning) {
  std::vector<Bord> ut;
  for (std::size_t i = 0; i + 1 < parning.size(); i += 2)
    ut.emplace_back(parning[i].nr, parning[i + 1].nr);
  return ut;
}

// A game in round `rond` (White won unless told otherwise).
inline Parti parti(int vit, int svart, int rond, int resultat = store::vitvann) {
  return {vit, svart, 0, resultat, rond};
}

// "LSKICKA" in the round-1 and Monrad form.
inline void skrivTva(const std::vector<Spelare> &spelare) {
  std::vector<store::spelarstructtva> v;
  for (const Spelare &s : spelare)
    v.push_back({s.nr, s.namn, s.klubb, s.ranking, 0, 0});
  store::rewriteRecords(store::fil::LSKICKA, v);
}

// "LSKICKA" in the later-round Swiss form, in the order given.
inline void skrivTvac(const std::vector<Spelare> &spelare) {
  std::vector<store::spelarstructtvac> v;
  for (const Spelare &s : spelare)
    v.push_back({s.nr, s.namn, s.klubb, s.ranking, s.poang, s.antalvita, s.kvalitet});
  store::rewriteRecords(store::fil::LSKICKA, v);
}

inline std::vector<Bord> lasParning() {
  std::vector<Bord> ut;
  auto v = store::readRecords<store::spelarstructtva>(store::fil::LSKICKA);
  for (std::size_t i = 0; i + 1 < v.size(); i += 2)
    ut.emplace_back(v[i].nr, v[i + 1].nr);
  return ut;
}

// The engine fed from the hand-over files a test wrote ("LSKICKA",
// "SKICKAP", "VILKSY") as the driver would hand them over; a pairing goes
// back into "LSKICKA", which stays as it was when the engine gives up.
class LDraxa {
public:
  bool monrada() { return ut(motor_.monrada(tva())); }
  bool schweizera() { return ut(motor_.schweizera(tva())); }
  bool schweizerc(int turnnr) { return ut(motor_.schweizerc(tva(), turnnr)); }
  bool schweizerb(int valdrond) { return ut(motor_.schweizerb(tvac(), partier(), valdrond)); }
  bool schweizerd(int valdrond) { return ut(motor_.schweizerd(tvac(), partier(), valdrond)); }
  bool monradb(int valdrond, const store::Turneringsdata &t) {
    return ut(motor_.monradb(tva(), partier(), vilksy(), valdrond, t));
  }
  bool fullstandig(int valdrond, const store::Turneringsdata &t, int frirondTill = 0) {
    return ut(motor_.fullstandig(tva(), partier(), vilksy(), valdrond, t, frirondTill));
  }

private:
  static std::vector<store::spelarstructtva> tva() {
    return store::readRecords<store::spelarstructtva>(store::fil::LSKICKA);
  }
  static std::vector<store::spelarstructtvac> tvac() {
    return store::readRecords<store::spelarstructtvac>(store::fil::LSKICKA);
  }
  static std::vector<Parti> partier() {
    return store::readRecords<store::partistruct>(store::fil::SKICKAP);
  }
  static std::string vilksy() { return store::readFlag(store::fil::VILKSY, 1); }
  static bool ut(std::optional<pairing::Parning> parning) {
    if (!parning) return false;
    store::rewriteRecords(store::fil::LSKICKA, *parning);
    return true;
  }
  pairing::LDraxa motor_;
};

} // namespace ldraxatest
