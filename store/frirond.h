// Evening the field for pairing and for the standings of a pairing: both must
// agree on who plays and on the bye's start number.
#pragma once

#include "store/records.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace store {

// Leaves the withdrawn players out and evens the field: an odd field loses
// "Frirond" or gains one numbered one above the list's size or the highest
// start number, whichever is larger (a late entry after the start leaves a
// gap where the old bye was, so the size alone could name a player who is
// still in the field), at the head when `frirondForst`, else at the end.
// E needs `nr`, `namn` and `klubb`.
template <class E>
void lankabortutgadda(std::vector<E> &lista, const std::vector<int> &utgadda, bool frirondForst) {
  int initial = static_cast<int>(lista.size());
  for (const E &e : lista)
    initial = std::max(initial, static_cast<int>(e.nr));
  const std::unordered_set<int> bort(utgadda.begin(), utgadda.end());
  std::erase_if(lista, [&](const E &e) { return bort.count(e.nr) != 0; });
  if (lista.size() % 2 == 0) return;
  auto fri = std::find_if(lista.begin(), lista.end(), [](const E &e) { return arFrirond(e.namn); });
  if (fri != lista.end()) {
    lista.erase(fri);
    return;
  }
  E ny;
  ny.nr = initial + 1;
  ny.namn = frirond;
  ny.klubb = ingenKlubb;
  lista.insert(frirondForst ? lista.begin() : lista.end(), std::move(ny));
}

} // namespace store
