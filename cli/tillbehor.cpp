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

namespace kommando_tillbehor {
namespace {

const cli::Beskrivning prisbeskr{.namn = "prizes",
                                 .argument = "N PLACE=KR...",
                                 .flaggor = {{.namn = "--split"}},
                                 .minst = 1,
                                 .hjalp = "rewrites the prize money: KR kronor for each PLACE 1-50",
                                 .fasta = 1,
                                 .okandaSomOrd = true};
const cli::Beskrivning gruppbeskr{.namn = "groups",
                                  .argument = "N",
                                  .flaggor = {{.namn = "--groups", .varde = "G", .grupp = 1},
                                              {.namn = "--per-group", .varde = "S", .grupp = 1},
                                              {.namn = "--from", .varde = "F"},
                                              {.namn = "--prize", .varde = "KR"},
                                              {.namn = "--split"}},
                                  .minst = 1,
                                  .hogst = 1,
                                  .hjalp = "sets up the ranking groups",
                                  .fasta = 1};
const cli::Beskrivning elobeskr{.namn = "elo",
                                .argument = "N NR=ELO[/TITLE]...",
                                .minst = 1,
                                .hjalp = "sets Elo ratings and titles of players",
                                .okandaSomOrd = true};
const cli::Beskrivning kategoribeskr{
    .namn = "category",
    .argument = "N NAME NR...",
    .flaggor = {{.namn = "--prize", .varde = "KR"}},
    .minst = 1,
    .hjalp = "puts players into an own category, or removes every category",
    .ocksa = {"N --restart"},
    .fasta = 1,
    .okandaSomOrd = true};
const cli::Beskrivning kategorierbeskr{.namn = "categories",
                                       .argument = "N",
                                       .minst = 1,
                                       .hogst = 1,
                                       .hjalp = "the own categories: name, prize and players",
                                       .okandaSomOrd = true};
const cli::Beskrivning andrabeskr{.namn = "edit",
                                  .argument = "N NR",
                                  .flaggor = {{.namn = "--name", .varde = "T"},
                                              {.namn = "--club", .varde = "T"},
                                              {.namn = "--ranking", .varde = "T"}},
                                  .minst = 2,
                                  .hogst = 2,
                                  .hjalp = "changes a player's name, club or ranking",
                                  .fasta = 2};
const cli::Beskrivning startbeskr{.namn = "startlist",
                                  .argument = "N [cut P paste Q]...",
                                  .minst = 1,
                                  .hjalp = "the start list, or moves players in it before round 1",
                                  .okandaSomOrd = true};

int turnering(const std::string &ord) {
  int n = cli::heltal(ord, "tournament number");
  if (!store::turnering(n)) throw cli::Fel{"no tournament " + ord};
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

int priser(const cli::Args &args) {
  const cli::Tolkat tolkat = cli::tolka(prisbeskr, args);
  const cli::Args &a = tolkat.ord;
  const int n = turnering(a[0]);
  app::Penningval v;
  if (tolkat.har("--split")) v.delasellerej = 1;
  for (std::size_t i = 1; i < a.size(); ++i) {
    auto lika = a[i].find('=');
    if (lika == std::string::npos) cli::felAnvandning(prisbeskr);
    const int plats = cli::heltal(a[i].substr(0, lika), "place");
    if (plats < 1 || plats > app::antalPriser)
      throw cli::Fel{"place must be 1-50: " + a[i].substr(0, lika)};
    v.belopp[static_cast<std::size_t>(plats - 1)] =
        app::prisbelopp(siffror(a[i].substr(lika + 1), app::prissiffror, "the amount", false));
  }
  app::skrivpenning(n, v);
  return 0;
}

int grupper(const cli::Args &args) {
  const cli::Tolkat tolkat = cli::tolka(gruppbeskr, args);
  const int n = turnering(tolkat.ord[0]);
  app::Rankingrutor r;
  for (const cli::Given &g : tolkat.givna) {
    const std::string &o = g.namn;
    if (o == "--split")
      r.delasellerej = 1;
    else if (o == "--groups")
      r.grupper = siffror(g.varden[0], 9, o);
    else if (o == "--per-group")
      r.pergrupp = siffror(g.varden[0], 9, o);
    else if (o == "--from")
      r.franochmed = siffror(g.varden[0], 9, o);
    else
      r.pris = siffror(g.varden[0], 9, o);
  }
  if (!app::skrivrankinggrupper(n, app::rankingantal(n), r))
    return cli::meddela(app::Med::ogiltigaRankinggrupper);
  return 0;
}

int elo(const cli::Args &args) {
  const cli::Args a = cli::tolka(elobeskr, args).ord;
  const int n = turnering(a[0]);
  const auto t = spelarna(n);
  auto lista = app::nyelolista(n);
  for (std::size_t i = 1; i < a.size(); ++i) {
    auto lika = a[i].find('=');
    if (lika == std::string::npos) cli::felAnvandning(elobeskr);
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

int kategori(const cli::Args &args) {
  const cli::Tolkat tolkat = cli::tolka(kategoribeskr, args);
  const cli::Args &a = tolkat.ord;
  const int n = turnering(a[0]);
  if (a.size() == 2 && a[1] == "--restart" && tolkat.givna.empty()) {
    app::kortaKategorier(n, 0);
    return 0;
  }
  if (a.size() < 2 || (a.size() == 2 && tolkat.givna.empty())) cli::felAnvandning(kategoribeskr);
  const std::string namn = cli::faltText(a[1], "a category name");
  if (namn.size() > 9) throw cli::Fel{"a category name has at most 9 characters"};
  std::string pris;
  for (const cli::Given &g : tolkat.givna)
    pris = siffror(g.varden[0], 9, "--prize");
  const std::vector<std::string> nummer(a.begin() + 2, a.end());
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

int kategorier(const cli::Args &args) {
  const int n = turnering(cli::tolka(kategorierbeskr, args).ord[0]);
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

int andra(const cli::Args &args) {
  const cli::Tolkat tolkat = cli::tolka(andrabeskr, args);
  const int n = turnering(tolkat.ord[0]);
  auto t = spelarna(n);
  const int nr = spelare(t, tolkat.ord[1]).nr;
  const auto flaggor = players::spelarflaggor(t);
  const players::Spelarrutor visat = players::visaspelare(t, nr);
  players::Spelarrutor nu = visat;
  for (const cli::Given &g : tolkat.givna) {
    const std::string &o = g.namn;
    if (o == "--name")
      nu.namn = cli::faltText(g.varden[0], "a name");
    else if (o == "--club" && flaggor.klubbfinns)
      nu.klubb = cli::faltText(g.varden[0], "a club");
    else if (o == "--ranking" && flaggor.rankingfinns)
      nu.ranking = cli::tillFil(g.varden[0]);
    else
      throw cli::Fel{"the tournament records no " + o.substr(2) + "s"};
  }
  const bool valfritt = store::poangvalfunk(n) == store::Poangval::valfritt;
  if (players::andraspelare(t, nr, visat, nu, valfritt) == players::Andring::ogiltigtNamn)
    return cli::meddela(app::Med::ogiltigtNamn);
  players::skrivspelare(store::filnamn(n, 'T'), t);
  return 0;
}

int startlista(const cli::Args &args) {
  const cli::Args a = cli::tolka(startbeskr, args).ord;
  const int n = turnering(a[0]);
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
  if ((a.size() - 1) % 4 != 0) cli::felAnvandning(startbeskr);
  for (std::size_t i = 1; i < a.size(); i += 4) {
    if (a[i] != "cut" || a[i + 2] != "paste") cli::felAnvandning(startbeskr);
    if (!s.klipp(cli::heltal(a[i + 1], "place"))) throw cli::Fel{"no player on place " + a[i + 1]};
    if (!s.klistra(cli::heltal(a[i + 3], "place")))
      throw cli::Fel{"place " + a[i + 3] + " is not an empty place of the list"};
  }
  if (s.luckor()) return cli::meddela(app::Med::startlistaLuckor);
  players::skrivStartlista(n, s);
  return 0;
}

cli::Kommando k1{prisbeskr, priser};
cli::Kommando k2{gruppbeskr, grupper};
cli::Kommando k3{elobeskr, elo};
cli::Kommando k4{kategoribeskr, kategori};
cli::Kommando k5{kategorierbeskr, kategorier};
cli::Kommando k6{andrabeskr, andra};
cli::Kommando k7{startbeskr, startlista};

} // namespace
} // namespace kommando_tillbehor

namespace cli {

int tillbehorsstallning(const Tolkat &tolkat, const Beskrivning &b) {
  if (tolkat.givna.size() != 1) felAnvandning(b);
  const int n = heltal(tolkat.ord[0], "tournament number");
  const auto data = valdTurnering(n);
  const auto &t = data.turnering;
  const std::string &val = tolkat.givna[0].namn;
  if (val == "--groups") {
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
    f = reports::prisstallning(data, t.tnamn,
                               val == "--prizes" ? app::variant::medpriser : app::variant::medelo);
  } else {
    f = reports::kategorilista(data, t.tnamn, kategoritext(n, tillFil(tolkat.givna[0].varden[0])));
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
