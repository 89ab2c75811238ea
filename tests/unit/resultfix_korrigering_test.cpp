#include "store/files.h"
#include "store/records.h"
#include "store/text.h"
#include "tempdir.h"
#include "tools/resultfix/korrigering.h"

namespace resultfix_korrigering {

using namespace resultfix;
using store::partistruct;

namespace {

std::string cp(const char *utf8) { return store::toCp1252(utf8); }

} // namespace

class ResultfixTest : public InTempDir {
protected:
  void SetUp() override {
    InTempDir::SetUp();
    store::rewriteRecords<store::turneringsstruct>("TURN",
                                                   {{1, "Grupp 1", 3, 0}, {2, "Grupp 2", 3, 0}});
    std::vector<store::spelarstructtva> sp;
    for (int k = 1; k <= 10; ++k)
      sp.push_back({k, "Elev " + std::to_string(k), "4a", 0, 0, 0});
    store::rewriteRecords("1.T", sp);
    // Round 1: 3-7, 9-3 earlier in the same file order as drax writes them.
    store::rewriteRecords<partistruct>("1.R", {{3, 7, 1, 1, 1},
                                               {1, 2, 2, 2, 1},
                                               {4, 5, 3, 3, 1},
                                               {6, 8, 4, 1, 1},
                                               {9, 3, 1, 3, 2},
                                               {7, 1, 2, 1, 2},
                                               {2, 4, 3, 1, 2}});
  }
  Begaran b(std::string gv, std::string gs, std::string nv, std::string ns, std::string res) {
    return {0, "Grupp 1", gv, gs, nv, ns, res};
  }
};

TEST_F(ResultfixTest, CorrectionsAndRefusals) {
  struct Fall {
    Begaran b;
    std::string status;
  } fall[] = {
      {{-1, "", "3", "7", "7", "3", "1-0"}, "Ingen turnering vald"},
      {b("3", "7", "7", "", "1-0"), cp("Fyll i alla fält!")},
      {b("3", "x", "7", "3", "1-0"), "Startnumren ska skrivas som heltal"},
      {{1, "Grupp 1", "3", "7", "7", "3", "1-0"}, "Turneringen kunde ej hittas"},
      {b("3", "8", "7", "3", "1-0"), cp("Parti som ska ersättas finns ej")},
      {b("3", "7", "0", "3", "1-0"), "Vitspelare saknas"},
      {b("3", "7", "99", "-1", "1-0"), "Svartspelare saknas"},
      {b("3", "7", "11", "3", "1-0"), "Den nye vitspelaren finns ej"},
      {b("3", "7", "3", "12", "1-0"), "Den nye svartpelaren finns ej"},
      {b("3", "7", "3", "9", "1-0"), cp("Spelarna har redan mötts med dessa färger")}, // round 2
      {b("3", "7", "3", "3", "1-0"), cp("Man kan inte möta sig själv!!")},
      {b("3", "7", "3", "4", "1-0"), "Spelare 4 har redan ett parti i rond 1"},
      {b("3", "7", "10", "1", "1-0"), "Spelare 1 har redan ett parti i rond 1"},
      {b("3", "7", "7", "3", "remi"), "Resultat ej korrekt angivet"},
      {b("3", "7", "7", "3", "uppskj."), "Resultat ej korrekt angivet"},
      {b("3", "7", "7", "3", "W.O(1-0)"), "Resultat ej korrekt angivet"},
  };
  const std::string fore = slurp("1.R");
  for (const auto &f : fall) {
    Utfall u = korrigera(".", f.b);
    EXPECT_EQ(u.status, f.status) << f.b.nyVit << "-" << f.b.nySvart << " " << f.b.resultat;
    EXPECT_FALSE(u.andrad);
  }
  EXPECT_EQ(slurp("1.R"), fore);
}

TEST_F(ResultfixTest, ReplacesTheGameOnItsBoardAndRound) {
  // Colours swapped.
  Utfall u = korrigera(".", b("3", "7", "7", "3", "1-0"));
  EXPECT_EQ(u.status, cp("Partifilen ändrad som du ville"));
  EXPECT_TRUE(u.andrad);
  auto r = store::readRecords<partistruct>("1.R");
  EXPECT_EQ(r[0], (partistruct{7, 3, 1, 1, 1}));
  // Same colours, another result: the game itself is no earlier meeting.
  EXPECT_TRUE(korrigera(".", b("7", "3", "7", "3", "wo(0-1)")).andrad);
  // Another player who has no game in that round.
  EXPECT_TRUE(korrigera(".", b("7", "3", "7", "10", "uppskjutet")).andrad);
  r = store::readRecords<partistruct>("1.R");
  EXPECT_EQ(r[0], (partistruct{7, 10, 1, 4, 1}));
  EXPECT_EQ(r.size(), 7u);
  EXPECT_EQ(slurp("RESTEMP"), slurp("1.R"));
}

TEST_F(ResultfixTest, OnlyTheLatestRoundOfARepeatedPairing) {
  store::appendRecord<partistruct>("1.R", {3, 7, 4, 2, 3});
  Utfall u = korrigera(".", b("3", "7", "3", "7", "Remi"));
  EXPECT_EQ(u.status, cp("Partifilen ändrad som du ville (rond 3)"));
  auto r = store::readRecords<partistruct>("1.R");
  EXPECT_EQ(r[0], (partistruct{3, 7, 1, 1, 1}));
  EXPECT_EQ(r.back(), (partistruct{3, 7, 4, 3, 3}));
}

TEST_F(ResultfixTest, NoGameFileYet) {
  Utfall u = korrigera(".", {1, "Grupp 2", "1", "2", "2", "1", "1-0"});
  EXPECT_EQ(u.status, cp("Parti som ska ersättas finns ej"));
  EXPECT_FALSE(exists("2.R"));
}

TEST(ResultfixWords, CodesAndCompletion) {
  const std::pair<const char *, int> ord[] = {{"1-0", 1},        {"0-1", 2},      {"Remi", 3},
                                              {"uppskjutet", 4}, {"avbrutet", 5}, {"WO(1-0)", 7},
                                              {"wo(0-1)", 8}};
  for (auto [o, k] : ord)
    EXPECT_EQ(resultatkod(o), k) << o;
  EXPECT_EQ(resultatkod("diskval."), std::nullopt);

  const std::pair<const char *, const char *> typ[] = {
      {"1", "1-0"},      {"0x", "0-1"},       {"r", "Remi"},    {"Rem", "Remi"},
      {"a", "avbrutet"}, {"U", "uppskjutet"}, {"W", "WO(1-0)"}, {"w", "wo(0-1)"}};
  for (auto [in, ut] : typ)
    EXPECT_EQ(komplettering(in), ut) << in;
  EXPECT_EQ(komplettering("x"), std::nullopt);
  EXPECT_EQ(komplettering(""), std::nullopt);
}

} // namespace resultfix_korrigering
