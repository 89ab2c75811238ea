// draxcli under faults: a kill at every write step of every write command,
// two writers at once, a busy or damaged folder, and input that is refused.
#include "store/catalogue.h"
#include "store/files.h"
#include "store/mapplas.h"

#include "unit/clikorning.h"
#include "unit/tempdir.h"

#include "mappbild.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <thread>

using namespace store;

namespace {

using mappbild::aterstallTill;
using mappbild::Mapp;
using mappbild::mappen;

// The command run by the draxcli that dies before write step `steg`.
Korning dodVid(const std::string &args, const std::optional<std::string> &in,
               std::optional<int> steg) {
  static const bool satt = [] {
    if (const char *cli = std::getenv("DRAXCLI"))
      setenv("DRAXCLI_DOD", (std::filesystem::path(cli).parent_path() / "draxcli_dod").c_str(), 0);
    return true;
  }();
  (void)satt;
  std::string miljo = steg ? "DRAX_DOD_VID_STEG=" + std::to_string(*steg) : "";
  return draxcli(args, in, miljo, "DRAXCLI_DOD");
}

int antalSteg(const std::string &fel) {
  auto at = fel.rfind("steg ");
  return at == std::string::npos ? -1 : std::atoi(fel.c_str() + at + 5);
}

void ok(const std::string &args, std::optional<std::string> in = std::nullopt) {
  auto k = draxcli(args, in);
  ASSERT_EQ(k.status, 0) << args << ": " << k.fel;
}

const char *sexKlubb = "Anna;SK\nBo;SK\nCia;SK\nDan;SK\nEva;SK\n";

struct Kommando {
  const char *namn;
  std::function<void()> fore; // builds the folder the command starts from
  std::string args;
  std::optional<std::string> in = std::nullopt;
};

class DraxcliFel : public InTempDir {};

TEST_F(DraxcliFel, AKillAtAnyWriteStepLeavesTheOldOrTheNewTournament) {
  auto monrad = [] { ok("new Vinter --rounds 5 --system monrad --club", sexKlubb); };
  auto spelad = [&] {
    monrad();
    ok("pair 1");
    ok("results 1 1 r 1");
  };
  auto valfri = [] {
    ok("new Fri --rounds 3 --system monrad --points 4", "A\nB\nC\nD\n");
    ok("pair 1");
  };
  const std::vector<Kommando> kommandon{
      {"new", [] {}, "new Vinter --rounds 5 --system monrad --club", sexKlubb},
      {"new beside another", monrad, "new Sommar --rounds 4 --system swiss --ranking --progressive",
       "Ada;1800\nBea;1700\nCe;1600\n"},
      {"join before the start", monrad, "join 1 Ny --club SK"},
      {"join after the start", spelad, "join 1 Ny --club SK"},
      {"withdraw before the start", monrad, "withdraw 1 2"},
      {"withdraw after the start", spelad, "withdraw 1 2"},
      {"pair", spelad, "pair 1"},
      {"results",
       [&] {
         monrad();
         ok("pair 1");
       },
       "results 1 1 0 -"},
      {"free-score results", valfri, "results 1 3-1 2.5-1.5"},
      {"take back round 1 after a withdrawal",
       [&] {
         spelad();
         ok("withdraw 1 3");
       },
       "takeback 1"},
      {"take back a free-score round",
       [&] {
         valfri();
         ok("results 1 3-1 2.5-1.5");
       },
       "takeback 1"},
      {"fix a postponed game",
       [&] {
         monrad();
         ok("pair 1");
         ok("results 1 u 1 1");
       },
       "fix 1 1 2 r"},
      {"report with a pairing", spelad, "report 1 pairing"},
      {"prizes", monrad, "prizes 1 1=500 2=300"},
      {"elo", monrad, "elo 1 1=2100/FM 2=1900"},
      {"edit a player", spelad, "edit 1 2 --name Bosse --club IK"},
  };
  for (const auto &k : kommandon) {
    SCOPED_TRACE(k.namn);
    aterstallTill({});
    k.fore();
    const Mapp gammal = mappen();
    auto hel = dodVid(k.args, k.in, std::nullopt);
    ASSERT_EQ(hel.status, 0) << hel.fel;
    const Mapp ny = mappen();
    const int steg = antalSteg(hel.fel);
    ASSERT_GT(steg, 0) << hel.fel;
    ASSERT_NE(ny, gammal);
    for (int s = 0; s < steg; ++s) {
      aterstallTill(gammal);
      dodVid(k.args, k.in, s);
      // Any program that opens the folder next finishes or undoes the change.
      ASSERT_EQ(draxcli("list").status, 0);
      const Mapp efter = mappen();
      EXPECT_TRUE(efter == gammal || efter == ny) << "killed before step " << s << " of " << steg;
    }
  }
}

TEST_F(DraxcliFel, TwoWritersAtOnceLoseNothing) {
  for (const bool startad : {false, true}) {
    aterstallTill({});
    ok("new Vinter --rounds 5 --system monrad --club", sexKlubb);
    if (startad) {
      ok("pair 1");
      ok("results 1 1 r 1");
    }
    for (int varv = 0; varv < 5; ++varv) {
      int status[2] = {-1, -1};
      auto join = [&](int i) {
        std::string cmd = std::string(std::getenv("DRAXCLI")) + " join 1 P" + std::to_string(varv) +
                          "_" + std::to_string(i) + " --club SK > /dev/null 2>&1";
        int st = std::system(cmd.c_str());
        status[i] = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
      };
      std::thread a(join, 0), b(join, 1);
      a.join();
      b.join();
      for (int i : {0, 1}) {
        // Served one after the other, or refused as busy: never lost.
        EXPECT_TRUE(status[i] == 0 || status[i] == 6) << status[i];
        std::string namn = "P" + std::to_string(varv) + "_" + std::to_string(i);
        auto t = readRecords<spelarstructtva>("1.T");
        bool med = std::any_of(t.begin(), t.end(), [&](const auto &s) { return s.namn == namn; });
        EXPECT_EQ(med, status[i] == 0) << namn;
      }
    }
    std::set<int> nummer;
    for (const auto &s : readRecords<spelarstructtva>("1.T"))
      EXPECT_TRUE(nummer.insert(s.nr).second) << "start number " << s.nr << " twice";
  }
}

TEST_F(DraxcliFel, ABusyFolderIsRefusedWithItsOwnStatus) {
  ok("new Vinter --rounds 5 --system monrad --club", sexKlubb);
  const Mapp fore = mappen();
  {
    Mapplas las(".");
    auto k = draxcli("withdraw 1 2");
    EXPECT_EQ(k.status, 6);
    EXPECT_NE(k.fel.find(mappUpptagenText), std::string::npos) << k.fel;
  }
  EXPECT_EQ(mappen(), fore);
  // A window chain of drax runs: "STANGT" says so.
  writeFlag(fil::STANGT, "1");
  auto k = draxcli("takeback 1");
  EXPECT_EQ(k.status, 6);
  EXPECT_NE(k.fel.find("drax"), std::string::npos) << k.fel;
  EXPECT_EQ(draxcli("join 1 Ny --club SK").status, 6);
  writeFlag(fil::STANGT, "0");
  EXPECT_EQ(draxcli("join 1 Ny --club SK").status, 0);
}

TEST_F(DraxcliFel, DamagedFilesGiveOneClearMessageAndTheirOwnStatus) {
  struct Fall {
    const char *namn;
    std::function<void()> skada;
    const char *args;
    const char *fil;
  } fall[] = {
      {"self pairing",
       [] {
         appendRecord<partistruct>("1.R", {3, 3, 3, 1, 1});
       },
       "standings 1", "1.R"},
      {"game outside the field",
       [] {
         appendRecord<partistruct>("1.R", {3, 40, 3, 1, 1});
       },
       "pair 1", "1.R"},
      {"huge round",
       [] {
         appendRecord<partistruct>("1.R", {3, 6, 3, 1, 2'000'000'000});
       },
       "report 1 final", "1.R"},
      {"name with a line end",
       [] {
         auto t = readRecords<spelarstructtva>("1.T");
         std::string b;
         for (auto &s : t)
           b += encode(s);
         b[4 + 1] = '\n';
         std::ofstream("1.T", std::ios::binary) << b;
       },
       "standings 1", "1.T"},
      {"FIFO",
       [] {
         std::filesystem::remove("1.U");
         ::mkfifo("1.U", 0644);
       },
       "standings 1", "1.U"},
      {"symlink",
       [] {
         std::filesystem::remove("1.R");
         std::filesystem::create_symlink("../elsewhere", "1.R");
       },
       "results 1 1 0 1", "1.R"},
      {"duplicated player",
       [] {
         appendRecord<spelarstructtva>("1.T", {2, "Bo", "SK", 0, 0, 0});
       },
       "withdraw 1 1", "1.T"},
  };
  for (const auto &f : fall) {
    SCOPED_TRACE(f.namn);
    aterstallTill({});
    ok("new Vinter --rounds 5 --system monrad --club", sexKlubb);
    ok("pair 1");
    ok("results 1 1 r 1");
    f.skada();
    const Mapp fore = mappen();
    auto k = draxcli(f.args);
    EXPECT_EQ(k.status, 7) << k.fel;
    EXPECT_EQ(k.fel.find('\n'), k.fel.size() - 1) << "one line: " << k.fel;
    EXPECT_NE(k.fel.find(std::string("Datafilen ") + f.fil), std::string::npos) << k.fel;
    EXPECT_EQ(mappen(), fore);
  }
  EXPECT_FALSE(std::filesystem::exists("../elsewhere"));
}

TEST_F(DraxcliFel, RefusedInputWritesNothing) {
  ok("new Fri --rounds 3 --system monrad --points 4", "A\nB\nC\n");
  ok("pair 1");
  const Mapp fore = mappen();
  struct Fall {
    const char *args;
    std::optional<std::string> in;
  } fall[] = {
      {"results 1 3-1", std::nullopt}, // a board missing
      {"results 1 x-y -", std::nullopt},
      {"results 1 1e308-5 -", std::nullopt},
      {"join 1 $'A\\tB'", std::nullopt},
      {"join 1 $'A\\nB'", std::nullopt},
      {"new X --rounds 3 --system monrad", std::string("A\nB\tC\n")},
      {"new X --rounds 3 --system monrad", std::string("A\nB\0C\n", 6)},
      {"new X --rounds 3 --system monrad", std::string("\n\n")},
  };
  for (const auto &f : fall) {
    auto k = draxcli(f.args, f.in);
    EXPECT_EQ(k.status, 2) << f.args << ": " << k.fel;
    EXPECT_EQ(mappen(), fore) << f.args;
  }
  // Three players: the bye's board may be "-".
  auto k = draxcli("results 1 3-1 -");
  EXPECT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(readRecords<valfristruct>(fil::VALFRI).size(), 2u);
}

} // namespace
