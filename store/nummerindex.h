// Start number -> place in a list. Start numbers are small (at most 99999),
// so a plain array does what a hash map would, without a node per player;
// a number out of that range falls back on the map.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace store {

class Nummerindex {
public:
  static constexpr std::size_t ingen = static_cast<std::size_t>(-1);

  // Adds `nr` at `plats` unless it is there already (the first place stays).
  void lagg(int nr, std::size_t plats) {
    if (nr >= 0 && nr < taket) {
      const auto i = static_cast<std::size_t>(nr);
      if (i >= tata_.size()) tata_.resize(i + 1, ingen);
      if (tata_[i] == ingen) tata_[i] = plats;
    } else {
      glesa_.emplace(nr, plats);
    }
  }
  // The place of `nr`, or `ingen`.
  std::size_t hitta(int nr) const {
    if (nr >= 0 && nr < taket) {
      const auto i = static_cast<std::size_t>(nr);
      return i < tata_.size() ? tata_[i] : ingen;
    }
    auto it = glesa_.find(nr);
    return it == glesa_.end() ? ingen : it->second;
  }
  bool finns(int nr) const { return hitta(nr) != ingen; }

private:
  static constexpr int taket = 1 << 20;
  std::vector<std::size_t> tata_;
  std::unordered_map<int, std::size_t> glesa_;
};

} // namespace store
