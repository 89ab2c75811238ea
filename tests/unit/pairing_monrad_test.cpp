#include "pairing/ldraxa.h"

#include "unit/ldraxa_testhjalp.h"
#include "unit/tempdir.h"

#include <algorithm>
#include <limits>
#include <set>

namespace pairing_monrad {

using namespace ldraxatest;
namespace steg = pairing::steg;

namespace {

std::vector<int> nummer(const std::vector<Spelare> &v) {
  std::vector<int> ut;
  for (const auto &s : v)
    ut.push_back(s.nr);
  return ut;
}

// ---- Round 1 ---------------------------------------------------------------

TEST_F(InTempDir, MonradaPairsNeighboursEvenNumberWhite) {
  skrivTva(falt(6));
  ASSERT_TRUE(LDraxa().monrada());
  EXPECT_EQ(lasParning(), (std::vector<Bord>{{2, 1}, {4, 3}, {6, 5}}));

  skrivTva(falt(6, true));
  ASSERT_TRUE(LDraxa().monrada());
  EXPECT_EQ(lasParning(), (std::vector<Bord>{{2, 1}, {4, 3}, {5, 6}}));

  skrivTva(falt(5));
  const std::string fore = slurp(store::fil::LSKICKA);
  EXPECT_FALSE(LDraxa().monrada());
  EXPECT_EQ(slurp(store::fil::LSKICKA), fore);
}

// ---- Points and order ------------------------------------------------------

TEST(MonradPoang, ResultCodesAndFreeScores) {
  // One game per code, player 1 white against 2.
  struct {
    int kod;
    double vit, svart;
  } fall[] = {{store::inget, 0, 0},      {store::vitvann, 1, 0},
              {store::svartvann, 0, 1},  {store::remi, 0.5, 0.5},
              {store::uppskjutet, 1, 1}, {store::avbrutet, 0, 0},
              {store::diskval, 0, 0},    {store::wovit, 1, 0},
              {store::wosvart, 0, 1},    {42, 0, 0}};
  for (const auto &f : fall) {
    std::vector<Spelare> s{sp(1), sp(2)};
    steg::monradpoang(s, {parti(1, 2, 1, f.kod)}, 1, {}, 1);
    EXPECT_EQ(s[0].poang, f.vit) << "code " << f.kod;
    EXPECT_EQ(s[1].poang, f.svart) << "code " << f.kod;
    EXPECT_EQ(s[0].antalvita, 1);
    EXPECT_EQ(s[1].antalvita, 0);
  }

  // "Valfritt": the stored scores of the same tournament and pairing.
  std::vector<Spelare> s{sp(1), sp(2), sp(3)};
  const std::vector<store::valfristruct> fria{{7, 1, 2, 1, 1, 9.0, 9.0}, // another tournament
                                              {5, 1, 2, 1, 1, 2.5, 1.5},
                                              {5, 3, 1, 1, 2, 0.25, 3.75}};
  steg::monradpoang(s, {parti(1, 2, 1, store::vitvann), parti(3, 1, 2, store::svartvann)}, 4, fria,
                    5);
  EXPECT_DOUBLE_EQ(s[0].poang, 6.25);
  EXPECT_DOUBLE_EQ(s[1].poang, 1.5);
  EXPECT_DOUBLE_EQ(s[2].poang, 0.25);
  EXPECT_EQ(s[2].antalvita, 1);
}

TEST(MonradOrdning, PointsThenWhoScoredLessLatelyThenStartNumber) {
  // 1 lost round 1 and won round 2; 2 the other way round; 3 and 4 drew
  // both; 5 won twice.
  std::vector<Spelare> s{sp(1, 1), sp(2, 1), sp(3, 1), sp(4, 1), sp(5, 2)};
  const std::vector<Parti> p{parti(2, 1, 1),
                             parti(1, 6, 2),
                             parti(6, 2, 2, store::vitvann),
                             parti(3, 4, 1, store::remi),
                             parti(4, 3, 2, store::remi),
                             parti(5, 7, 1),
                             parti(8, 5, 2, store::svartvann)};
  steg::monradordning(s, p, 3);
  // 2 scored 0 in round 2, 3 and 4 a half, 1 a whole point.
  EXPECT_EQ(nummer(s), (std::vector<int>{5, 2, 3, 4, 1}));
}

TEST(MonradKastaomm, LastPlayerMovesToTheMiddle) {
  std::vector<Spelare> sex = falt(6), fem = falt(5);
  steg::kastaomm(sex);
  steg::kastaomm(fem);
  EXPECT_EQ(nummer(sex), (std::vector<int>{1, 2, 6, 3, 4, 5}));
  EXPECT_EQ(nummer(fem), (std::vector<int>{1, 2, 5, 3, 4}));
}

// ---- The greedy search -----------------------------------------------------

struct SokFall {
  const char *namn;
  std::vector<Spelare> pool; // in Monrad order
  std::vector<Parti> partier;
  int poangval;
  std::vector<Bord> vantat;
};

class MonradSok : public ::testing::TestWithParam<SokFall> {};

TEST_P(MonradSok, Pairs) {
  const SokFall &f = GetParam();
  auto parning = steg::monradsok(f.pool, steg::Moten(f.partier), f.poangval);
  ASSERT_TRUE(parning);
  EXPECT_EQ(bord(*parning), f.vantat);
}

Spelare iKlubb(int nr, const char *klubb) {
  Spelare s = sp(nr);
  s.klubb = klubb;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Fall, MonradSok,
    ::testing::Values(
        // Equal whites: the lower of the two has white.
        SokFall{"GrannarNarIngenHarMotts", falt(4), {}, 1, {{2, 1}, {4, 3}}},
        SokFall{"FarreVitaFarVit", {sp(1, 0, 0), sp(2, 0, 1)}, {}, 1, {{1, 2}}},
        SokFall{"MottSpelareHoppasOver", falt(4), {parti(1, 2, 1)}, 1, {{3, 1}, {4, 2}}},
        // 1-3 would leave 2-4, a repeat: the search passes 3 over.
        SokFall{"SistaFyraKraverOverhopp",
                falt(4),
                {parti(1, 2, 1), parti(2, 4, 1)},
                1,
                {{4, 1}, {3, 2}}},
        SokFall{"KlubbkamraterMotsInteMed321",
                {iKlubb(1, "SK A"), iKlubb(2, "SK A"), iKlubb(3, "SK B"), iKlubb(4, "SK B")},
                {},
                3,
                {{3, 1}, {4, 2}}},
        SokFall{"KlubbkamraterMotsMed10",
                {iKlubb(1, "SK A"), iKlubb(2, "SK A"), iKlubb(3, "SK B"), iKlubb(4, "SK B")},
                {},
                1,
                {{2, 1}, {4, 3}}},
        SokFall{"NejArIngenKlubb",
                {iKlubb(1, "nej"), iKlubb(2, "nej"), iKlubb(3, ""), iKlubb(4, "")},
                {},
                3,
                {{2, 1}, {4, 3}}},
        // The pseudo-player is met first but its pair goes to the last board.
        SokFall{"FrirondensParSist",
                {sp(1), sp(4, 0, 0, true), sp(2), sp(3)},
                {},
                1,
                {{3, 2}, {4, 1}}}),
    [](const auto &i) { return std::string(i.param.namn); });

// 10 players: 1 has met 2-5 and 2 has met everybody but 6. With 9 players
// left nobody may be passed over, so 1 always takes 6 and 2 is stranded,
// whatever the skip limits; only moving 10 to the middle (kastaomm) helps.
TEST(MonradSokOmkastning, ReorderingFindsThePairing) {
  std::vector<Parti> p;
  for (int q : {2, 3, 4, 5})
    p.push_back(parti(1, q, 1));
  for (int q : {3, 4, 5, 7, 8, 9, 10})
    p.push_back(parti(2, q, 1));
  const steg::Moten m(p);

  steg::Monradgranser utan;
  utan.omkastningar = 0;
  EXPECT_FALSE(steg::monradsok(falt(10), m, 1, utan));

  auto parning = steg::monradsok(falt(10), m, 1);
  ASSERT_TRUE(parning);
  EXPECT_EQ(bord(*parning), (std::vector<Bord>{{10, 1}, {6, 2}, {4, 3}, {7, 5}, {9, 8}}));

  // Every attempt fails in its second pass, and the reordering comes after
  // 3 * 5 * 7 = 105 failed attempts: a pass limit of 210 stops the search
  // just before it, 211 lets it through.
  steg::Monradgranser granser;
  granser.passer = 210;
  EXPECT_FALSE(steg::monradsok(falt(10), m, 1, granser));
  granser.passer = 211;
  EXPECT_EQ(steg::monradsok(falt(10), m, 1, granser), parning);
}

TEST(MonradSokOmkastning, GivesUpWhenTheTopPlayerHasMetEverybody) {
  const steg::Moten m({parti(1, 2, 1), parti(3, 1, 2), parti(1, 4, 3)});
  EXPECT_FALSE(steg::monradsok(falt(4), m, 1));
  // The pass limit ends a large hopeless search as well.
  std::vector<Parti> p;
  for (int q = 2; q <= 200; ++q)
    p.push_back(parti(1, q, q));
  EXPECT_FALSE(steg::monradsok(falt(200), steg::Moten(p), 1));
}

// ---- monradb on files ------------------------------------------------------

TEST_F(InTempDir, MonradbPairsByPointsAndWhites) {
  store::rewriteRecords(store::fil::SKICKAP,
                        std::vector<Parti>{parti(2, 1, 1), parti(4, 3, 1, store::remi)});
  skrivTva(falt(4));
  ASSERT_TRUE(LDraxa().monradb(2, motordata(1, 1)));
  // Order 2, 3, 4, 1; 2-3 and 4-1, the one without a white game white.
  EXPECT_EQ(lasParning(), (std::vector<Bord>{{3, 2}, {1, 4}}));
}

TEST_F(InTempDir, MonradbLeavesWithdrawnPlayersOutAndEvensTheField) {
  // 10 players, 4 withdrawn: a pseudo-player numbered 11 gives one a bye.
  skrivTva(falt(10));
  store::rewriteRecords(store::fil::SKICKAP,
                        std::vector<Parti>{parti(2, 1, 1), parti(4, 3, 1), parti(6, 5, 1),
                                           parti(8, 7, 1), parti(10, 9, 1)});
  store::rewriteRecords<store::spelarstructtva>("3.U", {{4, "Spelare 4", "nej", 0, 0, 0}});
  ASSERT_TRUE(LDraxa().monradb(2, motordata(3, 1)));
  auto p = lasParning();
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p.back().second, 11);
  EXPECT_EQ(store::readRecords<store::spelarstructtva>(store::fil::LSKICKA).back().namn, "Frirond");
  std::multiset<int> alla;
  for (auto [v, s] : p)
    alla.insert({v, s});
  EXPECT_EQ(alla, (std::multiset<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11}));

