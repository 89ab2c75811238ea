// One round of pairing by the engine, handed its lists in memory, at 100, 300
// and 900 players after 9 played rounds, and fields that cannot be paired at all.
#include "pairing/ldraxa.h"
#include "pairing/ldraxa_steg.h"
#include "spelad_turnering.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/turneringsdata.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace {

namespace steg = pairing::steg;
using steg::Parti;
using steg::Spelare;

// The rewrite of "LSKICKA" is timed in a fresh folder of its own, on disk.
struct Mapp : benchfix::Mapp {
  Mapp() : benchfix::Mapp(false) {}
};

std::vector<Spelare> falt(int n) {
  std::vector<Spelare> v;
  for (int i = 1; i <= n; ++i)
    v.push_back({i, "Spelare " + std::to_string(i), "nej", 0, 0, 0, 0});
  if (n % 2 != 0) v.push_back({n + 1, store::frirond, "nej", 0, 0, 0, 0});
  return v;
}

// Points and whites from the games (1-1/2-0).
void rakna(std::vector<Spelare> &spelare, const std::vector<Parti> &partier) {
  for (Spelare &s : spelare)
    s.poang = s.antalvita = 0;
  for (const Parti &p : partier) {
    for (Spelare &s : spelare) {
      if (s.nr == p.vit) {
        ++s.antalvita;
        s.poang += p.resultat == store::vitvann ? 1 : p.resultat == store::remi ? 0.5 : 0;
      } else if (s.nr == p.svart) {
        s.poang += p.resultat == store::svartvann ? 1 : p.resultat == store::remi ? 0.5 : 0;
      }
    }
  }
}

// Reverse standings order, as the driver hands a Swiss round over.
std::vector<Spelare> omvandStallning(std::vector<Spelare> v) {
  std::sort(v.begin(), v.end(), [](const Spelare &a, const Spelare &b) {
    return a.poang != b.poang ? a.poang < b.poang : a.nr > b.nr;
  });
  return v;
}

// `ronder` rounds played by the engine itself, the better-ranked player
// (lower number) winning more often.
std::vector<Parti> historia(int n, int ronder, bool monrad) {
  std::mt19937 rng(4711 + n);
  std::vector<Spelare> spelare = falt(n);
  std::vector<Parti> partier;
  for (int r = 1; r <= ronder; ++r) {
    rakna(spelare, partier);
    std::optional<std::vector<Spelare>> p;
    if (r == 1) {
      p = monrad ? steg::monradforsta(spelare) : steg::schweizerforsta(spelare);
    } else if (monrad) {
      std::vector<Spelare> pool = spelare;
      steg::monradordning(pool, partier, r);
      p = steg::monradsok(pool, steg::Moten(partier), 1);
    } else {
      p = steg::schweizerlater(omvandStallning(spelare), steg::Moten(partier), r);
    }
    if (!p) throw std::runtime_error("history could not be paired");
    steg::frirondsvart(*p);
    for (std::size_t i = 0; i + 1 < p->size(); i += 2) {
      const Spelare &v = (*p)[i], &s = (*p)[i + 1];
      int res;
      if (s.arFrirond()) {
        res = store::vitvann;
      } else {
        const int x = std::uniform_int_distribution<>(0, v.nr + s.nr)(rng);
        res = x < 2 ? store::remi : x <= s.nr ? store::vitvann : store::svartvann;
      }
      partier.push_back({v.nr, s.nr, static_cast<int>(i / 2 + 1), res, r});
    }
  }
  return partier;
}

// The players as the driver hands them over: the Monrad and round-1 form.
pairing::LDraxa::Spelarlista tva(const std::vector<Spelare> &v) {
  pairing::LDraxa::Spelarlista ut;
  for (const Spelare &s : v)
    ut.push_back({s.nr, s.namn, s.klubb, 0, 0, 0});
  return ut;
}

// The later-round Swiss form.
pairing::LDraxa::Stallningslista tvac(const std::vector<Spelare> &v) {
  pairing::LDraxa::Stallningslista ut;
  for (const Spelare &s : v)
    ut.push_back({s.nr, s.namn, s.klubb, 0, s.poang, s.antalvita, 0});
  return ut;
}

