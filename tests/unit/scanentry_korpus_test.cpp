// A corpus of scanned round lists as recognition gives them back: drax's own
// printouts (draxcli pdf ... pairing --start-numbers, pdftotext) of fields of
// 6 to 100 players, results written in, and the slips character recognition
// makes applied by a seeded generator (l/1, O/0, misspelt names, broken
// lines, stray marks, blank results, ½ as 1/2, an en dash, page numbers).
// The truth is kept beside each sheet. No board is ever stored with a result
// other than the one on the sheet, and every board without a readable result
// is reported. A few generated sheets are kept in tests/korpus/scanentry with
// the pupil lists of their tournaments; the rest are made when the test runs.
//
// DRAX_FRO=<n> replays the generator from a seed; DRAX_KORPUS=<folder> also
// writes the generated sheets and truths there.
#include "store/files.h"
#include "store/records.h"
#include "tools/scanentry/skanning.h"

#include "unit/clikorning.h"
#include "unit/tempdir.h"

#include <filesystem>
#include <map>
#include <random>

namespace scanentry_korpus {

namespace fs = std::filesystem;
using namespace scanentry;

namespace {

std::vector<std::string> radlista(const std::string &text) {
  std::vector<std::string> r;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t nl = text.find('\n', at);
    if (nl == std::string::npos) nl = text.size();
    std::string rad = text.substr(at, nl - at);
    if (!rad.empty() && rad.back() == '\r') rad.pop_back();
    r.push_back(rad);
    at = nl + 1;
  }
  return r;
}

// One board as written on the sheet: the pairing's numbers (black 0 for the
// bye) and the result written, 0 when the box was left blank. `avsett` is
// what the player meant, which the user types when nothing was written.
struct Sanning {
  int bord = 0, vit = 0, svart = 0, kod = 0, avsett = 0;
};

std::string sanningstext(const std::vector<Sanning> &s) {
  std::string t;
  for (const auto &x : s)
    t += std::to_string(x.bord) + "\t" + std::to_string(x.vit) + "\t" + std::to_string(x.svart) +
         "\t" + std::to_string(x.kod) + "\t" + std::to_string(x.avsett) + "\n";
  return t;
}

std::vector<Sanning> lasSanning(const std::string &text) {
  std::vector<Sanning> s;
  for (const auto &rad : radlista(text)) {
    Sanning x;
    if (std::sscanf(rad.c_str(), "%d\t%d\t%d\t%d\t%d", &x.bord, &x.vit, &x.svart, &x.kod,
                    &x.avsett) == 5)
      s.push_back(x);
  }
  return s;
}

const char *visning(int kod) {
  switch (kod) {
  case 1: return "1-0";
  case 2: return "0-1";
  case 3: return "\xBD-\xBD";
  case 6: return "Disk 0-0";
  case 7: return "W.O 1-0";
  default: return "w.o 0-1";
  }
}

// Results as people write them, with the code each stands for.
const std::pair<const char *, int> skrivna[] = {
    {"1-0", 1},     {"0-1", 2},     {"1-0", 1},     {"0-1", 2},     {"\xBD-\xBD", 3}, {"Remi", 3},
    {"1/2-1/2", 3}, {"0,5-0,5", 3}, {"W.O 1-0", 7}, {"w.o 0-1", 8}, {"Disk 0-0", 6}};

// Writes results on a clean printout and applies recognition's slips.
class Skrivare {
public:
  explicit Skrivare(unsigned fro) : slump_(fro) {}

  std::string skriv(const std::string &ren, std::vector<Sanning> &sanning) {
    std::string ut;
    for (std::string rad : radlista(ren)) {
      const std::size_t b = rad.find("Bord ");
      if (b == std::string::npos || rad.find_first_not_of(" \f") != b) {
        if (rad.find('\f') != std::string::npos && chans(0.5))
          ut += "                         - " + std::to_string(++sida_) + " -\r\n";
        ut += rad + "\r\n";
        continue;
      }
      Sanning s;
      char namn[64];
      std::sscanf(rad.c_str() + b, "Bord %d %d %63s", &s.bord, &s.vit, namn);
      const std::size_t streck = rad.find(" - ", b);
      if (rad.find("Frirond") != std::string::npos) {
        s.kod = s.avsett = 1;
        sanning.push_back(s);
        ut += rad + "\r\n";
        continue;
      }
      std::sscanf(rad.c_str() + streck + 3, "%d", &s.svart);
      const auto &[text, kod] = skrivna[heltal(std::size(skrivna))];
      s.avsett = kod;
      std::string res = text;
      if (chans(0.06)) res.clear(); // left blank
      s.kod = res.empty() ? 0 : kod;
      sanning.push_back(s);

      for (char &c : res) {
        if (c == '1' && chans(0.15)) c = chans(0.5) ? 'l' : 'I';
        if (c == '0' && chans(0.15)) c = chans(0.5) ? 'O' : 'o';
        if (c == '-' && chans(0.04)) c = '\x96';
      }
      if (!res.empty() && chans(0.05)) res += chans(0.5) ? "'" : ".";
      // Misspelt names: a wrong letter, m read as rn, å without its ring.
      const std::size_t svartnamn = rad.find_first_not_of(" 0123456789", streck + 3);
      if (chans(0.15)) felstava(rad, svartnamn);
      if (chans(0.08)) felstava(rad, rad.find_first_not_of(" 0123456789", b + 5));
      if (chans(0.02)) {
        const std::size_t ett = rad.find('1', b + 5);
        if (ett != std::string::npos && ett < streck) rad[ett] = 'l';
      }
      rad += "   " + res;
      // A line broken in two at a blank after Black's number.
      if (chans(0.05)) {
        const std::size_t at = rad.find("  ", svartnamn);
        if (at != std::string::npos && at + 2 < rad.size()) {
          ut += rad.substr(0, at) + "\r\n      " + rad.substr(at) + "\r\n";
          continue;
        }
      }
      ut += rad + "\r\n";
    }
    return ut;
  }

private:
  bool chans(double p) { return std::uniform_real_distribution<>(0, 1)(slump_) < p; }
  std::size_t heltal(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(slump_);
  }

