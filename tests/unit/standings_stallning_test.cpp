#include "standings/stallning.h"

#include "unit/tempdir.h"
#include "unit/turneringsfixtur.h"

#include <gmock/gmock.h>

namespace standings_stallning {

using namespace standings;
using store::partistruct;

namespace {

using Stallningar = InTempDir;

// Six players, three rounds:
//   R1: 1-2 1-0, 3-4 Remi, 5-6 0-1
//   R2: 1-3 Remi, 2-5 1-0, 4-6 0-1
//   R3: 1-6 0-1, 2-4 Remi, 3-5 1-0
const std::vector<partistruct> treRonder = {{1, 2, 1, 1, 1}, {3, 4, 2, 3, 1}, {5, 6, 3, 2, 1},
                                            {1, 3, 1, 3, 2}, {2, 5, 2, 1, 2}, {4, 6, 3, 2, 2},
                                            {1, 6, 1, 2, 3}, {2, 4, 2, 3, 3}, {3, 5, 3, 1, 3}};

const spelarstructc &post(const Stallning &s, int nr) {
  for (const auto &e : s.parslistac)
    if (e.nr == nr) return e;
  throw std::runtime_error("no entry " + std::to_string(nr));
}

std::vector<int> ordning(const Stallning &s) {
  std::vector<int> v;
  for (const auto &e : s.parslistac)
    v.push_back(e.nr);
  return v;
}

TEST_F(Stallningar, NoGamesEverybodyZeroInStartOrder) {
  fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(4, false, {0, 1500, 0, 0})};
  t.skriv();
  auto s = stallningfunk(store::lasTurnering(1));
  EXPECT_THAT(ordning(s), ::testing::ElementsAre(1, 2, 3, 4));
  for (const auto &e : s.parslistac) {
    EXPECT_EQ(e.poang, 0);
    EXPECT_EQ(e.kvalitet, 0);
  }
  EXPECT_EQ(s.valdrond, 0);
  EXPECT_EQ(s.rankingfinns, 1);
  EXPECT_EQ(s.klubbfinns, 0);
  // Computing standings creates no file.
  EXPECT_FALSE(exists("1.R"));
  EXPECT_FALSE(exists("1.U"));
  EXPECT_FALSE(exists("SLASK"));
}

TEST_F(Stallningar, PointsAndQualityInEachPointSystem) {
  struct Fall {
    int poang;
    bool progressiv;
    double p1, q1, p6, q6;
    std::vector<int> ordning;
  } fall[] = {
      // Quality of 1: opponents 2 (1.5), 3 (2), 6 (3) without the weakest.
      {1, false, 1.5, 5, 3, 2.5, {6, 3, 1, 2, 4, 5}},
      // Progressive: 1 + 1.5 + 1.5 for player 1, 1 + 2 + 3 for player 6.
      {1, true, 1.5, 4, 3, 6, {6, 3, 1, 2, 4, 5}},
      {2, false, 4, 4 + 5 + 9 - 4, 9, 0 + 2 + 4 - 0, {6, 3, 1, 2, 4, 5}},
      // 3-2-1: a loss is worth 1 point.
      {3, false, 6, 6 + 7 + 9 - 6, 9, 3 + 5 + 6 - 3, {6, 3, 1, 2, 4, 5}},
      {3, true, 6, 3 + 5 + 6, 9, 3 + 6 + 9, {6, 3, 1, 2, 4, 5}},
  };
  int nr = 0;
  for (const auto &f : fall) {
    SCOPED_TRACE(::testing::Message() << "system " << f.poang << " progressive " << f.progressiv);
    ++nr; // one tournament per case, side by side in the folder
    fixtur::Turnering t{
        .nr = nr, .spelare = fixtur::spelare(6), .poang = f.poang, .progressiv = f.progressiv};
    t.skriv();
    fixtur::partier(nr, treRonder);
    auto s = stallningfunk(store::lasTurnering(nr));
    EXPECT_EQ(post(s, 1).poang, f.p1);
    EXPECT_EQ(post(s, 1).kvalitet, f.q1);
    EXPECT_EQ(post(s, 6).poang, f.p6);
    EXPECT_EQ(post(s, 6).kvalitet, f.q6);
    EXPECT_EQ(ordning(s), f.ordning);
    EXPECT_EQ(s.valdrond, 3);
  }
}

TEST_F(Stallningar, OpponentWithTheByeCountsInFullAndTheByeHasNoQuality) {
  // Player 5 of the three rounds is the bye pseudo-player. In 3-2-1 it
  // collects a point per lost game, but a bye adds nothing to the quality,
  // as in every other point system.
  auto sp = fixtur::spelare(6);
  sp[4].namn = store::frirond;
  fixtur::Turnering t{.nr = 1, .spelare = sp, .poang = 3};
  t.skriv();
  fixtur::partier(1, treRonder);
  auto s = stallningfunk(store::lasTurnering(1));
  EXPECT_EQ(post(s, 5).poang, 3);
  EXPECT_EQ(post(s, 5).kvalitet, 0);
  EXPECT_EQ(post(s, 2).kvalitet, 6 + 5); // 1, the bye, 4: nobody left out
  EXPECT_EQ(post(s, 4).kvalitet, 7 + 9 + 6 - 6);
}

TEST_F(Stallningar, ALateEntryThatReplacesTheByeLeavesEveryQualityAsItWas) {
  // Five players and the bye (6) for three rounds, then a late entrant takes
  // the bye's place in 1.T under a new number: the old bye games stay byes.
  const std::vector<partistruct> partier = {{1, 2, 1, 1, 1}, {3, 4, 2, 3, 1}, {5, 6, 3, 1, 1},
                                            {1, 3, 1, 2, 2}, {4, 5, 2, 1, 2}, {2, 6, 3, 1, 2},
                                            {5, 1, 1, 3, 3}, {2, 3, 2, 2, 3}, {4, 6, 3, 1, 3}};
  for (int poang : {1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "system " << poang);
    auto sp = fixtur::spelare(6);
    sp[5].namn = store::frirond;
    fixtur::Turnering t{.nr = poang, .spelare = sp, .poang = poang};
    t.skriv();
    fixtur::partier(poang, partier);
    const auto fore = stallningfunk(store::lasTurnering(poang));

    sp[5] = {7, "Sen", "nej", 0, 0, 0};
    store::rewriteRecords(store::filnamn(poang, 'T'), sp);
    const auto efter = stallningfunk(store::lasTurnering(poang));
    for (int nr = 1; nr <= 5; ++nr) {
      EXPECT_EQ(post(efter, nr).poang, post(fore, nr).poang) << nr;
      EXPECT_EQ(post(efter, nr).kvalitet, post(fore, nr).kvalitet) << nr;
    }
    EXPECT_EQ(post(efter, 7).poang, 0);
  }
}

TEST_F(Stallningar, UnfinishedGamesOutsideAndInsidePairingMode) {
  fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(6), .poang = 3};
  t.skriv();
  // 1-2 postponed, 3-4 aborted, 5 (Black) lost to 6 by walkover.
  fixtur::partier(1, {{1, 2, 1, 4, 1}, {3, 4, 2, 5, 1}, {6, 5, 3, 7, 1}});
  fixtur::utgangna(1, {6});

