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

namespace cli_fel {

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
  // A window chain of drax runs: it holds the folder, and "STANGT" says so.
  {
    Mapplas las(".");
    writeFlag(fil::STANGT, "1");
    auto k = draxcli("takeback 1");
    EXPECT_EQ(k.status, 6);
    EXPECT_NE(k.fel.find("drax"), std::string::npos) << k.fel;
    EXPECT_EQ(draxcli("join 1 Ny --club SK").status, 6);
  }
  // The drax that wrote it died: its "1" no longer counts.
  EXPECT_EQ(readAll(fil::STANGT), "1");
  EXPECT_EQ(draxcli("join 1 Ny --club SK").status, 0);
}

// A command that only reads creates and changes no file, and reads an absent
// file as empty.
TEST_F(DraxcliFel, ReadingWritesNothing) {
  ok("new Vinter --rounds 5 --system monrad --club", sexKlubb);
  for (const char *bort : {"1.R", "1.U", "SLASK", "VILKV", "POANGSYS", ".draxlas"})
    std::filesystem::remove(bort);
  const Mapp fore = mappen();
  for (const char *args : {"list", "standings 1", "standings 1 --elo", "check", "check 1",
                           "categories 1", "startlist 1"}) {
    auto k = draxcli(args);
    EXPECT_EQ(k.status, 0) << args << ": " << k.fel;
    EXPECT_EQ(mappen(), fore) << args;
    // Not even the lock file, until a command that may change the folder runs.
    if (std::string(args).rfind("check", 0) == 0) {
      EXPECT_FALSE(std::filesystem::exists(".draxlas"));
    }
  }
}

struct Skadefall {
  const char *namn;
  std::function<void()> skada;
  const char *args; // a command that reads the damaged file
  const char *fil;
};

void skrivBytes(const std::string &fil, const std::string &b) {
  std::ofstream(fil, std::ios::binary) << b;
}

