// draxcli prizes, groups, elo, category, categories, edit and startlist, and
// the standings and reports of the extras, on a tournament made by draxcli new.
#include "store/catalogue.h"
#include "store/files.h"

#include "unit/clikorning.h"
#include "unit/tempdir.h"

#include <dirent.h>

namespace cli_tillbehor {

using namespace store;

class DraxcliTillbehor : public InTempDir {
protected:
  void SetUp() override {
    InTempDir::SetUp();
    auto k = draxcli("new V\xC3\xA5rcupen --rounds 3 --system monrad --club --ranking",
                     "Anna;SK Lund;1650\nBo;SK Ur;1720\nCia;SK Lund;1500\nDan;;1900\n"
                     "Eva;SK Ur;1400\n");
    ASSERT_EQ(k.status, 0) << k.fel;
  }
  // Every non-empty file of the folder and its content (readers create an
  // absent file empty, as every reader of the tournament files does).
  std::map<std::string, std::string> mapp() {
    std::map<std::string, std::string> m;
    DIR *d = opendir(".");
    while (dirent *e = readdir(d))
      if (e->d_type == DT_REG && !slurp(e->d_name).empty()) m[e->d_name] = slurp(e->d_name);
    closedir(d);
    return m;
  }
};

TEST_F(DraxcliTillbehor, SetUpFilesAsTheDialogsWriteThem) {
  ASSERT_EQ(draxcli("prizes 1 --split 1=500 3=200").status, 0);
  EXPECT_EQ(readRecords<penningstruct>("1.P"),
            (std::vector<penningstruct>{{1, 3, 200}, {1, 1, 500}}));
  ASSERT_EQ(draxcli("groups 1 --per-group 2 --prize 90").status, 0);
  EXPECT_EQ(readRecords<rankingstruct>("1.G"), (std::vector<rankingstruct>{{0, 3, 2, 1, 90}}));
  ASSERT_EQ(draxcli("elo 1 2=2100/FM 3=800 4=/WIM").status, 0);
  EXPECT_EQ(readRecords<elostructab>("1.E"),
            (std::vector<elostructab>{
                {6, 0, ""}, {5, 0, ""}, {4, 0, "WIM"}, {3, 0, ""}, {2, 2100, "FM"}, {1, 0, ""}}));
  ASSERT_EQ(draxcli("category 1 Juniorer --prize '1 000' 5 3").status, 0);
  ASSERT_EQ(draxcli("category 1 Damer 1").status, 0);
  EXPECT_EQ(readRecords<egenkategoriastruct>("1.K"),
            (std::vector<egenkategoriastruct>{
                {"Juniorer   1000", 5, 1000}, {"Juniorer   1000", 3, 1000}, {"Damer   ", 1, 0}}));
  auto k = draxcli("categories 1");
  EXPECT_EQ(k.ut, "Juniorer\t1000\t5 3\nDamer\t0\t1\n");
  ASSERT_EQ(draxcli("category 1 --restart").status, 0);
  EXPECT_EQ(slurp("1.K"), "");
}

TEST_F(DraxcliTillbehor, RefusalsWriteNothing) {
  ASSERT_EQ(draxcli("groups 1 --groups 2").status, 0);
  const auto fore = mapp();
  struct Fall {
    const char *args, *fel;
  } fall[] = {
      {"groups 1 --groups 3", "Uppgifterna om rankinggrupper"}, // 5 / 3 < 2
      {"groups 1 --from 9 --groups 1", "Uppgifterna om rankinggrupper"},
      {"prizes 1 1=12345678", "at most 7 digits"},
      {"prizes 1 51=5", "place must be 1-50"},
      {"elo 1 9=2000", "no player number 9"},
      {"elo 1 6=2000", "no player number 6"}, // the bye
      {"category 1 '' 1", "needs a name"},
      {"category 1 Juniorer", "usage"},
      {"category 1 Juniorer --prize 5", "give one"},
      {"edit 1 2 --name Frirond", "Frirond \xC3\xA4r reserverat"},
      {"edit 1 2 --name ''", "Spelaren m\xC3\xA5ste ha ett namn"},
      {"edit 1 2 --name '   '", "Spelaren m\xC3\xA5ste ha ett namn"},
      // A control character in any stored text (here made by the shell's printf).
      {"edit 1 3 --name \"$(printf 'C\\tX')\"", "a name may not hold control characters"},
      {"edit 1 3 --club \"$(printf 'SK\\r')\"", "a club may not hold control characters"},
      {"category 1 \"$(printf 'Ju\\tn')\" 1 2", "a category name may not hold control"},
      {"elo 1 2=2000/\"$(printf 'A\\tB')\"", "a title may not hold control characters"},
      {"join 1 \"$(printf 'X\\nY')\" --club SK --ranking 1500", "a name may not hold control"},
      {"join 1 '  ' --club SK --ranking 1500", "var ej kompletta"},
      {"new \"$(printf 'V\\tC')\" --rounds 3 --system monrad", "name may not hold control"},
      {"startlist 1 cut 1 paste 7", "Det finns luckor i startlistan"},
      {"startlist 1 cut 2 paste 1", "not an empty place"},
      {"startlist 1 cut 7 paste 8", "no player on place 7"},
      {"standings 1 --category Seniorer", "no category"},
      {"report 1 category Seniorer", "no category"},
  };
  for (const auto &f : fall) {
    auto k = draxcli(f.args);
    EXPECT_EQ(k.status, 2) << f.args;
    EXPECT_NE(k.fel.find(f.fel), std::string::npos) << f.args << ": " << k.fel;
    EXPECT_EQ(mapp(), fore) << f.args;
  }
}

TEST_F(DraxcliTillbehor, EditKeepsWhatIsNotGiven) {
  auto fore = readRecords<spelarstructtva>("1.T");
  ASSERT_EQ(draxcli("edit 1 4 --club 'SK Syd'").status, 0);
  ASSERT_EQ(draxcli("edit 1 5 --ranking 3000").status, 0);
  fore[3].klubb = "SK Syd";
  fore[4].ranking = 0;
  EXPECT_EQ(readRecords<spelarstructtva>("1.T"), fore);
}

TEST_F(DraxcliTillbehor, StartListPrintAndSwap) {
  auto k = draxcli("startlist 1");
  EXPECT_EQ(k.ut, "2. Bo\t1. Anna\n4. Dan\t3. Cia\n6. Frirond\t5. Eva\n\t\n");
  ASSERT_EQ(draxcli("startlist 1 cut 1 paste 7 cut 2 paste 1 cut 7 paste 2").status, 0);
  EXPECT_EQ(draxcli("startlist 1").ut, "2. Anna\t1. Bo\n4. Dan\t3. Cia\n6. Frirond\t5. Eva\n\t\n");
  // The bye onto 2 through the empty row: its pair becomes the last board.
  ASSERT_EQ(draxcli("startlist 1 cut 2 paste 8 cut 6 paste 2 cut 8 paste 6").status, 0);
  EXPECT_EQ(draxcli("startlist 1").ut, "2. Dan\t1. Cia\n4. Anna\t3. Eva\n6. Frirond\t5. Bo\n\t\n");
  // Once a round is stored the list cannot change.
  ASSERT_EQ(draxcli("pair 1").status, 0);
  ASSERT_EQ(draxcli("results 1 1 0 1").status, 0);
  k = draxcli("startlist 1");
  EXPECT_EQ(k.status, 2);
  EXPECT_EQ(k.fel, "Detta g\xC3\xA5r endast inf\xC3\xB6r f\xC3\xB6rsta ronden!\n");
}

namespace {

// Who holds which extras: each player's name with his Elo rating and title
// (n.E) and his own categories (n.K), found through the start numbers.
std::map<std::string, std::string> extras(int n) {
  std::map<std::string, std::string> ut;
  const std::string t = std::to_string(n);
  const auto elo = readRecords<elostructab>(t + ".E");
  const auto kat = readRecords<egenkategoriastruct>(t + ".K");
  for (const auto &s : readRecords<spelarstructtva>(t + ".T")) {
    if (s.namn == frirond) continue;
    std::string &e = ut[s.namn];
    for (const auto &r : elo)
      if (r.nr == s.nr && (r.elo || !r.titel.empty())) e += std::to_string(r.elo) + r.titel;
    for (const auto &r : kat)
      if (r.nr == s.nr) e += " " + r.namn.substr(0, r.namn.find(' '));
  }
  return ut;
}

} // namespace

TEST_F(DraxcliTillbehor, ExtrasFollowThePlayersWhenTheFieldIsRenumbered) {
  ASSERT_EQ(draxcli("elo 1 1=2450/GM 3=1800").status, 0);
  ASSERT_EQ(draxcli("category 1 Junior 1 5").status, 0);
  using M = std::map<std::string, std::string>;
  M vantat{{"Anna", "2450GM Junior"}, {"Bo", ""}, {"Cia", "1800"}, {"Dan", ""}, {"Eva", " Junior"}};
  ASSERT_EQ(extras(1), vantat);
  struct Steg {
    const char *args;
    const char *bort; // the player who left the field
    const char *ny;   // the player who joined it
  } steg[] = {
      // Anna and Bo swap places.
      {"startlist 1 cut 1 paste 7 cut 2 paste 1 cut 7 paste 2", nullptr, nullptr},
      // The bye onto 2: its pair becomes the last board, the boards behind move up.
      {"startlist 1 cut 2 paste 8 cut 6 paste 2 cut 8 paste 6", nullptr, nullptr},
      {"withdraw 1 1", "Cia", nullptr}, // before round 1 the field closes up
      {"join 1 Fia --club SK --ranking 1600", nullptr, "Fia"},
      {"join 1 Gus --club SK --ranking 1600", nullptr, "Gus"}, // takes the bye's number
  };
  for (const Steg &st : steg) {
    auto k = draxcli(st.args);
    ASSERT_EQ(k.status, 0) << st.args << ": " << k.fel;
    if (st.bort) vantat.erase(st.bort);
    if (st.ny) vantat[st.ny] = "";
    EXPECT_EQ(extras(1), vantat) << st.args;
  }
  // Back to the start: taking back round 1 renumbers the field without the
  // player who withdrew during it.
  auto k = draxcli("pair 1");
  ASSERT_EQ(k.status, 0) << k.fel;
  k = draxcli("results 1 1 1 1");
  ASSERT_EQ(k.status, 0) << k.fel;
  const auto t = readRecords<spelarstructtva>("1.T");
  ASSERT_EQ(t.at(0).namn, "Dan");
  ASSERT_EQ(draxcli("withdraw 1 1").status, 0);
  ASSERT_EQ(draxcli("takeback 1").status, 0);
  vantat.erase("Dan");
  EXPECT_EQ(extras(1), vantat);

  // Swiss: a late entry ranked above everybody is inserted as number 1.
  ASSERT_EQ(
      draxcli("new Schweiz --rounds 3 --system swiss --ranking", "A;2000\nB;1900\nC;1800\n").status,
      0);
  ASSERT_EQ(draxcli("elo 2 1=2010/FM").status, 0);
  ASSERT_EQ(draxcli("category 2 Vet 3").status, 0);
  ASSERT_EQ(draxcli("join 2 Topp --club SK --ranking 2500").status, 0);
  EXPECT_EQ(extras(2), (M{{"A", "2010FM"}, {"B", ""}, {"C", " Vet"}, {"Topp", ""}}));
}

TEST_F(DraxcliTillbehor, StandingsAndPagesOfTheExtras) {
  ASSERT_EQ(draxcli("prizes 1 1=500 2=300 3=200").status, 0);
  ASSERT_EQ(draxcli("groups 1 --groups 2 --prize 100").status, 0);
  ASSERT_EQ(draxcli("elo 1 4=1950/IM").status, 0);
  ASSERT_EQ(draxcli("category 1 Juniorer --prize 500 5 2").status, 0);
  for (int r = 0; r < 3; ++r) {
    ASSERT_EQ(draxcli("pair 1").status, 0);
    ASSERT_EQ(draxcli("results 1 1 r -").status, 0);
  }
  const std::string plain = draxcli("standings 1").ut;
  const std::string priser = draxcli("standings 1 --prizes").ut;
  // Every row of the prize standings is the plain row plus the prize.
  std::size_t rader = 0, summa = 0;
  for (std::size_t a = 0, b = 0; a < plain.size(); ++rader) {
    std::size_t ae = plain.find('\n', a), be = priser.find('\n', b);
    const std::string p = priser.substr(b, be - b);
    EXPECT_EQ(p.substr(0, ae - a), plain.substr(a, ae - a));
    const std::string kr = p.substr(p.rfind('\t') + 1);
    if (!kr.empty()) summa += std::stoul(kr);
    a = ae + 1;
    b = be + 1;
  }
  EXPECT_EQ(rader, 5u);
  EXPECT_GE(summa, 998u); // 1000 kr less what rounding down keeps
  EXPECT_LE(summa, 1000u);
  EXPECT_NE(draxcli("standings 1 --elo").ut.find("\tIM\tDan\t1950\t"), std::string::npos);
  // The category's two players, in the order of the full standings.
  std::string kategori = draxcli("standings 1 --category Juniorer").ut, ordning;
  for (std::size_t at = 0; at < plain.size(); at = plain.find('\n', at) + 1) {
    const std::string nr = plain.substr(plain.find('\t', at) + 1, 1);
    if (nr == "2" || nr == "5") ordning += nr;
  }
  std::string kategoriordning;
  for (std::size_t at = 0; at < kategori.size(); at = kategori.find('\n', at) + 1)
    kategoriordning += kategori.substr(kategori.find('\t', at) + 1, 1);
  EXPECT_EQ(kategoriordning, ordning);
  EXPECT_EQ(ordning.size(), 2u);

  auto k = draxcli("report 1 category Juniorer");
  EXPECT_EQ(k.ut, "draxutskrifter/V\xC3\xA5rcupen_Juniorer_stallning.htm\n");
  k = draxcli("report 1 groups");
  EXPECT_EQ(k.ut, "draxutskrifter/V\xC3\xA5rcupen.htm\n");
  k = draxcli("pdf 1 groups g.pdf");
  EXPECT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "g.pdf\t1\n");
}

} // namespace cli_tillbehor
