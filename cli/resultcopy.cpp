// draxcli resultcopy: copies the group files of the current folder to a
// target folder under new numbers, as "Kopiera!!" of resultcopy does.
#include "cli/cli.h"

#include "tools/resultcopy/overforing.h"

#include <cstdio>

namespace {

int kommandot(const cli::Args &a) {
  if (a.size() != 3 || a[0] != "--offset")
    throw cli::Fel{"usage: resultcopy --offset 8|16 TARGETDIR"};
  const int offset = cli::heltal(a[1], "the offset");
  const resultcopy::Plan p = resultcopy::planera(".", a[2], offset);
  if (!p.vagran.empty()) {
    std::fprintf(stderr, "%s\n", p.vagran.c_str());
    return cli::status::felindata;
  }
  std::printf("%s\n", resultcopy::kopiera(".", a[2], p).c_str());
  return 0;
}

cli::Kommando kommando{"resultcopy", "resultcopy --offset 8|16 TARGETDIR", kommandot};

} // namespace
