#include "app/tillbehor.h"

#include "standings/tillbehor.h"
#include "store/catalogue.h"
#include "store/files.h"

#include "tempdir.h"

#include <gtest/gtest.h>

namespace app_tillbehor {

using namespace store;

using Tillbehor = InTempDir;

TEST(Penningpriser, PlaceTexts) {
  const std::pair<int, const char *> fall[] = {
      {1, "1:a pris."},   {2, "2:a pris."},   {3, "3:e pris."},   {11, "11:e pris."},
      {12, "12:e pris."}, {21, "21:a pris."}, {22, "22:a pris."}, {23, "23:e pris."},
      {42, "42:a pris."}, {50, "50:e pris."}};
  for (auto [nr, text] : fall)
    EXPECT_EQ(app::platstext(nr), text);
}

TEST(Penningpriser, AmountReadsAtMostSevenDigits) {
  EXPECT_EQ(app::prisbelopp("800"), 800);
  EXPECT_EQ(app::prisbelopp(""), 0);
  EXPECT_EQ(app::prisbelopp("123456789"), 1234567);
}

TEST_F(Tillbehor, PrizeFileInDescendingPlaceOrder) {
  app::Penningval v;
  v.belopp[0] = 1000;
  v.belopp[0] = 800; // confirmed again: the later amount stands
  v.belopp[2] = 200;
  v.delasellerej = 1;
  app::skrivpenning(4, v);
  EXPECT_EQ(readRecords<penningstruct>("4.P"),
            (std::vector<penningstruct>{{1, 3, 200}, {1, 1, 800}}));
  app::skrivpenning(4, {});
  EXPECT_EQ(slurp("4.P"), "");
}

TEST_F(Tillbehor, JusteraClearsOneFlagAndKeepsTheRest) {
  rewriteRecords<tillbehorstruct>(fil::TILLB, {{1, 1, 1, 1, 1}, {3, 1, 1, 1, 1}});
  app::justera(app::Extra::rankinggrupper);
  EXPECT_EQ(readRecords<tillbehorstruct>(fil::TILLB),
            (std::vector<tillbehorstruct>{{3, 1, 0, 1, 1}}));
  EXPECT_EQ(app::nastaTillbehor({3, 1, 0, 1, 1}), app::Extra::penningpriser);
  EXPECT_EQ(app::nastaTillbehor({3, 0, 0, 1, 1}), app::Extra::elotitel);
  EXPECT_EQ(app::nastaTillbehor({3, 0, 0, 1, 0}), app::Extra::egenkategori);
  EXPECT_EQ(app::nastaTillbehor({3, 0, 0, 0, 0}), std::nullopt);
}

TEST_F(Tillbehor, TillbMustNameATournamentOfTurn) {
  EXPECT_FALSE(app::tillbTurnering());
  appendRecord(fil::TURN, turneringsstruct{1, "V\xE5rcupen", 5, 0});
  rewriteRecords<tillbehorstruct>(fil::TILLB, {{2, 0, 0, 0, 0}});
  EXPECT_FALSE(app::tillbTurnering());
  rewriteRecords<tillbehorstruct>(fil::TILLB, {{1, 0, 0, 0, 0}});
  ASSERT_TRUE(app::tillbTurnering());
  EXPECT_EQ(app::tillbTurnering()->tnamn, "V\xE5rcupen");
}

TEST_F(Tillbehor, RankingGroupsWrittenOnlyWhenValid) {
  std::vector<spelarstructtva> t;
  for (int i = 1; i <= 20; ++i)
    t.push_back({i, "S" + std::to_string(i), "nej", 1500, 0, 0});
  t.push_back(frirondpost(21));
  rewriteRecords("1.T", t);
  EXPECT_EQ(app::rankingantal(1), 20);

  auto g = app::skrivrankinggrupper(1, 20, {"2", "", "", "1 000", 1});
  ASSERT_TRUE(g);
  EXPECT_EQ(readRecords<rankingstruct>("1.G"),
            (std::vector<rankingstruct>{{1, 2, 10, 1, 1}})); // "1 000" reads as 1
  // Invalid input leaves the earlier set-up.
  EXPECT_FALSE(app::skrivrankinggrupper(1, 20, {"15", "", "", "", 0}));
  EXPECT_EQ(readRecords<rankingstruct>("1.G").size(), 1u);
}

TEST(Elotal, BoundsAndTitle) {
  const std::pair<const char *, int> fall[] = {{"800", 0},     {"801", 801}, {"3199", 3199},
                                               {"3200", 0},    {"", 0},      {"21 00", 0},
                                               {"1850x", 1850}};
  for (auto [text, elo] : fall)
    EXPECT_EQ(app::elovarde(text), elo) << text;
  EXPECT_EQ(app::titelvarde("GM-elect"), "GM-elec");
  EXPECT_EQ(app::nummerfore("10.  Oz"), 10);
  EXPECT_EQ(app::nummerfore(""), std::nullopt);
}

TEST_F(Tillbehor, EloListInReverseFileOrder) {
  rewriteRecords<spelarstructtva>(
      "2.T", {{1, "A", "", 0, 0, 0}, {2, "B", "", 0, 0, 0}, {3, "Frirond", "", 0, 0, 0}});
  auto l = app::nyelolista(2);
  app::bekraftaelo(l, 2, "2250", "IM");
  app::bekraftaelo(l, 1, "800", "");
  app::bekraftaelo(l, 1, "1900", ""); // confirmed again: replaces
  app::skrivelo(2, l);
  EXPECT_EQ(readRecords<elostructab>("2.E"),
            (std::vector<elostructab>{{3, 0, ""}, {2, 2250, "IM"}, {1, 1900, ""}}));
}

TEST(Egenkategori, CategoryTextsAndDuplicates) {
  std::vector<std::string> k;
  EXPECT_TRUE(app::nykategori(k, "Juniorer", "500"));
  EXPECT_FALSE(app::nykategori(k, "Juniorer", "500"));  // the same text twice
  EXPECT_TRUE(app::nykategori(k, "Juniorer", "1 000")); // another prize: another category
  EXPECT_TRUE(app::nykategori(k, "Damer", ""));
  EXPECT_FALSE(app::nykategori(k, "", "300")); // no name
  EXPECT_FALSE(app::nykategori(k, "  ", "300"));
  EXPECT_EQ(k, (std::vector<std::string>{"Juniorer   500", "Juniorer   1000", "Damer   "}));
  EXPECT_EQ(app::kategoripris("Juniorer   1000"), 1000);
  EXPECT_EQ(app::kategoripris("Damer   "), 0);
}

TEST_F(Tillbehor, AssignmentsAppendAndCutBack) {
  auto r = app::tilldela(1, "Juniorer   500", "7.   Voz Oz");
  EXPECT_EQ(r, (egenkategoriastruct{"Juniorer   500", 7, 500}));
  app::tilldela(1, "Juniorer   500", "3.   Ek");
  const std::size_t vidOppning = app::antalTilldelningar(1);
  app::tilldela(1, "Damer   ", "4.   Ur");
  app::kortaKategorier(1, vidOppning);
  EXPECT_EQ(
      readRecords<egenkategoriastruct>("1.K"),
      (std::vector<egenkategoriastruct>{{"Juniorer   500", 7, 500}, {"Juniorer   500", 3, 500}}));
  app::kortaKategorier(1, 0);
  EXPECT_EQ(slurp("1.K"), "");
}

} // namespace app_tillbehor
