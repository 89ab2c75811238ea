// Reading the scanned-sheet corpus kept in tests/korpus/scanentry against
// each group's pairing: the time per sheet, and the share of boards read
// without help (board, start numbers, names and result for sure, and the
// result the one the truth beside the sheet names), printed once per sheet.
#include "store/catalogue.h"
#include "store/files.h"
#include "store/text.h"
#include "tools/scanentry/skanning.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string las(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder holding group 1 made from a pupil list, as "draxcli new"
// with the Monrad system and no shuffle makes it.
fs::path grupp(const fs::path &elever) {
  std::string mall = (fs::temp_directory_path() / "draxbench-XXXXXX").string();
  if (!mkdtemp(mall.data())) std::abort();
  fs::current_path(mall);
  store::rewriteRecords<store::turneringsstruct>("TURN", {{1, "Kvadrion Grupp 1", 3, 0}});
  std::vector<store::spelarstructtva> sp;
  std::istringstream in(las(elever));
  for (std::string namn; std::getline(in, namn);)
    if (!namn.empty())
      sp.push_back({static_cast<int>(sp.size() + 1), store::toCp1252(namn), "nej", 0, 0, 0});
  if (sp.size() % 2) sp.push_back(store::frirondpost(static_cast<int>(sp.size() + 1), "nej"));
  store::rewriteRecords("1.T", sp);
  return mall;
}

void Korpus(benchmark::State &state, fs::path blad) {
  const fs::path korpus = blad.parent_path();
  const std::string namn = blad.stem().string();
  const fs::path forr = fs::current_path();
  const fs::path mapp = grupp(korpus / (namn.substr(0, namn.find('r')) + ".elever"));
  std::map<int, int> sanning; // board -> result written, 0 for none
  std::istringstream s(las(korpus / (namn + ".sanning")));
  for (int bord, vit, svart, kod, avsett; s >> bord >> vit >> svart >> kod >> avsett;)
    sanning[bord] = kod;
  const scanentry::Inlast in = scanentry::lasFil(blad.string());
  int utanHjalp = 0, bord = 0;
  for (auto _ : state) {
    const scanentry::Granskning g = scanentry::granska(".", in);
    benchmark::DoNotOptimize(g);
    utanHjalp = bord = 0;
    for (const auto &r : g.rader) {
      ++bord;
      if (r.lage == scanentry::Lage::saker && r.resultat == sanning[r.bord]) ++utanHjalp;
    }
  }
  state.counters["bord"] = bord;
  state.counters["utan_hjalp"] = bord ? static_cast<double>(utanHjalp) / bord : 0;
  static std::set<std::string> skrivna;
  if (skrivna.insert(namn).second)
    std::printf("%s: %d of %d boards read without help\n", namn.c_str(), utanHjalp, bord);
  fs::current_path(forr);
  fs::remove_all(mapp);
}

const bool registrerad = [] {
  const fs::path korpus = fs::path(DRAX_KALLMAPP) / "tests" / "korpus" / "scanentry";
  std::error_code e;
  for (const auto &f : fs::directory_iterator(korpus, e))
    if (f.path().extension() == ".txt")
      benchmark::RegisterBenchmark(("Korpus/" + f.path().stem().string()).c_str(), Korpus,
                                   fs::absolute(f.path()))
          ->Unit(benchmark::kMillisecond);
  return true;
}();

} // namespace
