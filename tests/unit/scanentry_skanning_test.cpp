#include "store/files.h"
#include "store/records.h"
#include "store/text.h"
#include "tempdir.h"
#include "tools/scanentry/skanning.h"

#include <chrono>

using namespace scanentry;
using store::partistruct;
using store::spelarstructtva;

namespace {

std::string cp(const char *utf8) { return store::toCp1252(utf8); }

// A group of `antal` pupils; with `frirond` the last record is the bye.
void grupp(int n, int antal, int frirond = 0, int ranking = 0) {
  std::vector<spelarstructtva> l;
  for (int k = 1; k <= antal; ++k)
    l.push_back({k, "Elev " + std::to_string(k), "4a", ranking, 0, 0});
  if (frirond) l.push_back(store::frirondpost(frirond, ""));
  store::rewriteRecords(store::filnamn(n, 'T'), l);
}

} // namespace

TEST(ScanentryHeading, GroupAndRound) {
  struct Fall {
    const char *rad;
    int grupp, rond;
  } fall[] = {
      {"Kvadrion Grupp 28 draxning rond 3\r\n", 28, 3},
      {"Kvadrion Grupp 2O draxning rond 1\r\n", 20, 1},      // the 0 read as a letter
      {"Kvadrion Grupp 57 draxning rond 2   \t\r\n", 57, 2}, // trailing blanks
      {"Kvadrion Grupp 7 draxning rond 4\n", 7, 4},
      {"Kvadrion Grupp 112 draxning rond 12\r\n", 112, 12}, // whole numbers
      {"Kvadrion Grupp draxning rond 2\r\n", 0, 2},         // no group number
  };
  for (const auto &f : fall) {
    Rubrik r = ParseRoundHeader(f.rad);
    EXPECT_EQ(r.grupp, f.grupp) << f.rad;
    EXPECT_EQ(r.rond, f.rond) << f.rad;
    EXPECT_TRUE(arRubrik(f.rad)) << f.rad;
  }
  for (const char *inte : {"                         2026.12.16   13.35.02\r\n",
                           "Bord 4    7    Fia        -    Frirond\r\n",
                           "Bord 1    2    Bo Ek   -   1   Anna Berg   -   1-0\r\n"})
    EXPECT_FALSE(arRubrik(inte)) << inte;
}

TEST(ScanentryGameLine, ResultsAsWrittenOnTheSheet) {
  struct Fall {
    std::string slut;
    int resultat;
    bool kand;
  } fall[] = {
      {"1-0", 1, true},     {"0-1", 2, true},      {"w.o 0-1", 8, true},
      {"W.O 1-0", 7, true}, {"Remi", 3, true},     {cp("½-½"), 3, true},
      {"0,5-0,5", 3, true}, {"Disk 0-0", 6, true}, {"1-o", 1, true}, // recognition's o
      {"l-0", 1, true},     {"?%", 3, false},      {"", 3, false},
  };
  for (const auto &f : fall) {
    const std::string rad = "Bord 12   5   Anna Berg   -   17   Bo Ek   -   " + f.slut;
    Spelrad s = ParseGameLine(rad);
    EXPECT_EQ(s.bord, 12) << rad;
    EXPECT_EQ(s.vit, 5) << rad;
    EXPECT_EQ(s.svart, 17) << rad;
    EXPECT_EQ(s.resultat, f.resultat) << rad;
    EXPECT_EQ(s.kand, f.kand) << rad;
  }
}

TEST(ScanentryGameLine, ByeAndMissingDash) {
  Spelrad s = ParseGameLine("Bord 4    7    Fia                -    Frirond");
  EXPECT_TRUE(s.frirond);
  EXPECT_EQ(s.vit, 7);
  EXPECT_EQ(s.svart, 8); // twice the board when the players are unknown
  EXPECT_EQ(s.resultat, 1);

  // After withdrawals the bye record is not twice the board.
  Gruppspelare g{{{1, "Fia", "4a", 0, 0, 0}, {7, "Ola", "4a", 0, 0, 0}, store::frirondpost(9, "")}};
  s = ParseGameLine("Bord 4    7    Ola                -    Frirond", &g);
  EXPECT_EQ(s.svart, 9);

  s = ParseGameLine("Bord 2    3    Anna    9   Bo   1-0");
  EXPECT_EQ(s.svart, 9);
  EXPECT_EQ(s.resultat, 1);
}

