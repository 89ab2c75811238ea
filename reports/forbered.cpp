#include "reports/forbered.h"

#include "reports/laddning.h"
#include "reports/layout.h"
#include "store/catalogue.h"

namespace reports {

Sidlage nyttSidlage(const Rapport &r) {
  Sidlage s;
  s.sidposter = sidposterFor(r.vilkpaint);
  switch (r.vilkpaint) {
  case 1:
  case 2: s.maxposter = static_cast<int>(r.slistab.size()); break;
  case 5: s.maxposter = static_cast<int>(2 * r.partier.size()); break;
  default: s.maxposter = static_cast<int>(r.stallning.size()); break;
  }
  return s;
}

namespace {

Rapport grund(int kod, int turnnr, const std::string &tnamn) {
  Rapport r;
  r.vilkpaint = kod;
  r.turnnr = turnnr;
  r.tnamn = tnamn;
  r.poangval = store::poangvalfunk(turnnr);
  return r;
}

} // namespace

Forberedd deltagarlista(int turnnr, const std::string &tnamn,
                        std::vector<store::spelarstructtva> slistab) {
  Rapport r = grund(1, turnnr, tnamn);
  r.slistab = std::move(slistab);
  Sidlage s = nyttSidlage(r);
  return {std::move(r), s};
}

Forberedd rondlista(int turnnr, const std::string &tnamn, int valdrond,
                    std::vector<store::spelarstructtva> parning, bool medstartnummer) {
  Rapport r = grund(2, turnnr, tnamn);
  r.valdrond = valdrond;
  r.slistab = std::move(parning);
  r.medstartnummer = medstartnummer;
  Sidlage s = nyttSidlage(r);
  return {std::move(r), s};
}

std::optional<Forberedd> resultatlista(int turnnr, const std::string &tnamn, int rond,
                                       std::vector<store::spelarstructtva> slistab) {
  Rapport r = grund(5, turnnr, tnamn);
  r.valdrond = rond;
  r.partier = omgangspartier(turnnr, rond, r.poangval);
  if (r.partier.empty()) return std::nullopt;
  r.slistab = std::move(slistab);
  Sidlage s = nyttSidlage(r);
  return Forberedd{std::move(r), s};
}

Forberedd stallningslista(int turnnr, const std::string &tnamn,
                          const std::vector<store::spelarstructtva> &slistab) {
  Rapport r = grund(4, turnnr, tnamn);
  tillStallning(r, standings::stallningfunk(turnnr, slistab));
  r.finnsutgadda = standings::futgadda(turnnr) == 1;
  Sidlage s = nyttSidlage(r);
  return {std::move(r), s};
}

Forberedd slutrapport(int turnnr, const std::string &tnamn,
                      const std::vector<store::spelarstructtva> &slistab) {
  Rapport r = grund(12, turnnr, tnamn);
  tillStallning(r, standings::stallningfunk(turnnr, slistab));
  r.partier = allapartier(turnnr, r.poangval);
  Sidlage s = nyttSidlage(r);
  return {std::move(r), s};
}

} // namespace reports
