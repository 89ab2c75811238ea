#include "players/startlista.h"

#include "store/catalogue.h"
#include "store/files.h"

#include <algorithm>

namespace players {

Startlage startlage(int turnnr, store::Lottningssystem systemc, int valdrond) {
  bool startad = valdrond != 0;
  if (!startad && store::poangvalfunk(turnnr) == store::Poangval::valfritt)
    startad = store::fasenastevalfrirond(turnnr) > 0;
  if (startad) return Startlage::startad;
  return systemc == store::Lottningssystem::monrad ? Startlage::andringsbar : Startlage::ejMonrad;
}

Startlista::Startlista(std::vector<store::spelarstructtva> slistab) : lista_(std::move(slistab)) {
  for (const auto &s : lista_)
    ursprung_.push_back(s.nr);
  int jamna = 0, udda = 0, hogstJamn = 0, hogstUdda = 0;
  for (std::size_t i = 0; i < lista_.size(); ++i) {
    const int nr = lista_[i].nr;
    if (nr < 1 || platser_.count(nr)) continue; // a damaged number stays off the list
    platser_[nr] = i;
    if (nr % 2 == 0) {
      ++jamna;
      hogstJamn = std::max(hogstJamn, nr / 2);
    } else {
      ++udda;
      hogstUdda = std::max(hogstUdda, (nr + 1) / 2);
    }
  }
  vrader_ = std::max(jamna, hogstJamn) + 1;
  hrader_ = std::max(udda, hogstUdda) + 1;
}

std::string Startlista::rad(bool vanster, int r) const {
  auto it = platser_.find(plats(vanster, r));
  if (it == platser_.end()) return "";
  return std::to_string(it->first) + ". " + lista_[it->second].namn;
}

bool Startlista::finnsPlats(int p) const {
  if (p < 1) return false;
  return p % 2 == 0 ? p / 2 <= vrader_ : (p + 1) / 2 <= hrader_;
}

bool Startlista::klipp(int p) {
  auto it = platser_.find(p);
  if (klippt_ || it == platser_.end()) return false;
  klippt_ = it->second;
  platser_.erase(it);
  return true;
}

bool Startlista::klistra(int p) {
  if (!klippt_ || !finnsPlats(p) || upptagen(p)) return false;
  platser_[p] = *klippt_;
  lista_[*klippt_].nr = p;
  klippt_.reset();
  return true;
}

bool Startlista::luckor() const {
  if (klippt_) return true;
  for (int p = 1; p <= static_cast<int>(lista_.size()); ++p)
    if (!platser_.count(p)) return true;
  return false;
}

std::vector<store::spelarstructtva> Startlista::verkstall() const {
  std::vector<store::spelarstructtva> ut = lista_;
  frirondsist(ut);
  std::stable_sort(ut.begin(), ut.end(), [](const auto &a, const auto &b) { return a.nr < b.nr; });
  return ut;
}

store::Nummerbyte Startlista::nummerbyte() const {
  std::vector<store::spelarstructtva> ut = lista_;
  frirondsist(ut);
  store::Nummerbyte byte;
  for (std::size_t i = 0; i < ut.size(); ++i)
    byte[ursprung_[i]] = ut[i].nr;
  return byte;
}

void skrivStartlista(int turnnr, const Startlista &lista) {
  store::rewriteRecords(store::filnamn(turnnr, 'T'), lista.verkstall());
  store::foljNummer(turnnr, lista.nummerbyte());
}

void frirondsist(std::vector<store::spelarstructtva> &lista) {
  int h = 0;
  const store::spelarstructtva *bye = nullptr;
  for (const auto &s : lista) {
    h = std::max(h, s.nr);
    if (s.namn == store::frirond) bye = &s;
  }
  if (!bye || bye->nr == h) return;
  const int b = bye->nr;
  const int p = b % 2 ? b + 1 : b - 1;
  for (auto &s : lista) {
    if (s.namn == store::frirond && s.nr == b)
      s.nr = h;
    else if (s.nr == p)
      s.nr = h - 1;
    else if (s.nr > b)
      s.nr -= 2;
  }
}

} // namespace players
