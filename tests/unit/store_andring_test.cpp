// All-or-nothing changes, recovery on opening, safe appends and the checks
// that refuse damaged files.
#include "store/andring.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/kontroll.h"

#include "unit/tempdir.h"

#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace store_andring {

using namespace store;

namespace {

using Andringar = InTempDir;

// Every file of the folder by name, the lock file aside.
std::map<std::string, std::string> mappen() {
  std::map<std::string, std::string> m;
  for (const auto &e : std::filesystem::directory_iterator(".")) {
    std::string namn = e.path().filename().string();
    if (namn == ".draxlas") continue;
    std::ifstream in(namn, std::ios::binary);
    m[namn] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return m;
}

const std::vector<spelarstructtva> fyra{{1, "Anna", "nej", 0, 0, 0},
                                        {2, "Bo", "nej", 0, 0, 0},
                                        {3, "Cia", "nej", 0, 0, 0},
                                        {4, "Frirond", "nej", 0, 0, 0}};

void gammalTurnering() {
  rewriteRecords<turneringsstruct>(fil::TURN, {{1, "Cup", 5, 0}});
  rewriteRecords("1.T", fyra);
  rewriteRecords<partistruct>("1.R", {{1, 2, 1, 1, 1}, {3, 4, 2, 1, 1}});
}

// A change of four files: a rewrite, two appends and a new empty file.
void andra() {
  rewriteRecords<spelarstructtva>("1.T", {fyra[0], fyra[1]});
  appendRecord("1.R", partistruct{2, 1, 1, 3, 2});
  appendRecord(fil::TURN, turneringsstruct{2, "Cup 2", 3, 1});
  rewriteRecords<spelarstructtva>("2.T", {});
}

TEST_F(Andringar, ReadsSeeTheChangeTheDiskOnlyOnceItIsCommitted) {
  gammalTurnering();
  const auto fore = mappen();
  {
    Andring a;
    andra();
    EXPECT_EQ(readRecords<spelarstructtva>("1.T").size(), 2u);
    EXPECT_EQ(turneringar().size(), 2u);
    EXPECT_EQ(mappen(), fore);
  } // not committed: nothing written
  EXPECT_EQ(mappen(), fore);

  {
    Andring a;
    andra();
    {
      Andring inre; // joins the outer change
      appendRecord("1.R", partistruct{4, 3, 2, 1, 2});
      inre.genomfor();
    }
    EXPECT_EQ(mappen(), fore);
    a.genomfor();
  }
  EXPECT_EQ(readRecords<partistruct>("1.R").size(), 4u);
  EXPECT_EQ(turneringar().size(), 2u);
  EXPECT_TRUE(exists("2.T"));
  EXPECT_FALSE(exists(journalfil));
}

TEST_F(Andringar, AKillAtAnyWriteStepLeavesTheOldOrTheNewFolder) {
  gammalTurnering();
  const auto gammal = mappen();
  // The number of steps of the whole change, counted without a kill.
  store::testing::dodVidSteg(std::nullopt);
  {
    Andring a;
    andra();
    a.genomfor();
  }
  const int steg = store::testing::antalSteg();
  const auto ny = mappen();
  ASSERT_NE(ny, gammal);
  ASSERT_GE(steg, 6); // four files, the journal and its rename at least

  int sagsGammal = 0, sagsNy = 0;
  for (int k = 0; k <= steg; ++k) {
    for (const auto &[namn, innehall] : mappen())
      std::filesystem::remove(namn);
    for (const auto &[namn, innehall] : gammal)
      spit(namn, innehall);
    store::testing::dodVidSteg(k);
    {
      Andring a;
      andra();
      a.genomfor();
    }
    EXPECT_EQ(store::testing::dod(), k < steg) << k;
    store::testing::dodVidSteg(std::nullopt);
    // The next program to open the folder.
    aterstall();
    auto efter = mappen();
    EXPECT_TRUE(efter == gammal || efter == ny) << "killed before step " << k;
    sagsGammal += efter == gammal;
    sagsNy += efter == ny;
  }
  // Before the journal counts the old folder stays, after it the new one.
  EXPECT_GT(sagsGammal, 0);
  EXPECT_GT(sagsNy, 1);
}

TEST_F(Andringar, ScratchFilesAloneAreNeverFlushedDataFilesAlways) {
  struct Fall {
    const char *namn;
    std::vector<std::string> filer;
    bool flushar;
  } fall[] = {
      {"the pairing's hand-over", {fil::LSKICKA, fil::SKICKAP, fil::VILKSY, fil::VALDR}, false},
      {"a data file among them", {fil::LSKICKA, "1.R"}, true},
      {"a data file alone", {"1.T"}, true},
  };
  for (const auto &f : fall) {
    SCOPED_TRACE(f.namn);
    const int fore = store::testing::antalSynkningar();
    Andring andring;
    for (const auto &namn : f.filer)
      writeFlag(namn, f.namn);
    andring.genomfor();
    EXPECT_EQ(store::testing::antalSynkningar() > fore, f.flushar);
    for (const auto &namn : f.filer)
      EXPECT_EQ(slurp(namn), f.namn) << namn;
    EXPECT_FALSE(std::filesystem::exists(journalfil));
  }
  // Outside a change too.
  const int fore = store::testing::antalSynkningar();
  writeFlag(fil::VILKSY, "1");
  EXPECT_EQ(store::testing::antalSynkningar(), fore);
  writeFlag(fil::STANGT, "0");
  EXPECT_GT(store::testing::antalSynkningar(), fore);
}

TEST_F(Andringar, OpeningRemovesOwnTemporariesAndNoOtherFiles) {
  gammalTurnering();
  spit(".drax-abc123", "half");
  spit("SLASK", "scratch");
  spit("TEMPT", "scratch");
  // A journal naming files outside the folder is not followed.
  spit(".drax-x", "evil");
  spit(journalfil, "draxjournal 1\n.drax-x\t../utanfor\nslut\n");
  aterstall();
  EXPECT_FALSE(exists(".drax-abc123"));
  EXPECT_FALSE(exists(".drax-x"));
  EXPECT_FALSE(exists(journalfil));
  EXPECT_FALSE(exists("../utanfor"));
  EXPECT_EQ(slurp("SLASK"), "scratch");
  EXPECT_EQ(slurp("TEMPT"), "scratch");
  EXPECT_EQ(readRecords<spelarstructtva>("1.T"), fyra);
}

TEST_F(Andringar, AnAppendThatFailsLeavesTheFileAsItWas) {
  gammalTurnering();
  const std::string fore = slurp("1.R");
  // A full disk after a few bytes of the new content.
  store::testing::failRewriteAfter(7);
  EXPECT_THROW(appendRecord("1.R", partistruct{2, 1, 1, 3, 2}), FileError);
  EXPECT_EQ(slurp("1.R"), fore);
  appendRecord("1.R", partistruct{2, 1, 1, 3, 2});
  EXPECT_EQ(readRecords<partistruct>("1.R").size(), 3u);
}

// A full disk while a change is written: the message names the file and
// says that nothing was changed, which holds.
TEST_F(Andringar, AFullDiskNamesTheFileAndChangesNothing) {
  gammalTurnering();
  const auto fore = mappen();
  store::testing::failRewriteAfter(7);
  try {
    Andring a;
    andra();
    a.genomfor();
    ADD_FAILURE() << "the full disk went unnoticed";
  } catch (const FileError &e) {
    const std::string t = skrivfelText(e);
    EXPECT_FALSE(e.fil().empty());
    EXPECT_NE(t.find("Filen " + e.fil() + " kunde inte skrivas: disken är full"), std::string::npos)
        << t;
    EXPECT_NE(t.find("Ingenting ändrades."), std::string::npos) << t;
  }
  EXPECT_EQ(mappen(), fore);
  // A file that cannot be opened is no write failure: no such line.
  EXPECT_EQ(skrivfelText(FileError("1.R")), "");
}

TEST_F(Andringar, AChangeIsRefusedUpFrontInAFolderThatCannotBeWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes any folder";
  gammalTurnering();
  ::chmod(".", 0555);
  EXPECT_THROW(Andring(), FileError);
  ::chmod(".", 0755);
}

struct Skada {
  const char *namn;
  std::string fil;
  std::function<void()> gor;
  std::size_t post; // 0: the whole file
};

std::string post(const partistruct &p) { return encode(p); }

TEST_F(Andringar, DamagedFilesAreRefusedNamingFileAndRecord) {
  auto ettR = [](std::vector<partistruct> ps) { return [ps] { rewriteRecords("1.R", ps); }; };
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<Skada> fall{
      {"self pairing", "1.R", ettR({{1, 2, 1, 1, 1}, {3, 3, 2, 1, 1}}), 2},
      {"round beyond reason", "1.R", ettR({{1, 2, 1, 1, 2'000'000'000}}), 1},
      {"negative start number", "1.R", ettR({{1, 2, 1, 1, 1}, {-4, 3, 2, 1, 1}}), 2},
      {"start number 2147483647", "1.T",
       [] {
         rewriteRecords<spelarstructtva>("1.T", {{2147483647, "A", "nej", 0, 0, 0}});
       },
       1},
      {"TAB in a name", "1.T",
       [] {
         // No writer stores a TAB: put it into the bytes.
         rewriteRecords<spelarstructtva>("1.T", {{1, "AxB", "nej", 0, 0, 0}});
         std::string b = readAll("1.T");
         b[b.find("AxB") + 1] = '\t';
         rewriteBytes("1.T", b);
       },
       1},
      {"name without NUL", "1.T",
       [] {
         std::string r = encode(spelarstructtva{1, "A", "nej", 0, 0, 0});
         std::fill(r.begin() + 4, r.begin() + 34, 'x');
         spit("1.T", r);
       },
       1},
      {"infinite points", fil::LSKICKA,
       [inf] {
         rewriteRecords<spelarstructtvac>(fil::LSKICKA, {{1, "A", "nej", 0, inf, 0, 0}});
       },
       1},
      {"NaN score", fil::VALFRI,
       [] {
         rewriteRecords<valfristruct>(
             fil::VALFRI, {{1, 1, 2, 1, 1, std::numeric_limits<double>::quiet_NaN(), 1}});
       },
       1},
      {"truncated", "1.R",
       [] {
         spit("1.R", post({1, 2, 1, 1, 1}) + "abc");
       },
       2},
      {"directory", "1.R", [] { std::filesystem::create_directory("1.R"); }, 0},
      {"FIFO", "1.R", [] { ::mkfifo("1.R", 0644); }, 0},
      {"symlink", "1.R", [] { std::filesystem::create_symlink("/etc/passwd", "1.R"); }, 0},
      {"3 GB sparse file", "1.R",
       [] {
         int fd = ::open("1.R", O_WRONLY | O_CREAT, 0644);
         ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0);
         ::close(fd);
       },
       0},
  };
  for (const auto &f : fall) {
    std::filesystem::remove_all(f.fil);
    f.gor();
    auto las = [&] {
      if (f.fil == "1.T") return readRecords<spelarstructtva>(f.fil).size();
      if (f.fil == fil::LSKICKA) return readRecords<spelarstructtvac>(f.fil).size();
      if (f.fil == fil::VALFRI) return readRecords<valfristruct>(f.fil).size();
      return readRecords<partistruct>(f.fil).size();
    };
    try {
      las();
      ADD_FAILURE() << f.namn << ": read without complaint";
    } catch (const SkadadFil &e) {
      EXPECT_EQ(e.fil(), f.fil) << f.namn;
      EXPECT_EQ(e.post(), f.post) << f.namn;
      EXPECT_NE(e.meddelande().find(f.fil), std::string::npos) << e.meddelande();
    }
    std::filesystem::remove_all(f.fil);
  }
  // A symlink is never written through either.
  spit("mal", "x");
  std::filesystem::create_symlink("mal", "1.U");
  EXPECT_THROW(appendRecord("1.U", fyra[0]), SkadadFil);
  EXPECT_EQ(slurp("mal"), "x");
}

TEST_F(Andringar, TheTournamentCheckRefusesWhatNoProgramWrites) {
  struct Fall {
    const char *namn;
    std::vector<spelarstructtva> t;
    std::vector<partistruct> r;
    std::vector<spelarstructtva> u;
    std::string fil;
    std::size_t post;
  } fall[] = {
      {"sound", fyra, {{1, 2, 1, 1, 1}, {3, 4, 2, 1, 1}}, {fyra[1]}, "", 0},
      {"bye beyond the field is sound",
       {fyra[0], fyra[1], fyra[2]},
       {{1, 2, 1, 1, 1}, {3, 4, 2, 1, 1}},
       {},
       "",
       0},
      {"start number twice", {fyra[0], fyra[1], fyra[1]}, {}, {}, "1.T", 3},
      {"game with a number outside the field", fyra, {{1, 9, 1, 1, 1}}, {}, "1.R", 1},
      {"player twice in a round", fyra, {{1, 2, 1, 1, 1}, {3, 1, 2, 1, 1}}, {}, "1.R", 2},
      {"the same game twice", fyra, {{1, 2, 1, 1, 1}, {1, 2, 1, 1, 1}}, {}, "1.R", 2},
      {"withdrawn player outside the field", fyra, {}, {{7, "X", "nej", 0, 0, 0}}, "1.U", 1},
  };
  rewriteRecords<turneringsstruct>(fil::TURN, {{1, "Cup", 5, 0}});
  for (const auto &f : fall) {
    rewriteRecords("1.T", f.t);
    rewriteRecords("1.R", f.r);
    rewriteRecords("1.U", f.u);
    if (f.fil.empty()) {
      EXPECT_NO_THROW(kontrolleraTurnering(1)) << f.namn;
      continue;
    }
    try {
      kontrolleraTurnering(1);
      ADD_FAILURE() << f.namn << ": passed";
    } catch (const SkadadFil &e) {
      EXPECT_EQ(e.fil(), f.fil) << f.namn;
      EXPECT_EQ(e.post(), f.post) << f.namn;
    }
  }
}

} // namespace

} // namespace store_andring
