#include "store/files.h"
#include "tools/groupsplit/grupper.h"

#include "tempdir.h"

#include <set>

namespace groupsplit_grupper {

using namespace groupsplit;

namespace {
// The group letters of the positions 0 .. n-1 of one block.
std::string bokstaver(int N, int n) {
  std::string s;
  for (int p = 0; p < n; ++p)
    s += suffix(N, grupp(N, 0, p, n));
  return s;
}
} // namespace

TEST(GroupsplitRule, HalvesQuartersAndEighths) {
  struct Fall {
    int N, n;
    const char *grupper;
  };
  const Fall fall[] = {
      {2, 1, "a"},           {2, 5, "aaabb"},
      {2, 4, "aabb"},        {4, 1, "a"},
      {4, 5, "aabcd"},       {4, 8, "aabbccdd"},
      {8, 1, "d"},           {8, 2, "bf"},
      {8, 3, "bdg"},         {8, 4, "aceg"},
      {8, 5, "acdfh"},       {8, 8, "abcdefgh"},
      {8, 10, "abbcdeffgh"}, {8, 16, "aabbccddeeffgghh"},
  };
  for (const Fall &f : fall)
    EXPECT_EQ(bokstaver(f.N, f.n), f.grupper) << "N=" << f.N << " n=" << f.n;
}

TEST(GroupsplitRule, SixteenGoesOutAndBack) {
  const int par[16][2] = {{0, 30},  {1, 29},  {2, 28},  {3, 27}, {4, 26},  {5, 25},
                          {6, 24},  {7, 23},  {8, 22},  {9, 21}, {10, 20}, {11, 19},
                          {12, 18}, {13, 17}, {14, 16}, {15, 31}};
  for (int g = 0; g < 16; ++g)
    for (int p : par[g])
      EXPECT_EQ(grupp(16, 0, p, 40), g) << "p=" << p;
  EXPECT_EQ(grupp(16, 0, 32, 40), -1);
  EXPECT_EQ(suffix(16, 15), "p");
}

TEST(GroupsplitRule, ThirtyTwoAlternatesByBlockAndPosition) {
  auto gr = [](int j, int p) { return grupp(32, j, p, 40) + 1; }; // 1-based
  EXPECT_EQ(
      (std::vector<int>{gr(0, 0), gr(0, 1), gr(0, 2), gr(0, 3), gr(0, 4), gr(0, 5), gr(0, 6)}),
      (std::vector<int>{1, 4, 5, 8, 9, 12, 13}));
  EXPECT_EQ(
      (std::vector<int>{gr(1, 0), gr(1, 1), gr(1, 2), gr(1, 3), gr(1, 4), gr(1, 5), gr(1, 6)}),
      (std::vector<int>{2, 3, 6, 7, 10, 11, 14}));
  EXPECT_EQ(gr(2, 0), 1);
  EXPECT_EQ(gr(0, 7), 15);
  EXPECT_EQ(gr(1, 24), 32);
  EXPECT_EQ((std::vector<int>{gr(0, 25), gr(0, 26), gr(0, 27), gr(0, 28), gr(0, 29), gr(0, 30)}),
            (std::vector<int>{31, 30, 29, 28, 27, 32}));
  EXPECT_EQ(gr(0, 31), 0); // no group
  EXPECT_EQ(suffix(32, 31), "_32");
  // Each of the positions 0..30 has a group in every block; two neighbouring
  // blocks share the first 14 groups out between them.
  for (int j = 0; j < 3; ++j)
    for (int p = 0; p <= 30; ++p) {
      EXPECT_GE(grupp(32, j, p, 31), 0) << p;
      EXPECT_LT(grupp(32, j, p, 31), 32) << p;
    }
  std::multiset<int> forsta;
  for (int j = 0; j < 2; ++j)
    for (int p = 0; p <= 6; ++p)
      forsta.insert(grupp(32, j, p, 31));
  for (int g = 0; g < 14; ++g)
    EXPECT_EQ(forsta.count(g), 1u) << g;
}

class GroupsplitFiler : public InTempDir {};

TEST_F(GroupsplitFiler, WritesEachGroupWithLinesAsRead) {
  // Two blocks of 4A (4A turns up again after 4B) and one of 4B; blanks kept.
  spit("k.txt", "A1;4A\r\nA2;4A\nZide ; 4B \r\nB2;4;B\r\n\r\n  \r\nA3;4A\nA4;4A");
  // Not in class blocks: asked about first, nothing written.
  Utfall u = SplitIntoGroups("k.txt", 2, false);
  ASSERT_FALSE(u.fraga.empty());
  EXPECT_FALSE(exists("ka.txt"));
  u = SplitIntoGroups("k.txt", 2, false, true);
  EXPECT_FALSE(u.vagrad);
  EXPECT_EQ(*u.text,
            "Klart! Se de tv\xE5 Grupperna i Utforskaren. Tips! Sortering \"Senast \xE4ndrad\"");
  EXPECT_EQ(slurp("ka.txt"), "A1;4A\r\nZide ; 4B \r\nA3;4A\r\n");
  EXPECT_EQ(slurp("kb.txt"), "A2;4A\r\nB2;4;B\r\nA4;4A\r\n");
  EXPECT_FALSE(exists("1.txt"));
}

TEST_F(GroupsplitFiler, MissingSemicolonWritesNothingAndNamesTheLastSuchLine) {
  spit("k.txt", "A1;4A\r\nUtan klass\r\nA2;4A\r\nOcks\xE5 utan\r\n");
  Utfall u = SplitIntoGroups("k.txt", 4, false);
  EXPECT_TRUE(u.vagrad);
  EXPECT_EQ(*u.text, "Du gl\xF6mde nog semicolon f\xF6r: Ocks\xE5 utan g\xF6r om!");
  EXPECT_FALSE(exists("ka.txt"));
}

TEST_F(GroupsplitFiler, OnlyBlankLinesGiveEmptyGroupsAndNoText) {
  spit("k.txt", "\r\n   \r\n");
  Utfall u = SplitIntoGroups("k.txt", 4, false);
  EXPECT_FALSE(u.vagrad);
  EXPECT_FALSE(u.text);
  for (const char *f : {"ka.txt", "kb.txt", "kc.txt", "kd.txt"})
    EXPECT_EQ(slurp(f), "") << f;
}

TEST_F(GroupsplitFiler, ThirtyTwoGroupsCopiesNumberedFilesAndCountsThoseLeftOut) {
  std::string in;
  for (int p = 0; p < 33; ++p)
    in += "A" + std::to_string(p) + ";4A\r\n";
  in += "B0;4B\r\n";
  spit("k.txt", in);
  Utfall u = SplitIntoGroups("k.txt", 32, true);
  ASSERT_TRUE(u.text);
  EXPECT_EQ(u.utanGrupp, 2); // positions 31 and 32 of 4A
  EXPECT_NE(u.text->find("Klart! Se de 32 Grupperna"), std::string::npos);
  EXPECT_NE(u.text->find("2 deltagare fick ingen Grupp"), std::string::npos);
  EXPECT_EQ(slurp("k_1.txt"), "A0;4A\r\n");
  EXPECT_EQ(slurp("k_2.txt"), "B0;4B\r\n");
  EXPECT_EQ(slurp("k_32.txt"), "A24;4A\r\nA30;4A\r\n");
  EXPECT_EQ(slurp("k_31.txt"), "A23;4A\r\nA25;4A\r\n");
  for (int k = 1; k <= 32; ++k)
    EXPECT_EQ(slurp(std::to_string(k) + ".txt"), slurp("k_" + std::to_string(k) + ".txt")) << k;
}

TEST_F(GroupsplitFiler, SixteenLeavesOutFrom33rdAndNoCopiesBelow32) {
  std::string in;
  for (int p = 0; p < 34; ++p)
    in += "A" + std::to_string(p) + ";4A\r\n";
  spit("k.txt", in);
  Utfall u = SplitIntoGroups("k.txt", 16, true);
  EXPECT_EQ(u.utanGrupp, 2);
  EXPECT_EQ(slurp("ka.txt"), "A0;4A\r\nA30;4A\r\n");
  EXPECT_EQ(slurp("kp.txt"), "A15;4A\r\nA31;4A\r\n");
  EXPECT_FALSE(exists("1.txt"));
}

TEST_F(GroupsplitFiler, RefusesAnInputThatWouldBeOverwritten) {
  const std::string in = "A;4A\r\nB;4B\r\n";
  spit("7.txt", in);
  Utfall u = SplitIntoGroups(dir_.string() + "/7.txt", 32, true);
  EXPECT_TRUE(u.vagrad);
  EXPECT_EQ(*u.text, "Textfilen 7.txt skulle skrivas \xF6ver av en Grupp, byt namn p\xE5 den och "
                     "g\xF6r om!");
  EXPECT_EQ(slurp("7.txt"), in);
  EXPECT_FALSE(exists("7_1.txt"));
  // Without the copies nothing clashes.
  EXPECT_FALSE(SplitIntoGroups("7.txt", 32, false).vagrad);
  EXPECT_EQ(slurp("7_2.txt"), "B;4B\r\n");
}

TEST_F(GroupsplitFiler, ANameWithoutTxtStillLosesFourCharacters) {
  spit("klasser", "A;4A\r\n");
  SplitIntoGroups("klasser", 2, false);
  EXPECT_EQ(slurp("klaa.txt"), "A;4A\r\n");
}

TEST_F(GroupsplitFiler, ManyBlocksHaveNoLimit) {
  std::string in;
  for (int j = 0; j < 250; ++j)
    in += "N;K" + std::to_string(j) + "\r\n";
  spit("k.txt", in);
  EXPECT_TRUE(SplitIntoGroups("k.txt", 2, false).text);
  EXPECT_EQ(slurp("ka.txt"), in);
}

TEST_F(GroupsplitFiler, MissingInputIsAFileErrorAndAnOddCountIsRefused) {
  EXPECT_THROW(SplitIntoGroups("saknas.txt", 2, false), store::FileError);
  spit("k.txt", "A;4A\r\n");
  Utfall u = SplitIntoGroups("k.txt", 3, false);
  EXPECT_TRUE(u.vagrad);
  EXPECT_EQ(*u.text, "V\xE4lj antalet Grupper tack");
  EXPECT_FALSE(exists("ka.txt"));
}

} // namespace groupsplit_grupper
