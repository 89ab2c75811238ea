#include "pairing/ldraxa.h"

#include "unit/ldraxa_testhjalp.h"
#include "unit/tempdir.h"

namespace pairing_schweizer {

using namespace ldraxatest;
namespace steg = pairing::steg;

namespace {

// ---- Round 1 ---------------------------------------------------------------

struct ForstaFall {
  const char *namn;
  int spelare;  // records in "LSKICKA", the pseudo-player included
  bool frirond; // the last record is "Frirond"
  int turnnr;   // 0: Nordic (schweizera), else Swiss (schweizerc)
  std::vector<Bord> vantat;
};

class SchweizerForsta : public InTempDir, public ::testing::WithParamInterface<ForstaFall> {};

TEST_P(SchweizerForsta, PairsUpperHalfAgainstLowerHalf) {
  const ForstaFall &f = GetParam();
  skrivTva(falt(f.spelare, f.frirond));
  LDraxa motor;
  const bool klar = f.turnnr == 0 ? motor.schweizera() : motor.schweizerc(f.turnnr);
  ASSERT_TRUE(klar);
  EXPECT_EQ(lasParning(), f.vantat);
}

INSTANTIATE_TEST_SUITE_P(
    Fall, SchweizerForsta,
    ::testing::Values(
        ForstaFall{"AttaNordisk", 8, false, 0, {{5, 1}, {6, 2}, {7, 3}, {8, 4}}},
        ForstaFall{"NioOchFrirond", 10, true, 0, {{5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 10}}},
        ForstaFall{"SjuOchFrirondSistaFarFri", 8, true, 0, {{4, 1}, {5, 2}, {6, 3}, {7, 8}}},
        ForstaFall{"TvaSpelare", 2, false, 0, {{2, 1}}},
        ForstaFall{"SchweizerJamntTurneringsnummer", 8, false, 2, {{1, 5}, {6, 2}, {3, 7}, {8, 4}}},
        ForstaFall{"SchweizerUddaTurneringsnummer", 8, false, 3, {{5, 1}, {2, 6}, {7, 3}, {4, 8}}},
        ForstaFall{"SchweizerFrirondSistOchSvart",
                   10,
                   true,
                   2,
                   {{1, 5}, {6, 2}, {3, 7}, {8, 4}, {9, 10}}}),
    [](const auto &i) { return std::string(i.param.namn); });

TEST_F(InTempDir, OddFieldWithoutPseudoPlayerIsNotPairedAndLskickaStays) {
  skrivTva(falt(7));
  const std::string fore = slurp(store::fil::LSKICKA);
  LDraxa motor;
  EXPECT_FALSE(motor.schweizera());
  EXPECT_FALSE(motor.schweizerc(2));
  EXPECT_EQ(slurp(store::fil::LSKICKA), fore);
}

// ---- Later rounds ----------------------------------------------------------

struct SenareFall {
  const char *namn;
  int valdrond;
  std::vector<Spelare> spelare;
  std::vector<Parti> partier;
  std::vector<Bord> vantat; // board order, white first (Nordic colours)
};

class SchweizerSenare : public ::testing::TestWithParam<SenareFall> {};

TEST_P(SchweizerSenare, Pairs) {
  const SenareFall &f = GetParam();
  auto parning = steg::schweizerlater(f.spelare, steg::Moten(f.partier), f.valdrond);
  ASSERT_TRUE(parning);
  EXPECT_EQ(bord(*parning), f.vantat);
}

INSTANTIATE_TEST_SUITE_P(Fall, SchweizerSenare,
                         ::testing::Values(
                             // 3 leads alone: 1 (best of the half-point level he has not met) is
                             // moved up; in the next group 2-5 would repeat, so 5 is shifted one
                             // place toward the lower end.
                             SenareFall{"EnsamLedareOchSkift",
                                        2,
                                        {sp(6, 0, 1), sp(5, 0.5, 1), sp(4, 0.5, 1), sp(2, 0.5, 0),
                                         sp(1, 0.5, 0), sp(3, 1, 0)},
                                        {parti(4, 1, 1, store::remi), parti(5, 2, 1, store::remi),
                                         parti(6, 3, 1, store::svartvann)},
                                        {{3, 1}, {2, 6}, {4, 5}}},
                             // A group of four whose upper-half pairing 1-3 is a repeat.
                             SenareFall{"FyraGruppUpprepning",
                                        2,
                                        {sp(4, 1), sp(3, 1), sp(2, 1), sp(1, 1)},
                                        {parti(1, 3, 1, store::remi)},
                                        {{1, 4}, {2, 3}}},
                             // Pseudo-player and three players on 0 points: the highest-numbered
                             // of them, 7, has the bye on the last board.
                             SenareFall{"FarfriSistaBordet",
                                        3,
                                        {sp(8, 0, 0, true), sp(7, 0), sp(6, 0), sp(4, 0), sp(5, 1),
                                         sp(3, 1), sp(2, 2), sp(1, 2)},
                                        {},
                                        {{2, 1}, {5, 3}, {6, 4}, {7, 8}}},
                             // The last two, 3 and 4, have met: the pair 1-2 is undone and the
                             // four are paired as one group by start number.
                             SenareFall{"SistaTvaHarMotts",
                                        2,
                                        {sp(4, 0), sp(3, 0), sp(2, 1), sp(1, 1)},
                                        {parti(3, 4, 1, store::remi)},
                                        {{1, 3}, {2, 4}}},
                             // 4 is moved up to 1 (who has met 2 and 3); the even group 2-3 then
                             // forgets the move-up, and 4 must still not be paired a second time
                             // at his own level.
                             SenareFall{"UppflyttadParasInteIgen",
                                        3,
                                        {sp(6, 1, 1), sp(5, 1, 1), sp(4, 1, 1), sp(3, 1.5, 1),
                                         sp(2, 1.5, 1), sp(1, 2, 1)},
                                        {parti(1, 2, 1), parti(3, 1, 2, store::svartvann)},
                                        {{4, 1}, {3, 2}, {6, 5}}},
                             // Free scores off the half-point steps are grouped too.
                             SenareFall{"ValfrittUtanforHalvpoang",
                                        2,
                                        {sp(4, 0.3), sp(3, 0.3), sp(2, 1.7), sp(1, 1.7)},
                                        {},
                                        {{1, 2}, {3, 4}}}),
                         [](const auto &i) { return std::string(i.param.namn); });

// The Nordic colour rule inside the pairing: fewer whites; on a tie the
// upper-half player in an even round, the lower-half player in an odd one.
TEST(SchweizerFarg, NordicRuleByWhitesAndRoundParity) {
  struct {
    int vitaUppe, vitaNere, valdrond;
    Bord vantat;
  } fall[] = {{2, 2, 4, {1, 2}}, {2, 2, 5, {2, 1}}, {1, 2, 5, {1, 2}}, {2, 1, 4, {2, 1}}};
  for (const auto &f : fall) {
    auto parning = steg::schweizerlater({sp(2, 1, f.vitaNere), sp(1, 1, f.vitaUppe)},
                                        steg::Moten({}), f.valdrond);
    ASSERT_TRUE(parning);
    EXPECT_EQ(bord(*parning), std::vector<Bord>{f.vantat})
        << f.vitaUppe << " " << f.vitaNere << " round " << f.valdrond;
  }
}

TEST(SchweizerSenareFel, GivesUpWhenEveryPairingRepeatsAGame) {
  // Four players who have all met one another.
  std::vector<Parti> alla;
  for (int a = 1; a <= 4; ++a)
    for (int b = a + 1; b <= 4; ++b)
      alla.push_back(parti(a, b, 1));
  EXPECT_FALSE(steg::schweizerlater({sp(4), sp(3), sp(2), sp(1)}, steg::Moten(alla), 4));
}

TEST(SchweizerSenareFel, WorkLimitEndsTheSearch) {
  // Pairable, but not within a work limit of a few pair tests.
  std::vector<Spelare> s;
  for (int i = 1; i <= 20; ++i)
    s.push_back(sp(i, 1));
  std::vector<Parti> p{parti(1, 11, 1), parti(2, 12, 1), parti(3, 13, 1)};
  EXPECT_TRUE(steg::schweizerlater(s, steg::Moten(p), 2));
  EXPECT_FALSE(steg::schweizerlater(s, steg::Moten(p), 2, 5));
}

// The file-level operations: reverse standings order in, pairing out; the
// Swiss variant reorders by colour history.
TEST_F(InTempDir, SchweizerbAndSchweizerdWriteThePairing) {
  const std::vector<Parti> partier{parti(1, 3, 1), parti(2, 4, 1)};
  store::rewriteRecords(store::fil::SKICKAP, partier);
  const std::vector<Spelare> in{sp(4, 0, 0), sp(3, 0, 0), sp(2, 1, 1), sp(1, 1, 1)};

  // Nordic: equal whites in an even round, the upper-half player has white.
  skrivTvac(in);
  ASSERT_TRUE(LDraxa().schweizerb(2));
  EXPECT_EQ(lasParning(), (std::vector<Bord>{{1, 2}, {3, 4}}));

  // Swiss: identical histories after round 1; 1 has had more whites than
  // half the rounds, so 2 has white; 3 has had fewer, so 3 keeps white.
  skrivTvac(in);
  ASSERT_TRUE(LDraxa().schweizerd(2));
  EXPECT_EQ(lasParning(), (std::vector<Bord>{{2, 1}, {3, 4}}));
}

TEST_F(InTempDir, SchweizerbLeavesLskickaUntouchedWhenItGivesUp) {
  std::vector<Parti> alla;
  for (int a = 1; a <= 4; ++a)
    for (int b = a + 1; b <= 4; ++b)
      alla.push_back(parti(a, b, 1));
  store::rewriteRecords(store::fil::SKICKAP, alla);
  skrivTvac({sp(4), sp(3), sp(2), sp(1)});
  const std::string fore = slurp(store::fil::LSKICKA);
  EXPECT_FALSE(LDraxa().schweizerb(4));
  EXPECT_FALSE(LDraxa().schweizerd(4));
  EXPECT_EQ(slurp(store::fil::LSKICKA), fore);
}

// Meetings answer alike whether the numbers fit the bit matrix or, with a
// number of thousands, the sorted list.
TEST(Moten, MatrixAndListAgree) {
  for (const int stor : {9, 9000}) {
    SCOPED_TRACE(stor);
    const steg::Moten m({parti(1, 2, 1), parti(stor, 3, 1), parti(2, stor, 2)});
    EXPECT_TRUE(m.mott(1, 2));
    EXPECT_TRUE(m.mott(2, 1));
    EXPECT_TRUE(m.mott(3, stor));
    EXPECT_TRUE(m.mott(stor, 2));
    EXPECT_FALSE(m.mott(1, 3));
    EXPECT_FALSE(m.mott(1, stor));
    EXPECT_FALSE(m.mott(stor, stor + 1));
    EXPECT_FALSE(m.mott(0, 1));
    EXPECT_FALSE(m.mott(-1, 2));
  }
}

} // namespace

} // namespace pairing_schweizer
