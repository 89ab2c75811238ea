// draxcli playerprune: the pruning window's lists and changes.
#include "cli/cli.h"

#include "tools/common/inputfil.h"
#include "tools/playerprune/rensa.h"

#include <cstdio>

namespace kommando_playerprune {
namespace {

// The operation and its words: names and classes may look like options.
const cli::Beskrivning beskrivning{
    .namn = "playerprune",
    .argument =
        "FILE classes | pupils CLASS | remove CLASS NAME | rename CLASS OLD NEW | add CLASS "
        "NAME",
    .minst = 2,
    .hjalp = "lists the classes or pupils of FILE, or removes, corrects or adds a pupil",
    .okandaSomOrd = true};

int rensa(const cli::Args &args) {
  const cli::Args a = cli::tolka(beskrivning, args).ord;
  auto behov = [&](std::size_t n) {
    if (a.size() != n) cli::felAnvandning(beskrivning);
  };
  const std::string &fil = a[0], &op = a[1];
  auto t = [&](std::size_t i) { return cli::tillFil(a[i]); };
  for (const std::string &b : verktyg::lasBesked(fil))
    std::fprintf(stderr, "draxcli: %s\n", b.c_str());
  playerprune::Svar s;
  if (op == "classes") {
    behov(2);
    for (const std::string &k : playerprune::klasser(fil))
      std::printf("%s\n", cli::tillTerminal(k).c_str());
    return 0;
  } else if (op == "pupils") {
    behov(3);
    for (const std::string &n : playerprune::elever(fil, t(2)))
      std::printf("%s\n", cli::tillTerminal(n).c_str());
    return 0;
  } else if (op == "remove") {
    behov(4);
    s = playerprune::taBort(fil, t(2), t(3));
  } else if (op == "rename") {
    behov(5);
    if (t(4).find_first_not_of(" \t") == std::string::npos) throw cli::Fel{"NEW is empty"};
    s = playerprune::ersatt(fil, t(2), t(3), t(4));
  } else if (op == "add") {
    behov(4);
    if (t(3).find_first_not_of(" \t") == std::string::npos) throw cli::Fel{"NAME is empty"};
    s = playerprune::laggTill(fil, t(2), t(3));
  } else {
    throw cli::Fel{"unknown playerprune operation: " + op};
  }
  if (s.vagrad) throw cli::Fel{cli::tillTerminal(s.text)};
  return 0;
}

cli::Kommando k{beskrivning, rensa};

} // namespace
} // namespace kommando_playerprune
