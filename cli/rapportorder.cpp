// Reading a report order and preparing the report, for "draxcli report"
// and "draxcli pdf".
#include "cli/rapportorder.h"

#include "pairing/draxning.h"
#include "reports/tillbehor.h"
#include "standings/tillbehor.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/kontroll.h"

#include <cstdio>

namespace cli {

static int meddela(std::initializer_list<const char *> rader, int status) {
  for (const char *r : rader)
    std::fprintf(stderr, "%s\n", tillTerminal(r).c_str());
  return status;
}

// N KIND [ROUND] [--start-numbers] (and FILE last for pdf).
Bestallning tolka(Args a, bool pdf, const char *anvandning) {
  Bestallning b;
  for (auto it = a.begin(); it != a.end();) {
    if (*it == "--start-numbers") {
      b.medstartnummer = true;
      it = a.erase(it);
    } else if (*it == "--prizes" || *it == "--elo") {
      if (b.variant != 0) throw Fel{"--prizes and --elo exclude each other"};
      b.variant = *it == "--prizes" ? 1 : 2;
      it = a.erase(it);
    } else {
      ++it;
    }
  }
  if (pdf) {
    if (a.empty()) throw Fel{std::string("usage: draxcli ") + anvandning};
    b.fil = a.back();
    a.pop_back();
  }
  if (a.size() < 2) throw Fel{std::string("usage: draxcli ") + anvandning};
  b.turnnr = heltal(a[0], "tournament number");
  b.slag = a[1];
  const bool medRond = b.slag == "results";
  if (b.slag != "participants" && b.slag != "pairing" && b.slag != "results" &&
      b.slag != "standings" && b.slag != "final" && b.slag != "groups" && b.slag != "category")
    throw Fel{"unknown report: " + b.slag +
              " (participants, pairing, results, standings, final, groups or category)"};
  if (b.slag == "category") {
    if (a.size() != 3u) throw Fel{"category needs the category"};
    b.kategori = tillFil(a[2]);
    a.pop_back();
  }
  if (a.size() != (medRond ? 3u : 2u))
    throw Fel{medRond ? "results needs a round" : b.slag + " takes no round"};
  if (b.variant != 0 && b.slag != "standings")
    throw Fel{"--prizes and --elo are for the standings only"};
  if (medRond) {
    b.rond = heltal(a[2], "round");
    if (b.rond < 1) throw Fel{"round must be 1 or more: " + a[2]};
  }
  if (b.medstartnummer && b.slag != "pairing") throw Fel{"--start-numbers is for the pairing only"};
  return b;
}

std::string kategoritext(int turnnr, const std::string &text) {
  const auto texter = standings::kategoritexter(standings::laskategorier(turnnr));
  for (const auto &k : texter)
    if (k == text) return k;
  std::vector<std::string> namn;
  for (const auto &k : texter)
    if (standings::kategorinamn(k) == text) namn.push_back(k);
  if (namn.size() == 1) return namn.front();
  if (namn.empty())
    throw Fel{"no category " + tillTerminal(text) + " in tournament " + std::to_string(turnnr)};
  throw Fel{"more than one category is named " + tillTerminal(text) + "; give the whole text"};
}

// Prepares the report as the dispatcher does; a status when there is none.
int forbered(const Bestallning &b, reports::Forberedd &ut) {
  const auto data = store::lasValdTurnering(b.turnnr);
  if (!data) throw Fel{"no tournament " + std::to_string(b.turnnr)};
  const auto *t = &data->turnering;
  auto spelare = data->spelare;
  if (b.slag == "participants") {
    ut = reports::deltagarlista(*data, t->tnamn, std::move(spelare));
  } else if (b.slag == "pairing") {
    auto d = pairing::draxning(*data, t->system, t->antalronder);
    if (d.utfall == pairing::Draxutfall::ingenrond)
      return meddela({"\xC4nnu en rond ska enligt uppgift inte", "spelas i denna turnering."},
                     ingenRondStatus);
    if (d.utfall == pairing::Draxutfall::last)
      return meddela({"Systemet har l\xE5st sig. F\xF6rmodligen beror detta",
                      "p\xE5 f\xF6r f\xE5 spelare p\xE5 f\xF6r m\xE5nga ronder eller",
                      "f\xF6r m\xE5nga spelare(>900) totalt sett.",
                      "Inga fler ronder kan spelas i denna turnering."},
                     lastStatus);
    ut = reports::rondlista(*data, t->tnamn, d.valdrond, std::move(d.lista), b.medstartnummer);
  } else if (b.slag == "results") {
    auto f = reports::resultatlista(*data, t->tnamn, b.rond, std::move(spelare));
    if (!f) return meddela({"Denna rond har aldrig spelats", "i denna turnering."}, ejSpeladStatus);
    ut = std::move(*f);
  } else if (b.slag == "standings") {
    ut = b.variant == 0 ? reports::stallningslista(*data, t->tnamn)
                        : reports::prisstallning(*data, t->tnamn, b.variant);
  } else if (b.slag == "groups") {
    auto f = reports::rankinggrupplista(*data, t->tnamn);
    if (!f) return meddela({"Den h\xE4r turneringen inneh\xE5ller", "inga rankinggrupper."}, 2);
    ut = std::move(*f);
  } else if (b.slag == "category") {
    ut = reports::kategorilista(*data, t->tnamn, kategoritext(b.turnnr, b.kategori));
  } else {
    ut = reports::slutrapport(*data, t->tnamn);
  }
  return 0;
}

} // namespace cli