  void felstava(std::string &rad, std::size_t fran) {
    if (fran == std::string::npos || fran + 3 >= rad.size()) return;
    const std::size_t at = fran + 1 + heltal(3);
    if (rad[at] == 'm') {
      rad.replace(at, 1, "rn");
    } else if (rad[at] == '\xE5' || rad[at] == '\xC5') {
      rad[at] = rad[at] == '\xE5' ? 'a' : 'A';
    } else if (rad[at] >= 'a' && rad[at] <= 'z') {
      rad[at] = static_cast<char>('a' + heltal(26));
    }
  }

  std::mt19937 slump_;
  int sida_ = 0;
};

// The pupils of a field of `antal`, with the letters of the files' names.
std::string elever(int antal) {
  static const char *for_[] = {"Anna", "Bo",   "Cecilia", "Dan",  "Emil", "Fia",  "Göran", "Hanna",
                               "Ida",  "Jan",  "Karin",   "Lars", "Maja", "Nils", "Olle",  "Per",
                               "Rut",  "Sven", "Tove",    "Ulf",  "Vera", "Åsa",  "Örjan", "Mimmi"};
  static const char *efter[] = {"Berg",   "Ek",       "Åkesson", "Öberg",   "Dahl",
                                "Lund",   "Holm",     "Lind",    "Nyström", "Sjögren",
                                "Wallin", "Mattsson", "Olsson",  "Persson", "Lilja",
                                "Hammar", "Ström",    "Backman", "Engström"};
  std::string t;
  for (int k = 0; k < antal; ++k)
    t += std::string(for_[k % std::size(for_)]) + " " +
         efter[(k / std::size(for_) + 7 * k) % std::size(efter)] + "\n";
  return t;
}

struct Utfall {
  int bord = 0, utanHjalp = 0;
};

} // namespace

class ScanentryKorpus : public InTempDir {
protected:
  // Reads a sheet against its truth, corrects what needs the user's say as
  // the user would (the truth's result) and stores it. Returns the counts.
  Utfall las(const std::string &blad, const std::vector<Sanning> &sanning,
             const std::string &namn) {
    SCOPED_TRACE(namn);
    Utfall u;
    std::map<int, Sanning> per;
    for (const auto &s : sanning)
      per[s.bord] = s;
    Inlast in = lasFil(blad);
    Granskning g = granska(".", in);
    EXPECT_EQ(g.vagran, "");
    if (!g.vagran.empty()) return u;
    u.bord = static_cast<int>(sanning.size());
    const std::vector<int> behover = g.behover();
    for (const auto &r : g.rader) {
      const Sanning &s = per[r.bord];
      const bool rapporterad = std::find(behover.begin(), behover.end(), r.bord) != behover.end();
      // A board without a written result is always reported.
      if (s.kod == 0) {
        EXPECT_TRUE(rapporterad) << "board " << r.bord << " read without a result";
      }
      if (r.lage == Lage::saker) {
        EXPECT_EQ(r.resultat, std::optional<int>(s.kod)) << "board " << r.bord << ": " << r.text;
        EXPECT_EQ(r.vit, s.vit) << r.text;
        if (s.svart > 0) {
          EXPECT_EQ(r.svart, s.svart) << r.text;
        }
        if (r.resultat == s.kod) ++u.utanHjalp;
      }
      EXPECT_NE(r.lage, Lage::utanfor) << r.text;
    }
    // The user gives what the sheet says (or what the player meant, for a blank).
    std::set<int> rattade;
    for (int b : behover) {
      const Sanning &s = per[b];
      const int kod = s.kod ? s.kod : s.avsett;
      for (const auto &r : g.rader)
        if (r.bord == b) {
          if (r.rad)
            in = andra(blad, in, *r.rad, visning(kod), nullptr, &g.lottning);
          else
            in = laggTill(blad, *g.lottning.hitta(b), visning(kod));
          break;
        }
      rattade.insert(b);
      g = granska(".", in, rattade);
    }
    const Plan p = planera(".", in, rattade);
    EXPECT_EQ(p.vagran, "");
    EXPECT_EQ(utfor(".", in.r, p), "");
    // Stored: every board with the sheet's result, the pairing's players.
    std::map<int, store::partistruct> lagrat;
    for (const auto &x : store::readRecords<store::partistruct>(store::filnamn(in.r.grupp, 'R')))
      if (x.rond == in.r.rond) lagrat[x.bord] = x;
    EXPECT_EQ(lagrat.size(), sanning.size());
    for (const auto &s : sanning) {
      const auto &x = lagrat[s.bord];
      EXPECT_EQ(x.resultat, s.kod ? s.kod : s.avsett) << "board " << s.bord;
      EXPECT_EQ(x.vit, s.vit) << "board " << s.bord;
      if (s.svart > 0) {
        EXPECT_EQ(x.svart, s.svart) << "board " << s.bord;
      }
    }
    return u;
  }

