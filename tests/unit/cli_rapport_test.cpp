// draxcli report and pdf on a small tournament, run as a program.
#include "unit/clikorning.h"
#include "unit/tempdir.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <vector>

namespace cli_rapport {

namespace {

// The toolkit's font caches live for the whole process of draxcli-pdf; their
// memory is not ours to free, so leak reports are off for these runs.
Korning kor(const std::string &args) {
  return draxcli(args, std::nullopt, "ASAN_OPTIONS=detect_leaks=0");
}

// Another program, e.g. pdftotext.
Korning skal(const std::string &cmd) {
  FILE *p = popen((cmd + " 2>/dev/null").c_str(), "r");
  std::string ut;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p))
    ut += buf;
  int st = pclose(p);
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, ut, ""};
}

} // namespace

class DraxcliRapport : public InTempDir {
protected:
  void SetUp() override {
    InTempDir::SetUp();
    // Terminal text is UTF-8; the files hold Windows-1252.
    spit("spelare.txt", "\xC3\x85sa;SK A;1650\nBo <Ek>;;1720\nCilla;SK B;1500\n");
    ASSERT_EQ(kor("new U-16/A --rounds 3 --system monrad --club --ranking < spelare.txt").status,
              0);
  }
};

TEST_F(DraxcliRapport, ReportWritesTheWindowsPages) {
  auto k = kor("report 1 participants");
  ASSERT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "draxutskrifter/U_16_A_deltagarlista.htm\n");
  const std::string sida = slurp("draxutskrifter/U_16_A_deltagarlista.htm");
  EXPECT_NE(sida.find("<td width='200' height='13'>\xC5sa</td>\r\n"), std::string::npos);
  EXPECT_NE(sida.find("Bo &lt;Ek&gt;"), std::string::npos);

  ASSERT_EQ(kor("report 1 pairing").status, 0);
  EXPECT_NE(slurp("draxutskrifter/U_16_A_draxning.htm").find("Frirond"), std::string::npos);
  ASSERT_EQ(kor("results 1 1-0 1-0").status, 0);
  EXPECT_EQ(kor("report 1 results 1").ut, "draxutskrifter/U_16_A_rond1.htm\n");
  EXPECT_EQ(kor("report 1 standings").ut, "draxutskrifter/U_16_A_stallning.htm\n");
  EXPECT_EQ(kor("report 1 final").ut, "draxutskrifter/U_16_A.htm\n");
  EXPECT_EQ(slurp("draxutskrifter/U_16_A.txt").substr(0, 3), "1\r\n");
}

TEST_F(DraxcliRapport, FailuresAndBadInput) {
  struct Fall {
    const char *args;
    int status;
    const char *fel;
  } fall[] = {
      {"report 1 results 2", 5, "Denna rond har aldrig spelats"},
      {"report 1 results", 2, "results needs a round"},
      {"report 1 standings 2", 2, "standings takes no round"},
      {"report 1 list", 2, "unknown report"},
      {"report 7 participants", 2, "no tournament 7"},
      {"report 1 participants --start-numbers", 2, "--start-numbers"},
      {"pdf 1 participants", 2, "usage"},
  };
  for (const Fall &f : fall) {
    auto k = kor(f.args);
    EXPECT_EQ(k.status, f.status) << f.args;
    EXPECT_NE(k.fel.find(f.fel), std::string::npos) << f.args << ": " << k.fel;
  }
  EXPECT_FALSE(exists("draxutskrifter/U_16_A_rond2.htm"));
}

// Pages are written only into a real folder "draxutskrifter" of the working
// folder, never through a symlink to somewhere else.
TEST_F(DraxcliRapport, APageFolderThatIsNoRealFolderIsRefused) {
  std::filesystem::create_directory("../ute");
  std::filesystem::create_symlink("../ute", "draxutskrifter");
  for (const char *args : {"report 1 participants", "report 1 final", "trf 1"}) {
    auto k = kor(args);
    EXPECT_EQ(k.status, 7) << args << ": " << k.fel;
    EXPECT_NE(k.fel.find("draxutskrifter"), std::string::npos) << k.fel;
  }
  EXPECT_TRUE(std::filesystem::is_empty("../ute"));
  std::filesystem::remove("draxutskrifter");
  std::filesystem::remove("../ute");
  spit("draxutskrifter", "en fil");
  EXPECT_EQ(kor("report 1 participants").status, 7);
  std::filesystem::remove("draxutskrifter");
  EXPECT_EQ(kor("report 1 participants").status, 0);
}

