// draxcli fix: settles or corrects one stored game, as "Bekräfta" and
// "Verkställ" of the postponed-games dialog do.
#include "cli/cli.h"

#include "results/avbryt.h"
#include "results/resultat.h"
#include "store/catalogue.h"
#include "store/kontroll.h"

namespace kommando_fix {
namespace {

const cli::Beskrivning beskrivning{.namn = "fix",
                                   .argument = "N ROUND WHITE RESULT",
                                   .minst = 4,
                                   .hogst = 4,
                                   .hjalp =
                                       "settles or corrects the game of ROUND with WHITE as White",
                                   .okandaSomOrd = true};

int fix(const cli::Args &args) {
  const cli::Args a = cli::tolka(beskrivning, args).ord;
  int n = cli::heltal(a[0], "the tournament number");
  if (!store::turnering(n)) throw cli::Fel{"no tournament number " + a[0]};
  store::kontrolleraTurnering(n);
  int rond = cli::heltal(a[1], "the round");
  int vit = cli::heltal(a[2], "White's start number");
  std::string resultat = cli::tillFil(a[3]);

  results::Avbryt k;
  k.lasavbryt(results::Avbrottslage::rattelser, n);
  const std::string prefix = std::to_string(rond) + " " + std::to_string(vit) + " ";
  const std::string *rad = nullptr;
  for (const auto &r : k.rader())
    if (r.rfind(prefix, 0) == 0) rad = &r;
  if (!rad) throw cli::Fel{"no game of round " + a[1] + " with " + a[2] + " as White"};

  if (k.valfritt()) {
    double v, s;
    std::string text = resultat;
    for (char &c : text)
      if (c == ',') c = '.';
    if (!results::arPoangpar(text) || !results::testavvalfrittresultat(text, v, s))
      throw cli::Fel{"not a score such as 3.5-2.5: " + a[3]};
  } else {
    // The same reading of a token as draxcli results; the correction takes
    // the first letter of its shorthand.
    static const char *const kortform[] = {"", "1", "0", "r", "u", "", "d", "W", "w"};
    const int kod = results::tolkaResultat(resultat);
    if (kod == 0 || kod == store::avbrutet)
      throw cli::Fel{"not a result (1, 0, r, d, W, w, 1-0, 0-1, Remi, 0.5, or u to leave it "
                     "postponed): " +
                     a[3]};
    resultat = kortform[kod];
  }
  k.nyttres(*rad, resultat);
  k.verkstall();
  return 0;
}

cli::Kommando kommando{beskrivning, fix};

} // namespace
} // namespace kommando_fix
