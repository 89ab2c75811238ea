#include "reports/tillbehor.h"

#include "store/files.h"

#include "tempdir.h"
#include "turneringsfixtur.h"

#include <gtest/gtest.h>

namespace reports_tillbehor {

using namespace store;

using Tillbehorsrapport = InTempDir;

TEST_F(Tillbehorsrapport, StandingsVariantFallsBackAsTheFilesDecide) {
  struct Fall {
    const char *namn;
    bool priser, elo;
    int fragat, vantat;
  } fall[] = {
      {"prizes without n.P: plain", false, false, 1, 0},
      {"prizes", true, false, 1, 1},
      {"prizes asked, Elo present: still prizes", true, true, 1, 1},
      {"Elo without ratings: plain, even with prizes", true, false, 2, 0},
      {"Elo without prizes", false, true, 2, 2},
      {"Elo with prizes", true, true, 2, 2},
  };
  int nr = 0;
  for (const auto &f : fall) {
    fixtur::Turnering t;
    t.nr = ++nr;
    t.system = 0;
    t.spelare = fixtur::spelare(3, true);
    t.skriv();
    fixtur::partier(t.nr, {{1, 2, 1, 1, 1}, {3, 4, 2, 1, 1}});
    if (f.priser) rewriteRecords<penningstruct>(filnamn(t.nr, 'P'), {{0, 1, 100}});
    if (f.elo) rewriteRecords<elostructab>(filnamn(t.nr, 'E'), {{3, 0, "GM"}, {1, 0, ""}});
    auto r = reports::prisstallning(store::lasTurnering(t.nr), "T", f.fragat).rapport;
    EXPECT_EQ(r.pstallningval, f.vantat) << f.namn;
    EXPECT_EQ(r.pengarfinns, f.priser) << f.namn;
    long summa = 0;
    for (const auto &e : r.stallning)
      summa += e.pris;
    // The money is shared out whenever there is any (a variant that fell
    // back to plain just does not show it).
    EXPECT_EQ(summa, f.priser ? 100 : 0) << f.namn;
    const bool titel = std::any_of(r.stallning.begin(), r.stallning.end(),
                                   [](const auto &e) { return e.titel == "GM"; });
    EXPECT_EQ(titel, f.vantat == 2) << f.namn;
  }
}

TEST_F(Tillbehorsrapport, NoGroupsWithoutSetUp) {
  fixtur::Turnering t;
  t.spelare = fixtur::spelare(4, false, {1500, 1600, 1700, 1800});
  t.skriv();
  EXPECT_FALSE(reports::rankinggrupplista(store::lasTurnering(1), "T"));
  rewriteRecords<rankingstruct>("1.G", {{0, 2, 2, 1, 10}});
  auto f = reports::rankinggrupplista(store::lasTurnering(1), "T");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->sidlage.maxposter, 2);
  EXPECT_EQ(f->rapport.stallning[3].rankinggrupp, 1); // S4, ranked highest
}

} // namespace reports_tillbehor
