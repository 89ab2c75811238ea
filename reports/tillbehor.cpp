#include "reports/tillbehor.h"

#include "reports/laddning.h"
#include "standings/tillbehor.h"
#include "store/catalogue.h"

namespace reports {

namespace {

Rapport stallningsrapport(int kod, int turnnr, const std::string &tnamn,
                          const std::vector<store::spelarstructtva> &slistab) {
  Rapport r;
  r.vilkpaint = kod;
  r.turnnr = turnnr;
  r.tnamn = tnamn;
  r.poangval = store::poangvalfunk(turnnr);
  tillStallning(r, standings::stallningfunk(turnnr, slistab));
  r.finnsutgadda = standings::futgadda(turnnr) == 1;
  return r;
}

} // namespace

Forberedd prisstallning(int turnnr, const std::string &tnamn,
                        const std::vector<store::spelarstructtva> &slistab, int pstallningval) {
  Rapport r = stallningsrapport(4, turnnr, tnamn, slistab);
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

std::optional<Forberedd> rankinggrupplista(int turnnr, const std::string &tnamn,
                                           const std::vector<store::spelarstructtva> &slistab) {
  auto g = standings::lasrankinggrupp(turnnr);
  if (!g) return std::nullopt;
  Rapport r = stallningsrapport(6, turnnr, tnamn, slistab);
  r.rankinggrupp = *g;
  standings::placera(r.stallning, *g);
  const auto sida = standings::gruppsida(g->antalgr, g->spelarepergr);
  Sidlage s;
  s.sidposter = sida.rgruppmax;
  s.maxposter = g->antalgr;
  return Forberedd{std::move(r), s};
}

Forberedd kategorilista(int turnnr, const std::string &tnamn,
                        const std::vector<store::spelarstructtva> &slistab,
                        const std::string &kategoritext) {
  const std::string rubrik =
      standings::kategorirubrik(tnamn, standings::kategorinamn(kategoritext));
  Rapport r = stallningsrapport(9, turnnr, rubrik, slistab);
  auto k = standings::ekat(r.stallning, standings::laskategorier(turnnr), kategoritext);
  r.stallning = std::move(k.lista);
  r.kategoritext = k.epris;
  Sidlage s = nyttSidlage(r);
  return {std::move(r), s};
}

} // namespace reports