// Names and printed rankings after Black's number are no results once the
// group's players are known.
TEST(ScanentryGameLine, BlacksNameAndRankingAreNotResults) {
  Gruppspelare g{{{3, "Anna-Lena Berg", "4a", 1500, 0, 0},
                  {4, "Remington", "4a", 0, 0, 0},
                  {5, "Olof", "4a", 0, 0, 0},
                  {6, "Bo", "4a", 1500, 0, 0}}};
  struct Fall {
    const char *rad;
    int svart, resultat;
    bool kand;
  } fall[] = {
      {"Bord 1   3   Anna-Lena Berg 1500  -  4   Remington   -", 4, 3, false},
      {"Bord 1   3   Anna-Lena Berg 1500  -  5   Olof   -   1-0", 5, 1, true},
      {"Bord 1   3   Anna-Lena Berg 1500  -  6   Bo  1500  -   0-1", 6, 2, true},
      {"Bord 1   3   Anna-Lena Berg 1500  -  5   0lof   -   1-0", 5, 1, true}, // misread name
  };
  for (const auto &f : fall) {
    Spelrad s = ParseGameLine(f.rad, &g);
    EXPECT_EQ(s.vit, 3) << f.rad;
    EXPECT_EQ(s.svart, f.svart) << f.rad;
    EXPECT_EQ(s.resultat, f.resultat) << f.rad;
    EXPECT_EQ(s.kand, f.kand) << f.rad;
  }
  // Without the players the first three are misread, as the sheet alone allows.
  EXPECT_TRUE(ParseGameLine(fall[0].rad).kand);
  EXPECT_EQ(ParseGameLine(fall[1].rad).resultat, 2);
  EXPECT_EQ(ParseGameLine(fall[2].rad).resultat, 6);
}

class ScanentryFile : public InTempDir {
protected:
  const std::string fil = "scan.txt";
  const std::string rubrik = "Kvadrion Grupp 3 draxning rond 1\r\n";
  std::string text() {
    return "                2026.12.16   13.35.02\r\n\r\nkort\r\n" + rubrik +
           "Bord 1    2    Bo Ek      -    1    Anna Berg   -   1-0\r\n"
           "Bord 2    4    Dan        -    3    Cecilia     -\r\n"
           "Bord 10   6    Fia        -    5    Erik        -   Remi\r\n";
  }
};

TEST_F(ScanentryFile, LoadingSkipsTheStampAndShortLines) {
  spit(fil, text());
  Inlast in = lasFil(fil);
  EXPECT_EQ(in.r.grupp, 3);
  EXPECT_EQ(in.r.rond, 1);
  ASSERT_EQ(in.rader.size(), 3u);
  EXPECT_EQ(in.rader[0], "Bord 1    2    Bo Ek      -    1    Anna Berg   -   1-0");
  EXPECT_EQ(rubriktext(in), cp("Inmatning av kvadriongrupp via scanner - Grupp 3 Rond 1 - "
                               "Kvadrion Grupp 3 draxning rond 1"));
  EXPECT_THROW(lasFil("saknas.txt"), store::FileError);
}

// A scan that lost its line ends: reading a line eight times as long takes
// about eight times as long, not sixty-four (the time of a 16 MB line grew
// with the square of its length). The ratio holds on a slow or busy machine.
TEST_F(ScanentryFile, AHugeLineIsReadInLinearTime) {
  auto tid = [&](std::size_t langd) {
    spit(fil, text() + std::string(langd, 'x') + "\r\n");
    const auto start = std::chrono::steady_clock::now();
    Inlast in = lasFil(fil);
    const auto t = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(in.rader.size(), 3 + (langd + 2 + 197) / 198);
    EXPECT_EQ(in.rader[3], std::string(198, 'x'));
    return std::chrono::duration<double>(t).count();
  };
  const double kort = tid(2u << 20), lang = tid(16u << 20);
  EXPECT_LT(lang, 24 * kort + 0.5) << kort << " s for 2 MB, " << lang << " s for 16 MB";
}

TEST_F(ScanentryFile, ChangeTouchesOnlyTheResultOfTheChosenLine) {
  spit(fil, text());
  Inlast in = lasFil(fil);
  // Board 10 (line 3) changed: board 1 keeps its result, the heading is not rewritten.
  in = andra(fil, in, 2, *visningstext("d"));
  // Board 2 had no result: it is appended, Black's number stays.
  in = andra(fil, in, 1, *visningstext("r"));
  std::string väntat = text();
  väntat.replace(väntat.find("Remi"), 4, "Disk 0-0");
  väntat.replace(väntat.find("Cecilia     -"), 13, "Cecilia     -    " + cp("½-½"));
  EXPECT_EQ(slurp(fil), väntat);
  EXPECT_EQ(ParseGameLine(in.rader[1]).svart, 3);
  EXPECT_EQ(ParseGameLine(in.rader[1]).resultat, 3);
  EXPECT_EQ(ParseGameLine(in.rader[2]).resultat, 6);

  in = andra(fil, in, 0, *visningstext("0"));
  EXPECT_EQ(ParseGameLine(in.rader[0]).resultat, 2);
  EXPECT_EQ(in.rader.size(), 3u); // refilled as loading fills it
}

