#include "reports/sortering.h"

#include "reports/format.h"
#include "store/text.h"

#include <algorithm>

namespace reports {

namespace {

std::string slut(int nr) {
  const char *antal = nr < 10 ? "1" : nr < 100 ? "2" : "3";
  return std::to_string(nr) + antal;
}

std::string klubbEllerTom(const std::string &k) {
  return k == store::ingenKlubb ? std::string() : k;
}

} // namespace

std::string sorteringsrad(const store::spelarstructtva &sp, Radform form) {
  const std::string rank = sp.ranking != 0 ? std::to_string(sp.ranking) + "   " : "";
  switch (form) {
  case Radform::fylld: return sp.namn + " " + rank + sp.klubb + "    " + slut(sp.nr);
  case Radform::namn: return sp.namn + "   " + rank + klubbEllerTom(sp.klubb) + "   " + slut(sp.nr);
  case Radform::ranking:
    return rank + sp.namn + "   " + klubbEllerTom(sp.klubb) + "   " + slut(sp.nr);
  case Radform::klubb:
    return (sp.klubb != store::ingenKlubb ? sp.klubb + "   " : "") + sp.namn + "   " + rank +
           "   " + slut(sp.nr);
  }
  return {};
}

bool fore(const std::string &a, const std::string &b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(store::gemen(x)) <
           static_cast<unsigned char>(store::gemen(y));
  });
}

std::vector<std::string> sorteringslista(const std::vector<store::spelarstructtva> &spelare,
                                         Radform form) {
  std::vector<std::string> rader;
  for (const auto &sp : spelare)
    if (!store::arFrirond(sp.namn)) rader.push_back(sorteringsrad(sp, form));
  std::stable_sort(rader.begin(), rader.end(), fore);
  return rader;
}

int startnummerAvRad(const std::string &rad) {
  if (rad.empty()) return 0;
  const char d = rad.back();
  if (d < '1' || d > '3') return 0;
  const std::size_t n = static_cast<std::size_t>(d - '0');
  if (rad.size() < n + 1) return 0;
  int nr = 0;
  for (std::size_t i = rad.size() - 1 - n; i < rad.size() - 1; ++i) {
    if (rad[i] < '0' || rad[i] > '9') return 0;
    nr = nr * 10 + (rad[i] - '0');
  }
  return nr;
}

std::vector<store::spelarstructtva>
skrivutOrdning(const std::vector<std::string> &rader,
               const std::vector<store::spelarstructtva> &spelare, Radform form) {
  std::vector<store::spelarstructtva> ut;
  for (const std::string &rad : rader) {
    const int nr = startnummerAvRad(rad);
    for (const auto &sp : spelare)
      if (sp.nr == nr) {
        ut.push_back(sp);
        break;
      }
  }
  if (form == Radform::ranking) std::reverse(ut.begin(), ut.end());
  return ut;
}

} // namespace reports