  auto vanlig = stallningfunk(store::lasTurnering(1));
  for (int nr : {1, 2, 3, 4}) {
    EXPECT_EQ(post(vanlig, nr).poang, 0) << nr;
    EXPECT_EQ(post(vanlig, nr).antalvita, 1) << nr;
  }
  EXPECT_EQ(post(vanlig, 5).poang, 1); // a walkover loss is worth 1 in 3-2-1
  EXPECT_EQ(post(vanlig, 6).poang, 3);
  EXPECT_EQ(post(vanlig, 6).utgatt, 1);
  EXPECT_EQ(vanlig.parslistac.size(), 6u);

  auto parning = stallningfunk(store::lasTurnering(1), /*schwanrop=*/true);
  EXPECT_EQ(post(parning, 1).poang, 2); // postponed: a draw for both
  EXPECT_EQ(post(parning, 2).poang, 2);
  EXPECT_EQ(post(parning, 3).poang, 3); // aborted: a win for both
  EXPECT_EQ(post(parning, 4).poang, 3);
  EXPECT_EQ(post(parning, 1).antalvita, 0);
  // The withdrawn player is gone and the odd field is evened at the end.
  EXPECT_THAT(ordning(parning), ::testing::ElementsAre(3, 4, 1, 2, 5, 7));
  EXPECT_EQ(parning.parslistac.back().namn, store::frirond);
}

