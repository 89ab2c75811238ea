// draxcli teamcup and teamcupbig: the class list, class sizes, team
// standings and start lists, through the tools' core.
#include "cli/cli.h"

#include "tools/teamcup/lagtavling.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace kommando_teamcup {
namespace {

int vagra(const std::string &text) {
  std::fprintf(stderr, "%s\n", cli::tillTerminal(text).c_str());
  return cli::status::felindata;
}

// "size SIZE CLASS...": a class is named as it is spelt, whatever it looks like.
const cli::Beskrivning storleksform{
    .namn = "teamcup", .argument = "size SIZE CLASS...", .okandaSomOrd = true};

cli::Beskrivning beskrivning(const char *namn, const char *hjalp) {
  return {.namn = namn,
          .argument = "classes N... | standings N... | startlist N...",
          .flaggor = {{.namn = "--name", .varde = "T"},
                      {.namn = "--ranking"},
                      {.namn = "--by", .varde = "name|class"},
                      {.namn = "--board"}},
          .minst = 1,
          .hjalp = hjalp,
          .ocksa = {cli::form(storleksform)},
          .fasta = 1,
          .plats = cli::Beskrivning::Plats::sist};
}
const cli::Beskrivning lagbeskr =
    beskrivning("teamcup", "class list, class sizes, team standings (--name, --ranking) and start "
                           "lists (--by, --board, --name) of the team competition");
const cli::Beskrivning storbeskr =
    beskrivning("teamcupbig", "as teamcup; class-sorted start lists without class rows");

// The options each sub-command takes; any other is refused before anything is done.
void tillatna(const cli::Tolkat &t, std::initializer_list<const char *> namn) {
  for (const cli::Given &g : t.givna)
    if (std::none_of(namn.begin(), namn.end(), [&](const char *n) { return g.namn == n; }))
      throw cli::Fel{"unknown option: " + g.namn};
}

// The tournament numbers after the sub-command; each must be in "TURN".
std::vector<int> nummer(const cli::Args &a) {
  const auto lista = teamcup::turneringslista(".");
  std::vector<int> n;
  for (std::size_t k = 1; k < a.size(); ++k) {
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

int kor(const cli::Args &args, teamcup::Variant v) {
  const cli::Beskrivning &b = v == teamcup::Variant::teamcup ? lagbeskr : storbeskr;
  if (!args.empty() && args[0] == "size") {
    const cli::Args a = cli::tolka(storleksform, args).ord;
    if (a.size() < 3) cli::felAnvandning(b);
    std::vector<std::string> klasser;
    for (std::size_t k = 2; k < a.size(); ++k)
      klasser.push_back(cli::tillFil(a[k]));
    if (!teamcup::sparaKlasstorlek(".", klasser, cli::heltal(a[1], "the class size")))
      throw cli::Fel{"the class size must be at least 1"};
    return skrivna({"./sklass.dat"});
  }
  const cli::Tolkat t = cli::tolka(b, args);
  const cli::Args &a = t.ord;
  if (a[0] == "classes") {
    tillatna(t, {});
    for (const auto &c : teamcup::klasslista(".", nummer(a)))
      std::printf("%s\n", cli::tillTerminal(c).c_str());
    return 0;
  }
  const bool stallning = a[0] == "standings";
  if (!stallning && a[0] != "startlist") cli::felAnvandning(b);
  if (stallning)
    tillatna(t, {"--name", "--ranking"});
  else
    tillatna(t, {"--name", "--by", "--board"});
  const std::vector<int> n = nummer(a);
  std::string namn, ordning;
  for (const cli::Given &g : t.givna) {
    if (g.namn == "--name") namn = cli::tillFil(g.varden[0]);
    if (g.namn == "--by") ordning = g.varden[0];
  }
  const bool ranking = t.har("--ranking"), bord = t.har("--board");
  if (!stallning && ordning != "name" && ordning != "class")
    throw cli::Fel{"--by name|class is required"};
  if (n.empty()) return vagra("Ingen turnering vald");
  if (stallning) return skrivna(teamcup::raknaUt(".", n, namn, ranking));
  return skrivna(teamcup::gorLista(".", n, namn, ordning == "class", bord, v));
}

cli::Kommando kTeamcup{lagbeskr,
                       [](const cli::Args &a) { return kor(a, teamcup::Variant::teamcup); }};
cli::Kommando kTeamcupbig{storbeskr,
                          [](const cli::Args &a) { return kor(a, teamcup::Variant::teamcupbig); }};

} // namespace
} // namespace kommando_teamcup
