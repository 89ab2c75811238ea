// Reading a stack of 32 scanned result sheets: two groups of 640 players
// (16 pages each) printed by draxcli, rasterised at 200 dpi, marked, turned,
// noised and put into one scan-to-PDF file. Reports the time per page and
// the share of clearly marked boards read without help.
#include "spelad_turnering.h"

#include "app/resultatblankett.h"
#include "korpus/blankettkorpus.h"
#include "store/turneringsdata.h"
#include "tools/scanentry/blankettlasning.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace {

namespace bl = reports::blankett;

struct Stack {
  std::vector<korpus::Sanning> sanning;
};

Stack gorStack() {
  Stack s;
  std::mt19937 slump(32);
  std::vector<scanentry::Gra> sidor;
  for (int g = 1; g <= 2; ++g) {
    std::ofstream in("spelare.txt");
    for (int k = 1; k <= 640; ++k)
      in << "Elev " << k << "\n";
    in.close();
    const std::string cli = DRAXCLI_PROGRAM;
    if (std::system((cli + " new 'Grupp " + std::to_string(g) +
                     "' --rounds 3 --system monrad < spelare.txt > /dev/null")
                        .c_str()) != 0 ||
        std::system((cli + " sheet " + std::to_string(g) + " g.pdf > /dev/null").c_str()) != 0)
      throw std::runtime_error("draxcli");
    const auto t = store::lasValdTurnering(g);
    const auto blad = app::resultatblankett(*t, 0).sidor;
    auto bilder = korpus::rastrera("g.pdf", 200);
    for (std::size_t p = 0; p < bilder.size(); ++p) {
      s.sanning.push_back(korpus::markera(bilder[p], blad[p], 200, slump, [&](std::size_t i) {
        // Nine boards in ten clearly marked.
        static const korpus::Markering m[] = {korpus::Markering::bock,  korpus::Markering::kryss,
                                              korpus::Markering::fylld, korpus::Markering::overKant,
                                              korpus::Markering::bock,  korpus::Markering::kryss,
                                              korpus::Markering::bock,  korpus::Markering::fylld,
                                              korpus::Markering::bock,  korpus::Markering::svag};
        return m[(i + p) % 10];
      }));
      const double grader = std::uniform_real_distribution<double>(-5, 5)(slump);
      sidor.push_back(korpus::skanna(bilder[p], grader, p % 4 == 3, 6, 1, slump));
    }
  }
  korpus::skrivPdf("stack.pdf", sidor, 75);
  return s;
}

void BM_Blankettstack(benchmark::State &state) {
  benchfix::Mapp mapp;
  const Stack stack = gorStack();
  int klara = 0, lasta = 0, fel = 0;
  std::size_t sidor = 0;
  for (auto _ : state) {
    klara = lasta = fel = 0;
    const auto bilder = scanentry::lasBilder("stack.pdf", 150);
    sidor = bilder.size();
    for (std::size_t p = 0; p < bilder.size(); ++p) {
      const auto s = scanentry::lasSida(bilder[p], true);
      const auto &sann = stack.sanning[p];
      for (std::size_t i = 0; i < sann.resultat.size(); ++i) {
        if (sann.resultat[i] <= 0) continue;
        ++klara;
        if (!s.last) continue;
        lasta += s.bord[i].resultat == sann.resultat[i];
        fel += s.bord[i].resultat != 0 && s.bord[i].resultat != sann.resultat[i];
      }
    }
  }
  state.counters["pages"] = static_cast<double>(sidor);
  state.counters["read_share"] = klara ? static_cast<double>(lasta) / klara : 0;
  state.counters["wrong"] = fel;
  state.counters["s_per_page"] =
      benchmark::Counter(static_cast<double>(sidor), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_Blankettstack)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
