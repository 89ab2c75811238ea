// The standings at 100, 300 and 900 players after 9 rounds, as the reports
// ask for them and in the pairing mode of later Swiss rounds.
#include "spelad_turnering.h"

#include "standings/stallning.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Stallning(benchmark::State &state) {
  benchfix::Mapp mapp;
  auto t = benchfix::spela(static_cast<int>(state.range(0)), 1);
  const bool parning = state.range(1) != 0;
  for (auto _ : state) {
    auto st = standings::stallningfunk(store::lasTurnering(1), parning);
    benchmark::DoNotOptimize(st.parslistac.data());
  }
}
BENCHMARK(BM_Stallning)
    ->ArgNames({"players", "pairingmode"})
    ->ArgsProduct({{100, 300, 900}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_StallningProgressiv(benchmark::State &state) {
  benchfix::Mapp mapp;
  auto t = benchfix::spela(static_cast<int>(state.range(0)), 1);
  store::appendRecord(store::fil::VILKV, store::vilkstruct{1});
  for (auto _ : state)
    benchmark::DoNotOptimize(standings::stallningfunk(store::lasTurnering(1)).parslistac.data());
}
BENCHMARK(BM_StallningProgressiv)->Arg(900)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