std::string tvaBytes(const std::vector<Spelare> &v) {
  std::string b;
  for (const auto &r : tva(v))
    b += store::encode(r);
  return b;
}

// Tournament 1 with the default point system, nobody withdrawn.
const store::Turneringsdata turnering1 = [] {
  store::Turneringsdata t;
  t.turnnr = 1;
  return t;
}();

// Swiss, round 10 of a Swiss tournament (schweizerd: pairing and colours).
void BM_SchweizerRond10(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  const auto partier = historia(n, 9, false);
  std::vector<Spelare> spelare = falt(n);
  rakna(spelare, partier);
  const auto in = tvac(omvandStallning(spelare));
  for (auto _ : state)
    if (!pairing::LDraxa().schweizerd(in, partier, 10)) state.SkipWithError("not paired");
}
BENCHMARK(BM_SchweizerRond10)->Arg(100)->Arg(300)->Arg(900)->Unit(benchmark::kMillisecond);

// Monrad, round 10 of a Monrad tournament (monradb).
void BM_MonradRond10(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  const auto partier = historia(n, 9, true);
  const auto in = tva(falt(n));
  for (auto _ : state)
    if (!pairing::LDraxa().monradb(in, partier, "0", 10, turnering1))
      state.SkipWithError("not paired");
}
BENCHMARK(BM_MonradRond10)->Arg(100)->Arg(300)->Arg(900)->Unit(benchmark::kMillisecond);

// The last resort on an ordinary field (fullstandig after a Monrad history).
void BM_FullstandigRond10(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  const auto partier = historia(n, 9, true);
  const auto in = tva(falt(n));
  for (auto _ : state)
    if (!pairing::LDraxa().fullstandig(in, partier, "0", 10, turnering1))
      state.SkipWithError("not paired");
}
BENCHMARK(BM_FullstandigRond10)->Arg(100)->Arg(300)->Arg(900)->Unit(benchmark::kMillisecond);

// For comparison: the atomic rewrite of "LSKICKA" alone, which the driver
// makes after every operation above (a scratch file: never flushed).
void BM_SkrivLskicka(benchmark::State &state) {
  Mapp mapp;
  const std::string in = tvaBytes(falt(static_cast<int>(state.range(0))));
  for (auto _ : state)
    store::rewriteBytes(store::fil::LSKICKA, in);
}
BENCHMARK(BM_SkrivLskicka)->Arg(900)->Unit(benchmark::kMillisecond);

// Impossible: players 1 and 2 lead and have met everybody but 3, so one of
// them is always left over. Range: field size, then the stage: 0 the whole
// chain as the driver runs it (the Swiss procedure, the Monrad procedure and
// the complete search, each giving up), 1 to 3 one stage alone.
void BM_Omojlig(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  const int steg = static_cast<int>(state.range(1));
  auto partier = historia(n, 9, false);
  std::erase_if(partier, [](const Parti &p) { return p.vit <= 3 || p.svart <= 3; });
  int rond = 10;
  for (int q = 4; q <= n; ++q) {
    partier.push_back({1, q, 1, store::vitvann, rond});
    partier.push_back({q, 2, 1, store::svartvann, rond});
    ++rond;
  }
  partier.push_back({1, 2, 1, store::remi, rond});
  std::vector<Spelare> spelare = falt(n);
  rakna(spelare, partier);
  const auto swiss = tvac(omvandStallning(spelare));
  const auto monrad = tva(falt(n));
  for (auto _ : state) {
    pairing::LDraxa motor;
    bool klar = false;
    if (steg <= 1) klar = motor.schweizerd(swiss, partier, rond + 1).has_value();
    if (steg == 0 || steg == 2)
      klar = klar || motor.monradb(monrad, partier, "2", rond + 1, turnering1);
    if (steg == 0 || steg == 3)
      klar = klar || motor.fullstandig(monrad, partier, "2", rond + 1, turnering1);
    if (klar) state.SkipWithError("an impossible field was paired");
  }
}
BENCHMARK(BM_Omojlig)
    ->ArgsProduct({{100, 300, 900}, {0}})
    ->ArgsProduct({{900}, {1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

} // namespace
