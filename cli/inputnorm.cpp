// draxcli inputnorm: school lists into one standard input file, as the
// window's "Konvertera" does with the files selected.
#include "cli/cli.h"

#include "tools/inputnorm/normalisera.h"

#include <cstdio>

namespace {

int normalisera(const cli::Args &a) {
  inputnorm::Installning inst;
  std::vector<std::string> filer;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--sep") {
      if (i + 1 >= a.size()) throw cli::Fel{"--sep needs a value"};
      const std::string &s = a[++i];
      if (s == "semicolon")
        inst.separator = ';';
      else if (s == "comma")
        inst.separator = ',';
      else if (s == "tab")
        inst.separator = '\t';
      else
        throw cli::Fel{"--sep must be semicolon, comma or tab: " + s};
    } else if (a[i] == "--two-fields") {
      inst.tvaFalt = true;
    } else if (a[i] == "--swap") {
      inst.kastaOm = true;
    } else if (a[i].rfind("--", 0) == 0) {
      throw cli::Fel{"unknown option: " + a[i]};
    } else {
      filer.push_back(a[i]);
    }
  }
  inputnorm::Resultat r = inputnorm::konvertera(filer, inst);
  if (r.fel) throw cli::Fel{cli::tillTerminal(r.status)};
  std::printf("%s\n", cli::tillTerminal(r.status).c_str());
  return 0;
}

cli::Kommando k{"inputnorm",
                "inputnorm [--sep semicolon|comma|tab] [--two-fields] [--swap] FILE...",
                normalisera};

} // namespace
