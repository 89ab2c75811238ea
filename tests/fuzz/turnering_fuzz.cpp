// Standings, pairing and reports of a tournament read from a folder the
// input makes: once the checks pass, they must not crash, hang or overflow.
#include "mapp.h"

#include "pairing/draxning.h"
#include "reports/forbered.h"
#include "reports/html.h"
#include "standings/stallning.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/kontroll.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  fuzz::packaUpp(data, size);
  try {
    auto t = store::turnering(1);
    if (!t) return 0;
    store::kontrolleraTurnering(1);
    auto spelare = store::readRecords<store::spelarstructtva>("1.T");
    auto st = standings::stallningfunk(1, spelare);
    (void)st;
    reports::htmlsida(reports::stallningslista(1, t->tnamn, spelare).rapport);
    auto slut = reports::slutrapport(1, t->tnamn, spelare).rapport;
    reports::htmlsida(slut);
    reports::slutrapporttext(slut);
    if (auto r = reports::resultatlista(1, t->tnamn, store::senasterond(1), spelare))
      reports::htmlsida(r->rapport);
    auto d = pairing::draxning(1, t->system, t->antalronder, spelare);
    if (d.utfall == pairing::Draxutfall::parad)
      reports::htmlsida(reports::rondlista(1, t->tnamn, d.valdrond, d.lista, true).rapport);
  } catch (const store::FileError &) {
  }
  return 0;
}
