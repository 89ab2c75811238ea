// draxcli prizes, groups, elo, category, categories, edit and startlist: the
// extras of a tournament and the later edits of its field, through the same
// rules as the set-up dialogs, "Ändra spelaruppgifter" and "Ändra i
// startlista". A refusal prints the window's own message and writes nothing.
#include "cli/tillbehor.h"
#include "reports/publicering.h"

#include "cli/rapportorder.h"
#include "reports/tillbehor.h"

#include "app/kommandon.h"
#include "app/tillbehor.h"
#include "players/spelaruppgifter.h"
#include "players/startlista.h"
#include "standings/tillbehor.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/turneringsdata.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>

namespace {

int turnering(const cli::Args &a, const char *anvandning) {
  if (a.empty()) throw cli::Fel{std::string("usage: draxcli ") + anvandning};
  int n = cli::heltal(a[0], "tournament number");
  if (!store::turnering(n)) throw cli::Fel{"no tournament " + a[0]};
  // A damaged tournament (a start number twice ...) is refused before any edit.
  store::lasTurnering(n);
  return n;
}

std::vector<store::spelarstructtva> spelarna(int n) {
  return store::readRecords<store::spelarstructtva>(store::filnamn(n, 'T'));
}

// A box that admits digits (and blanks, when `blanka`) only, of at most
// `langd` characters.
std::string siffror(const std::string &s, std::size_t langd, const std::string &vad,
                    bool blanka = true) {
  if (s.empty() || s.size() > langd || !std::all_of(s.begin(), s.end(), [blanka](char c) {
        return (c >= '0' && c <= '9') || (blanka && c == ' ');
      }))
    throw cli::Fel{vad + " must be a number of at most " + std::to_string(langd) + " digits: " + s};
  return s;
}

const store::spelarstructtva &spelare(const std::vector<store::spelarstructtva> &t,
                                      const std::string &nr) {
  const int n = cli::heltal(nr, "start number");
  for (const auto &s : t)
    if (s.nr == n && s.namn != store::frirond) return s;
  throw cli::Fel{"no player number " + nr};
}

// The value of an option that needs one.
std::string varde(const cli::Args &a, std::size_t &i) {
  if (i + 1 >= a.size()) throw cli::Fel{a[i] + " needs a value"};
  return a[++i];
}

int priser(const cli::Args &a) {
  const char *anv = "prizes N [--split] PLACE=KR...";
  const int n = turnering(a, anv);
  app::Penningval v;
  for (std::size_t i = 1; i < a.size(); ++i) {
    if (a[i] == "--split") {
      v.delasellerej = 1;
      continue;
    }
    auto lika = a[i].find('=');
    if (lika == std::string::npos) throw cli::Fel{std::string("usage: draxcli ") + anv};
    const int plats = cli::heltal(a[i].substr(0, lika), "place");
    if (plats < 1 || plats > app::antalPriser)
      throw cli::Fel{"place must be 1-50: " + a[i].substr(0, lika)};
    v.belopp[static_cast<std::size_t>(plats - 1)] =
        app::prisbelopp(siffror(a[i].substr(lika + 1), app::prissiffror, "the amount", false));
  }
  app::skrivpenning(n, v);
  return 0;
}

int grupper(const cli::Args &a) {
  const int n =
      turnering(a, "groups N [--groups G | --per-group S] [--from F] [--prize KR] [--split]");
  app::Rankingrutor r;
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string &o = a[i];
    if (o == "--split")
      r.delasellerej = 1;
    else if (o == "--groups")
      r.grupper = siffror(varde(a, i), 9, o);
    else if (o == "--per-group")
      r.pergrupp = siffror(varde(a, i), 9, o);
    else if (o == "--from")
      r.franochmed = siffror(varde(a, i), 9, o);
    else if (o == "--prize")
      r.pris = siffror(varde(a, i), 9, o);
    else
      throw cli::Fel{"unknown option: " + o};
  }
  if (!app::skrivrankinggrupper(n, app::rankingantal(n), r))
    return cli::meddela(app::Med::ogiltigaRankinggrupper);
  return 0;
}

int elo(const cli::Args &a) {
  const int n = turnering(a, "elo N NR=ELO[/TITLE]...");
  const auto t = spelarna(n);
  auto lista = app::nyelolista(n);
  for (std::size_t i = 1; i < a.size(); ++i) {
    auto lika = a[i].find('=');
    if (lika == std::string::npos) throw cli::Fel{"usage: draxcli elo N NR=ELO[/TITLE]..."};
    const auto &s = spelare(t, a[i].substr(0, lika));
    std::string rest = a[i].substr(lika + 1), titel;
    if (auto snedstreck = rest.find('/'); snedstreck != std::string::npos) {
      titel = cli::faltText(rest.substr(snedstreck + 1), "a title");
      rest = rest.substr(0, snedstreck);
    }
    if (!rest.empty()) siffror(rest, 9, "the rating");
    if (titel.size() > 7) throw cli::Fel{"a title has at most 7 characters"};
    app::bekraftaelo(lista, s.nr, rest, titel);
  }
  app::skrivelo(n, lista);
  return 0;
}

