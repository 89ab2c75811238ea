#include "tools/resultcopy/overforing.h"

#include "store/andring.h"
#include "store/files.h"
#include "store/mapplas.h"
#include "store/tal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;

namespace resultcopy {

bool kvalificerar(const std::string &namn) {
  const std::size_t n = namn.size();
  if (n < 3 || namn[n - 2] != '.') return false;
  if (std::string("RrTtUu").find(namn[n - 1]) == std::string::npos) return false;
  if (n - 2 > 6) return false; // no group number is that long
  return std::all_of(namn.begin(), namn.end() - 2, [](char c) { return c >= '0' && c <= '9'; });
}

int gruppnummer(const std::string &namn) { return store::atoital(namn.substr(0, namn.size() - 2)); }

std::string nyttNamn(const std::string &namn, int offset) {
  char bokstav = namn.back();
  if (bokstav >= 'a' && bokstav <= 'z') bokstav = static_cast<char>(bokstav - 32);
  return std::to_string(gruppnummer(namn) + offset) + "." + bokstav;
}

std::string malsokvag(const std::string &mapp, const std::string &namn) {
  if (!mapp.empty() && mapp.back() == '/') return mapp + namn;
  return mapp + "/" + namn;
}

Plan planera(const std::string &arbetsmapp, const std::string &malmapp, int offset) {
  Plan p;
  if (offset != 8 && offset != 16) {
    p.vagran = "Inget alternativ valt";
    return p;
  }
  if (malmapp.empty()) {
    p.vagran = "Ingen målmapp vald";
    return p;
  }
  std::error_code ec;
  if (!fs::is_directory(malmapp, ec)) {
    p.vagran = "Målmappen finns inte: " + malmapp;
    return p;
  }
  if (fs::equivalent(arbetsmapp, malmapp, ec)) {
    p.vagran = "Målmappen är arbetsbiblioteket självt. Välj en annan målenhet.";
    return p;
  }
  std::vector<std::string> namn;
  for (const auto &e : fs::directory_iterator(arbetsmapp, ec))
    if (e.is_regular_file(ec) && kvalificerar(e.path().filename().string()))
      namn.push_back(e.path().filename().string());
  std::sort(namn.begin(), namn.end());
  if (namn.empty()) {
    p.vagran = "Inga DRAX-filer hittade";
    return p;
  }

  std::string utanfor, krockar;
  std::map<std::string, std::vector<std::string>> mal;
  for (const std::string &n : namn) {
    const int g = gruppnummer(n);
    if (g < 1 || g > offset) utanfor += "\n" + n;
    mal[nyttNamn(n, offset)].push_back(n);
  }
  for (const auto &[till, fran] : mal)
    if (fran.size() > 1) {
      krockar += "\n" + till + " <-";
      for (const auto &f : fran)
        krockar += " " + f;
    }
  if (!utanfor.empty())
    p.vagran = "Dessa filer har gruppnummer utanför 1-" + std::to_string(offset) +
               ", inget kopierades:" + utanfor;
  if (!krockar.empty())
    p.vagran += std::string(p.vagran.empty() ? "" : "\n") +
                "Flera filer skulle få samma namn, inget kopierades:" + krockar;
  if (!p.vagran.empty()) return p;
  for (const std::string &n : namn)
    p.kopior.push_back({n, nyttNamn(n, offset)});
  return p;
}

std::string kopiera(const std::string &arbetsmapp, const std::string &malmapp, const Plan &p) {
  if (!p.vagran.empty()) return p.vagran;
  store::Skrivlas kalla(arbetsmapp), mal(malmapp);
  // The target's files count together: a pulled stick holds the old or the new set.
  store::Andring andring(malmapp);
  for (const Kopia &k : p.kopior) {
    const std::string fran = malsokvag(arbetsmapp, k.fran);
    std::ifstream in(fran, std::ios::binary);
    if (!in) store::cannotOpen(fran);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) store::cannotOpen(fran);
    store::rewriteBytes(malsokvag(malmapp, k.till), bytes);
  }
  andring.genomfor();
  return std::to_string(p.kopior.size()) + (p.kopior.size() == 1 ? " fil" : " filer") +
         " kopierades till " + malmapp;
}

} // namespace resultcopy
