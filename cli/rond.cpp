// draxcli pair, results, standings, takeback: one round at a time over the
// same driver, result core and standings as the windows.
#include "cli/cli.h"
#include "cli/tillbehor.h"
#include "reports/publicering.h"

#include "app/kedja.h"
#include "pairing/draxning.h"
#include "results/resultat.h"
#include "standings/stallning.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/text.h"
#include "store/turneringsdata.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The tournament named by the first argument, as the selection loads it.
store::Turneringsdata valj(const cli::Args &a, std::size_t antal, const char *anvandning) {
  if (a.size() < antal) throw cli::Fel{std::string("usage: draxcli ") + anvandning};
  return cli::valdTurnering(cli::heltal(a[0], "tournament number"));
}

// Pairs the next round as the window does; the exit status after the
// window's message when it cannot be paired.
int parning(const store::Turneringsdata &t, pairing::Draxning &d) {
  app::Parning p = app::para(t);
  d = std::move(p.draxning);
  return p.meddelande ? cli::meddela(*p.meddelande) : cli::status::klart;
}

int para(const cli::Args &a) {
  const auto t = valj(a, 1, "pair N");
  if (a.size() != 1) throw cli::Fel{"usage: draxcli pair N"};
  pairing::Draxning d;
  if (int status = parning(t, d)) return status;
  for (int b = 0; b < d.bord(); ++b) {
    const auto &w = d.lista[static_cast<std::size_t>(2 * b)];
    const auto &s = d.lista[static_cast<std::size_t>(2 * b + 1)];
    std::printf("%d\t%d\t%s\t%d\t%s\n", b + 1, w.nr, cli::tillTerminal(w.namn).c_str(), s.nr,
                cli::tillTerminal(s.namn).c_str());
  }
  return 0;
}

int resultat(const cli::Args &args) {
  const char *anv = "results N R1 R2 ... [--round R]";
  // "--round R": store only when the round to be stored is R, so that a
  // command run twice does not store a second round.
  cli::Args a;
  int onskad = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--round") {
      a.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) throw cli::Fel{std::string("usage: draxcli ") + anv};
    onskad = cli::heltal(args[++i], "the round");
  }
  const auto t = valj(a, 1, anv);
  pairing::Draxning d;
  if (int status = parning(t, d)) return status;
  if (onskad != 0 && onskad != d.valdrond)
    throw cli::Fel{"the round to be stored is " + std::to_string(d.valdrond) + ", not " +
                   std::to_string(onskad)};
  results::Resultatinmatning r(t);
  const std::size_t antal = a.size() - 1;
  if (antal != static_cast<std::size_t>(r.antalbord()))
    throw cli::Fel{"round " + std::to_string(d.valdrond) + " has " + std::to_string(r.antalbord()) +
                   " boards, " + std::to_string(antal) + " results given"};
  for (int b = 1; b <= r.antalbord(); ++b) {
    const std::string &typat = a[static_cast<std::size_t>(b)];
    std::string text = cli::tillFil(typat);
    if (text == "-") text.clear();
    if (r.valfritt()) {
      // Free scores fill no bye board by themselves; "-" gives the bye the
      // loss it gets in every other point system.
      if (b == r.frirondbord && text.empty()) text = r.frirondfarg == 1 ? "0-1" : "1-0";
      if (!text.empty() && !results::arPoangpar(text))
        throw cli::Fel{"board " + std::to_string(b) + ": not a score such as 3.5-2.5: " + typat};
    } else if (!text.empty()) {
      // One reading of a token for results and fix alike.
      const int kod = results::tolkaResultat(text);
      if (kod == 0)
        throw cli::Fel{"board " + std::to_string(b) + ": not a result: " + typat +
                       " (1, 0, r, u, a, d, W, w, 1-0, 0-1, Remi, 0.5)"};
      text = results::resultattext(kod);
    }
    r.spara(b, r.normalisera(b, text));
  }
  if (r.klar() != results::Klarutfall::skrivet)
    throw cli::Fel{"not every board of round " + std::to_string(d.valdrond) +
                   " has a result; nothing stored"};
  std::printf("%d\n", r.partier.empty() ? d.valdrond : r.partier.front().rond);
  return 0;
}

int stallning(const cli::Args &a) {
  if (a.size() > 1) return cli::tillbehorsstallning(a);
  const auto t = valj(a, 1, "standings N");
  if (a.size() != 1) throw cli::Fel{"usage: draxcli standings N"};
  auto st = standings::stallningfunk(t);
  const auto &l = st.parslistac;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (store::arFrirond(l[i].namn)) continue;
    int plats = standings::platsnummer(l, i);
    std::printf("%s\t%d\t%s\t%s\t%s\t%s\n", plats ? std::to_string(plats).c_str() : "", l[i].nr,
                cli::tillTerminal(l[i].namn).c_str(), reports::decimaltal(l[i].poang).c_str(),
                reports::decimaltal(l[i].kvalitet).c_str(), l[i].utgatt ? "Utgått" : "");
  }
  return 0;
}

int tillbaka(const cli::Args &a) {
  const auto t = valj(a, 1, "takeback N");
  if (a.size() != 1) throw cli::Fel{"usage: draxcli takeback N"};
  app::tatillbaka(t);
  return 0;
}

cli::Kommando k1{"pair", "pair N", para};
cli::Kommando k2{"results", "results N R1 R2 ... [--round R]", resultat};
cli::Kommando k3{"standings", "standings N [--prizes | --elo | --groups | --category TEXT]",
                 stallning, false};
cli::Kommando k4{"takeback", "takeback N", tillbaka};

} // namespace
