#include "pairing/tatillbaka.h"

#include "store/catalogue.h"
#include "store/files.h"

#include <algorithm>
#include <vector>

namespace pairing {

namespace {
// "n.R" with its last letter replaced.
std::string syskon(const std::string &fnamn, char ext) {
  std::string s = fnamn;
  if (!s.empty()) s.back() = ext;
  return s;
}
} // namespace

TaTillbaka::TaTillbaka(const std::string &fnamn) {
  auto partier = store::readRecords<store::partistruct>(fnamn);
  for (const auto &p : partier)
    senasterond = std::max(senasterond, p.rond);
  if (senasterond <= 0) return;

  std::vector<store::partistruct> kvar;
  for (const auto &p : partier)
    if (p.rond < senasterond) kvar.push_back(p);
  store::rewriteVia(fnamn, store::fil::TEMPF, kvar);
  if (senasterond != 1) return;

  // Back at the start: withdrawn players and the bye pseudo-player leave the
  // start list, the others are renumbered in their old order. A withdrawn
  // player is matched by number and name, so a namesake who still plays stays.
  const std::string fnamnt = syskon(fnamn, 'T'), fnamnu = syskon(fnamn, 'U');
  const auto utgangna = store::readRecords<store::spelarstructtva>(fnamnu);
  std::vector<store::spelarstructtva> ut;
  for (auto s : store::readRecords<store::spelarstructtva>(fnamnt)) {
    bool straff = std::any_of(utgangna.begin(), utgangna.end(),
                              [&](const auto &u) { return u.nr == s.nr && u.namn == s.namn; });
    if (straff || s.namn == store::frirond) continue;
    s.nr = ++spelarnr;
    ut.push_back(s);
  }
  store::rewriteRecords(store::fil::BORTEMP, ut);
  if (ut.size() % 2 != 0) ut.push_back({spelarnr + 1, store::frirond, "nej", 0, 0, 0});
  store::rewriteRecords(fnamnt, ut);
  store::rewriteRecords<store::spelarstructtva>(fnamnu, {});
}

int tatillbakavalfrirond(int turnnri) {
  const int rond = store::fasenastevalfrirond(turnnri);
  if (rond <= 0) return 0;
  std::vector<store::valfristruct> kvar;
  for (const auto &v : store::readRecords<store::valfristruct>(store::fil::VALFRI))
    if (!(v.turnnr == turnnri && v.rond == rond)) kvar.push_back(v);
  store::rewriteVia(store::fil::VALFRI, store::fil::TEMPVFRI, kvar);
  return rond;
}

} // namespace pairing
