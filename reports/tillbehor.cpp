#include "reports/tillbehor.h"

#include "reports/laddning.h"
#include "standings/tillbehor.h"
#include "store/catalogue.h"
#include "store/files.h"

namespace reports {

namespace {

Rapport stallningsrapport(Rapportslag kod, const store::Turneringsdata &t,
                          const std::string &tnamn) {
  store::ensure(store::fil::POANGSYS);
  Rapport r;
  r.vilkpaint = kod;
  r.turnnr = t.turnnr;
  r.tnamn = tnamn;
  r.poangval = t.poangval;
  tillStallning(r, standings::stallningfunk(t));
  r.finnsutgadda = standings::futgadda(t) == 1;
  return r;
}

} // namespace

Forberedd prisstallning(const store::Turneringsdata &t, const std::string &tnamn,
                        int pstallningval) {
  const int turnnr = t.turnnr;
  Rapport r = stallningsrapport(Rapportslag::stallning, t, tnamn);
  const standings::Prislista priser = standings::laspenning(turnnr);
  r.pengarfinns = priser.pengarfinns;
  int variant = pstallningval;
  if (variant != 2) variant = priser.pengarfinns ? 1 : 0;
  if (variant == 1 || (variant == 2 && priser.pengarfinns))
    standings::inmedpris(r.stallning, priser);
  if (variant == 2) {
    const auto elo = standings::laselo(turnnr);
    if (elo.empty())
      variant = 0;
    else
      standings::medElo(r.stallning, elo);
  }
  r.pstallningval = variant;
  Sidlage s = nyttSidlage(r);
  return {std::move(r), s};
}

std::optional<Forberedd> rankinggrupplista(const store::Turneringsdata &t,
                                           const std::string &tnamn) {
  auto g = standings::lasrankinggrupp(t.turnnr);
  if (!g) return std::nullopt;
  Rapport r = stallningsrapport(Rapportslag::rankinggrupper, t, tnamn);
  r.rankinggrupp = *g;
  standings::placera(r.stallning, *g);
  // A page holds as many groups as their size allows.
  Sidlage s = nyttSidlage(r);
  s.sidposter = standings::gruppsida(g->antalgr, g->spelarepergr).rgruppmax;
  return Forberedd{std::move(r), s};
}

Forberedd kategorilista(const store::Turneringsdata &t, const std::string &tnamn,
                        const std::string &kategoritext) {
  const std::string rubrik =
      standings::kategorirubrik(tnamn, standings::kategorinamn(kategoritext));
  Rapport r = stallningsrapport(Rapportslag::egenkategori, t, rubrik);
  auto k = standings::ekat(r.stallning, standings::laskategorier(t.turnnr), kategoritext);
  r.stallning = std::move(k.lista);
  r.kategoritext = k.epris;
  Sidlage s = nyttSidlage(r);
  return {std::move(r), s};
}

} // namespace reports
