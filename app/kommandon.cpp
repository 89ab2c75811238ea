#include "app/kommandon.h"

#include <array>

namespace app {

namespace {

using F = Fonster;

// Menu id, code, variant, selection, round, window, built.
constexpr std::array<Kommandorad, 27> tabell{{
    {615, kod::ingen, 0, false, false, F::nyturnering, true},
    {319, kod::ingen, 0, false, false, F::laddaturnering, true},
    {499, kod::deltagarlista, 0, true, false, F::rapport, true},
    {1499, kod::sorteradlista, 0, true, false, F::sortering, true},
    {794, kod::rondlista, 0, true, false, F::rapport, true},
    {797, kod::tidigareresultat, 0, true, true, F::rapport, true},
    {898, kod::slutrapport, 0, true, false, F::rapport, true},
    {101, kod::ingen, 0, false, false, F::avsluta, true},
    {796, kod::stallning, variant::vanlig, true, false, F::rapport, true},
    {894, kod::stallning, variant::medpriser, true, false, F::rapport, true},
    {899, kod::stallning, variant::medelo, true, false, F::rapport, true},
    {798, kod::rankinggrupper, 0, true, false, F::rapport, true},
    {895, kod::egenkategori, 0, true, false, F::egenkategorival, true},
    {795, kod::resultat, 0, true, false, F::resultat, true},
    {799, kod::avbrutna, 0, true, false, F::avbrott, true},
    {1994, kod::angra, 0, true, false, F::avbrott, true},
    {893, kod::tatillbaka, 0, true, false, F::tatillbakafraga, true},
    {1972, kod::startlista, 0, true, false, F::startlista, true},
    {896, kod::tillkommer, 0, true, false, F::tillkommer, true},
    {897, kod::utgar, 0, true, false, F::utgar, true},
    {1973, kod::spelaruppgifter, 0, true, false, F::spelaruppgifter, true},
    {2489, kod::nyakategorier, 0, true, false, F::egenkategori, true},
    {1984, kod::ingen, 0, false, false, F::rankinggrupper, true},
    {1985, kod::ingen, 0, false, false, F::penningpriser, true},
    {1673, kod::ingen, 0, false, false, F::fontstorlek, true},
    {992, kod::ingen, 0, false, false, F::hjalp, true},
    {991, kod::ingen, 0, false, false, F::om, true},
}};

} // namespace

std::span<const Kommandorad> kommandotabell() { return tabell; }

const Kommandorad *kommandorad(int menyid) {
  for (const auto &r : tabell)
    if (r.menyid == menyid) return &r;
  return nullptr;
}

const Kommandorad *kodrad(int vilkpaint) {
  if (vilkpaint == kod::ingen) return nullptr;
  for (const auto &r : tabell)
    if (r.vilkpaint == vilkpaint) return &r;
  return nullptr;
}

} // namespace app
