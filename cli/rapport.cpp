// draxcli report and pdf: the reports of drax without its windows. "report"
// writes the HTML page (and the final report's text file) that closing the
// report window writes; "pdf" hands over to draxcli-pdf, which prints the
// report as "&Skriv ut" does.
#include "cli/rapportorder.h"

#include "app/kommandon.h"

#include "reports/html.h"
#include "reports/publicering.h"

#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

int rapport(const cli::Args &a) {
  const char *anv = "report N participants|pairing|results ROUND|standings "
                    "[--prizes|--elo]|final|groups|category TEXT [--start-numbers]";
  cli::Bestallning b = cli::tolka(a, false, anv);
  reports::Forberedd f;
  if (int status = cli::forbered(b, f)) return status;
  std::printf("%s\n", reports::skrivSidor(f.rapport).c_str());
  return 0;
}

// The printing program stands next to this one.
int pdf(const cli::Args &a) {
  char sjalv[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", sjalv, sizeof sjalv - 1);
  if (n <= 0) throw cli::Fel{"cannot find draxcli-pdf", cli::status::oppnas};
  std::string program(sjalv, static_cast<std::size_t>(n));
  program = program.substr(0, program.rfind('/') + 1) + "draxcli-pdf";
  std::vector<char *> argv{const_cast<char *>("draxcli-pdf")};
  for (const auto &s : a)
    argv.push_back(const_cast<char *>(s.c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);
  execv(program.c_str(), argv.data());
  throw cli::Fel{"cannot run " + program, cli::status::oppnas};
}

cli::Kommando k1{"report",
                 "report N participants|pairing|results ROUND|standings [--prizes|--elo]|final|"
                 "groups|category TEXT",
                 rapport};
// draxcli-pdf takes the folder itself: a lock held here would end at exec.
cli::Kommando k2{"pdf",
                 "pdf N participants|pairing|results ROUND|standings [--prizes|--elo]|final|groups|"
                 "category TEXT [--start-numbers] FILE",
                 pdf, false};

} // namespace
