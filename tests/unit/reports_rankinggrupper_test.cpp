#include "reports/layout.h"
#include "standings/tillbehor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace reports_rankinggrupper {

using namespace reports;

namespace {

// Ranking-group report of `n` players in `G` groups of `S`; player k has
// ranking 3000 - k and stands k-th in the standings.
Rapport grupper(int n, int G, int S, long pris = 0) {
  Rapport r;
  r.vilkpaint = reports::Rapportslag::rankinggrupper;
  r.tnamn = "Cup";
  r.valdrond = 2;
  for (int k = 1; k <= n; ++k) {
    standings::spelarstructc e;
    e.nr = k;
    e.namn = "S" + std::to_string(k);
    e.ranking = 3000 - k;
    e.poang = n - k;
    r.stallning.push_back(e);
  }
  r.rankinggrupp = {0, G, S, 1, static_cast<std::int32_t>(pris)};
  standings::placera(r.stallning, r.rankinggrupp);
  return r;
}

int antal(const Bild &b, const std::string &prefix) {
  return static_cast<int>(std::count_if(
      b.begin(), b.end(), [&](const Text &t) { return t.text.rfind(prefix, 0) == 0; }));
}

Sidlage sidlage(const Rapport &r, int poster, int skrivare) {
  auto s = standings::gruppsida(r.rankinggrupp.antalgr, r.rankinggrupp.spelarepergr);
  return {s.rgruppmax, r.rankinggrupp.antalgr, poster, skrivare, 1, 1};
}

const Yta yta{972, 652, 1024, false};

} // namespace

TEST(RankinggruppRapport, ScreenShowsAllGroupsPrintedPagesTheirShare) {
  Rapport r = grupper(32, 4, 8, 300);
  Bild skarm = rita(r, yta, sidlage(r, 0, 0), "");
  EXPECT_EQ(antal(skarm, "Grupp "), 4);
  EXPECT_EQ(antal(skarm, "Cup rankinggrupper rond 2"), 1);
  // Each group's best (no ties) gets the whole prize.
  EXPECT_EQ(antal(skarm, "300"), 4);

  Rapport stor = grupper(60, 6, 10);
  Sidlage s = sidlage(stor, 0, 1);
  EXPECT_EQ(s.sidposter, 4); // 40 records: 4 groups of 10 a page
  EXPECT_EQ(antal(rita(stor, yta, s, ""), "Grupp "), 4);
  nastaSida(stor, s);
  EXPECT_TRUE(posterKvar(s));
  Bild andra = rita(stor, yta, s, "");
  EXPECT_EQ(antal(andra, "Grupp "), 2);
  EXPECT_EQ(antal(andra, "Grupp 5"), 1);
  nastaSida(stor, s);
  EXPECT_FALSE(posterKvar(s));
}

TEST(RankinggruppRapport, GroupLargerThanAPageStillPrints) {
  Rapport r = grupper(90, 2, 45);
  Sidlage s = sidlage(r, 0, 1);
  Bild b = rita(r, yta, s, "");
  EXPECT_EQ(antal(b, "Grupp "), 1);
  EXPECT_EQ(antal(b, "S"), 45);
}

} // namespace reports_rankinggrupper
