#include "players/spelaruppgifter.h"
#include "players/startlista.h"

#include "store/catalogue.h"
#include "store/files.h"

#include "tempdir.h"

#include <gtest/gtest.h>

namespace players_andra {

using namespace store;
using players::Spelarrutor;
using players::Startlista;

namespace {

// Records 1..n named A, B, ... with the bye as number `bye` (0: none).
std::vector<spelarstructtva> falt(int n, int bye = 0) {
  std::vector<spelarstructtva> v;
  for (int i = 1; i <= n; ++i)
    v.push_back(i == bye ? frirondpost(i)
                         : spelarstructtva{i, std::string(1, char('A' + i - 1)), "SK", 1500, 0, 0});
  return v;
}

std::string nummer(const std::vector<spelarstructtva> &v) {
  std::string s;
  for (const auto &r : v)
    s += std::to_string(r.nr) + (r.namn == frirond ? std::string("F") : r.namn) + " ";
  return s;
}

} // namespace

TEST(Startlista, RowsOfFiveAndTheBye) {
  Startlista s(falt(6, 6));
  ASSERT_EQ(s.vansterrader(), 4);
  ASSERT_EQ(s.hogerrader(), 4);
  EXPECT_EQ(s.rad(true, 0), "2. B");
  EXPECT_EQ(s.rad(true, 2), "6. Frirond");
  EXPECT_EQ(s.rad(true, 3), "");
  EXPECT_EQ(s.rad(false, 2), "5. E");
  EXPECT_EQ(s.rad(false, 3), "");
  EXPECT_FALSE(s.luckor());
}

TEST(Startlista, SwapOneAndTwoThroughTheEmptyRow) {
  Startlista s(falt(6, 6));
  ASSERT_TRUE(s.klipp(1));
  EXPECT_FALSE(s.klipp(2));  // one at a time
  ASSERT_TRUE(s.klistra(7)); // the empty last row of the right list
  EXPECT_TRUE(s.luckor());
  ASSERT_TRUE(s.klipp(2));
  ASSERT_TRUE(s.klistra(1));
  ASSERT_TRUE(s.klipp(7));
  EXPECT_FALSE(s.klistra(3)); // taken
  EXPECT_FALSE(s.klistra(9)); // no such row
  ASSERT_TRUE(s.klistra(2));
  ASSERT_FALSE(s.luckor());
  EXPECT_EQ(nummer(s.verkstall()), "1B 2A 3C 4D 5E 6F ");
}

TEST(Startlista, ByeRenumbering) {
  // The bye pasted on 3 and D on 4: 5, 6 move up, D and the bye go last.
  Startlista a(falt(6, 3));
  EXPECT_EQ(nummer(a.verkstall()), "1A 2B 3E 4F 5D 6F ");
  // The bye on 2, its opponent on 1.
  Startlista b(falt(6, 2));
  EXPECT_EQ(nummer(b.verkstall()), "1C 2D 3E 4F 5A 6F ");
}

TEST(Startlista, CutAndPastedBackWritesTheSame) {
  Startlista s(falt(6, 6));
  ASSERT_TRUE(s.klipp(4));
  EXPECT_TRUE(s.luckor());
  ASSERT_TRUE(s.klistra(4));
  EXPECT_EQ(s.verkstall(), falt(6, 6));
}

TEST(Startlista, OddFileGapIsEveryNumber) {
  // Five records, no bye: moving 5 onto the empty left row (6) leaves 5 empty;
  // it is a gap, not a lost player.
  Startlista s(falt(5));
  ASSERT_TRUE(s.klipp(5));
  ASSERT_TRUE(s.klistra(6));
  EXPECT_TRUE(s.luckor());
  ASSERT_TRUE(s.klipp(6));
  ASSERT_TRUE(s.klistra(5));
  EXPECT_FALSE(s.luckor());
  EXPECT_EQ(s.verkstall().size(), 5u);
}

using Startlage = InTempDir;

TEST_F(Startlage, OnlyMonradBeforeTheFirstGame) {
  appendRecord(fil::POANGSYS, poangsystem{4, 1});
  using store::Lottningssystem;
  EXPECT_EQ(players::startlage(1, Lottningssystem::monrad, 0), players::Startlage::andringsbar);
  EXPECT_EQ(players::startlage(1, Lottningssystem::schweizer, 0), players::Startlage::ejMonrad);
  EXPECT_EQ(players::startlage(1, Lottningssystem::monrad, 2), players::Startlage::startad);
  appendRecord(fil::VALFRI, valfristruct{1, 1, 2, 1, 1, 1, 0});
  EXPECT_EQ(players::startlage(1, Lottningssystem::monrad, 0), players::Startlage::startad);
  EXPECT_EQ(players::startlage(2, Lottningssystem::monrad, 0), players::Startlage::andringsbar);
}

TEST(Spelaruppgifter, FlagsAndRows) {
  auto v = falt(3, 3);
  v[1].nr = 5; // a hole after a late entry
  EXPECT_EQ(players::spelarrader(v), (std::vector<std::string>{"1. A", "5. B"}));
  EXPECT_EQ(players::spelarflaggor(v).klubbfinns, 1);
  std::vector<spelarstructtva> utan = {{1, "A", "nej", 0, 0, 0}, frirondpost(2, "")};
  EXPECT_EQ(players::spelarflaggor(utan).klubbfinns, 0);
  EXPECT_EQ(players::spelarflaggor(utan).rankingfinns, 0);
}

TEST(Spelaruppgifter, TypedRanking) {
  const std::pair<const char *, int> fall[] = {{"800", 0},  {"801", 801},      {"2999", 2999},
                                               {"3000", 0}, {"1850abc", 1850}, {"", 0},
                                               {"  42", 0}};
  for (auto [text, vantat] : fall) {
    auto v = falt(2);
    const Spelarrutor visat = players::visaspelare(v, 1);
    Spelarrutor nu = visat;
    nu.ranking = text;
    ASSERT_EQ(players::andraspelare(v, 1, visat, nu, false), players::Andring::klar);
    EXPECT_EQ(v[0].ranking, vantat) << text;
  }
  // Under free scores a team size is kept.
  auto v = falt(2);
  Spelarrutor visat = players::visaspelare(v, 2), nu = visat;
  nu.ranking = "4";
  players::andraspelare(v, 2, visat, nu, true);
  EXPECT_EQ(v[1].ranking, 4);
}

TEST(Spelaruppgifter, UnchangedBoxesKeepTheStoredValues) {
  std::vector<spelarstructtva> v = {{1, std::string(29, 'N'), "nej", 750, 0, 0},
                                    {2, "Lag B", "nej", 5, 0, 0}};
  Spelarrutor visat = players::visaspelare(v, 1), nu = visat;
  EXPECT_EQ(visat.ranking, "750");
  nu.klubb = "SK Ur";
  ASSERT_EQ(players::andraspelare(v, 1, visat, nu, false), players::Andring::klar);
  EXPECT_EQ(v[0].namn, std::string(29, 'N')); // the 29th character stays
  EXPECT_EQ(v[0].ranking, 750);
  EXPECT_EQ(v[0].klubb, "SK Ur");

  visat = players::visaspelare(v, 2);
  nu = visat;
  nu.namn = std::string(35, 'x');
  players::andraspelare(v, 2, visat, nu, false);
  EXPECT_EQ(v[1].namn, std::string(28, 'x'));
  EXPECT_EQ(v[1].ranking, 5); // a team size is never zeroed by a name edit
}

TEST(Spelaruppgifter, EmptyNameAndByeNameRefused) {
  for (const char *namn : {"", "Frirond"}) {
    auto v = falt(2);
    const auto fore = v;
    Spelarrutor visat = players::visaspelare(v, 1), nu = visat;
    nu.namn = namn;
    nu.ranking = "2000";
    EXPECT_EQ(players::andraspelare(v, 1, visat, nu, false), players::Andring::ogiltigtNamn);
    EXPECT_EQ(v, fore);
  }
}

} // namespace players_andra