// Damage no program of the suite writes, on a Monrad tournament of six
// players after round 1 (the folder of skadad()).
const std::vector<Skadefall> &skadefall() {
  static const std::vector<Skadefall> fall{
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
      {"partial last game", [] { skrivBytes("1.R", readAll("1.R") + std::string(7, '\1')); },
       "pair 1", "1.R"},
      {"name with a line end",
       [] {
         std::string b = readAll("1.T");
         b[4 + 1] = '\n';
         skrivBytes("1.T", b);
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
      {"duplicated player, withdraw",
       [] {
         appendRecord<spelarstructtva>("1.T", {2, "Bo", "SK", 0, 0, 0});
       },
       "withdraw 1 1", "1.T"},
      {"duplicated player, elo",
       [] {
         appendRecord<spelarstructtva>("1.T", {2, "Bo", "SK", 0, 0, 0});
       },
       "elo 1 1=2100", "1.T"},
      {"duplicated player, edit",
       [] {
         appendRecord<spelarstructtva>("1.T", {2, "Bo", "SK", 0, 0, 0});
       },
       "edit 1 1 --name Ada", "1.T"},
      {"duplicated player, category",
       [] {
         appendRecord<spelarstructtva>("1.T", {2, "Bo", "SK", 0, 0, 0});
       },
       "category 1 Dam 1", "1.T"},
      {"truncated Elo list",
       [] {
         skrivBytes("1.E", encode(elostructab{1, 2100, "FM"}) + std::string(20, '\0'));
       },
       "report 1 final", "1.E"},
      {"Elo out of range",
       [] {
         appendRecord<elostructab>("1.E", {1, 90'000, "GM"});
       },
       "standings 1 --elo", "1.E"},
      {"a billion kronor prize",
       [] {
         appendRecord<penningstruct>("1.P", {0, 1, 1'000'000'000});
       },
       "standings 1 --prizes", "1.P"},
      {"minus seven groups",
       [] {
         appendRecord<rankingstruct>("1.G", {0, -7, 2, 1, 0});
       },
       "standings 1 --groups", "1.G"},
      {"a huge group count",
       [] {
         appendRecord<rankingstruct>("1.G", {0, 2'000'000'000, 2, 1, 0});
       },
       "standings 1 --groups", "1.G"},
      {"category prize out of range",
       [] {
         appendRecord<egenkategoriastruct>("1.K", {"Dam   5", 1, 2'000'000'000});
       },
       "categories 1", "1.K"},
  };
  return fall;
}

void skadad(const Skadefall &f) {
  aterstallTill({});
  ok("new Vinter --rounds 5 --system monrad --club", sexKlubb);
  ok("pair 1");
  ok("results 1 1 r 1");
  f.skada();
}

TEST_F(DraxcliFel, DamagedFilesGiveOneClearMessageAndTheirOwnStatus) {
  for (const auto &f : skadefall()) {
    SCOPED_TRACE(f.namn);
    skadad(f);
    const Mapp fore = mappen();
    auto k = draxcli(f.args);
    EXPECT_EQ(k.status, 7) << k.fel;
    EXPECT_EQ(k.fel.find('\n'), k.fel.size() - 1) << "one line: " << k.fel;
    EXPECT_NE(k.fel.find(std::string("Datafilen ") + f.fil), std::string::npos) << k.fel;
    EXPECT_EQ(mappen(), fore);
  }
  EXPECT_FALSE(std::filesystem::exists("../elsewhere"));
}

// check names every damaged record; repair backs the files up and makes the
// smallest change after which every command works again.
TEST_F(DraxcliFel, CheckFindsAndRepairMendsEveryDamage) {
  const char *kommandon[] = {"list",         "standings 1", "standings 1 --elo",
                             "categories 1", "pair 1",      "report 1 final",
                             "trf 1",        "withdraw 1 5"};
  for (const auto &f : skadefall()) {
    SCOPED_TRACE(f.namn);
    skadad(f);
    const bool vanlig = std::filesystem::is_regular_file(std::filesystem::symlink_status(f.fil));
    const std::string original = vanlig ? readAll(f.fil) : "";
    for (const char *args : {"check", "check 1"}) {
      auto k = draxcli(args);
      EXPECT_EQ(k.status, 7) << args << ": " << k.fel;
      EXPECT_NE(k.ut.find(std::string("Datafilen ") + f.fil), std::string::npos) << k.ut;
    }
    auto r = draxcli("repair 1");
    ASSERT_EQ(r.status, 0) << r.fel;
    EXPECT_NE(r.ut.find(f.fil), std::string::npos) << r.ut;
    auto c = draxcli("check");
    EXPECT_EQ(c.status, 0) << c.ut;
    EXPECT_EQ(c.ut, "");
    for (const char *args : kommandon) {
      auto k = draxcli(args);
      EXPECT_EQ(k.status, 0) << args << ": " << k.fel;
    }
    // The backup holds the original bytes.
    std::vector<std::filesystem::path> kopior;
    for (const auto &e : std::filesystem::directory_iterator("draxbackup"))
      kopior.push_back(e.path());
    ASSERT_EQ(kopior.size(), 1u);
    if (vanlig) {
      std::ifstream in(kopior[0] / f.fil, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);
    }
  }
  // Two damaged files: both are listed, and nothing is changed by looking.
  skadad(skadefall()[0]);
  skrivBytes("1.U", std::string(30, 'x'));
  const Mapp fore = mappen();
  auto k = draxcli("check");
  EXPECT_EQ(k.status, 7);
  EXPECT_NE(k.ut.find("Datafilen 1.R"), std::string::npos) << k.ut;
  EXPECT_NE(k.ut.find("Datafilen 1.U"), std::string::npos) << k.ut;
  EXPECT_EQ(mappen(), fore);
  EXPECT_EQ(draxcli("check 9").status, 2);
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

} // namespace cli_fel