  static unsigned fro() {
    if (const char *e = std::getenv("DRAX_FRO")) return static_cast<unsigned>(std::atoll(e));
    return std::random_device{}();
  }
};

void skapa(int antal) {
  std::ofstream("elever.txt", std::ios::binary) << elever(antal);
  auto k = draxcli("new \"Kvadrion Grupp 1\" --rounds 3 --system monrad < elever.txt");
  ASSERT_EQ(k.status, 0) << k.fel;
}

TEST_F(ScanentryKorpus, GeneratedSheetsFromDraxsPrintouts) {
  if (std::system("pdftotext -v > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdftotext is not installed";
  const unsigned f = fro();
  std::printf("seed %u (DRAX_FRO=%u replays it)\n", f, f);
  Skrivare skrivare(f);
  const char *spara = std::getenv("DRAX_KORPUS");
  Utfall summa;
  for (int antal : {6, 7, 13, 24, 47, 100}) {
    const fs::path mapp = dir_ / ("f" + std::to_string(antal));
    fs::create_directory(mapp);
    fs::current_path(mapp);
    skapa(antal);
    ASSERT_FALSE(HasFatalFailure());
    for (int rond = 1; rond <= 2; ++rond) {
      const std::string namn = "f" + std::to_string(antal) + "r" + std::to_string(rond);
      auto k = draxcli("pdf 1 pairing --start-numbers " + namn + ".pdf");
      ASSERT_EQ(k.status, 0) << k.fel;
      ASSERT_EQ(
          std::system(("pdftotext -layout -enc Latin1 " + namn + ".pdf " + namn + ".ren").c_str()),
          0);
      std::vector<Sanning> sanning;
      spit(namn + ".txt", skrivare.skriv(slurp(namn + ".ren"), sanning));
      spit(namn + ".sanning", sanningstext(sanning));
      if (spara) {
        fs::copy_file(namn + ".txt", fs::path(spara) / (namn + ".txt"),
                      fs::copy_options::overwrite_existing);
        fs::copy_file(namn + ".sanning", fs::path(spara) / (namn + ".sanning"),
                      fs::copy_options::overwrite_existing);
        std::ofstream(fs::path(spara) / ("f" + std::to_string(antal) + ".elever"), std::ios::binary)
            << elever(antal);
      }
      const Utfall u = las(namn + ".txt", lasSanning(slurp(namn + ".sanning")), namn);
      summa.bord += u.bord;
      summa.utanHjalp += u.utanHjalp;
    }
  }
  std::printf("%d of %d boards read without help (%.0f %%)\n", summa.utanHjalp, summa.bord,
              100.0 * summa.utanHjalp / std::max(1, summa.bord));
}

// The sheets kept in the project: their tournaments are made again from the
// pupil lists beside them (Monrad pairs round 1 from the start order).
TEST_F(ScanentryKorpus, KeptSheets) {
  const fs::path korpus = fs::path(DRAX_KALLMAPP) / "tests" / "korpus" / "scanentry";
  int blad = 0;
  for (const auto &e : fs::directory_iterator(korpus)) {
    if (e.path().extension() != ".txt") continue;
    const std::string namn = e.path().stem().string();
    const std::string falt = namn.substr(0, namn.find('r'));
    const fs::path mapp = dir_ / namn;
    fs::create_directory(mapp);
    fs::current_path(mapp);
    fs::copy_file(korpus / (falt + ".elever"), "elever.txt");
    auto k = draxcli("new \"Kvadrion Grupp 1\" --rounds 3 --system monrad < elever.txt");
    ASSERT_EQ(k.status, 0) << k.fel;
    fs::copy_file(e.path(), "blad.txt");
    las("blad.txt", lasSanning(slurp((korpus / (namn + ".sanning")).string())), namn);
    ++blad;
  }
  EXPECT_GE(blad, 2);
}

} // namespace scanentry_korpus
