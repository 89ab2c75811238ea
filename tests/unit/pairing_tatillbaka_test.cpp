#include "pairing/tatillbaka.h"

#include "unit/tempdir.h"
#include "unit/turneringsfixtur.h"

#include <gmock/gmock.h>

namespace pairing_tatillbaka {

using namespace pairing;
using store::partistruct;
using store::spelarstructtva;

namespace {

using Tillbaka = InTempDir;

std::vector<int> rondera(const std::string &fil) {
  std::vector<int> v;
  for (const auto &p : store::readRecords<partistruct>(fil))
    v.push_back(p.rond);
  return v;
}

TEST_F(Tillbaka, LatestRoundGoesOthersStayAndPlayersAreUntouched) {
  fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(4)};
  t.skriv();
  fixtur::utgangna(1, {2});
  fixtur::partier(1, {{1, 2, 1, 1, 1},
                      {3, 4, 2, 2, 1},
                      {1, 3, 1, 3, 2},
                      {2, 4, 2, 1, 2},
                      {1, 4, 1, 3, 3},
                      {2, 3, 2, 1, 3}});
  const std::string fore = slurp("1.T");
  TaTillbaka tt(store::lasTurnering(1));
  EXPECT_EQ(tt.senasterond, 3);
  EXPECT_THAT(rondera("1.R"), ::testing::ElementsAre(1, 1, 2, 2));
  EXPECT_EQ(slurp("TEMPF"), slurp("1.R"));
  EXPECT_EQ(slurp("1.T"), fore);
  EXPECT_EQ(store::readRecords<spelarstructtva>("1.U").size(), 1u); // later withdrawals stay
}

TEST_F(Tillbaka, RoundOneMakesWithdrawalsFinal) {
  struct Fall {
    int verkliga;
    bool frirond;
    std::vector<int> utgangna;
    std::vector<std::string> namn; // n.T afterwards, in order
  } fall[] = {
      {9, true, {4}, {"S1", "S2", "S3", "S5", "S6", "S7", "S8", "S9"}},
      {8, false, {8}, {"S1", "S2", "S3", "S4", "S5", "S6", "S7", store::frirond}},
      {4, false, {}, {"S1", "S2", "S3", "S4"}},
  };
  for (const auto &f : fall) {
    SCOPED_TRACE(f.verkliga);
    std::filesystem::remove("1.U");
    std::filesystem::remove("1.R");
    fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(f.verkliga, f.frirond)};
    t.skriv();
    fixtur::partier(1, {{1, 2, 1, 1, 1}, {3, 4, 2, 3, 1}});
    fixtur::utgangna(1, f.utgangna);
    TaTillbaka tt(store::lasTurnering(1));
    EXPECT_EQ(tt.senasterond, 1);
    EXPECT_EQ(slurp("1.R"), "");
    auto t2 = store::readRecords<spelarstructtva>("1.T");
    std::vector<std::string> namn;
    for (std::size_t i = 0; i < t2.size(); ++i) {
      namn.push_back(t2[i].namn);
      EXPECT_EQ(t2[i].nr, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(namn, f.namn);
    if (!t2.empty() && t2.back().namn == store::frirond) {
      EXPECT_EQ(t2.back().klubb, "nej");
    }
    EXPECT_EQ(slurp("1.U"), "");
  }
}

TEST_F(Tillbaka, AWithdrawnPlayersNamesakeStays) {
  auto sp = fixtur::spelare(4);
  sp[2].namn = "S1"; // two players called S1; number 1 withdrew
  fixtur::Turnering t{.nr = 1, .spelare = sp};
  t.skriv();
  fixtur::partier(1, {{1, 2, 1, 1, 1}, {3, 4, 2, 3, 1}});
  fixtur::utgangna(1, {1});
  TaTillbaka tt(store::lasTurnering(1));
  auto t2 = store::readRecords<spelarstructtva>("1.T");
  ASSERT_EQ(t2.size(), 4u);
  EXPECT_EQ(t2[1].namn, "S1");
  EXPECT_EQ(t2[3].namn, store::frirond);
}

TEST_F(Tillbaka, NothingPlayedChangesNothing) {
  fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(5, true)};
  t.skriv();
  const std::string fore = slurp("1.T");
  TaTillbaka tt(store::lasTurnering(1));
  EXPECT_EQ(tt.senasterond, 0);
  EXPECT_TRUE(exists("1.R"));
  EXPECT_EQ(slurp("1.T"), fore);
  EXPECT_FALSE(exists("1.U"));
}

TEST_F(Tillbaka, ValfrittRoundOfOneTournamentOnly) {
  std::vector<store::valfristruct> v = {{1, 1, 2, 1, 1, 2, 1},
                                        {2, 1, 2, 1, 1, 3, 0},
                                        {1, 1, 2, 1, 2, 1, 1},
                                        {2, 3, 4, 1, 2, 0, 3},
                                        {1, 3, 4, 2, 2, 4, 0}};
  store::rewriteRecords(store::fil::VALFRI, v);
  EXPECT_EQ(tatillbakavalfrirond(1), 2);
  EXPECT_EQ(store::readRecords<store::valfristruct>(store::fil::VALFRI),
            (std::vector<store::valfristruct>{v[0], v[1], v[3]}));
  EXPECT_EQ(tatillbakavalfrirond(3), 0);
  EXPECT_EQ(store::readRecords<store::valfristruct>(store::fil::VALFRI).size(), 3u);
}

} // namespace

} // namespace pairing_tatillbaka
