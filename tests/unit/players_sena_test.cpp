#include "players/sena.h"
#include "store/catalogue.h"
#include "store/files.h"

#include "unit/tempdir.h"

namespace players_sena {

using namespace store;
using players::Inresultat;

namespace {

class SenaTest : public InTempDir {
protected:
  // Tournament 1 with the given players (a bye is added for an odd field).
  void turnering(int system, std::vector<std::pair<std::string, int>> namnRanking,
                 const std::string &klubb = "nej") {
    appendRecord(fil::TURN, turneringsstruct{1, "Test", 7, system});
    appendRecord(fil::TILLB, tillbehorstruct{1, 0, 0, 0, 0});
    std::vector<spelarstructtva> t;
    for (auto &[namn, ranking] : namnRanking)
      t.push_back({static_cast<int>(t.size()) + 1, namn, klubb, ranking, 0, 0});
    if (t.size() % 2) t.push_back({static_cast<int>(t.size()) + 1, frirond, "", 0, 0, 0});
    rewriteRecords("1.T", t);
  }
  std::vector<std::pair<int, std::string>> falt() {
    std::vector<std::pair<int, std::string>> out;
    for (const auto &s : readRecords<spelarstructtva>("1.T"))
      out.push_back({s.nr, s.namn});
    return out;
  }
  using F = std::vector<std::pair<int, std::string>>;
};

TEST_F(SenaTest, MonradBeforeStartTakesTheByesNumber) {
  turnering(0, {{"A", 1500}, {"B", 1500}, {"C", 1500}, {"D", 1500}, {"E", 1500}, {"F", 1500}},
            "SK");
  auto f = players::gefilnamn(1, 0);
  EXPECT_EQ(players::nummertext(f), "7");
  ASSERT_EQ(players::spelarein(f, "G", "SK", "1500"), Inresultat::klar);
  EXPECT_EQ(
      falt(),
      (F{{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, "F"}, {7, "G"}, {8, "Frirond"}}));
  EXPECT_EQ(readRecords<spelarstructtva>("1.T").back().klubb, "nej");

  f = players::gefilnamn(1, 0);
  EXPECT_EQ(players::nummertext(f), "8");
  ASSERT_EQ(players::spelarein(f, "H", "SK", "1500"), Inresultat::klar);
  EXPECT_EQ(falt().size(), 8u);
  EXPECT_EQ(falt().back(), (std::pair<int, std::string>{8, "H"}));
}

TEST_F(SenaTest, SwissBeforeStartInsertsByRanking) {
  turnering(1, {{"A", 1800}, {"B", 1600}, {"C", 1400}}, "SK");
  auto f = players::gefilnamn(1, 0);
  EXPECT_EQ(players::nummertext(f), "Ej best.");
  ASSERT_EQ(players::spelarein(f, "Ny", "SK", "1600"), Inresultat::klar);
  EXPECT_EQ(falt(), (F{{1, "A"}, {2, "B"}, {3, "Ny"}, {4, "C"}}));
  EXPECT_EQ(readRecords<spelarstructtva>("1.T")[2].ranking, 1600);
}

TEST_F(SenaTest, AfterTheStartNewNumbersAndTheByesNumberStaysUnused) {
  std::vector<std::pair<std::string, int>> nio;
  for (char c = 'A'; c <= 'I'; ++c)
    nio.push_back({std::string(1, c), 1500});
  turnering(0, nio, "SK");
  appendRecord<partistruct>("1.R", {1, 2, 1, 1, 2});
  auto f = players::gefilnamn(1, 0);
  ASSERT_TRUE(f.startad);
  EXPECT_EQ(players::nummertext(f), "11");
  ASSERT_EQ(players::spelarein(f, "J", "SK", "1500"), Inresultat::klar);
  auto t = falt();
  ASSERT_EQ(t.size(), 10u);
  EXPECT_EQ(t.back(), (std::pair<int, std::string>{11, "J"}));
  for (auto &[nr, namn] : t)
    EXPECT_NE(namn, "Frirond");
  EXPECT_EQ(slurp(fil::INTEMP), slurp("1.T"));

  // The next one, with an even field, gets a bye after him.
  f = players::gefilnamn(1, 0);
  ASSERT_EQ(players::spelarein(f, "K", "SK", "1500"), Inresultat::klar);
  t = falt();
  EXPECT_EQ(t[10], (std::pair<int, std::string>{12, "K"}));
  EXPECT_EQ(t[11], (std::pair<int, std::string>{13, "Frirond"}));
}

TEST_F(SenaTest, AfterTheStartNeverTheNumberOfAByeThePlayerFileNeverHeld) {
  // Players 1-4 and no bye record; a withdrawal made the field odd and the
  // pairing played byes against 5, a number no record of 1.T has.
  struct Fall {
    const char *namn;
    int poang;
    std::string spelat;
  } fall[] = {
      {"games in 1.R", 1, "1.R"},
      {"free scores in VALFRI.DAT", 4, "VALFRI.DAT"},
  };
  for (const Fall &c : fall) {
    SCOPED_TRACE(c.namn);
    for (const char *f : {"TURN", "TILLB", "1.T", "1.R", "VALFRI.DAT"})
      std::remove(f);
    turnering(0, {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}}, "SK");
    if (c.poang == 4)
      appendRecords<valfristruct>(fil::VALFRI, {{1, 1, 2, 1, 1, 1, 0}, {1, 3, 5, 2, 1, 1, 0}});
    else
      appendRecords<partistruct>("1.R", {{1, 2, 1, 1, 1}, {3, 5, 2, 1, 1}});
    auto f = players::gefilnamn(1, c.poang);
    ASSERT_TRUE(f.startad);
    EXPECT_EQ(players::nummertext(f), "6");
    ASSERT_EQ(players::spelarein(f, "E", "SK", "1500"), Inresultat::klar);
    EXPECT_EQ(falt(), (F{{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {6, "E"}, {7, "Frirond"}}));
  }
}

TEST_F(SenaTest, IncompleteEntriesWriteNothing) {
  // A field of fewer than four records demands both club and ranking.
  turnering(0, {{"A", 0}, {"B", 0}});
  const std::string before = slurp("1.T");
  auto f = players::gefilnamn(1, 0);
  struct Case {
    const char *namn, *klubb, *ranking;
    Inresultat want;
  } cases[] = {
      {"", "SK", "1500", Inresultat::ofullstandig},
      {"D", "", "1500", Inresultat::ofullstandig},
      {"D", "SK", "", Inresultat::ofullstandig},
      {"D", "SK", "  ", Inresultat::ofullstandig},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(players::spelarein(f, c.namn, c.klubb, c.ranking), c.want) << c.namn << c.klubb;
    EXPECT_EQ(slurp("1.T"), before);
  }
  ASSERT_EQ(players::spelarein(f, "D", "SK", "1500"), Inresultat::klar);
  EXPECT_EQ(readRecords<spelarstructtva>("1.T")[2].ranking, 1500);
}

TEST_F(SenaTest, WithdrawalBeforeAndAfterTheStart) {
  turnering(0, {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"E", 0}, {"F", 0}});
  auto f = players::gefilnamn(1, 0);
  auto rader = players::utlista(f);
  ASSERT_EQ(rader.size(), 6u);
  EXPECT_EQ(rader[2], "3.  C");
  ASSERT_TRUE(players::spelareut(f, rader[2]));
  EXPECT_EQ(falt(), (F{{1, "A"}, {2, "B"}, {3, "D"}, {4, "E"}, {5, "F"}, {6, "Frirond"}}));

