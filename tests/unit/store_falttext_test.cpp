// The one text rule for record fields: what a writer accepts the checked
// reader reads back unchanged, and what it refuses leaves the file as it was.
// DRAX_FRO=<n> replays the random texts from that seed.
#include "players/spelaruppgifter.h"
#include "store/files.h"
#include "store/text.h"

#include "unit/tempdir.h"

#include <cstdlib>
#include <random>

namespace store_falttext {

using namespace store;

namespace {

std::uint32_t basfro() {
  const char *e = std::getenv("DRAX_FRO");
  return e ? static_cast<std::uint32_t>(std::strtoul(e, nullptr, 10)) : 20261216u;
}

// Mostly letters, now and then a control character or a byte above 0x7F.
std::string slumptext(std::mt19937 &g) {
  std::uniform_int_distribution<int> langd(0, 45), slag(0, 19), byte(0, 255), bokstav('a', 'z');
  std::string s(static_cast<std::size_t>(langd(g)), ' ');
  for (char &c : s) {
    const int k = slag(g);
    c = static_cast<char>(k == 0 ? byte(g) % 32 : k == 1 ? byte(g) : k == 2 ? ' ' : bokstav(g));
  }
  return s;
}

} // namespace

TEST(FaltText, TheRule) {
  struct Fall {
    const char *namn;
    std::string text;
    bool lagras;
    std::string klistrad;
    bool tom;
  };
  const Fall fall[] = {
      {"plain name", "Eva Ek", true, "Eva Ek", false},
      {"letters above 0x7F", "\xD6sten \xFF\x80", true, "\xD6sten \xFF\x80", false},
      {"TAB from a spreadsheet", "C\tX", false, "C X", false},
      {"CR LF is one blank", "A\r\nB", false, "A B", false},
      {"lone CR and LF", "A\rB\nC", false, "A B C", false},
      {"NUL", std::string("A\0B", 3), false, std::string("A\0B", 3), false},
      {"DEL", "A\x7F", false, "A\x7F", false},
      {"escape", "\x1B[1m", false, "\x1B[1m", false},
      {"only blanks", "   ", true, "   ", true},
      {"empty", "", true, "", true},
      {"a pasted TAB alone", "\t", false, " ", false},
  };
  for (const Fall &f : fall) {
    EXPECT_EQ(kanLagras(f.text), f.lagras) << f.namn;
    EXPECT_EQ(klistrad(f.text), f.klistrad) << f.namn;
    EXPECT_EQ(tomText(f.text), f.tom) << f.namn;
  }
}

class FaltTextMapp : public InTempDir {};

TEST_F(FaltTextMapp, EveryRecordWriterRefusesWhatTheReaderRefuses) {
  const std::string gammal = encode(spelarstructtva{1, "Ada", "SK", 0, 0, 0});
  for (const char *fil : {"1.T", "1.E", "1.K", "TURN"})
    spit(fil, fil == std::string("1.T") ? gammal : "");
  EXPECT_THROW(rewriteRecords("1.T", std::vector{spelarstructtva{1, "C\tX", "SK", 0, 0, 0}}),
               OlagligText);
  EXPECT_THROW(appendRecord("1.T", spelarstructtva{2, "Bo", "S\nK", 0, 0, 0}), OlagligText);
  EXPECT_THROW(appendRecord("1.E", elostructab{1, 2000, "A\tB"}), OlagligText);
  EXPECT_THROW(appendRecord("1.K", egenkategoriastruct{"Ju\tn   0", 1, 0}), OlagligText);
  EXPECT_THROW(appendRecord("TURN", turneringsstruct{1, "Cup\r", 5, 0}), OlagligText);
  EXPECT_EQ(slurp("1.T"), gammal);
  for (const char *fil : {"1.E", "1.K", "TURN"})
    EXPECT_EQ(slurp(fil), "") << fil;
}

TEST_F(FaltTextMapp, WhatAWriterAcceptsIsReadBackUnchanged) {
  const std::uint32_t fro = basfro();
  std::mt19937 g(fro);
  int godtagna = 0, vagrade = 0;
  std::vector<spelarstructtva> falt{{1, "Ada", "SK", 1500, 0, 0}, {2, "Bo", "AK", 1600, 0, 0}};
  rewriteRecords("1.T", falt);
  for (int i = 0; i < 400; ++i) {
    SCOPED_TRACE("DRAX_FRO=" + std::to_string(fro) + ", text " + std::to_string(i));
    const std::string namn = slumptext(g), klubb = slumptext(g);
    const std::string fore = slurp("1.T");
    // The player-data writer: edit, then write the field.
    auto lista = readRecords<spelarstructtva>("1.T");
    const players::Spelarrutor visat = players::visaspelare(lista, 2);
    const bool andrad = players::andraspelare(lista, 2, visat, {namn, klubb, visat.ranking},
                                              false) == players::Andring::klar;
    bool skrivet = false;
    if (andrad) {
      try {
        players::skrivspelare("1.T", lista);
        skrivet = true;
      } catch (const OlagligText &) {
      }
    }
    const std::string lagratNamn = namn.substr(0, 28), lagradKlubb = klubb.substr(0, 28);
    // Accepted exactly when the stored texts follow the rule.
    EXPECT_EQ(skrivet, andrad && kanLagras(lagratNamn) && kanLagras(lagradKlubb));
    if (skrivet) {
      ++godtagna;
      std::vector<spelarstructtva> last;
      ASSERT_NO_THROW(last = readRecords<spelarstructtva>("1.T"));
      EXPECT_EQ(last, lista);
      EXPECT_EQ(last[1].namn, lagratNamn);
      EXPECT_EQ(last[1].klubb, lagradKlubb);
    } else {
      ++vagrade;
      EXPECT_EQ(slurp("1.T"), fore);
    }
    // The other record kinds with text fields.
    bool elo = true;
    try {
      rewriteRecords("1.E", std::vector{elostructab{1, 2000, namn}});
    } catch (const OlagligText &) {
      elo = false;
    }
    const std::string titel = namn.substr(0, 29);
    EXPECT_EQ(elo, kanLagras(titel));
    if (elo) {
      EXPECT_EQ(readRecords<elostructab>("1.E"), (std::vector{elostructab{1, 2000, titel}}));
    }
  }
  // Both sides of the rule were tried.
  EXPECT_GT(godtagna, 20);
  EXPECT_GT(vagrade, 20);
}

} // namespace store_falttext
