#include "pairing/ldraxa.h"

#include "unit/ldraxa_testhjalp.h"
#include "unit/tempdir.h"

#include <set>

namespace pairing_fullstandig {

using namespace ldraxatest;
namespace steg = pairing::steg;

namespace {

std::set<std::set<int>> somMangd(const std::vector<Bord> &b) {
  std::set<std::set<int>> ut;
  for (auto [v, s] : b)
    ut.insert({v, s});
  return ut;
}

TEST(Fullstandig, PairsNeighboursInTheOrderWhenNothingStandsInTheWay) {
  auto p = steg::fullstandigsok(falt(6), {}, {}, 1);
  ASSERT_TRUE(p);
  EXPECT_EQ(bord(*p), (std::vector<Bord>{{2, 1}, {4, 3}, {6, 5}}));
}

TEST(Fullstandig, FindsWhatTheGreedySearchMisses) {
  // The field of the Monrad reordering test, searched without reordering.
  std::vector<Parti> p;
  for (int q : {2, 3, 4, 5})
    p.push_back(parti(1, q, 1));
  for (int q : {3, 4, 5, 7, 8, 9, 10})
    p.push_back(parti(2, q, 1));
  steg::Monradgranser utan;
  utan.omkastningar = 0;
  ASSERT_FALSE(steg::monradsok(falt(10), steg::Moten(p), 1, utan));

  auto parning = steg::fullstandigsok(falt(10), p, {}, 1);
  ASSERT_TRUE(parning);
  const auto b = somMangd(bord(*parning));
  EXPECT_TRUE(b.count({2, 6}));
  const steg::Moten m(p);
  for (auto [v, s] : bord(*parning))
    EXPECT_FALSE(m.mott(v, s)) << v << "-" << s;
}

TEST(Fullstandig, ByeOnlyToAPlayerWithoutOne) {
  // 1 had the bye as number 4, 3 as number 9 (a pseudo-player of its own).
  const std::vector<Parti> p{parti(1, 4, 1), parti(3, 9, 2)};
  auto parning = steg::fullstandigsok({sp(1), sp(2), sp(3), sp(4, 0, 0, true)}, p, {4, 9}, 1);
  ASSERT_TRUE(parning);
  EXPECT_EQ(somMangd(bord(*parning)), (std::set<std::set<int>>{{1, 3}, {2, 4}}));
  EXPECT_EQ(bord(*parning).back(), (Bord{4, 2})); // colours are left to frirondsvart

  // Nobody left who has not had one: no pairing.
  EXPECT_FALSE(steg::fullstandigsok({sp(1), sp(3), sp(2), sp(4, 0, 0, true)},
                                    {parti(1, 4, 1), parti(3, 9, 2), parti(2, 4, 3)}, {4, 9}, 1));
}

TEST(Fullstandig, ClubMatesOnlyWhenNothingElseIsLeftUnder321) {
  std::vector<Spelare> pool = falt(4);
  pool[0].klubb = pool[1].klubb = "SK A";
  auto a = steg::fullstandigsok(pool, {}, {}, 3);
  ASSERT_TRUE(a);
  EXPECT_EQ(somMangd(bord(*a)), (std::set<std::set<int>>{{1, 3}, {2, 4}}));
  auto b = steg::fullstandigsok(pool, {parti(1, 3, 1), parti(1, 4, 2)}, {}, 3);
  ASSERT_TRUE(b);
  EXPECT_EQ(somMangd(bord(*b)), (std::set<std::set<int>>{{1, 2}, {3, 4}}));
}

// Tutte's obstruction: 1 and 2 can only meet 3.
TEST(Fullstandig, ImpossibleFieldIsReported) {
  std::vector<Parti> p;
  for (int q = 4; q <= 8; ++q)
    p.push_back(parti(1, q, q)), p.push_back(parti(2, q, q + 5));
  p.push_back(parti(1, 2, 11));
  EXPECT_FALSE(steg::fullstandigsok(falt(8), p, {}, 1));
}

TEST_F(InTempDir, FullstandigOnFiles) {
  // 5 players and "Frirond"; 2 withdrawn; the bye went to 6 ("Frirond") in
  // round 1 and to 5 in round 2.
  skrivTva(falt(6, true));
  store::rewriteRecords<store::spelarstructtva>("4.U", {{2, "Spelare 2", "nej", 0, 0, 0}});
  store::rewriteRecords(store::fil::SKICKAP,
                        std::vector<Parti>{parti(1, 6, 1), parti(3, 2, 1), parti(5, 4, 1),
                                           parti(4, 1, 2), parti(2, 3, 2), parti(5, 6, 2)});
  store::writeFlag(store::fil::VILKSY, "0");
  ASSERT_TRUE(LDraxa().fullstandig(3, motordata(4, store::poangvalfunk(4))));
  // 1, 3, 4, 5 remain, an even field: no bye. 1-4, 3-5... 4 and 5 met, so
  // 1-5 and 3-4.
  EXPECT_EQ(somMangd(lasParning()), (std::set<std::set<int>>{{1, 5}, {3, 4}}));

  // Everybody has met everybody: false, and "LSKICKA" stays.
  skrivTva(falt(4));
  store::rewriteRecords(store::fil::SKICKAP,
                        std::vector<Parti>{parti(1, 2, 1), parti(3, 4, 1), parti(1, 3, 2),
                                           parti(2, 4, 2), parti(1, 4, 3), parti(2, 3, 3)});
  const std::string fore = slurp(store::fil::LSKICKA);
  EXPECT_FALSE(LDraxa().fullstandig(4, motordata(5, store::poangvalfunk(5))));
  EXPECT_EQ(slurp(store::fil::LSKICKA), fore);
}

TEST_F(InTempDir, FullstandigColoursByVilksy) {
  // Only 1-2 and 3-4 are left; 1 and 2 have one white each, 2 the latest.
  const std::vector<Parti> p{parti(1, 3, 1, store::remi), parti(4, 2, 1, store::remi),
                             parti(4, 1, 2, store::remi), parti(2, 3, 2, store::remi)};
  struct {
    const char *vilksy;
    std::vector<Bord> vantat;
  } fall[] = {{"0", {{2, 1}, {3, 4}}}, {"2", {{1, 2}, {3, 4}}}};
  for (const auto &f : fall) {
    skrivTva(falt(4));
    store::rewriteRecords(store::fil::SKICKAP, p);
    store::writeFlag(store::fil::VILKSY, f.vilksy);
    ASSERT_TRUE(LDraxa().fullstandig(3, motordata(1, store::poangvalfunk(1))));
    EXPECT_EQ(lasParning(), f.vantat) << "VILKSY " << f.vilksy;
  }
}

} // namespace

} // namespace pairing_fullstandig