int kategori(const cli::Args &a) {
  const char *anv = "category N NAME [--prize KR] NR... | category N --restart";
  const int n = turnering(a, anv);
  if (a.size() == 2 && a[1] == "--restart") {
    app::kortaKategorier(n, 0);
    return 0;
  }
  if (a.size() < 3) throw cli::Fel{std::string("usage: draxcli ") + anv};
  const std::string namn = cli::faltText(a[1], "a category name");
  if (namn.size() > 9) throw cli::Fel{"a category name has at most 9 characters"};
  std::string pris;
  std::vector<std::string> nummer;
  for (std::size_t i = 2; i < a.size(); ++i) {
    if (a[i] == "--prize")
      pris = siffror(varde(a, i), 9, "--prize");
    else
      nummer.push_back(a[i]);
  }
  auto text = app::kategoritext(namn, pris);
  if (!text) throw cli::Fel{"the category needs a name"};
  if (nummer.empty()) throw cli::Fel{"a category exists only through its players: give one"};
  const auto t = spelarna(n);
  std::vector<std::string> rader;
  for (const auto &nr : nummer)
    rader.push_back(app::kategorirad(spelare(t, nr)));
  for (const auto &rad : rader)
    app::tilldela(n, *text, rad);
  return 0;
}

int kategorier(const cli::Args &a) {
  const int n = turnering(a, "categories N");
  if (a.size() != 1) throw cli::Fel{"usage: draxcli categories N"};
  const auto poster = standings::laskategorier(n);
  for (const auto &k : standings::kategoritexter(poster)) {
    std::string nummer;
    for (const auto &p : poster)
      if (p.namn == k) nummer += (nummer.empty() ? "" : " ") + std::to_string(p.nr);
    std::printf("%s\t%d\t%s\n", cli::tillTerminal(standings::kategorinamn(k)).c_str(),
                app::kategoripris(k), nummer.c_str());
  }
  return 0;
}

int andra(const cli::Args &a) {
  const char *anv = "edit N NR [--name T] [--club T] [--ranking T]";
  const int n = turnering(a, anv);
  if (a.size() < 2) throw cli::Fel{std::string("usage: draxcli ") + anv};
  auto t = spelarna(n);
  const int nr = spelare(t, a[1]).nr;
  const auto flaggor = players::spelarflaggor(t);
  const players::Spelarrutor visat = players::visaspelare(t, nr);
  players::Spelarrutor nu = visat;
  for (std::size_t i = 2; i < a.size(); ++i) {
    const std::string &o = a[i];
    if (o == "--name")
      nu.namn = cli::faltText(varde(a, i), "a name");
    else if (o == "--club" && flaggor.klubbfinns)
      nu.klubb = cli::faltText(varde(a, i), "a club");
    else if (o == "--ranking" && flaggor.rankingfinns)
      nu.ranking = cli::tillFil(varde(a, i));
    else if (o == "--club" || o == "--ranking")
      throw cli::Fel{"the tournament records no " + o.substr(2) + "s"};
    else
      throw cli::Fel{"unknown option: " + o};
  }
  const bool valfritt = store::poangvalfunk(n) == store::Poangval::valfritt;
  if (players::andraspelare(t, nr, visat, nu, valfritt) == players::Andring::ogiltigtNamn)
    return cli::meddela(app::Med::ogiltigtNamn);
  players::skrivspelare(store::filnamn(n, 'T'), t);
  return 0;
}

