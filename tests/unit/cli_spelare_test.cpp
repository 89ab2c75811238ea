// draxcli join, withdraw and fix on a tournament made by draxcli new.
#include "store/catalogue.h"
#include "store/files.h"

#include "unit/clikorning.h"
#include "unit/tempdir.h"

#include <map>
#include <set>

namespace cli_spelare {

using namespace store;

namespace {

class DraxcliSpelare : public InTempDir {
protected:
  void SetUp() override {
    InTempDir::SetUp();
    auto k = draxcli("new Vinter --rounds 5 --system monrad --club",
                     "Anna;SK\nBo;SK\nCia;SK\nDan;SK\nEva;SK\nFia;SK\n");
    ASSERT_EQ(k.status, 0) << k.fel;
  }
  std::vector<std::string> falt() {
    std::vector<std::string> out;
    for (const auto &s : readRecords<spelarstructtva>("1.T"))
      out.push_back(std::to_string(s.nr) + " " + s.namn);
    return out;
  }
};

TEST_F(DraxcliSpelare, JoinAndWithdrawBeforeTheStart) {
  auto k = draxcli("join 1 '\xC3\x85sa Ek' --club 'SK \xC3\x96'");
  ASSERT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "7\n");
  EXPECT_EQ(falt(), (std::vector<std::string>{"1 Anna", "2 Bo", "3 Cia", "4 Dan", "5 Eva", "6 Fia",
                                              "7 \xC5sa Ek", "8 Frirond"}));
  ASSERT_EQ(draxcli("withdraw 1 3").status, 0);
  EXPECT_EQ(falt(),
            (std::vector<std::string>{"1 Anna", "2 Bo", "3 Dan", "4 Eva", "5 Fia", "6 \xC5sa Ek"}));
}

TEST_F(DraxcliSpelare, LettersTheFilesCannotHoldAreReplacedWithAWarning) {
  auto k = draxcli("join 1 '\xC5\x81ukasz Y\xC4\xB1lmaz' --club SK");
  ASSERT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "7\n");
  EXPECT_EQ(k.fel, "draxcli: warning: \"\xC5\x81ukasz Y\xC4\xB1lmaz\" becomes \"Lukasz Yilmaz\" "
                   "(the files hold no such letter)\n");
  EXPECT_EQ(falt().at(6), "7 Lukasz Yilmaz");
  // Plain names say nothing.
  EXPECT_EQ(draxcli("join 1 Gun --club SK").fel, "");
}

TEST_F(DraxcliSpelare, BadInputWritesNothing) {
  const std::string before = slurp("1.T");
  struct Fall {
    const char *args, *fel;
  } fall[] = {
      {"join 1 ''", "kompletta"},
      {"join 1 Ny", "kompletta"}, // a club is needed in a club tournament
      {"join 1 Ny --club SK --ranking 12a", "--ranking"},
      {"join 1 Ny --club", "--club needs a value"},
      {"join 1 Ny --elo 5", "unknown option"},
      {"join 9 Ny --club SK", "no tournament"},
      {"join x Ny", "whole number"},
      // The bye's name would make the bye's games his.
      {"join 1 Frirond --club SK", "Frirond"},
      {"join 1 frirond --club SK", "Frirond"},
      {"withdraw 1 30", "no player number 30"},
      {"withdraw 1", "usage"},
      {"fix 1 1 1 1-0", "no game"},
  };
  for (const auto &f : fall) {
    auto k = draxcli(f.args);
    EXPECT_EQ(k.status, 2) << f.args;
    EXPECT_NE(k.fel.find(f.fel), std::string::npos) << f.args << ": " << k.fel;
    EXPECT_EQ(k.fel.find('\n'), k.fel.size() - 1) << "one line: " << k.fel;
    EXPECT_EQ(slurp("1.T"), before) << f.args;
  }
}

TEST_F(DraxcliSpelare, FixSettlesAPostponedGameAndWithdrawAfterTheStart) {
  rewriteRecords<partistruct>(
      "1.R", {{2, 1, 1, uppskjutet, 1}, {4, 3, 2, vitvann, 1}, {6, 5, 3, remi, 1}});
  auto k = draxcli("fix 1 1 2 x");
  EXPECT_EQ(k.status, 2); // a typo does not silently leave it postponed
  ASSERT_EQ(draxcli("fix 1 1 2 r").status, 0);
  ASSERT_EQ(draxcli("fix 1 1 4 0").status, 0);
  EXPECT_EQ(
      readRecords<partistruct>("1.R"),
      (std::vector<partistruct>{{2, 1, 1, remi, 1}, {4, 3, 2, svartvann, 1}, {6, 5, 3, remi, 1}}));

  const std::string t = slurp("1.T");
  ASSERT_EQ(draxcli("withdraw 1 3").status, 0);
  EXPECT_EQ(slurp("1.T"), t);
  EXPECT_EQ(readRecords<spelarstructtva>("1.U").at(0).namn, "Cia");
  EXPECT_EQ(draxcli("withdraw 1 3").status, 2); // already out
  EXPECT_EQ(readRecords<spelarstructtva>("1.U").size(), 1u);
}

TEST_F(DraxcliSpelare, ALateEntrantNeverTakesTheNumberOfAnEarlierBye) {
  // Tournament 2: ten players, five rounds.
  ASSERT_EQ(draxcli("new Host --rounds 5 --system monrad", "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\n").ut,
            "2\n");
  // Plays the next round; every result a win for White.
  auto runda = [&] {
    auto k = draxcli("pair 2");
    ASSERT_EQ(k.status, 0) << k.fel;
    std::string resultat = "results 2";
    for (char c : k.ut)
      if (c == '\n') resultat += " 1";
    k = draxcli(resultat);
    ASSERT_EQ(k.status, 0) << resultat << ": " << k.fel;
  };
  runda();
  // C leaves, the field is odd: round 2 has a bye against 11, a number the
  // player file never holds.
  ASSERT_EQ(draxcli("withdraw 2 3").status, 0);
  runda();
  int fri = 0;
  for (const auto &p : readRecords<partistruct>("2.R"))
    if (p.svart == 11) fri = p.vit;
  ASSERT_NE(fri, 0);
  const std::string fore = draxcli("standings 2").ut;

  auto k = draxcli("join 2 Gun");
  ASSERT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "12\n");
  // Nobody's standing changes, and the newcomer has played nothing.
  std::string efter = draxcli("standings 2").ut;
  auto gun = efter.find("\t12\tGun\t0\t0\t\n");
  ASSERT_NE(gun, std::string::npos) << efter;
  efter.erase(efter.rfind('\n', gun) + 1, efter.find('\n', gun) - efter.rfind('\n', gun));
  EXPECT_EQ(efter, fore);

  // Three more rounds: the old bye stays a bye, so nobody gets a second one.
  for (int r = 3; r <= 5; ++r)
    runda();
  std::set<int> iFalt;
  for (const auto &s : readRecords<spelarstructtva>("2.T"))
    if (s.namn != frirond) iFalt.insert(s.nr);
  std::map<int, int> byer;
  for (const auto &p : readRecords<partistruct>("2.R")) {
    if (!iFalt.count(p.svart)) ++byer[p.vit];
    if (!iFalt.count(p.vit)) ++byer[p.svart];
  }
  EXPECT_EQ(byer[fri], 1);
  for (const auto &[nr, antal] : byer)
    EXPECT_EQ(antal, 1) << "player " << nr;
}

} // namespace

} // namespace cli_spelare
