// draxcli scanentry: reads a scanned round list, checks it against the
// group's pairing, optionally corrects single results in it, and stores the
// round, through scanentry's core. A command that changes anything holds the
// folder lock and makes the corrected text file and n.R one change.
#include "cli/blankett.h"
#include "cli/cli.h"

#include "results/resultat.h"
#include "store/andring.h"
#include "store/files.h"
#include "tools/scanentry/skanning.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace kommando_scanentry {
namespace {

// The shown form of what was read, "?" when nothing was.
std::string resultattext(std::optional<int> kod) {
  const std::string text = results::resultattext(kod.value_or(store::inget));
  return text.empty() ? "?" : text;
}

const char *markering(scanentry::Lage l) {
  switch (l) {
  case scanentry::Lage::saker: return "";
  case scanentry::Lage::rattad: return ""; // given by --change
  case scanentry::Lage::tveksam: return "\ttveksam";
  case scanentry::Lage::olast: return "\toläst";
  case scanentry::Lage::saknas: return "\tsaknas";
  case scanentry::Lage::utanfor: return "\tutanför lottningen";
  }
  return "";
}

int vagra(const std::string &text, int status = cli::status::felindata) {
  std::fprintf(stderr, "%s\n", cli::tillTerminal(text).c_str());
  return status;
}

void lista(const scanentry::Inlast &in, const scanentry::Granskning &g) {
  std::printf("grupp %d\nrond %d\n", in.r.grupp, in.r.rond);
  for (const auto &r : g.rader)
    std::printf("%d\t%d\t%d\t%s%s\n", r.bord, r.vit, r.svart, resultattext(r.resultat).c_str(),
                markering(r.lage));
}

// The file's name in the current folder, when it lies there; the change of
// several files covers the folder's own files only.
std::optional<std::string> iMappen(const std::string &fil) {
  namespace fs = std::filesystem;
  std::error_code e;
  const fs::path p(fil);
  const fs::path mapp = p.has_parent_path() ? p.parent_path() : fs::path(".");
  if (fs::equivalent(mapp, fs::current_path(), e)) return p.filename().string();
  return std::nullopt;
}

// The text route; the sheets' route is its second form.
const cli::Beskrivning &beskrivning() {
  static const cli::Beskrivning b{
      .namn = "scanentry",
      .argument = "FILE",
      .flaggor = {{.namn = "--change", .varde = "BOARD RESULT", .antal = 2, .upprepas = true},
                  {.namn = "--save"},
                  {.namn = "--overwrite"}},
      .minst = 1,
      .hogst = 1,
      .hjalp = "reads a scanned round list or scanned result sheets and stores the round",
      .ocksa = {cli::form(cli::bildform())},
      .fasta = 1};
  return b;
}

int kommandot(const cli::Args &a) {
  if (cli::arBlankettskanning(a)) return cli::blankettskanning(a);
  const cli::Tolkat tolkat = cli::tolka(beskrivning(), a);
  std::string fil = tolkat.ord[0];
  std::vector<std::pair<int, std::string>> andringar;
  for (const cli::Given &g : tolkat.givna)
    if (g.namn == "--change")
      andringar.push_back({cli::heltal(g.varden[0], "the board"), cli::tillFil(g.varden[1])});
  const bool spara = tolkat.har("--save"), skrivOver = tolkat.har("--overwrite");
  if (skrivOver && !spara) throw cli::Fel{"--overwrite goes with --save"};

  if (andringar.empty() && !spara) {
    // Only reading: nothing is written, the pairing included.
    store::oppnaForLasning();
    const scanentry::Inlast in = scanentry::lasFil(fil);
    const scanentry::Granskning g = scanentry::granska(".", in);
    lista(in, g);
    if (!g.vagran.empty()) vagra(g.vagran);
    return 0;
  }

  if (!andringar.empty() && spara) {
    const auto namn = iMappen(fil);
    if (!namn)
      throw cli::Fel{"--change with --save needs the scanned file in the current folder, "
                     "so that it and the game file change together"};
    fil = *namn;
  }
  store::Skrivlas las; // a change a killed program left is finished first
  scanentry::Inlast in = scanentry::lasFil(fil);
  const scanentry::Lottning lott = scanentry::lottning(".", in.r.grupp, in.r.rond);
  const auto grupp = scanentry::lasGrupp(".", in.r.grupp);
  store::Andring andring;
  std::set<int> rattade;
  for (const auto &[bord, typat] : andringar) {
    const std::string text = scanentry::visningstext(typat).value_or(typat);
    const scanentry::Granskning g = scanentry::granska(".", in, lott, rattade);
    std::optional<std::size_t> index;
    const scanentry::Bordpar *saknas = nullptr;
    for (const auto &r : g.rader)
      if (r.bord == bord && !index) {
        if (r.rad)
          index = r.rad;
        else if (r.lage == scanentry::Lage::saknas)
          saknas = lott.hitta(bord);
      }
    if (index)
      in = scanentry::andra(fil, in, *index, text, grupp ? &*grupp : nullptr, &lott);
    else if (saknas)
      in = scanentry::laggTill(fil, *saknas, text);
    else
      throw cli::Fel{"no game line for board " + std::to_string(bord)};
    rattade.insert(bord);
  }

  lista(in, scanentry::granska(".", in, lott, rattade));
  if (!spara) {
    andring.genomfor();
    return 0;
  }
  const scanentry::Plan p = scanentry::planera(".", in, lott, rattade);
  if (!p.vagran.empty()) return vagra(p.vagran); // nothing written, the text file included
  if (p.skrivOver && !skrivOver) {
    andring.genomfor(); // a question keeps the corrections, as every command does
    return vagra(p.fraga, cli::status::redanInskriven);
  }
  const std::string fel = scanentry::utfor(".", in.r, p);
  if (!fel.empty()) return vagra(fel);
  andring.genomfor();
  std::printf("%zu partier sparade i %d.R\n", p.partier.size(), in.r.grupp);
  return 0;
}

cli::Kommando kommando{beskrivning(), kommandot, false};

} // namespace
} // namespace kommando_scanentry
