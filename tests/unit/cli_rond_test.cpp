// draxcli pair, results, standings and takeback, run as a program.
#include "unit/clikorning.h"
#include "unit/tempdir.h"
#include "unit/turneringsfixtur.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace cli_rond {

namespace {

using DraxcliRond = InTempDir;

TEST_F(DraxcliRond, PairEnterResultsStandingsAndTakeBack) {
  auto sp = fixtur::spelare(5, true);
  sp[0].namn = "\xC5sa"; // cp1252 in the files, UTF-8 on the terminal
  fixtur::Turnering t{.nr = 1, .spelare = sp, .antalronder = 3, .system = 0};
  t.skriv();

  auto p = draxcli("pair 1");
  ASSERT_EQ(p.status, 0) << p.fel;
  EXPECT_EQ(p.ut, "1\t2\tS2\t1\t\xC3\x85sa\n2\t4\tS4\t3\tS3\n3\t5\tS5\t6\tFrirond\n");
  EXPECT_EQ(draxcli("pair 1").ut, p.ut);

  // A missing or wrong result, or the wrong number of them, writes nothing.
  for (const char *fel :
       {"results 1 1 0", "results 1 1 x -", "results 1 1 0-0 -", "results 1 - 1 -"}) {
    auto r = draxcli(fel);
    EXPECT_EQ(r.status, 2) << fel;
    EXPECT_EQ(r.fel.find('\n'), r.fel.size() - 1) << "one line: " << r.fel;
    EXPECT_EQ(slurp("1.R"), "");
  }
  auto lagrad = draxcli("results 1 1 remi -");
  ASSERT_EQ(lagrad.status, 0);
  EXPECT_EQ(lagrad.ut, "1\n"); // the round it stored
  EXPECT_EQ(store::readRecords<store::partistruct>("1.R"),
            (std::vector<store::partistruct>{{2, 1, 1, 1, 1}, {4, 3, 2, 3, 1}, {5, 6, 3, 1, 1}}));

  auto s = draxcli("standings 1");
  ASSERT_EQ(s.status, 0);
  EXPECT_EQ(s.ut, "1\t2\tS2\t1\t0\t\n"
                  "\t5\tS5\t1\t0\t\n"
                  "3\t3\tS3\t0.5\t0\t\n"
                  "\t4\tS4\t0.5\t0\t\n"
                  "5\t1\t\xC3\x85sa\t0\t0\t\n");

  ASSERT_EQ(draxcli("pair 1").status, 0);
  ASSERT_EQ(draxcli("takeback 1").status, 0);
  EXPECT_EQ(slurp("1.R"), "");
  EXPECT_EQ(draxcli("pair 1").ut, p.ut);
}

TEST_F(DraxcliRond, RoundsThatCannotBePaired) {
  fixtur::tvaTrianglar();
  auto r = draxcli("pair 1");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.ut, "");
  EXPECT_NE(r.fel.find("Systemet har l\xC3\xA5st sig."), std::string::npos) << r.fel;
  EXPECT_EQ(draxcli("results 1 1 1 1").status, 3);
  EXPECT_EQ(store::readRecords<store::partistruct>("1.R").size(), 9u);

  fixtur::Turnering u{.nr = 2, .spelare = fixtur::spelare(4), .antalronder = 1, .system = 0};
  u.skriv();
  fixtur::partier(2, {{2, 1, 1, 1, 1}, {4, 3, 2, 1, 1}});
  r = draxcli("pair 2");
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.fel, "\xC3\x84nnu en rond ska enligt uppgift inte\nspelas i denna turnering.\n");

  r = draxcli("pair 7");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.fel.find("no tournament 7"), std::string::npos);
  EXPECT_EQ(draxcli("standings").status, 2);
}

TEST_F(DraxcliRond, OneReadingOfAResultForResultsAndFix) {
  fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(2), .antalronder = 3, .system = 0};
  t.skriv();
  struct Fall {
    const char *typat;
    int kod; // 0: refused
  } fall[] = {{"1", store::vitvann},
              {"1-0", store::vitvann},
              {"0", store::svartvann},
              {"0-1", store::svartvann},
              {"r", store::remi},
              {"Remi", store::remi},
              {"0.5", store::remi},
              {"1/2", store::remi},
              {"\xC2\xBD", store::remi},
              {"d", store::diskval},
              {"W", store::wovit},
              {"w", store::wosvart},
              {"x", 0},
              {"1/3", 0},
              {"0.", 0},
              {"10", 0},
              {"2", 0},
              {"0-0", 0}};
  for (const auto &f : fall) {
    const std::string typat = std::string("'") + f.typat + "'";
    ASSERT_EQ(draxcli("pair 1").status, 0);
    auto r = draxcli("results 1 " + typat);
    EXPECT_EQ(r.status, f.kod ? 0 : 2) << f.typat << r.fel;
    auto lagrat = store::readRecords<store::partistruct>("1.R");
    if (f.kod == 0) {
      EXPECT_TRUE(lagrat.empty()) << f.typat;
      continue;
    }
    ASSERT_EQ(lagrat.size(), 1u) << f.typat;
    EXPECT_EQ(lagrat[0].resultat, f.kod) << "results " << f.typat;
    // fix reads the token the same way.
    const int vit = lagrat[0].vit;
    store::rewriteRecords<store::partistruct>("1.R", {{vit, 3 - vit, 1, store::uppskjutet, 1}});
    auto k = draxcli("fix 1 1 " + std::to_string(vit) + " " + typat);
    EXPECT_EQ(k.status, 0) << f.typat << k.fel;
    EXPECT_EQ(store::readRecords<store::partistruct>("1.R").at(0).resultat, f.kod)
        << "fix " << f.typat;
    std::remove("1.R");
  }
  // Tokens that are refused by fix do not touch the game.
  store::rewriteRecords<store::partistruct>("1.R", {{1, 2, 1, store::uppskjutet, 1}});
  for (const char *fel : {"x", "0-0", "1/3", "a"})
    EXPECT_EQ(draxcli(std::string("fix 1 1 1 ") + fel).status, 2) << fel;
  EXPECT_EQ(store::readRecords<store::partistruct>("1.R").at(0).resultat, store::uppskjutet);
}

