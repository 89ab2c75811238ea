// draxcli teamcup and teamcupbig: the class list, class sizes, team
// standings and start lists, through the tools' core.
#include "cli/cli.h"

#include "tools/teamcup/lagtavling.h"

#include <cstdio>

namespace {

int vagra(const std::string &text) {
  std::fprintf(stderr, "%s\n", cli::tillTerminal(text).c_str());
  return cli::status::felindata;
}

// Tournament numbers up to the first option; each must be in "TURN".
std::vector<int> nummer(const cli::Args &a, std::size_t &k) {
  const auto lista = teamcup::turneringslista(".");
  std::vector<int> n;
  for (; k < a.size() && a[k].rfind("--", 0) != 0; ++k) {
    const int t = cli::heltal(a[k], "a tournament number");
    if (t < 1 || t > int(lista.size())) throw cli::Fel{"no tournament " + a[k]};
    n.push_back(t);
  }
  return n;
}

int skrivna(const std::vector<std::string> &sidor) {
  for (const auto &s : sidor)
    std::printf("%s\n", s.c_str());
  return 0;
}

int kor(const cli::Args &a, teamcup::Variant v) {
  const char *anv = "usage: teamcup|teamcupbig classes N... | size SIZE CLASS... | standings N... "
                    "[--name T] [--ranking] | startlist N... --by name|class [--board] [--name T]";
  if (a.empty()) throw cli::Fel{anv};
  std::size_t k = 1;
  if (a[0] == "classes") {
    for (const auto &c : teamcup::klasslista(".", nummer(a, k)))
      std::printf("%s\n", cli::tillTerminal(c).c_str());
    if (k != a.size()) throw cli::Fel{"unknown argument: " + a[k]};
    return 0;
  }
  if (a[0] == "size") {
    if (a.size() < 3) throw cli::Fel{anv};
    std::vector<std::string> klasser;
    for (k = 2; k < a.size(); ++k)
      klasser.push_back(cli::tillFil(a[k]));
    if (!teamcup::sparaKlasstorlek(".", klasser, cli::heltal(a[1], "the class size")))
      throw cli::Fel{"the class size must be at least 1"};
    return skrivna({"./sklass.dat"});
  }
  const bool stallning = a[0] == "standings";
  if (!stallning && a[0] != "startlist") throw cli::Fel{anv};
  const std::vector<int> n = nummer(a, k);
  std::string namn, ordning;
  bool ranking = false, bord = false;
  for (; k < a.size(); ++k) {
    if (a[k] == "--name" && k + 1 < a.size())
      namn = cli::tillFil(a[++k]);
    else if (a[k] == "--ranking" && stallning)
      ranking = true;
    else if (a[k] == "--board" && !stallning)
      bord = true;
    else if (a[k] == "--by" && !stallning && k + 1 < a.size())
      ordning = a[++k];
    else
      throw cli::Fel{"unknown argument: " + a[k]};
  }
  if (!stallning && ordning != "name" && ordning != "class")
    throw cli::Fel{"--by name|class is required"};
  if (n.empty()) return vagra("Ingen turnering vald");
  if (stallning) return skrivna(teamcup::raknaUt(".", n, namn, ranking));
  return skrivna(teamcup::gorLista(".", n, namn, ordning == "class", bord, v));
}

cli::Kommando kTeamcup{"teamcup",
                       "teamcup classes N... | size SIZE CLASS... | standings N... [--name T] "
                       "[--ranking] | startlist N... --by name|class [--board] [--name T]",
                       [](const cli::Args &a) { return kor(a, teamcup::Variant::teamcup); }};
cli::Kommando kTeamcupbig{"teamcupbig",
                          "teamcupbig (as teamcup; class-sorted start lists without class rows)",
                          [](const cli::Args &a) { return kor(a, teamcup::Variant::teamcupbig); }};

} // namespace
