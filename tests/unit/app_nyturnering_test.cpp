#include "app/nyturnering.h"
#include "store/catalogue.h"
#include "store/files.h"

#include "unit/tempdir.h"

namespace app_nyturnering {

using namespace store;
using app::NyTurneringVal;

namespace {

using NyTurnering = InTempDir;

TEST_F(NyTurnering, NoRoundsIsRefusedAndWritesNothing) {
  for (const char *ronder : {"", "0", "-2", "abc"}) {
    NyTurneringVal v;
    v.ronder = ronder;
    auto u = app::korNyTurnering(v);
    EXPECT_TRUE(u.ingaronder) << ronder;
    for (const char *f : {fil::SKICKA, fil::TILLB, fil::SELN, fil::POANGSYS, fil::VILKV})
      EXPECT_FALSE(exists(f)) << ronder << " " << f;
  }
}

TEST_F(NyTurnering, NothingInheritedFromAnAbandonedSetUp) {
  // "Kör" for number 1 with progressive quality and free scores, then the
  // registration was cancelled; tournament 2 made meanwhile keeps its own.
  NyTurneringVal overgiven;
  overgiven.ronder = "5";
  overgiven.kvalitet = 1;
  overgiven.poang = 4;
  ASSERT_EQ(app::korNyTurnering(overgiven).turnnr, 1);
  appendRecord(fil::VILKV, vilkstruct{2});
  appendRecord(fil::POANGSYS, poangsystem{2, 2});
  NyTurneringVal ny;
  ny.ronder = "5";
  ASSERT_EQ(app::korNyTurnering(ny).turnnr, 1); // the number is handed out again
  EXPECT_EQ(poangvalfunk(1), 1);
  EXPECT_FALSE(progressivkvalitet(1));
  EXPECT_EQ(slurp(fil::VILKV), encode(vilkstruct{2}));
  EXPECT_EQ(slurp(fil::POANGSYS), encode(poangsystem{2, 2}) + encode(poangsystem{1, 1}));
}

TEST_F(NyTurnering, UntouchedDialogMakesPlainMonrad) {
  NyTurneringVal orord;
  orord.ronder = "5";
  auto u = app::korNyTurnering(orord);
  EXPECT_FALSE(u.garej);
  EXPECT_FALSE(u.tillbehor);
  EXPECT_EQ(u.turnnr, 1);
  EXPECT_EQ(slurp(fil::SKICKA), encode(draxcstruct{0, "Inget namn", 5, 0}));
  EXPECT_EQ(slurp(fil::TILLB), encode(tillbehorstruct{1, 0, 0, 0, 0}));
  EXPECT_EQ(slurp(fil::SELN), encode(vilkenschweizerstruct{0, 1}));
  EXPECT_EQ(slurp(fil::POANGSY), "0");
  EXPECT_EQ(slurp(fil::POANGSYS), encode(poangsystem{1, 1}));
  EXPECT_FALSE(exists(fil::VILKV));
}

TEST_F(NyTurnering, SwissWithoutRankingWritesNothing) {
  NyTurneringVal v;
  v.systemc = store::Lottningssystem::schweizer;
  v.vilken = 1;
  EXPECT_TRUE(app::korNyTurnering(v).garej);
  for (const char *f : {fil::SKICKA, fil::TILLB, fil::SELN, fil::POANGSY, fil::POANGSYS, fil::TURN})
    EXPECT_FALSE(exists(f)) << f;
}

TEST_F(NyTurnering, FullChoiceWithThreeEarlierTournaments) {
  for (int n = 1; n <= 3; ++n)
    appendRecord(fil::TURN, turneringsstruct{n, "T", 5, 0});
  appendRecord(fil::SELN, vilkenschweizerstruct{1, 2});
  NyTurneringVal v;
  v.namn = "A very long tournament name that is cut";
  v.ronder = " 7 rounds";
  v.systemc = store::Lottningssystem::schweizer;
  v.vilken = 1;
  v.kvalitet = 1;
  v.poang = 4;
  v.klubb = v.ranking = true;
  v.rankinggrupper = v.egenkategori = true;
  auto u = app::korNyTurnering(v);
  EXPECT_TRUE(u.tillbehor);
  EXPECT_EQ(u.turnnr, 4);
  EXPECT_EQ(u.turnkat, 3);
  EXPECT_EQ(slurp(fil::SKICKA), encode(draxcstruct{3, "A very long tournament name t", 7, 1}));
  EXPECT_EQ(slurp(fil::TILLB), encode(tillbehorstruct{4, 0, 1, 1, 0}));
  EXPECT_EQ(slurp(fil::VILKV), encode(vilkstruct{4}));
  EXPECT_EQ(slurp(fil::SELN),
            encode(vilkenschweizerstruct{1, 2}) + encode(vilkenschweizerstruct{1, 4}));
  EXPECT_EQ(slurp(fil::POANGSY), "1");
  EXPECT_EQ(slurp(fil::POANGSYS), encode(poangsystem{4, 4}));
}

TEST_F(NyTurnering, RankingGroupsNeedRankingAndSwissThenMonradKeepsVariant) {
  NyTurneringVal v;
  v.vilken = 1; // "&Schweizer" clicked, then "&Monrad"
  v.ronder = "5";
  v.rankinggrupper = true;
  auto u = app::korNyTurnering(v);
  EXPECT_TRUE(u.tillbehor);
  EXPECT_EQ(slurp(fil::TILLB), encode(tillbehorstruct{1, 0, 0, 0, 0}));
  EXPECT_EQ(slurp(fil::SELN), encode(vilkenschweizerstruct{1, 1}));
  EXPECT_EQ(readRecords<draxcstruct>(fil::SKICKA).at(0).system, 0);
}

TEST(Turnkat, FromTheTwoBoxes) {
  EXPECT_EQ(app::turnkat(false, false), 0);
  EXPECT_EQ(app::turnkat(true, false), 1);
  EXPECT_EQ(app::turnkat(false, true), 2);
  EXPECT_EQ(app::turnkat(true, true), 3);
}

} // namespace

} // namespace app_nyturnering