  // With the bye present, both go and the rest is renumbered.
  f = players::gefilnamn(1, 0);
  ASSERT_TRUE(players::spelareut(f, "1.  A"));
  EXPECT_EQ(falt(), (F{{1, "B"}, {2, "D"}, {3, "E"}, {4, "F"}}));

  appendRecord<partistruct>("1.R", {1, 2, 1, 1, 1});
  const std::string before = slurp("1.T");
  f = players::gefilnamn(1, 0);
  ASSERT_TRUE(players::spelareut(f, "2.  D"));
  EXPECT_EQ(slurp("1.T"), before);
  auto u = readRecords<spelarstructtva>("1.U");
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].nr, 2);
  EXPECT_EQ(u[0].namn, "D");
  EXPECT_FALSE(players::spelareut(f, "9.  Nobody"));
}

TEST_F(SenaTest, ValfrittCountsAsStartedByItsOwnGames) {
  turnering(0, {{"A", 4}, {"B", 4}});
  appendRecord<valfristruct>(fil::VALFRI, {2, 1, 2, 1, 1, 2, 2});
  EXPECT_FALSE(players::gefilnamn(1, 4).startad);
  appendRecord<valfristruct>(fil::VALFRI, {1, 1, 2, 1, 1, 2, 2});
  EXPECT_TRUE(players::gefilnamn(1, 4).startad);
}

} // namespace

} // namespace players_sena
