#include "store/andring.h"
#include "store/catalogue.h"
#include "store/files.h"

#include "unit/tempdir.h"

#include <cstdlib>

namespace store_files {

using namespace store;

namespace {

using StoreFiles = InTempDir;

TEST_F(StoreFiles, AbsentFileReadsEmptyAndIsLeftBehindEmpty) {
  EXPECT_TRUE(readRecords<partistruct>("3.R").empty());
  ASSERT_TRUE(exists("3.R"));
  EXPECT_EQ(slurp("3.R"), "");
}

TEST_F(StoreFiles, TrailingPartialRecordIsRefusedNeverExtended) {
  partistruct a{1, 2, 1, 1, 1}, b{3, 4, 2, 3, 1};
  const std::string skadad = encode(a) + encode(b) + encode(a).substr(0, 13);
  spit("1.R", skadad);
  try {
    readRecords<partistruct>("1.R");
    ADD_FAILURE() << "a partial record was read";
  } catch (const SkadadFil &e) {
    EXPECT_EQ(e.fil(), "1.R");
    EXPECT_EQ(e.post(), 3u);
  }
  // An append after the fragment would misalign every later record.
  EXPECT_THROW(appendRecord("1.R", b), SkadadFil);
  EXPECT_EQ(slurp("1.R"), skadad);
}

TEST_F(StoreFiles, AppendThenRewriteKeepsOrder) {
  spelarstructtva a{1, "Anna", "nej", 0, 0, 0}, b{2, "Bo", "nej", 0, 0, 0};
  appendRecord("1.T", a);
  appendRecord("1.T", b);
  EXPECT_EQ(readRecords<spelarstructtva>("1.T"), (std::vector<spelarstructtva>{a, b}));
  rewriteRecords<spelarstructtva>("1.T", {b});
  EXPECT_EQ(slurp("1.T"), encode(b));
  rewriteVia<spelarstructtva>("1.T", fil::UTTEMP, {a, b});
  EXPECT_EQ(slurp("1.T"), encode(a) + encode(b));
  EXPECT_EQ(slurp(fil::UTTEMP), encode(a) + encode(b));
}

TEST_F(StoreFiles, InterruptedRewriteLeavesTheOriginal) {
  std::vector<partistruct> old{{1, 2, 1, 1, 1}, {3, 4, 2, 2, 1}};
  rewriteRecords("1.R", old);
  const std::string before = slurp("1.R");

  std::vector<partistruct> next{{1, 2, 1, 3, 1}, {3, 4, 2, 3, 1}, {5, 6, 3, 1, 1}};
  store::testing::failRewriteAfter(30);
  EXPECT_THROW(rewriteRecords("1.R", next), FileError);
  EXPECT_EQ(slurp("1.R"), before);
  // Nothing half-written is left lying around either.
  for (const auto &e : std::filesystem::directory_iterator("."))
    EXPECT_EQ(e.path().filename().string().rfind(".drax-", 0), std::string::npos) << e.path();

  rewriteRecords("1.R", next);
  EXPECT_EQ(readRecords<partistruct>("1.R"), next);
}

TEST_F(StoreFiles, FlagFiles) {
  EXPECT_EQ(readFlag(fil::STANGT), "");
  writeFlag(fil::STANGT, "1");
  EXPECT_EQ(slurp(fil::STANGT), "1");
  writeFlag(fil::SLUMPT, "monradja");
  EXPECT_EQ(readFlag(fil::SLUMPT, 9), "monradja");
  EXPECT_EQ(readFlag(fil::SLUMPT, 2), "mo");
}

TEST_F(StoreFiles, UnopenableFileEndsWithStatusOneAndTheMessage) {
  EXPECT_THROW(readRecords<partistruct>("no-such-folder/1.R"), FileError);
  EXPECT_THROW(appendRecord("no-such-folder/1.R", partistruct{}), FileError);
  EXPECT_THROW(rewriteRecords<partistruct>("no-such-folder/1.R", {}), FileError);
  EXPECT_EXIT(
      {
        try {
          readRecords<partistruct>("no-such-folder/1.R");
        } catch (const FileError &) {
          std::exit(reportFileError());
        }
      },
      ::testing::ExitedWithCode(1), "^Cannot open output file\\.\n$");
}

TEST_F(StoreFiles, AReplacedFileKeepsItsModeAndAProtectedOneIsLeftAlone) {
  namespace fs = std::filesystem;
  auto lage = [](const char *fil) { return fs::status(fil).permissions(); };
  // Root passes the kernel's checks, so the store reads the mode bits itself.
  spit("lista.txt", "Bo;4A\r\n");
  fs::permissions("lista.txt", fs::perms(0444));
  EXPECT_THROW(rewriteBytes("lista.txt", "ny"), FileError);
  EXPECT_THROW(rewriteRecords("lista.txt", std::vector{vrstruct{1}}), FileError);
  EXPECT_EQ(slurp("lista.txt"), "Bo;4A\r\n");
  EXPECT_EQ(lage("lista.txt"), fs::perms(0444));

  spit("1.T", "");
  fs::permissions("1.T", fs::perms(0640));
  rewriteRecords("1.T", std::vector{spelarstructtva{1, "Bo", "4A", 0, 0, 0}});
  EXPECT_EQ(lage("1.T"), fs::perms(0640));
  {
    Andring andring; // the journal's renames keep the mode too
    appendRecord("1.T", spelarstructtva{2, "Al", "4A", 0, 0, 0});
    andring.genomfor();
  }
  EXPECT_EQ(lage("1.T"), fs::perms(0640));
  EXPECT_EQ(readRecords<spelarstructtva>("1.T").size(), 2u);
  rewriteBytes("nytt.txt", "x");
  EXPECT_EQ(lage("nytt.txt"), fs::perms(0644));
}

TEST_F(StoreFiles, PerTournamentNames) {
  EXPECT_EQ(filnamn(1, 'T'), "1.T");
  EXPECT_EQ(filnamn(12, 'R'), "12.R");
  EXPECT_EQ(filnamn(305, 'U'), "305.U");
}

using Catalogue = InTempDir;

TEST_F(Catalogue, EmptyFolderDefaults) {
  EXPECT_EQ(nyttturneringsnummer(), 1);
  EXPECT_EQ(poangvalfunk(1), 1);
  EXPECT_EQ(schweizervariant(1), 0);
  EXPECT_FALSE(progressivkvalitet(1));
  EXPECT_EQ(senasterond(1), 0);
  EXPECT_FALSE(turnering(1).has_value());
  EXPECT_TRUE(exists(fil::POANGSYS));
  EXPECT_TRUE(exists(fil::SELN));
}

TEST_F(Catalogue, LaterRecordWinsForTheSameTournament) {
  appendRecords<poangsystem>(fil::POANGSYS, {{2, 1}, {3, 2}, {4, 1}});
  appendRecords<vilkenschweizerstruct>(fil::SELN, {{1, 1}, {0, 1}, {1, 2}});
  EXPECT_EQ(poangvalfunk(1), 4);
  EXPECT_EQ(poangvalfunk(2), 3);
  EXPECT_EQ(poangvalfunk(3), 1);
  EXPECT_EQ(schweizervariant(1), 0);
  EXPECT_EQ(schweizervariant(2), 1);
}

TEST_F(Catalogue, KthTurnRecordIsTournamentK) {
  for (int k = 1; k <= 3; ++k) {
    int n = nyttturneringsnummer();
    EXPECT_EQ(n, k);
    appendRecord(fil::TURN, turneringsstruct{n, "T" + std::to_string(n), 5, 0});
  }
  EXPECT_EQ(turnering(2)->tnamn, "T2");
  EXPECT_EQ(turnering(3)->filnamnint, 3);
  EXPECT_FALSE(turnering(4).has_value());
}

TEST_F(Catalogue, LatestRoundFromGamesOrFreeScores) {
  appendRecords<partistruct>("1.R", {{1, 2, 1, 1, 1}, {1, 3, 1, 1, 3}, {2, 3, 1, 3, 2}});
  EXPECT_EQ(senasterond(1), 3);
  appendRecord(fil::POANGSYS, poangsystem{4, 2});
  appendRecords<valfristruct>(
      fil::VALFRI, {{2, 1, 2, 1, 1, 2, 2}, {5, 1, 2, 1, 4, 2, 2}, {2, 1, 2, 1, 2, 3, 1}});
  EXPECT_EQ(fasenastevalfrirond(2), 2);
  EXPECT_EQ(senasterond(2), 2);
  EXPECT_EQ(fasenastevalfrirond(5), 4);
  appendRecord(fil::VILKV, vilkstruct{2});
  EXPECT_TRUE(progressivkvalitet(2));
  EXPECT_FALSE(progressivkvalitet(1));
}

} // namespace

} // namespace store_files
