// draxcli inputnorm: school lists into one standard input file, as the
// window's "Konvertera" does with the files selected.
#include "cli/cli.h"

#include "tools/common/inputfil.h"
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
  for (const std::string &f : filer)
    if (!inputnorm::arMalfil(f))
      for (const std::string &b : verktyg::lasBesked(f))
        std::fprintf(stderr, "draxcli: %s\n", b.c_str());
  inputnorm::Resultat r = inputnorm::konvertera(filer, inst);
  // Nothing written: refused as a whole.
  if (r.mal.empty()) throw cli::Fel{cli::tillTerminal(r.status)};
  // The good sources are written as the window writes them; what was left
  // out, and why, goes to stderr and the status says so.
  std::printf("%s: %s\n", cli::tillTerminal(r.skrivet).c_str(), r.mal.c_str());
  for (const std::string &f : r.utelamnade)
    std::fprintf(stderr, "draxcli: left out: %s\n", cli::tillTerminal(f).c_str());
  return r.utelamnade.empty() ? cli::status::klart : cli::status::delvis;
}

cli::Kommando k{"inputnorm",
                "inputnorm [--sep semicolon|comma|tab] [--two-fields] [--swap] FILE...",
                normalisera};

} // namespace
