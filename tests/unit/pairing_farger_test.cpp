#include "unit/ldraxa_testhjalp.h"

#include <gtest/gtest.h>

namespace pairing_farger {

using namespace ldraxatest;
namespace steg = pairing::steg;

namespace {

std::vector<Spelare> par(std::vector<Bord> b) {
  std::vector<Spelare> v;
  for (auto [x, y] : b) {
    v.push_back(sp(x));
    v.push_back(sp(y));
  }
  return v;
}

// Colour history: 1 and 2 on board 1 as 1-2, against outsiders 11, 12, ...
struct HistorikFall {
  const char *namn;
  std::vector<Parti> partier;
  Bord vantat;
};

class SchweizerFargerB : public ::testing::TestWithParam<HistorikFall> {};

TEST_P(SchweizerFargerB, OrdersThePair) {
  auto p = par({{1, 2}});
  steg::schweizerfargerb(p, GetParam().partier);
  EXPECT_EQ(bord(p), std::vector<Bord>{GetParam().vantat});
}

INSTANTIATE_TEST_SUITE_P(
    Fall, SchweizerFargerB,
    ::testing::Values(
        HistorikFall{"OlikaAntalVitaLamnas", {parti(1, 11, 1), parti(1, 12, 2)}, {1, 2}},
        // One white each; 1 had white in round 2, 2 in round 1: 2 has white.
        HistorikFall{"SenasteSkillnadenAvgor",
                     {parti(2, 11, 1), parti(12, 1, 1), parti(1, 13, 2), parti(14, 2, 2)},
                     {2, 1}},
        HistorikFall{"SenasteSkillnadenAvgorOmvant",
                     {parti(11, 2, 1), parti(1, 12, 1), parti(13, 1, 2), parti(2, 14, 2)},
                     {1, 2}},
        // A round without a game counts as no white.
        HistorikFall{"UtanPartiIngenVit", {parti(1, 11, 1), parti(2, 12, 2)}, {1, 2}},
        // Identical histories, R = 3, 1 (the lower number) with one white:
        // 2*1 < 3, so 1 has white.
        HistorikFall{"LikaHistorikFarreAnHalften",
                     {parti(1, 11, 1), parti(2, 12, 1), parti(13, 1, 2), parti(14, 2, 2),
                      parti(15, 1, 3), parti(16, 2, 3)},
                     {1, 2}},
        // R = 1, one white each: 2*1 > 1, so 1 has black.
        HistorikFall{"LikaHistorikFlerAnHalften", {parti(1, 11, 1), parti(2, 12, 1)}, {2, 1}},
        // R = 2, one white each, the same rounds: 2*1 = 2, so 1 has the
        // opposite of his round-2 colour.
        HistorikFall{"LikaHistorikPrecisHalftenVitSenast",
                     {parti(11, 1, 1), parti(12, 2, 1), parti(1, 13, 2), parti(2, 14, 2)},
                     {2, 1}},
        HistorikFall{"LikaHistorikPrecisHalftenSvartSenast",
                     {parti(1, 11, 1), parti(2, 12, 1), parti(13, 1, 2), parti(14, 2, 2)},
                     {1, 2}},
        HistorikFall{"IngaPartierAlls", {}, {1, 2}}),
    [](const auto &i) { return std::string(i.param.namn); });

TEST(NordiskaFarger, FewerWhitesElseTheBetterPlayerByRoundParity) {
  // 1 has 1 point from a win as white, 2 has 1 point from an aborted game
  // (a win for both in this count) and one white too.
  const std::vector<Parti> likaVita{parti(1, 11, 1), parti(2, 12, 1, store::avbrutet),
                                    parti(13, 1, 2, store::remi), parti(14, 2, 2, store::remi)};
  struct {
    std::vector<Parti> partier;
    int valdrond;
    Bord vantat;
  } fall[] = {
      {likaVita, 4, {1, 2}}, // equal: 1 is the better by number, white in an even round
      {likaVita, 3, {2, 1}}, // and black in an odd one
      {{parti(1, 11, 1, store::remi), parti(2, 12, 1)}, 3, {1, 2}}, // 2 has more points
      // A postponed game counts a half: equal points, 1 the better.
      {{parti(1, 11, 1, store::remi), parti(2, 12, 1, store::uppskjutet)}, 2, {1, 2}},
      // An aborted game counts a whole point: 2 the better.
      {{parti(11, 1, 1, store::remi), parti(12, 2, 1, store::avbrutet)}, 2, {2, 1}},
      {{parti(1, 11, 1), parti(1, 12, 2)}, 2, {2, 1}}, // different whites: unchanged
  };
  for (const auto &f : fall) {
    auto p = par({{2, 1}});
    steg::nordiskafarger(p, f.partier, f.valdrond);
    EXPECT_EQ(bord(p), std::vector<Bord>{f.vantat}) << "round " << f.valdrond;
  }
}

TEST(Frirondsvart, ByePairGoesLastWithThePseudoPlayerBlack) {
  auto p = par({{1, 2}, {3, 4}, {9, 5}, {6, 7}, {8, 10}, {11, 12}});
  p[5] = sp(5, 0, 0, true);
  steg::frirondsvart(p);
  EXPECT_EQ(bord(p), (std::vector<Bord>{{1, 2}, {3, 4}, {6, 7}, {8, 10}, {11, 12}, {9, 5}}));

  auto q = par({{1, 2}, {5, 3}});
  q[2] = sp(5, 0, 0, true);
  steg::frirondsvart(q);
  EXPECT_EQ(bord(q), (std::vector<Bord>{{1, 2}, {3, 5}}));

  auto utan = par({{1, 2}, {3, 4}});
  steg::frirondsvart(utan);
  EXPECT_EQ(bord(utan), (std::vector<Bord>{{1, 2}, {3, 4}}));
}

} // namespace

} // namespace pairing_farger
