// Small tournaments written straight into the working folder for the tests
// of standings, pairing, take-back and result entry.
#pragma once

#include "store/catalogue.h"
#include "store/files.h"
#include "store/records.h"
#include "store/turneringsdata.h"

#include <string>
#include <vector>

namespace fixtur {

// Players 1..n named "S1".."Sn" (ranking from `rankingar` when given), with
// "Frirond" appended as number n+1 when `medFrirond`.
inline std::vector<store::spelarstructtva> spelare(int n, bool medFrirond = false,
                                                   std::vector<int> rankingar = {}) {
  std::vector<store::spelarstructtva> v;
  for (int i = 1; i <= n; ++i) {
    int r =
        i <= static_cast<int>(rankingar.size()) ? rankingar[static_cast<std::size_t>(i - 1)] : 0;
    v.push_back({i, "S" + std::to_string(i), "nej", r, 0, 0});
  }
  if (medFrirond) v.push_back({n + 1, store::frirond, "nej", 0, 0, 0});
  return v;
}

// A tournament `nr` in "TURN" (earlier numbers get placeholder records),
// with its players, point system, Swiss variant and progressive quality.
struct Turnering {
  int nr = 1;
  std::vector<store::spelarstructtva> spelare;
  int antalronder = 9;
  int system = 1; // 0 Monrad, 1 Swiss
  int poang = 1;  // point system
  int vilken = 0; // 0 Nordic Swiss, 1 Swiss
  bool progressiv = false;

  void skriv() const {
    auto turn = store::turneringar();
    while (static_cast<int>(turn.size()) < nr)
      turn.push_back({static_cast<int>(turn.size()) + 1, "T", antalronder, system});
    turn[static_cast<std::size_t>(nr - 1)] = {nr, "Turnering", antalronder, system};
    store::rewriteRecords(store::fil::TURN, turn);
    store::rewriteRecords(store::filnamn(nr, 'T'), spelare);
    store::appendRecord(store::fil::POANGSYS, store::poangsystem{poang, nr});
    store::appendRecord(store::fil::SELN, store::vilkenschweizerstruct{vilken, nr});
    if (progressiv) store::appendRecord(store::fil::VILKV, store::vilkstruct{nr});
  }
};

inline void partier(int turnnr, const std::vector<store::partistruct> &p) {
  store::appendRecords(store::filnamn(turnnr, 'R'), p);
}

// A Monrad tournament of six players (nine rounds planned) after three
// rounds between {1,2,3} and {4,5,6}: only the two triangles are left, and a
// triangle cannot be paired, so round 4 is impossible.
inline Turnering tvaTrianglar() {
  Turnering t{.nr = 1, .spelare = spelare(6), .antalronder = 9, .system = 0};
  t.skriv();
  partier(1, {{1, 4, 1, 1, 1},
              {2, 5, 2, 1, 1},
              {3, 6, 3, 1, 1},
              {5, 1, 1, 1, 2},
              {6, 2, 2, 1, 2},
              {4, 3, 3, 1, 2},
              {1, 6, 1, 1, 3},
              {2, 4, 2, 1, 3},
              {3, 5, 3, 1, 3}});
  return t;
}

inline void utgangna(int turnnr, const std::vector<int> &nr) {
  auto t = store::readRecords<store::spelarstructtva>(store::filnamn(turnnr, 'T'));
  for (int n : nr)
    for (const auto &s : t)
      if (s.nr == n) store::appendRecord(store::filnamn(turnnr, 'U'), s);
}

// The tournament's files as they are, without the checks across records
// that store::lasTurnering makes: for computations on files no program
// would write, such as a free score stored twice for one game.
inline store::Turneringsdata okontrollerad(int nr) {
  store::Turneringsdata t;
  t.turnnr = nr;
  t.poangval = store::poangvalfunk(nr);
  t.schweizervariant = store::schweizervariant(nr);
  t.progressiv = store::progressivkvalitet(nr);
  t.spelare = store::readRecords<store::spelarstructtva>(store::filnamn(nr, 'T'));
  t.partier = store::readRecords<store::partistruct>(store::filnamn(nr, 'R'));
  t.utgangna = store::readRecords<store::spelarstructtva>(store::filnamn(nr, 'U'));
  for (const auto &v : store::readRecords<store::valfristruct>(store::fil::VALFRI))
    if (v.turnnr == nr && t.valfritt()) t.valfria.push_back(v);
  return t;
}

} // namespace fixtur
