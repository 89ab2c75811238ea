#include "results/avbryt.h"
#include "store/catalogue.h"
#include "store/files.h"

#include "unit/tempdir.h"

namespace results_avbryt {

using namespace store;
using results::Avbrottslage;
using results::Avbryt;

namespace {

class AvbrytTest : public InTempDir {
protected:
  void SetUp() override {
    InTempDir::SetUp();
    appendRecord(fil::TILLB, tillbehorstruct{1, 0, 0, 0, 0});
    std::vector<spelarstructtva> t;
    const char *namn[] = {"Duri Zuva", "Voz Oz", "Ada", "Bo", "Cia", "Dan"};
    for (int i = 0; i < 6; ++i)
      t.push_back({i + 1, namn[i], "nej", 0, 0, 0});
    rewriteRecords("1.T", t);
  }
};

TEST_F(AvbrytTest, Mode1ListsOpenGamesSortedAsText) {
  rewriteRecords<partistruct>("1.R", {{1, 2, 1, uppskjutet, 2},
                                      {3, 4, 2, vitvann, 2},
                                      {5, 6, 3, avbrutet, 10},
                                      {2, 1, 1, remi, 3}});
  Avbryt a;
  a.lasavbryt(Avbrottslage::uppskjutna, 1);
  EXPECT_EQ(a.rader(), (std::vector<std::string>{"10 5 Cia - 6 Dan", "2 1 Duri Zuva - 2 Voz Oz"}));
  a.lasavbryt(Avbrottslage::rattelser, 1);
  EXPECT_EQ(a.rader().size(), 4u);
}

TEST_F(AvbrytTest, SettlingAndCorrectingChangeOnlyThatGame) {
  const std::vector<partistruct> games{
      {1, 2, 1, uppskjutet, 1}, {3, 4, 2, avbrutet, 1}, {5, 6, 3, vitvann, 2}};
  rewriteRecords("1.R", games);
  Avbryt a;
  a.lasavbryt(Avbrottslage::uppskjutna, 1);
  ASSERT_EQ(a.rader().size(), 2u);
  auto visning = a.visa(a.rader()[0]);
  ASSERT_TRUE(visning);
  EXPECT_EQ(visning->vit, "Duri Zuva");
  EXPECT_EQ(visning->svart, "Voz Oz");
  EXPECT_EQ(visning->resultat, "");
  EXPECT_TRUE(a.nyttres("1 1 Duri Zuva - 2 Voz Oz", "1"));
  EXPECT_TRUE(a.nyttres("1 3 Ada - 4 Bo", "a")); // cannot be typed: stays postponed
  EXPECT_FALSE(a.nyttres("", "1"));
  EXPECT_EQ(readRecords<partistruct>("1.R"), games); // nothing written before "Verkställ"
  a.verkstall();
  EXPECT_EQ(readRecords<partistruct>("1.R"),
            (std::vector<partistruct>{
                {1, 2, 1, vitvann, 1}, {3, 4, 2, uppskjutet, 1}, {5, 6, 3, vitvann, 2}}));

  Avbryt b;
  b.lasavbryt(Avbrottslage::rattelser, 1);
  EXPECT_EQ(b.visa("2 5 Cia - 6 Dan")->resultat, "1-0");
  EXPECT_TRUE(b.nyttres("2 5 Cia - 6 Dan", "0"));
  b.verkstall();
  EXPECT_EQ(readRecords<partistruct>("1.R")[2], (partistruct{5, 6, 3, svartvann, 2}));
}

TEST_F(AvbrytTest, ResultBoxTexts) {
  const std::vector<std::tuple<std::string, std::string, int>> cases = {
      {"1", "1-0", 1},     {"0", "0-1", 2},     {"r", "Remi", 3},     {"Remi", "Remi", 3},
      {"W", "W.O 1-0", 7}, {"w", "w.o 0-1", 8}, {"d", "diskval.", 6}, {"u", "", 4},
      {"", "", 4},         {"x", "", 4},
  };
  for (const auto &[typat, text, kod] : cases) {
    auto t = Avbryt::timefunk(typat);
    EXPECT_EQ(t.text, text) << typat;
    EXPECT_EQ(t.kod, kod) << typat;
  }
}

TEST_F(AvbrytTest, ValfrittScoresAreWrittenAtOnceAndRestoredOnCancel) {
  appendRecord(fil::POANGSYS, poangsystem{4, 1});
  appendRecords<valfristruct>(
      fil::VALFRI, {{2, 1, 2, 1, 1, 1, 3}, {1, 1, 2, 1, 1, 27.5, 12.5}, {1, 3, 4, 2, 1, 20, 20}});
  const std::string before = slurp(fil::VALFRI);
  Avbryt a;
  a.lasavbryt(Avbrottslage::uppskjutna, 1);
  EXPECT_TRUE(a.rader().empty()); // score records carry no postponed code
  a.lasavbryt(Avbrottslage::rattelser, 1);
  ASSERT_EQ(a.rader().size(), 2u);
  EXPECT_EQ(a.visa(a.rader()[0])->resultat, "27.5-12.5");
  EXPECT_TRUE(a.nyttres(a.rader()[0], "3,5-2"));
  EXPECT_FALSE(a.nyttres(a.rader()[1], "3"));
  auto now = readRecords<valfristruct>(fil::VALFRI);
  EXPECT_EQ(now[1].vitresultat, 3.5);
  EXPECT_EQ(now[1].svartresultat, 2.0);
  EXPECT_EQ(now[0], (valfristruct{2, 1, 2, 1, 1, 1, 3}));
  a.avbryt();
  EXPECT_EQ(slurp(fil::VALFRI), before);

  Avbryt b;
  b.lasavbryt(Avbrottslage::rattelser, 1);
  EXPECT_TRUE(b.nyttres(b.rader()[1], "0-4"));
  b.verkstall();
  b.avbryt(); // closing after "Verkställ" keeps the change
  EXPECT_EQ(readRecords<valfristruct>(fil::VALFRI)[2].svartresultat, 4.0);
}

} // namespace

} // namespace results_avbryt