TEST_F(DraxcliRond, RoundOptionRefusesAnotherRound) {
  fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(4), .antalronder = 3, .system = 0};
  t.skriv();
  auto fel = draxcli("results 1 1 1 --round 2");
  EXPECT_EQ(fel.status, 2);
  EXPECT_NE(fel.fel.find("round to be stored is 1"), std::string::npos) << fel.fel;
  EXPECT_EQ(slurp("1.R"), "");
  auto r = draxcli("results 1 1 1 --round 1");
  ASSERT_EQ(r.status, 0) << r.fel;
  EXPECT_EQ(r.ut, "1\n");
  // The same command again would store round 2: refused.
  EXPECT_EQ(draxcli("results 1 1 1 --round 1").status, 2);
  EXPECT_EQ(store::readRecords<store::partistruct>("1.R").size(), 2u);
  EXPECT_EQ(draxcli("results 1 1 1 --round").status, 2);
}

TEST_F(DraxcliRond, ValfrittScoresAndWithdrawnInStandings) {
  fixtur::Turnering t{
      .nr = 1, .spelare = fixtur::spelare(4), .antalronder = 3, .system = 0, .poang = 4};
  t.skriv();
  ASSERT_EQ(draxcli("pair 1").status, 0);
  EXPECT_EQ(draxcli("results 1 3.5-0.5 1").status, 2); // "1" is no score pair
  ASSERT_EQ(draxcli("results 1 3.5-0.5 2,5-1,5").status, 0);
  fixtur::utgangna(1, {3});
  auto s = draxcli("standings 1");
  EXPECT_EQ(s.ut, "1\t2\tS2\t3.5\t2\t\n"
                  "2\t4\tS4\t2.5\t2\t\n"
                  "3\t3\tS3\t1.5\t0\tUtg\xC3\xA5tt\n"
                  "4\t1\tS1\t0.5\t0\t\n");
}

} // namespace

TEST_F(DraxcliRond, HelpListsEveryCommandAndErrorsAreOneLine) {
  auto h = draxcli("--help");
  EXPECT_EQ(h.status, 0);
  for (const char *del : {"draxcli new ", "draxcli join ", "draxcli withdraw ", "draxcli fix ",
                          "draxcli pair ", "--round R", "draxcli standings ", "draxcli takeback ",
                          "draxcli report ", "--start-numbers", "draxcli list"})
    EXPECT_NE(h.ut.find(del), std::string::npos) << del;
  for (const char *fel : {"", "nosuch", "results", "pdf 1"}) {
    auto k = draxcli(fel);
    EXPECT_EQ(k.status, 2) << fel;
    EXPECT_FALSE(k.fel.empty()) << fel;
    EXPECT_EQ(k.fel.find('\n'), k.fel.size() - 1) << "one line: " << k.fel;
  }
}

TEST_F(DraxcliRond, LateEntryChangesNoTieBreak) {
  ASSERT_EQ(draxcli("new Cup --rounds 5 --system monrad", "A\nB\nC\nD\nE\n").status, 0);
  for (int rond = 1; rond <= 2; ++rond) {
    ASSERT_EQ(draxcli("pair 1").status, 0);
    ASSERT_EQ(draxcli("results 1 1 0 -").status, 0);
  }
  const auto fore = draxcli("standings 1").ut;
  // After the start the late entry takes the bye's place: "Frirond" (6) goes.
  auto j = draxcli("join 1 X");
  ASSERT_EQ(j.status, 0) << j.fel;
  ASSERT_EQ(j.ut, "7\n");
  auto efter = draxcli("standings 1").ut;
  const auto x = efter.find("\t7\tX\t");
  ASSERT_NE(x, std::string::npos) << efter;
  efter.erase(efter.rfind('\n', x) + 1, efter.find('\n', x) - efter.rfind('\n', x));
  EXPECT_EQ(efter, fore); // the earlier byes still count as byes

  // The next round is still paired.
  EXPECT_EQ(draxcli("pair 1").status, 0);
}

} // namespace cli_rond
