#include "players/spelaruppgifter.h"

#include "store/files.h"
#include "store/tal.h"
#include "store/text.h"

#include <algorithm>

namespace players {

Spelarflaggor spelarflaggor(const std::vector<store::spelarstructtva> &lista) {
  Spelarflaggor f;
  for (const auto &s : lista) {
    if (!s.klubb.empty() && s.klubb != store::ingenKlubb) f.klubbfinns = 1;
    if (s.ranking > 0) f.rankingfinns = 1;
  }
  return f;
}

std::vector<std::string> spelarrader(const std::vector<store::spelarstructtva> &lista) {
  std::vector<const store::spelarstructtva *> ordning;
  for (const auto &s : lista)
    if (s.namn != store::frirond) ordning.push_back(&s);
  std::stable_sort(ordning.begin(), ordning.end(),
                   [](const auto *a, const auto *b) { return a->nr < b->nr; });
  std::vector<std::string> rader;
  for (const auto *s : ordning)
    rader.push_back(std::to_string(s->nr) + ". " + s->namn);
  return rader;
}

Spelarrutor visaspelare(const std::vector<store::spelarstructtva> &lista, int nr) {
  for (const auto &s : lista)
    if (s.nr == nr) return {s.namn, s.klubb, std::to_string(s.ranking)};
  return {};
}

Andring andraspelare(std::vector<store::spelarstructtva> &lista, int nr, const Spelarrutor &visat,
                     const Spelarrutor &nu, bool valfritt) {
  auto it = std::find_if(lista.begin(), lista.end(), [nr](const auto &s) { return s.nr == nr; });
  if (it == lista.end()) return Andring::ingenSpelare;
  std::string namn = it->namn;
  if (nu.namn != visat.namn) {
    namn = nu.namn.substr(0, 28);
    if (store::tomText(namn) || namn == store::frirond) return Andring::ogiltigtNamn;
  }
  if (nu.klubb != visat.klubb) it->klubb = nu.klubb.substr(0, 28);
  if (nu.ranking != visat.ranking) {
    const int r = store::atoital(nu.ranking, 28);
    const bool rankingtal = r > 800 && r < 3000;
    const bool lagstorlek = valfritt && r >= 1 && r <= 99;
    it->ranking = rankingtal || lagstorlek ? r : 0;
  }
  it->namn = namn;
  return Andring::klar;
}

void skrivspelare(const std::string &fil, const std::vector<store::spelarstructtva> &lista) {
  store::rewriteRecords(fil, lista);
}

} // namespace players
