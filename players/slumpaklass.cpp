#include "players/slumpaklass.h"

#include "store/catalogue.h"
#include "store/files.h"
#include "store/nummerbyte.h"

namespace players {

std::vector<int> slumpordning(int turnnr, int antal) {
  std::vector<int> kvar(static_cast<std::size_t>(antal));
  for (int i = 0; i < antal; ++i)
    kvar[static_cast<std::size_t>(i)] = i;
  std::vector<int> ny;
  ny.reserve(kvar.size());
  for (int m = antal; m > 0; --m) {
    // Non-negative even for odd tournament numbers below -900.
    int pos = ((turnnr + 900) % m + m) % m;
    ny.push_back(kvar[static_cast<std::size_t>(pos)]);
    kvar.erase(kvar.begin() + pos);
  }
  return ny;
}

bool slumpaErbjuds() {
  if (store::readFlag(store::fil::SLUMPT, 9) != "monradja") return false;
  store::writeFlag(store::fil::SLUMPT, "monradn");
  return true;
}

void SlumpaKlass::slumpa() {
  auto tillb = store::readRecords<store::tillbehorstruct>(store::fil::TILLB);
  if (tillb.empty()) return;
  int t = tillb.back().filnamnint;
  std::string fil = store::filnamn(t, 'T');
  auto alla = store::readRecords<store::spelarstructtva>(fil);

  std::vector<store::spelarstructtva> spelare;
  bool frirond = false;
  for (const auto &s : alla) {
    if (s.namn == store::frirond)
      frirond = true;
    else
      spelare.push_back(s);
  }
  std::vector<store::spelarstructtva> ut;
  store::Nummerbyte byte;
  for (int i : slumpordning(t, static_cast<int>(spelare.size()))) {
    store::spelarstructtva s = spelare[static_cast<std::size_t>(i)];
    s.nr = static_cast<int>(ut.size()) + 1;
    byte[spelare[static_cast<std::size_t>(i)].nr] = s.nr;
    ut.push_back(s);
  }
  if (frirond) ut.push_back(store::frirondpost(static_cast<int>(ut.size()) + 1));
  store::rewriteRecords(fil, ut);
  store::foljNummer(t, byte);
}

} // namespace players