TEST_F(DraxcliRapport, PdfHasOnePagePerPrintedPage) {
  if (skal("pdftotext -v").status != 0) GTEST_SKIP() << "pdftotext is not installed";
  std::string spelare;
  for (int i = 1; i <= 45; ++i)
    spelare += "Spelare" + std::to_string(i) + ";SK;1500\n";
  spit("fler.txt", spelare);
  ASSERT_EQ(kor("new Cup --rounds 3 --system monrad --club --ranking < fler.txt").status, 0);

  auto k = kor("pdf 2 participants delt.pdf");
  ASSERT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "delt.pdf\t2\n");
  const std::string text = skal("pdftotext -layout delt.pdf -").ut;
  const auto sida2 = text.find('\f');
  ASSERT_NE(sida2, std::string::npos);
  EXPECT_NE(text.find("Deltagarlista Cup"), std::string::npos);
  EXPECT_NE(text.find("Deltagarlista, forts", sida2), std::string::npos);
  EXPECT_NE(text.find("Spelare41", sida2), std::string::npos);
  EXPECT_EQ(text.find("Spelare41"), text.find("Spelare41", sida2));

  k = kor("pdf 2 pairing --start-numbers rond.pdf");
  ASSERT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "rond.pdf\t1\n");
  EXPECT_NE(skal("pdftotext -layout rond.pdf -").ut.find("Bord 23"), std::string::npos);
  // Printing pairs nothing: the same pairing again.
  EXPECT_EQ(kor("pdf 2 pairing rond2.pdf").status, 0);
  EXPECT_FALSE(exists("draxutskrifter/Cup_draxning.htm"));
}

namespace {

// A page rendered by pdftoppm as a grey map (P5), one pixel per point.
struct Gratt {
  int bredd = 0, hojd = 0;
  std::string pixlar;
  bool svart(int x, int y) const {
    return x >= 0 && y >= 0 && x < bredd && y < hojd &&
           static_cast<unsigned char>(pixlar[std::size_t(y * bredd + x)]) < 128;
  }
};

Gratt lasPgm(const std::string &fil) {
  std::ifstream in(fil, std::ios::binary);
  std::string magi;
  int max = 0;
  Gratt g;
  in >> magi >> g.bredd >> g.hojd >> max;
  in.get();
  g.pixlar.assign(std::size_t(g.bredd) * std::size_t(g.hojd), '\0');
  in.read(g.pixlar.data(), std::streamsize(g.pixlar.size()));
  return g;
}

struct Ord {
  double x0, y0, x1, y1;
  std::string text;
};

// The words pdftotext finds on page 1, with their boxes in points.
std::vector<Ord> ordPaSida1(const std::string &xhtml) {
  std::vector<Ord> ut;
  const auto slut = xhtml.find("</page>");
  std::size_t i = 0;
  while ((i = xhtml.find("<word ", i)) != std::string::npos && i < slut) {
    Ord o{};
    std::sscanf(xhtml.c_str() + i, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                &o.x0, &o.y0, &o.x1, &o.y1);
    const auto a = xhtml.find('>', i) + 1, b = xhtml.find("</word>", a);
    o.text = xhtml.substr(a, b - a);
    ut.push_back(o);
    i = b;
  }
  return ut;
}

} // namespace

TEST_F(DraxcliRapport, PdfWithoutADisplayShowsEveryColumnInsideThePage) {
  if (skal("pdftotext -v").status != 0 || skal("pdftoppm -v").status != 0)
    GTEST_SKIP() << "pdftotext or pdftoppm is not installed";
  ASSERT_EQ(kor("pair 1").status, 0);
  ASSERT_EQ(kor("results 1 1 -").status, 0);
  // No platform and no display named: the layout must not depend on them.
  auto k = draxcli("pdf 1 standings st.pdf", std::nullopt,
                   "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "
                   "ASAN_OPTIONS=detect_leaks=0");
  ASSERT_EQ(k.status, 0) << k.fel;
  ASSERT_EQ(skal("pdftotext -bbox st.pdf st.html").status, 0);
  ASSERT_EQ(skal("pdftoppm -r 72 -gray -f 1 -l 1 -singlefile st.pdf st").status, 0);
  const Gratt sida = lasPgm("st.pgm");
  ASSERT_GT(sida.bredd, 0);
  const auto ord = ordPaSida1(slurp("st.html"));

  // The column headings, and on each player's row the points and quality
  // below their headings.
  auto hitta = [&](const std::string &text) -> const Ord * {
    for (const Ord &o : ord)
      if (o.text == text) return &o;
    return nullptr;
  };
  for (const char *rubrik : {"Spelare", "Klubb", "Ranking", "Po\xC3\xA4ng", "Kval."})
    EXPECT_TRUE(hitta(rubrik)) << rubrik;
  const Ord *poang = hitta("Po\xC3\xA4ng");
  ASSERT_TRUE(poang);
  for (const char *namn : {"Bo", "Cilla"}) {
    const Ord *rad = hitta(namn);
    ASSERT_TRUE(rad) << namn;
    int till_hoger = 0;
    for (const Ord &o : ord)
      if (std::abs(o.y0 - rad->y0) < 2 && o.x0 >= poang->x0 - 2) ++till_hoger;
    EXPECT_EQ(till_hoger, 2) << "points and quality of " << namn;
  }
  // Every word lies inside the page and is drawn in ink there.
  for (const Ord &o : ord) {
    EXPECT_GE(o.x0, 0) << o.text;
    EXPECT_GE(o.y0, 0) << o.text;
    EXPECT_LE(o.x1, sida.bredd) << o.text;
    EXPECT_LE(o.y1, sida.hojd) << o.text;
    int svart = 0;
    for (int y = int(o.y0); y <= int(o.y1); ++y)
      for (int x = int(o.x0); x <= int(o.x1); ++x)
        svart += sida.svart(x, y);
    EXPECT_GT(svart, 0) << "no ink for " << o.text;
  }
}

} // namespace cli_rapport
