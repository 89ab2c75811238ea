// draxcli list: the tournaments of the working folder, one per line.
#include "cli/cli.h"

#include "store/catalogue.h"
#include "store/files.h"

#include <cstdio>

namespace kommando_list {
namespace {

const cli::Beskrivning beskrivning{.namn = "list",
                                   .hogst = 0,
                                   .hjalp = "the tournaments of the folder, one per line",
                                   .okandaSomOrd = true};

int lista(const cli::Args &a) {
  cli::tolka(beskrivning, a);
  // Read without creating anything: listing a folder leaves it as it was.
  auto turn = store::decodeRecords<store::turneringsstruct>(store::fil::TURN,
                                                            store::readAll(store::fil::TURN));
  int k = 0;
  for (const auto &t : turn) {
    ++k;
    const char *system = "monrad";
    if (store::lottningssystem(t.system) == store::Lottningssystem::schweizer)
      system = store::schweizervariant(k) == 1 ? "swiss" : "nordic";
    std::printf("%d\t%s\t%d\t%s\n", k, cli::tillTerminal(t.tnamn).c_str(), t.antalronder, system);
  }
  return 0;
}

cli::Kommando kommando{beskrivning, lista, false};

} // namespace
} // namespace kommando_list
