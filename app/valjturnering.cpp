#include "app/valjturnering.h"

#include "app/kommandon.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/turneringsdata.h"

#include <algorithm>

namespace app {

namespace {

// Codes whose dialogs find their tournament in "TILLB" and need no player list.
bool viaTillb(int k) {
  return k == kod::avbrutna || k == kod::tillkommer || k == kod::utgar || k == kod::angra ||
         k == kod::nyakategorier;
}

// The selection asks for a round too.
bool medRond(int k) {
  const Kommandorad *rad = kodrad(k);
  return rad && rad->rond;
}

} // namespace

Valjlistor laslistbox(int vilkpaint) {
  Valjlistor l;
  for (const auto &t : store::turneringar())
    l.turneringar.push_back(t.tnamn);
  l.vald = static_cast<int>(l.turneringar.size()) - 1;
  if (medRond(vilkpaint) && !l.turneringar.empty()) {
    int r = store::senasterond(static_cast<int>(l.turneringar.size()));
    for (int k = 1; k <= r; ++k)
      l.ronder.push_back(std::to_string(k));
    for (int k = r + 1; k <= 18; ++k)
      l.ronder.push_back("(" + std::to_string(k) + ")");
    if (r >= 1) l.valdRond = r - 1;
  }
  return l;
}

void valjturnering(Session &s, int position, int rondposition) {
  const int k = s.vilkpaint;
  s.turnnr = position + 1;
  s.turnering = store::lasTurnering(s.turnnr);
  store::ensure(store::fil::POANGSYS);
  s.fnamnglob = std::to_string(s.turnnr);
  if (k == kod::tatillbaka) s.fnamnglob += ".R";
  if (k != kod::deltagarlista && k != kod::rondlista && k != kod::resultat &&
      k != kod::tidigareresultat && k != kod::tatillbaka) {
    s.fnamnglob = store::filnamn(s.turnnr, 'R');
    int hogst = 0;
    store::ensure(s.fnamnglob);
    for (const auto &p : s.turnering.partier)
      hogst = std::max(hogst, p.rond);
    s.valdrond = hogst;
  }
  if (k == kod::startlista || k == kod::spelaruppgifter)
    s.fnamnglob = store::filnamn(s.turnnr, 'T');

  s.slistab.clear();
  if (viaTillb(k)) {
    auto tillb = store::readRecords<store::tillbehorstruct>(store::fil::TILLB);
    store::tillbehorstruct t = tillb.empty() ? store::tillbehorstruct{} : tillb.back();
    t.filnamnint = s.turnnr;
    store::rewriteRecords(store::fil::TILLB, std::vector{t});
  } else {
    store::ensure(s.turnering.fil('T'));
    s.slistab = s.turnering.spelare;
  }

  if (medRond(k)) s.valdrond = rondposition + 1;
}

} // namespace app
