// The last resort: a complete search for a pairing without repeated games.
#include "pairing/ldraxa_steg.h"
#include "pairing/matching.h"

#include <algorithm>
#include <unordered_set>

namespace pairing::steg {

std::optional<std::vector<Spelare>> fullstandigsok(const std::vector<Spelare> &pool,
                                                   const std::vector<Parti> &partier,
                                                   const std::vector<int> &frirondnummer,
                                                   int poangval, int frirondTill) {
  const int n = static_cast<int>(pool.size());
  if (n < 2 || n % 2 != 0) return std::nullopt;
  const Moten moten(partier);

  // Who has had a bye: a game against any number the bye has gone by.
  const std::unordered_set<int> fri(frirondnummer.begin(), frirondnummer.end());
  std::unordered_set<int> haftFri;
  for (const Parti &p : partier) {
    if (fri.count(p.svart)) haftFri.insert(p.vit);
    if (fri.count(p.vit)) haftFri.insert(p.svart);
  }
  auto tillaten = [&](int i, int j) {
    const Spelare &a = pool[i], &b = pool[j];
    if (moten.mott(a.nr, b.nr)) return false;
    if (a.arFrirond()) return frirondTill ? b.nr == frirondTill : !haftFri.count(b.nr);
    if (b.arFrirond()) return frirondTill ? a.nr == frirondTill : !haftFri.count(a.nr);
    return true;
  };

  // Opponents close in the order: the cost grows with the square of the
  // distance, and under 3-2-1 a club-mate costs more than any distance.
  auto vikt = [&](int i, int j) {
    const long long d = j - i;
    long long v = -d * d;
    if (poangval == store::Poangval::treTvaEtt && !pool[i].klubb.empty() &&
        pool[i].klubb != store::ingenKlubb && pool[i].klubb == pool[j].klubb)
      v -= static_cast<long long>(n) * n;
    return v;
  };
  // The allowed pairs at most `bredd` places apart.
  auto kanter = [&](int bredd) {
    std::vector<matchning::Kant> ut;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n && j - i <= bredd; ++j)
        if (tillaten(i, j)) ut.push_back({i, j, vikt(i, j)});
    return ut;
  };

  // Near neighbours first, which keeps large fields fast; before the search
  // widens to distant pairs, a plain maximum matching on all allowed pairs
  // settles whether any pairing exists at all.
  std::optional<std::vector<int>> partner;
  bool provat = false;
  for (int bredd = 8;; bredd *= 2) {
    if (bredd > 32 && !provat) {
      provat = true;
      std::vector<std::pair<int, int>> alla;
      for (const matchning::Kant &k : kanter(n))
        alla.emplace_back(k.a, k.b);
      if (matchning::storsta(n, alla) * 2 < n) return std::nullopt;
    }
    partner = matchning::tyngstaPerfekta(n, kanter(bredd));
    if (partner || bredd >= n) break;
  }
  if (!partner) return std::nullopt;

  // Boards by the better player's place; colours as the Monrad search gives.
  std::vector<std::pair<int, int>> par;
  for (int i = 0; i < n; ++i)
    if (const int j = (*partner)[i]; j > i) par.emplace_back(i, j);
  return bordiordning(pool, par);
}

} // namespace pairing::steg
