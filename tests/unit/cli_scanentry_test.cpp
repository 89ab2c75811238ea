// draxcli scanentry: the listing marks what was not read for sure, a save is
// refused while a board needs a result, and corrections with a save are one
// change of the text file and the game file, whole or not at all.
#include "store/files.h"
#include "store/records.h"

#include "unit/clikorning.h"
#include "unit/tempdir.h"

#include "mappbild.h"

#include <filesystem>

namespace cli_scanentry {

using store::partistruct;

class CliScanentry : public InTempDir {
protected:
  void SetUp() override {
    InTempDir::SetUp();
    store::rewriteRecords<store::turneringsstruct>("TURN", {{1, "Kvadrion Grupp 1", 3, 0}});
    store::rewriteRecords<store::spelarstructtva>("1.T", {{1, "Anna Berg", "4a", 0, 0, 0},
                                                          {2, "Bo Ek", "4a", 0, 0, 0},
                                                          {3, "Cia Holm", "4a", 0, 0, 0},
                                                          {4, "Dan Lind", "4a", 0, 0, 0}});
    spit("s.txt", "Kvadrion Grupp 1 draxning rond 1\r\n"
                  "Bord 1    2    Bo Ek      -    1    Anna Berg    -   1-\r\n"
                  "Bord 2    4    Dan Lind   -    3    Olle Ny      -   0-1\r\n");
  }
};

TEST_F(CliScanentry, UnreadAndDoubtfulBoardsAreListedAndHoldTheSaveBack) {
  const auto fore = mappbild::mappen();
  auto k = draxcli("scanentry s.txt");
  EXPECT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "grupp 1\nrond 1\n1\t2\t1\t?\toläst\n2\t4\t3\t0-1\ttveksam\n");
  EXPECT_EQ(mappbild::mappen(), fore); // reading writes nothing, the pairing included

  k = draxcli("scanentry s.txt --save");
  EXPECT_EQ(k.status, 2);
  EXPECT_EQ(k.fel.rfind("Dessa bord behöver ett resultat: 1, 2.", 0), 0u) << k.fel;
  EXPECT_EQ(mappbild::mappen(), fore);

  // Board 1 given, board 2 still doubtful: nothing written, the correction included.
  k = draxcli("scanentry s.txt --change 1 1 --save");
  EXPECT_EQ(k.status, 2);
  EXPECT_EQ(k.fel.rfind("Dessa bord behöver ett resultat: 2.", 0), 0u) << k.fel;
  EXPECT_EQ(mappbild::mappen(), fore);

  k = draxcli("scanentry s.txt --change 1 1 --change 2 0 --save");
  ASSERT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "grupp 1\nrond 1\n1\t2\t1\t1-0\n2\t4\t3\t0-1\n2 partier sparade i 1.R\n");
  EXPECT_EQ(store::readRecords<partistruct>("1.R"),
            (std::vector<partistruct>{{2, 1, 1, 1, 1}, {4, 3, 2, 2, 1}}));
  EXPECT_NE(slurp("s.txt").find("Anna Berg    -    1-0\r\n"), std::string::npos);
}

TEST_F(CliScanentry, ACorrectionWithASaveIsOneChange) {
  const char *args = "scanentry s.txt --change 1 1 --change 2 0 --save";
  const auto gammal = mappbild::mappen();
  setenv("DRAXCLI_DOD",
         (std::filesystem::path(std::getenv("DRAXCLI")).parent_path() / "draxcli_dod").c_str(), 0);
  auto hel = draxcli(args, std::nullopt, "", "DRAXCLI_DOD");
  ASSERT_EQ(hel.status, 0) << hel.fel;
  const auto ny = mappbild::mappen();
  ASSERT_NE(ny.at("s.txt"), gammal.at("s.txt"));
  ASSERT_TRUE(ny.count("1.R"));
  const auto at = hel.fel.rfind("steg ");
  ASSERT_NE(at, std::string::npos) << hel.fel;
  const int steg = std::atoi(hel.fel.c_str() + at + 5);
  ASSERT_GT(steg, 0);
  for (int s = 0; s < steg; ++s) {
    mappbild::aterstallTill(gammal);
    draxcli(args, std::nullopt, "DRAX_DOD_VID_STEG=" + std::to_string(s), "DRAXCLI_DOD");
    // scanentry itself finishes or undoes what a killed run left before it reads.
    ASSERT_EQ(draxcli("scanentry s.txt").status, 0);
    const auto efter = mappbild::mappen();
    EXPECT_TRUE(efter == gammal || efter == ny) << "killed before step " << s << " of " << steg;
  }
}

} // namespace cli_scanentry