int startlista(const cli::Args &a) {
  const char *anv = "startlist N [cut P paste Q]...";
  const int n = turnering(a, anv);
  const auto t = *store::turnering(n);
  switch (players::startlage(n, store::lottningssystem(t.system), store::senasterond(n))) {
  case players::Startlage::startad: return cli::meddela(app::Med::startlistaStartad);
  case players::Startlage::ejMonrad: return cli::meddela(app::Med::startlistaEjMonrad);
  case players::Startlage::andringsbar: break;
  }
  players::Startlista s(spelarna(n));
  if (a.size() == 1) {
    for (int r = 0; r < std::max(s.vansterrader(), s.hogerrader()); ++r)
      std::printf("%s\t%s\n", cli::tillTerminal(s.rad(true, r)).c_str(),
                  cli::tillTerminal(s.rad(false, r)).c_str());
    return 0;
  }
  if ((a.size() - 1) % 4 != 0) throw cli::Fel{std::string("usage: draxcli ") + anv};
  for (std::size_t i = 1; i < a.size(); i += 4) {
    if (a[i] != "cut" || a[i + 2] != "paste") throw cli::Fel{std::string("usage: draxcli ") + anv};
    if (!s.klipp(cli::heltal(a[i + 1], "place"))) throw cli::Fel{"no player on place " + a[i + 1]};
    if (!s.klistra(cli::heltal(a[i + 3], "place")))
      throw cli::Fel{"place " + a[i + 3] + " is not an empty place of the list"};
  }
  if (s.luckor()) return cli::meddela(app::Med::startlistaLuckor);
  players::skrivStartlista(n, s);
  return 0;
}

cli::Kommando k1{"prizes", "prizes N [--split] PLACE=KR...", priser};
cli::Kommando k2{
    "groups", "groups N [--groups G | --per-group S] [--from F] [--prize KR] [--split]", grupper};
cli::Kommando k3{"elo", "elo N NR=ELO[/TITLE]...", elo};
cli::Kommando k4{"category", "category N NAME [--prize KR] NR... | category N --restart", kategori};
cli::Kommando k5{"categories", "categories N", kategorier};
cli::Kommando k6{"edit", "edit N NR [--name T] [--club T] [--ranking T]", andra};
cli::Kommando k7{"startlist", "startlist N [cut P paste Q]...", startlista};

} // namespace

namespace cli {

int tillbehorsstallning(const Args &a) {
  const char *anv = "standings N [--prizes | --elo | --groups | --category TEXT]";
  if (a.empty()) throw Fel{std::string("usage: draxcli ") + anv};
  const int n = heltal(a[0], "tournament number");
  const auto data = valdTurnering(n);
  const auto &t = data.turnering;
  const std::string &val = a[1];
  if (val == "--groups") {
    if (a.size() != 2) throw Fel{std::string("usage: draxcli ") + anv};
    auto f = reports::rankinggrupplista(data, t.tnamn);
    if (!f) return cli::meddela(app::Med::ingaRankinggrupper);
    const auto &r = f->rapport;
    for (int g = 1; g <= r.rankinggrupp.antalgr; ++g) {
      const auto m = standings::gruppmedlemmar(r.stallning, g);
      const auto p = standings::gruppris(m, r.rankinggrupp);
      for (std::size_t i = 0; i < m.size(); ++i)
        std::printf("%d\t%d\t%s\t%d\t%s\t%s\t%s\n", g, m[i]->nr, tillTerminal(m[i]->namn).c_str(),
                    m[i]->ranking, reports::decimaltal(m[i]->poang).c_str(),
                    reports::decimaltal(m[i]->kvalitet).c_str(),
                    p[i] > 0 ? std::to_string(p[i]).c_str() : "");
    }
    return 0;
  }
  reports::Forberedd f;
  if (val == "--prizes" || val == "--elo") {
    if (a.size() != 2) throw Fel{std::string("usage: draxcli ") + anv};
    f = reports::prisstallning(data, t.tnamn,
                               val == "--prizes" ? app::variant::medpriser : app::variant::medelo);
  } else if (val == "--category") {
    if (a.size() != 3) throw Fel{"--category needs the category"};
    f = reports::kategorilista(data, t.tnamn, kategoritext(n, tillFil(a[2])));
  } else {
    throw Fel{"unknown option: " + val};
  }
  const auto &r = f.rapport;
  const auto &l = r.stallning;
  const bool elo = r.pstallningval == app::variant::medelo;
  const bool pris = r.vilkpaint == reports::Rapportslag::stallning &&
                    r.pstallningval != app::variant::vanlig && r.pengarfinns;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const auto &e = l[i];
    if (e.namn == store::frirond) continue;
    const int plats = standings::platsnummer(l, i);
    std::string rad = (plats ? std::to_string(plats) : "") + "\t" + std::to_string(e.nr) + "\t";
    if (elo) rad += tillTerminal(e.titel) + "\t";
    rad += tillTerminal(e.namn) + "\t";
    if (elo) rad += (e.elo > 0 ? std::to_string(e.elo) : "") + "\t";
    rad += reports::decimaltal(e.poang) + "\t" + reports::decimaltal(e.kvalitet) + "\t" +
           (e.utgatt ? "Utg\xC3\xA5tt" : "");
    if (pris) rad += "\t" + (e.pris > 0 ? std::to_string(e.pris) : "");
    std::printf("%s\n", rad.c_str());
  }
  return 0;
}

} // namespace cli
