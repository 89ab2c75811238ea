#include "pairing/matching.h"

#include <lemon/matching.h>
#include <lemon/smart_graph.h>

namespace pairing::matchning {

int storsta(int n, const std::vector<std::pair<int, int>> &kanter) {
  lemon::SmartGraph g;
  g.reserveNode(n);
  g.reserveEdge(static_cast<int>(kanter.size()));
  std::vector<lemon::SmartGraph::Node> nod(n);
  for (int i = 0; i < n; ++i)
    nod[i] = g.addNode();
  for (const auto &k : kanter)
    g.addEdge(nod[k.first], nod[k.second]);
  lemon::MaxMatching<lemon::SmartGraph> m(g);
  m.run();
  return m.matchingSize();
}

std::optional<std::vector<int>> tyngstaPerfekta(int n, const std::vector<Kant> &kanter) {
  using Graf = lemon::SmartGraph;
  Graf g;
  g.reserveNode(n);
  g.reserveEdge(static_cast<int>(kanter.size()));
  std::vector<Graf::Node> nod(n);
  for (int i = 0; i < n; ++i)
    nod[i] = g.addNode();
  Graf::EdgeMap<long long> vikt(g);
  for (const Kant &k : kanter)
    vikt.set(g.addEdge(nod[k.a], nod[k.b]), k.vikt);
  lemon::MaxWeightedPerfectMatching<Graf, Graf::EdgeMap<long long>> m(g, vikt);
  if (!m.run()) return std::nullopt;
  std::vector<int> partner(n, -1);
  for (int i = 0; i < n; ++i) {
    const Graf::Node p = m.mate(nod[i]);
    partner[i] = p == lemon::INVALID ? -1 : g.id(p);
  }
  return partner;
}

} // namespace pairing::matchning
