// draxcli scanentry: reads a scanned round list, optionally corrects single
// results in it, and stores the round, through scanentry's core.
#include "cli/blankett.h"
#include "cli/cli.h"

#include "tools/scanentry/skanning.h"

#include <cstdio>

namespace {

const char *resultattext(int kod) {
  switch (kod) {
  case 1: return "1-0";
  case 2: return "0-1";
  case 3: return "Remi";
  case 6: return "diskval.";
  case 7: return "W.O(1-0)";
  case 8: return "w.o(0-1)";
  default: return "?";
  }
}

int vagra(const std::string &text, int status = cli::status::felindata) {
  std::fprintf(stderr, "%s\n", cli::tillTerminal(text).c_str());
  return status;
}

int kommandot(const cli::Args &a) {
  if (cli::arBlankettskanning(a)) return cli::blankettskanning(a);
  if (a.empty())
    throw cli::Fel{"usage: scanentry FILE [--change BOARD RESULT]... [--save [--overwrite]]"};
  const std::string fil = a[0];
  std::vector<std::pair<int, std::string>> andringar;
  bool spara = false, skrivOver = false;
  for (std::size_t k = 1; k < a.size(); ++k) {
    if (a[k] == "--change" && k + 2 < a.size()) {
      andringar.push_back({cli::heltal(a[k + 1], "the board"), cli::tillFil(a[k + 2])});
      k += 2;
    } else if (a[k] == "--save") {
      spara = true;
    } else if (a[k] == "--overwrite") {
      skrivOver = true;
    } else {
      throw cli::Fel{"unknown argument: " + a[k]};
    }
  }
  if (skrivOver && !spara) throw cli::Fel{"--overwrite goes with --save"};

  scanentry::Inlast in = scanentry::lasFil(fil);
  auto grupp = scanentry::lasGrupp(".", in.r.grupp);
  const scanentry::Gruppspelare *g = grupp ? &*grupp : nullptr;
  for (const auto &[bord, typat] : andringar) {
    std::size_t index = in.rader.size();
    for (std::size_t k = 0; k < in.rader.size() && index == in.rader.size(); ++k)
      if (scanentry::ParseGameLine(in.rader[k], g).bord == bord) index = k;
    if (index == in.rader.size()) throw cli::Fel{"no game line for board " + std::to_string(bord)};
    in = scanentry::andra(fil, in, index, scanentry::visningstext(typat).value_or(typat), g);
  }

  std::printf("grupp %d\nrond %d\n", in.r.grupp, in.r.rond);
  for (const std::string &rad : in.rader) {
    const auto s = scanentry::ParseGameLine(rad, g);
    std::printf("%d\t%d\t%d\t%s%s\n", s.bord, s.vit, s.svart, resultattext(s.resultat),
                s.kand ? "" : "\toläst");
  }
  if (!spara) return 0;

  const scanentry::Plan p = scanentry::planera(".", in.r, in.rader);
  if (!p.vagran.empty()) return vagra(p.vagran);
  if (p.skrivOver && !skrivOver) return vagra(p.fraga, cli::status::redanInskriven);
  for (const std::string &m : p.olasta)
    vagra(m);
  const std::string fel = scanentry::utfor(".", in.r, p);
  if (!fel.empty()) return vagra(fel);
  std::printf("%zu partier sparade i %d.R\n", p.partier.size(), in.r.grupp);
  return 0;
}

cli::Kommando kommando{"scanentry",
                       "scanentry FILE [--change BOARD RESULT]... [--save [--overwrite]] | "
                       "scanentry IMAGE... [--set GROUP:BOARD=RESULT]... [--overwrite]",
                       kommandot};

} // namespace
