// draxcli resultcopy: copies the group files of the current folder to a
// target folder under new numbers, as "Kopiera!!" of resultcopy does.
#include "cli/cli.h"

#include "tools/resultcopy/overforing.h"

#include <cstdio>

namespace kommando_resultcopy {
namespace {

const cli::Beskrivning beskrivning{
    .namn = "resultcopy",
    .argument = "TARGETDIR",
    .flaggor = {{.namn = "--offset", .varde = "8|16", .kravs = true}},
    .minst = 1,
    .hogst = 1,
    .hjalp = "copies the group files to TARGETDIR under numbers raised by the offset",
    .okandaSomOrd = true,
    .plats = cli::Beskrivning::Plats::forst};

int kommandot(const cli::Args &args) {
  const cli::Tolkat t = cli::tolka(beskrivning, args);
  if (!t.har("--offset")) cli::felAnvandning(beskrivning);
  const std::string &mal = t.ord[0];
  const int offset = cli::heltal(*t.varde("--offset"), "the offset");
  const resultcopy::Plan p = resultcopy::planera(".", mal, offset);
  if (!p.vagran.empty()) {
    std::fprintf(stderr, "%s\n", p.vagran.c_str());
    return cli::status::felindata;
  }
  std::printf("%s\n", resultcopy::kopiera(".", mal, p).c_str());
  return 0;
}

cli::Kommando kommando{beskrivning, kommandot};

} // namespace
} // namespace kommando_resultcopy
