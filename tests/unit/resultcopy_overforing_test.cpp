#include "store/files.h"
#include "tempdir.h"
#include "tools/resultcopy/overforing.h"

#include <filesystem>

namespace resultcopy_overforing {

using namespace resultcopy;

TEST(ResultcopyNames, QualifyingNamesAndNewNumbers) {
  struct Fall {
    const char *namn;
    const char *atta, *sexton;
  } fall[] = {{"3.R", "11.R", "19.R"},
              {"12.t", "20.T", "28.T"},
              {"10.U", "18.U", "26.U"},
              {"3.r", "11.R", "19.R"},
              {"105.R", "113.R", "121.R"}};
  for (const auto &f : fall) {
    EXPECT_TRUE(kvalificerar(f.namn)) << f.namn;
    EXPECT_EQ(nyttNamn(f.namn, 8), f.atta);
    EXPECT_EQ(nyttNamn(f.namn, 16), f.sexton);
  }
  for (const char *inte :
       {"7.P", "TURN", "LADDAS", "RESTEMP", "x7.U", ".R", "7.RR", "a.b.7.T", "7R"})
    EXPECT_FALSE(kvalificerar(inte)) << inte;
  EXPECT_EQ(malsokvag("/media/stick/", "11.R"), "/media/stick/11.R");
  EXPECT_EQ(malsokvag("/media/stick", "11.R"), "/media/stick/11.R");
}

class ResultcopyTest : public InTempDir {
protected:
  void SetUp() override {
    InTempDir::SetUp();
    std::filesystem::create_directory("arbete");
    std::filesystem::create_directory("stick");
  }
  void fil(const std::string &namn, const std::string &bytes) { spit("arbete/" + namn, bytes); }
};

TEST_F(ResultcopyTest, CopiesWholeFilesUnderNewNumbers) {
  std::string data("\x01\x00\xff\xff\x1a\r\n", 7);
  fil("3.R", data);
  fil("3.T", "spelare");
  fil("8.u", "u");
  fil("7.P", "pris");
  fil("TURN", "t");
  fil("RESTEMP", "r");
  Plan p = planera("arbete", "stick", 8);
  ASSERT_EQ(p.vagran, "");
  EXPECT_EQ(kopiera("arbete", "stick", p), "3 filer kopierades till stick");
  EXPECT_EQ(slurp("stick/11.R"), data);
  EXPECT_EQ(slurp("stick/11.T"), "spelare");
  EXPECT_EQ(slurp("stick/16.U"), "u");
  std::vector<std::string> pa;
  for (const auto &e : std::filesystem::directory_iterator("stick"))
    if (e.path().filename().string()[0] != '.') pa.push_back(e.path().filename().string());
  std::sort(pa.begin(), pa.end());
  EXPECT_EQ(pa, (std::vector<std::string>{"11.R", "11.T", "16.U"}));

  // An older copy on the stick is replaced.
  fil("3.T", "nyare");
  kopiera("arbete", "stick", planera("arbete", "stick", 16));
  EXPECT_EQ(slurp("stick/19.T"), "nyare");
}

TEST_F(ResultcopyTest, Refusals) {
  EXPECT_EQ(planera("arbete", "stick", 0).vagran, "Inget alternativ valt"); // before anything else
  EXPECT_EQ(planera("arbete", "stick", 8).vagran, "Inga DRAX-filer hittade");
  fil("3.R", "x");
  EXPECT_EQ(planera("arbete", "", 8).vagran, "Ingen målmapp vald");
  EXPECT_EQ(planera("arbete", "arbete/../arbete", 8).vagran,
            "Målmappen är arbetsbiblioteket självt. Välj en annan målenhet.");
  fil("105.R", "y");
  fil("03.R", "z");
  fil("3.r", "w");
  const Plan p = planera("arbete", "stick", 8);
  EXPECT_EQ(p.vagran, "Dessa filer har gruppnummer utanför 1-8, inget kopierades:\n105.R\n"
                      "Flera filer skulle få samma namn, inget kopierades:\n11.R <- 03.R 3.R 3.r");
  EXPECT_EQ(kopiera("arbete", "stick", p), p.vagran);
  EXPECT_FALSE(exists("stick/11.R"));
  EXPECT_FALSE(exists("stick/113.R"));
}

} // namespace resultcopy_overforing