TEST(ScanentryTyping, DisplayTexts) {
  EXPECT_EQ(visningstext("1"), "1-0");
  EXPECT_EQ(visningstext("0"), "0-1");
  EXPECT_EQ(visningstext("r"), cp("½-½"));
  EXPECT_EQ(visningstext("R"), cp("½-½"));
  EXPECT_EQ(visningstext("W"), "W.O 1-0");
  EXPECT_EQ(visningstext("w"), "w.o 0-1");
  EXPECT_EQ(visningstext("d"), "Disk 0-0");
  EXPECT_EQ(visningstext("x1"), std::nullopt);
}

using ScanentrySave = InTempDir;

TEST_F(ScanentrySave, RoundsInOrder) {
  grupp(3, 6);
  const std::vector<std::string> rader = {"Bord 1  2  A  -  1  B  1-0",
                                          "Bord 2  4  C  -  3  D  0-1", "Bord 3  6  E  -  5  F  ?"};
  Plan p = planera(".", {1, 3}, rader);
  ASSERT_EQ(p.vagran, "");
  EXPECT_FALSE(p.skrivOver);
  ASSERT_EQ(p.olasta.size(), 1u);
  EXPECT_EQ(p.olasta[0],
            cp("Resultatet på bord 3  6-5 gick inte att avläsa, det sattes till Remi. Du "
               "kan ändra det i DRAX om du vill. Rond: 1 Grupp: 3"));
  EXPECT_FALSE(exists("3.R")); // planning writes nothing
  EXPECT_EQ(utfor(".", {1, 3}, p), "");
  EXPECT_EQ(store::readRecords<partistruct>("3.R"),
            (std::vector<partistruct>{{2, 1, 1, 1, 1}, {4, 3, 2, 2, 1}, {6, 5, 3, 3, 1}}));

  EXPECT_EQ(planera(".", {3, 3}, rader).vagran, cp("Ronden ligger för långt fram"));
  EXPECT_EQ(planera(".", {2, 3}, {}).vagran, cp("Inga partier tillgängliga för inläsning"));

  // Round 1 again: asked, and on yes replaced in one rewrite.
  store::appendRecord<partistruct>("3.R", {1, 2, 1, 3, 2});
  EXPECT_EQ(planera(".", {1, 3}, rader).vagran, "Ronder har redan spelats efter denna");
  p = planera(".", {2, 3}, {"Bord 1  1  B  -  2  A  0-1"});
  ASSERT_TRUE(p.skrivOver);
  EXPECT_EQ(p.fraga, cp("Denna rond är redan inskriven, skriv över?"));
  EXPECT_EQ(utfor(".", {2, 3}, p), "");
  auto r = store::readRecords<partistruct>("3.R");
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r.back(), (partistruct{1, 2, 1, 2, 2}));

  // The file changed between the check and the write: nothing is stored.
  store::appendRecord<partistruct>("3.R", {3, 4, 1, 1, 3});
  EXPECT_NE(utfor(".", {2, 3}, p), "");
  EXPECT_EQ(store::readRecords<partistruct>("3.R").size(), 5u);
}

TEST_F(ScanentrySave, RefusedBeforeAnythingIsWritten) {
  grupp(7, 4, 5);
  store::appendRecord<partistruct>("7.R", {1, 2, 1, 1, 1});
  const std::string fore = slurp("7.R");

  // Group 57 has no player file; its games must never land in 7.R.
  EXPECT_EQ(planera(".", {2, 57}, {"Bord 1  1  A  -  2  B  1-0"}).vagran,
            cp("Gruppens spelarfil 57.T finns inte. Inget sparades."));
  EXPECT_EQ(planera(".", {2, 0}, {"Bord 1  1  A  -  2  B  1-0"}).vagran,
            cp("Grupp och rond gick inte att läsa ur rubriken. Inget sparades."));

  Plan p = planera(
      ".", {2, 7},
      {"Bord 1  1  A  -  9  B  1-0", "Bord 2  2  A  -  1  B  1-0", "Bord 2  3  A  -  4  B  1-0"});
  EXPECT_EQ(p.vagran, cp("Dessa rader går inte att spara, inget sparades:\n"
                         "Bord 1  1  A  -  9  B  1-0   (startnummer 9 finns inte i gruppen)\n"
                         "Bord 2  2  A  -  1  B  1-0   (startnummer 1 spelar två gånger)\n"
                         "Bord 2  3  A  -  4  B  1-0   (bord 2 finns redan)"));
  EXPECT_TRUE(p.partier.empty());
  EXPECT_EQ(utfor(".", {2, 7}, p), p.vagran);
  EXPECT_EQ(slurp("7.R"), fore);

  // The bye goes against the "Frirond" record, number 5.
  p = planera(".", {2, 7}, {"Bord 1  1  A  -  2  B  Remi", "Bord 2  3  C  -  Frirond"});
  ASSERT_EQ(p.vagran, "");
  EXPECT_TRUE(p.olasta.empty());
  EXPECT_EQ(p.partier[1], (partistruct{3, 5, 2, 1, 2}));
}
