#include "store/turneringsdata.h"

#include "pairing/draxning.h"
#include "reports/forbered.h"
#include "reports/publicering.h"
#include "standings/stallning.h"
#include "store/catalogue.h"
#include "store/files.h"

#include "unit/tempdir.h"
#include "unit/turneringsfixtur.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace store_turneringsdata {

using store::partistruct;
using store::spelarstructtva;

namespace {

using Turneringsdata = InTempDir;

std::set<std::string> filerna() {
  std::set<std::string> ut;
  for (const auto &e : std::filesystem::directory_iterator("."))
    ut.insert(e.path().filename().string());
  return ut;
}

TEST_F(Turneringsdata, HoldsTheTournamentAsItsFilesDo) {
  fixtur::Turnering t{.nr = 2,
                      .spelare = fixtur::spelare(5, true),
                      .antalronder = 7,
                      .system = 1,
                      .poang = 3,
                      .vilken = 1,
                      .progressiv = true};
  t.skriv();
  fixtur::partier(2, {{2, 1, 1, store::vitvann, 1}, {4, 3, 2, store::remi, 1}});
  fixtur::utgangna(2, {5});
  // Another tournament's records do not leak in.
  store::appendRecord(store::fil::POANGSYS, store::poangsystem{4, 1});

  const auto d = store::lasTurnering(2);
  EXPECT_TRUE(d.iKatalogen);
  EXPECT_EQ(d.turnering, (store::turneringsstruct{2, "Turnering", 7, 1}));
  EXPECT_EQ(d.poangval, 3);
  EXPECT_EQ(d.schweizervariant, 1);
  EXPECT_TRUE(d.progressiv);
  EXPECT_EQ(d.spelare, t.spelare);
  EXPECT_EQ(d.partier.size(), 2u);
  ASSERT_EQ(d.utgangna.size(), 1u);
  EXPECT_EQ(d.utgangna[0].nr, 5);
  EXPECT_EQ(d.senasterond(), 1);
  EXPECT_EQ(d.spelade(), d.partier);
}

TEST_F(Turneringsdata, FreeScoresAreTheTournamentsOwnWithDerivedResults) {
  fixtur::Turnering t{.nr = 2, .spelare = fixtur::spelare(4), .system = 0, .poang = 4};
  t.skriv();
  store::appendRecords<store::valfristruct>(
      store::fil::VALFRI, {{2, 2, 1, 1, 1, 1, 3}, {1, 2, 1, 1, 4, 2, 0}, {2, 4, 3, 2, 2, 2, 2}});
  const auto d = store::lasTurnering(2);
  EXPECT_TRUE(d.valfritt());
  EXPECT_EQ(d.valfria.size(), 2u);
  EXPECT_EQ(d.senasterond(), 2);
  EXPECT_EQ(d.spelade(),
            (std::vector<partistruct>{{2, 1, 1, store::svartvann, 1}, {4, 3, 2, store::remi, 2}}));
}

TEST_F(Turneringsdata, ReadingCreatesNothingAndAnUnknownTournamentIsNone) {
  EXPECT_FALSE(store::lasTurnering(3).iKatalogen);
  EXPECT_TRUE(filerna().empty());
  // Choosing a tournament looks it up in the catalogue, which then exists.
  EXPECT_FALSE(store::lasValdTurnering(3));
  EXPECT_EQ(filerna(), (std::set<std::string>{"TURN"}));
}

// The first record in file order that does not fit is named, whichever
// check finds it; far-apart rounds and high numbers take the same answers.
TEST_F(Turneringsdata, RecordsThatDoNotFitTogetherAreRefused) {
  struct Fall {
    const char *namn;
    std::vector<int> nummer; // start numbers of the player file
    std::vector<store::partistruct> partier;
    const char *fil; // "" when everything fits
    std::size_t post;
    const char *orsak;
  };
  using store::remi, store::vitvann;
  const Fall fall[] = {
      {"twice in a round",
       {1, 2, 3, 4},
       {{2, 1, 1, vitvann, 1}, {1, 3, 2, remi, 1}},
       "1.R",
       2,
       "spelare 1 spelar två gånger i rond 1"},
      {"unknown number first",
       {1, 2, 3, 4},
       {{1, 9, 1, remi, 1}, {1, 2, 2, remi, 1}, {1, 3, 3, remi, 1}},
       "1.R",
       1,
       "startnummer 9 finns inte i turneringen"},
      {"repeat first",
       {1, 2, 3, 4},
       {{1, 2, 1, remi, 1}, {3, 1, 2, remi, 1}, {4, 9, 3, remi, 1}},
       "1.R",
       2,
       "spelare 1 spelar två gånger i rond 1"},
      {"far-apart rounds, high numbers",
       {1, 2, 3, 99999},
       {{1, 2, 1, remi, 1}, {3, 99999, 1, remi, 999}, {99999, 1, 2, remi, 999}},
       "1.R",
       3,
       "spelare 99999 spelar två gånger i rond 999"},
      {"the bye's number after the last", {1, 2, 3, 4}, {{1, 5, 1, remi, 1}}, "", 0, ""},
      {"a start number twice", {1, 2, 3, 2}, {}, "1.T", 4, "startnummer 2 finns två gånger"},
  };
  for (const Fall &f : fall) {
    SCOPED_TRACE(f.namn);
    std::filesystem::remove("1.R");
    std::vector<store::spelarstructtva> spelare;
    for (int nr : f.nummer)
      spelare.push_back({nr, "S" + std::to_string(nr), "nej", 0, 0, 0});
    fixtur::Turnering t{.nr = 1, .spelare = spelare, .system = 0};
    t.skriv();
    if (!f.partier.empty()) fixtur::partier(1, f.partier);
    try {
      store::lasTurnering(1);
      EXPECT_STREQ(f.fil, "") << "accepted";
    } catch (const store::SkadadFil &e) {
      EXPECT_EQ(e.fil(), f.fil);
      EXPECT_EQ(e.post(), f.post);
      EXPECT_NE(e.meddelande().find(f.orsak), std::string::npos) << e.meddelande();
    }
  }
}

// A command reads each of the tournament's files once, when it loads the
// tournament; the driver, the standings and the final report with its rating
// file compute from what was read. Only the engine's hand-over files are
// read back, as the engine takes its input through them.
TEST_F(Turneringsdata, ACommandReadsEachFileOnce) {
  struct Fall {
    const char *namn;
    int system, vilken, poang, verkliga;
    bool progressiv;
  } fall[] = {
      {"Swiss, later rounds", 1, 1, 1, 9, false},
      {"Nordic Swiss, progressive", 1, 0, 2, 10, true},
      {"Monrad, free scores", 0, 0, 4, 7, false},
  };
  for (const auto &f : fall) {
    SCOPED_TRACE(f.namn);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directory(dir_);
    std::filesystem::current_path(dir_);
    fixtur::Turnering t{.nr = 1,
                        .spelare = fixtur::spelare(f.verkliga, f.verkliga % 2 != 0),
                        .system = f.system,
                        .poang = f.poang,
                        .vilken = f.vilken,
                        .progressiv = f.progressiv};
    t.skriv();
    // Two rounds played, White winning; one player withdrawn.
    for (int r = 1; r <= 2; ++r) {
      auto d = pairing::draxning(store::lasTurnering(1), store::lottningssystem(f.system), 9);
      ASSERT_EQ(d.utfall, pairing::Draxutfall::parad);
      std::vector<store::valfristruct> fria;
      std::vector<partistruct> partier;
      for (int b = 0; b < d.bord(); ++b) {
        const int v = d.lista[2 * b].nr, s = d.lista[2 * b + 1].nr;
        partier.push_back({v, s, b + 1, store::vitvann, r});
        fria.push_back({1, v, s, b + 1, r, 3, 1});
      }
      if (f.poang == 4)
        store::appendRecords(store::fil::VALFRI, fria);
      else
        fixtur::partier(1, partier);
    }
    fixtur::utgangna(1, {3});

    store::testing::nollstallLasningar();
    const auto data = store::lasTurnering(1);
    auto d = pairing::draxning(data, store::lottningssystem(f.system), 9);
    EXPECT_EQ(d.utfall, pairing::Draxutfall::parad);
    standings::stallningfunk(data);
    const auto slut = reports::slutrapport(data, "Turnering");
    reports::skrivSlutbilagor(slut.rapport);

    const auto lasta = store::testing::lasningarPerFil();
    for (const char *fil : {"1.T", "1.R", "1.U", store::fil::TURN, store::fil::POANGSYS,
                            store::fil::SELN, store::fil::VILKV, store::fil::VALFRI}) {
      // The shared free-score file belongs to free-score tournaments only.
      const int vantat = std::string(fil) == store::fil::VALFRI && f.poang != 4 ? 0 : 1;
      auto it = lasta.find(fil);
      EXPECT_EQ(it == lasta.end() ? 0 : it->second, vantat) << fil;
    }
  }
}

} // namespace

} // namespace store_turneringsdata