  // 9 players and "Frirond", 3 withdrawn: the pseudo-player goes, no bye.
  skrivTva(falt(10, true));
  store::rewriteRecords<store::spelarstructtva>("3.U", {{3, "Spelare 3", "nej", 0, 0, 0}});
  ASSERT_TRUE(LDraxa().monradb(2, motordata(3, 1)));
  alla.clear();
  for (auto [v, s] : lasParning())
    alla.insert({v, s});
  EXPECT_EQ(alla, (std::multiset<int>{1, 2, 4, 5, 6, 7, 8, 9}));
}

TEST_F(InTempDir, MonradbGivesUpWithoutTouchingLskicka) {
  std::vector<Parti> alla;
  for (int a = 1; a <= 4; ++a)
    for (int b = a + 1; b <= 4; ++b)
      alla.push_back(parti(a, b, 1));
  store::rewriteRecords(store::fil::SKICKAP, alla);
  skrivTva(falt(4));
  const std::string fore = slurp(store::fil::LSKICKA);
  EXPECT_FALSE(LDraxa().monradb(4, motordata(1, 1)));
  EXPECT_EQ(slurp(store::fil::LSKICKA), fore);
}

} // namespace

namespace {

// A damaged game file (a round number near the top of the range) and a
// damaged points field: still a complete pairing, quickly.
TEST_F(InTempDir, DamagedNumbersAreRefusedBeforeThePairing) {
  // A huge round number once made the search run for minutes; NaN points
  // upset the order. Both are refused when read, and nothing is paired.
  store::rewriteRecords(store::fil::SKICKAP,
                        std::vector<Parti>{parti(1, 2, 2'000'000'000), parti(3, 4, 1)});
  store::writeFlag(store::fil::VILKSY, "2");
  skrivTva(falt(4));
  const std::string fore = slurp(store::fil::LSKICKA);
  EXPECT_THROW(LDraxa().monradb(2, motordata(1, 1)), store::SkadadFil);
  EXPECT_EQ(slurp(store::fil::LSKICKA), fore);

  std::vector<Spelare> in{sp(4), sp(3), sp(2, 1), sp(1, 1)};
  in[1].poang = std::numeric_limits<double>::quiet_NaN();
  skrivTvac(in);
  EXPECT_THROW(LDraxa().schweizerd(2), store::SkadadFil);
}

} // namespace

} // namespace pairing_monrad