TEST_F(Stallningar, EqualPointsAndQualityShareAPlace) {
  fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(4)};
  t.skriv();
  fixtur::partier(1, {{1, 2, 1, 3, 1}, {3, 4, 2, 3, 1}});
  auto s = stallningfunk(store::lasTurnering(1));
  ASSERT_THAT(ordning(s), ::testing::ElementsAre(1, 2, 3, 4));
  std::vector<int> platser;
  for (std::size_t i = 0; i < 4; ++i)
    platser.push_back(platsnummer(s.parslistac, i));
  EXPECT_THAT(platser, ::testing::ElementsAre(1, 0, 0, 0));
  // A new page starts the comparison afresh.
  EXPECT_EQ(platsnummer(s.parslistac, 2, 2), 3);
}

TEST(Platsnummer, TheByeIsNumberedButNeverTheEntryBefore) {
  std::vector<spelarstructc> l(4);
  l[0].nr = 1, l[0].poang = 2;
  l[1].nr = 2, l[1].poang = 1;
  l[2].nr = 5, l[2].namn = store::frirond, l[2].poang = 0;
  l[3].nr = 3, l[3].poang = 1;
  EXPECT_EQ(platsnummer(l, 0), 1);
  EXPECT_EQ(platsnummer(l, 1), 2);
  EXPECT_EQ(platsnummer(l, 2), 3);
  EXPECT_EQ(platsnummer(l, 3), 0); // shares place 2 across the unprinted bye
}

TEST_F(Stallningar, ValfrittScoresAndMatchPoints) {
  fixtur::Turnering t{.nr = 2, .spelare = fixtur::spelare(4), .poang = 4};
  t.skriv();
  store::appendRecords<store::valfristruct>(
      store::fil::VALFRI, {
                              {2, 1, 2, 1, 1, 2.5, 1.5},
                              {1, 1, 3, 1, 1, 9, 0}, // another tournament
                              {2, 3, 1, 1, 2, 2, 2},
                              {2, 4, 2, 2, 2, 0, 0}, // 0-0: equal but no match point
                              {2, 4, 5, 3, 1, 3, 0}, // 4's bye, recorded against number 5
                          });
  auto s = stallningfunk(store::lasTurnering(2));
  EXPECT_EQ(post(s, 1).poang, 4.5);
  EXPECT_EQ(post(s, 1).kvalitet, 3);
  EXPECT_EQ(post(s, 2).poang, 1.5);
  EXPECT_EQ(post(s, 2).kvalitet, 0);
  EXPECT_EQ(post(s, 3).kvalitet, 1);
  EXPECT_EQ(post(s, 4).poang, 3);
  EXPECT_EQ(post(s, 4).kvalitet, 2);
  EXPECT_EQ(s.valdrond, 2);
  EXPECT_EQ(taredaparesultat(2, 3, 1, 0, false), 2);
  EXPECT_EQ(taredaparesultat(2, 1, 3, 0, true), 0); // Black-White order matters
}

TEST_F(Stallningar, ValfrittByeScoreCountsAndGivesTwoMatchPoints) {
  fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(3), .poang = 4};
  t.skriv();
  store::appendRecords<store::valfristruct>(
      store::fil::VALFRI,
      {{1, 3, 4, 2, 1, 2, 0}, {1, 1, 2, 1, 1, 1, 1}, {1, 1, 2, 1, 1, 1.5, 0.5}});
  auto s = stallningfunk(fixtur::okontrollerad(1));
  EXPECT_EQ(post(s, 3).poang, 2);
  EXPECT_EQ(post(s, 3).kvalitet, 2);
  EXPECT_EQ(post(s, 1).poang, 1.5); // the last record of a pair counts
  EXPECT_EQ(post(s, 1).kvalitet, 2);
}

