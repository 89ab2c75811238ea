#include "tools/classconv/konvertera.h"

#include "store/andring.h"
#include "store/files.h"
#include "store/mapplas.h"
#include "store/text.h"
#include "tools/common/inputfil.h"

#include <filesystem>
#include <fstream>

namespace classconv {

namespace {

// Name and class fields hold 29 characters and a NUL.
constexpr std::size_t faltlangd = 29;

std::string text(std::string s, bool utanTab) {
  if (utanTab) std::erase(s, '\t');
  if (s.size() > faltlangd) s.resize(faltlangd);
  return verktyg::trimmaHoger(s);
}

bool kanLasas(const std::string &path) { return std::ifstream(path, std::ios::binary).is_open(); }

bool harData(const std::string &path) {
  std::error_code fel;
  auto storlek = std::filesystem::file_size(path, fel);
  return !fel && storlek > 0;
}

} // namespace

Konvertering konvertera(const std::string &bytes, bool trettiotva, const std::string &kalla) {
  Konvertering k;
  for (const std::string &rad : verktyg::delaRader(bytes).rader) {
    auto nk = verktyg::delaNamnKlass(rad);
    if (!nk) continue;
    std::string klass = nk->klass;
    klass.erase(0, klass.find_first_not_of(" \t"));
    std::string namn = text(nk->namn, trettiotva);
    klass = text(klass, trettiotva);
    if (namn.empty() || klass.empty()) continue;
    if (namn == "Frirond") {
      k.meddelanden.push_back(kalla + ": raden \"" + store::fromCp1252(rad) +
                              "\" hoppas över, Frirond är frironden och ingen elev.");
      continue;
    }
    k.poster.push_back({static_cast<std::int32_t>(k.poster.size() + 1), namn, klass, 0, 0, 0});
  }
  if (trettiotva && k.poster.size() % 2 == 1)
    k.poster.push_back(
        {static_cast<std::int32_t>(k.poster.size() + 1), "Frirond", "Frirond", 0, 0, 0});
  return k;
}

int classconv32(bool tvinga, std::ostream &fel) {
  store::Skrivlas las(".");
  // All 32 tournaments count together or not at all.
  store::Andring andring;
  int status = 0;
  for (int n = 1; n <= 32; ++n) {
    const std::string txt = std::to_string(n) + ".txt";
    if (!kanLasas(txt)) {
      fel << store::fileErrorMessage;
      continue;
    }
    const std::string R = store::filnamn(n, 'R'), U = store::filnamn(n, 'U');
    if (!tvinga && (harData(R) || harData(U))) {
      fel << "Turnering " << n << " har redan partier eller utgångna spelare (" << R << ", " << U
          << ") och skrivs inte över. Använd --force för att ändå tömma den.\n";
      status = 1;
      continue;
    }
    Konvertering k = konvertera(verktyg::lasFil(txt), true, txt);
    for (const std::string &m : k.meddelanden)
      fel << m << '\n';
    store::rewriteRecords(store::filnamn(n, 'T'), k.poster);
    store::rewriteBytes(R, "");
    store::rewriteBytes(U, "");
  }
  andring.genomfor();
  return status;
}

int classconv(const std::vector<std::string> &args, std::ostream &fel) {
  if (args.empty()) return 0;
  std::string namn = args[0];
  if (!kanLasas(namn)) namn += ".txt";
  std::string bytes = verktyg::lasFil(namn);
  const std::string ut = verktyg::utanTxt(namn) + ".T";
  store::Skrivlas las(verktyg::mappAv(ut));
  Konvertering k = konvertera(bytes, false, namn);
  for (const std::string &m : k.meddelanden)
    fel << m << '\n';
  store::rewriteRecords(ut, k.poster);
  return 0;
}

} // namespace classconv
