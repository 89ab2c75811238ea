// Maximum matchings on a general graph (Edmonds' blossom algorithm, from
// LEMON). Nodes are 0..n-1. Kept free of C++20 so that matching.cpp can be
// built in the language level LEMON's headers need.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace pairing::matchning {

struct Kant {
  int a = 0;
  int b = 0;
  long long vikt = 0; // larger is better
};

// The number of edges in a maximum matching.
int storsta(int n, const std::vector<std::pair<int, int>> &kanter);

// A perfect matching of greatest total weight: the partner of every node.
// Nothing when the graph has no perfect matching.
std::optional<std::vector<int>> tyngstaPerfekta(int n, const std::vector<Kant> &kanter);

} // namespace pairing::matchning