TEST_F(Stallningar, ValfrittEqualTotalsLeaveTheOrderToMatchPoints) {
  // 1 scores 0.1 + 0.2 and 2 scores 0.3 + 0: equal totals, although the
  // sums differ in the last bit. 2 has the match points, so 2 is ahead.
  fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(4), .poang = 4};
  t.skriv();
  store::appendRecords<store::valfristruct>(store::fil::VALFRI, {{1, 1, 3, 1, 1, 0.1, 0.5},
                                                                 {1, 2, 4, 2, 1, 0.3, 0},
                                                                 {1, 1, 4, 1, 2, 0.2, 0.3},
                                                                 {1, 2, 3, 2, 2, 0, 0}});
  auto s = stallningfunk(store::lasTurnering(1));
  EXPECT_EQ(post(s, 1).poang, post(s, 2).poang);
  EXPECT_EQ(post(s, 2).kvalitet, 2);
  EXPECT_EQ(post(s, 1).kvalitet, 0);
  EXPECT_THAT(ordning(s), testing::ElementsAre(3, 2, 4, 1));
}

TEST(Rankingfunk, ChangeByDistanceSideAndResult) {
  struct Fall {
    int rank, jmf, res, vit, nr;
    double andring;
  } fall[] = {
      {1600, 1800, 1, 1, 1, 24},  {1600, 1800, 3, 1, 1, 8},   {1600, 1800, 2, 1, 1, -8},
      {1600, 1800, 2, 2, 1, 24},  {1800, 1600, 1, 1, 1, 8},   {1800, 1600, 2, 2, 1, 8},
      {2250, 2240, 3, 1, 1, 0},   {2300, 2000, 1, 1, 1, 2.5}, {2300, 2000, 2, 1, 1, -13.5},
      {1500, 1500, 1, 2, 1, -16}, {1500, 2100, 1, 1, 1, 31},  {1500, 1511, 3, 1, 1, 1},
      {1500, 1510, 3, 1, 1, 0},   {1500, 1800, 4, 1, 1, 0},   {1500, 1800, 7, 1, 1, 0},
  };
  for (const auto &f : fall)
    EXPECT_EQ(rankingfunk(f.rank, f.jmf, f.res, f.vit, f.nr), f.andring)
        << f.rank << " v " << f.jmf << " result " << f.res;
}

TEST_F(Stallningar, RankingChangeOnlyBetweenRankedPlayers) {
  fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(4, false, {1600, 1800, 0, 1700})};
  t.skriv();
  fixtur::partier(1, {{1, 2, 1, 1, 1}, {3, 4, 2, 1, 1}, {1, 3, 1, 1, 2}, {4, 2, 2, 3, 2}});
  auto s = stallningfunk(store::lasTurnering(1));
  EXPECT_EQ(post(s, 1).rankingandring, 24);
  EXPECT_EQ(post(s, 3).rankingandring, 0);
  EXPECT_EQ(post(s, 4).rankingandring, rankingfunk(1700, 1800, 3, 4, 4));
  EXPECT_EQ(post(s, 2).rankingandring, -24 + rankingfunk(1800, 1700, 3, 4, 2));
}

TEST_F(Stallningar, WithdrawnPlayersLeaveThePairingList) {
  struct Fall {
    int verkliga;
    bool frirond;
    std::vector<int> utgangna;
    std::size_t storlek;
    int frirondsnr; // 0: no bye pseudo-player left
  } fall[] = {
      {10, false, {4}, 10, 11}, // 9 left: a pseudo-player numbered 11 evens it
      {9, true, {4}, 8, 0},     // 8 left: the pseudo-player goes
      {8, false, {}, 8, 0},     // n.U absent: nothing changes
  };
  for (const auto &f : fall) {
    SCOPED_TRACE(f.verkliga);
    std::filesystem::remove("1.U");
    fixtur::Turnering t{.nr = 1, .spelare = fixtur::spelare(f.verkliga, f.frirond)};
    t.skriv();
    fixtur::utgangna(1, f.utgangna);
    EXPECT_EQ(futgadda(store::lasTurnering(1)), f.utgangna.empty() ? 0 : 1);
    auto lista = stallningfunk(store::lasTurnering(1)).parslistac;
    lankabortutgadda(store::lasTurnering(1).utgangna, lista);
    EXPECT_EQ(lista.size(), f.storlek);
    int fri = 0;
    for (const auto &e : lista)
      if (e.namn == store::frirond) fri = e.nr;
    EXPECT_EQ(fri, f.frirondsnr);
    // An absent n.U is read as empty and left absent.
    EXPECT_EQ(exists("1.U"), !f.utgangna.empty());
  }
}

} // namespace

} // namespace standings_stallning
