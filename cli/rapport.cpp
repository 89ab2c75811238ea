// draxcli report and pdf: the reports of drax without its windows. "report"
// writes the HTML page (and the final report's text file) that closing the
// report window writes; "pdf" hands over to draxcli-pdf, which prints the
// report as "&Skriv ut" does.
#include "cli/rapportorder.h"
#include "cli/utskrifter.h"

#include "app/kommandon.h"

#include "reports/html.h"
#include "reports/publicering.h"

#include <cstdio>
#include <string>
#include <vector>

namespace kommando_rapport {
namespace {

int rapport(const cli::Args &a) {
  cli::Bestallning b = cli::tolka(a, false);
  reports::Forberedd f;
  if (int status = cli::forbered(b, f)) return status;
  std::printf("%s\n", reports::skrivSidor(f.rapport).c_str());
  return 0;
}

int pdf(const cli::Args &a) { return cli::korSkrivprogram(a); }

cli::Kommando k1{cli::rapportbeskrivning(false), rapport};
// draxcli-pdf takes the folder itself (and reads the words by the same
// description): a lock held here would end at exec.
cli::Kommando k2{cli::rapportbeskrivning(true), pdf, false};

} // namespace
} // namespace kommando_rapport
