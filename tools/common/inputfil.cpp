#include "tools/common/inputfil.h"

#include "store/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace verktyg {

Rader delaRader(const std::string &bytes) {
  Rader r;
  std::string rad;
  bool oppen = false; // a line has begun and not yet ended
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      r.rader.push_back(std::move(rad));
      rad.clear();
      oppen = false;
    } else {
      rad.push_back(c);
      oppen = true;
    }
  }
  if (oppen) r.rader.push_back(std::move(rad));
  r.avslutad = !bytes.empty() && !oppen;
  return r;
}

std::string lasFil(const std::string &path) {
  // Through the store, which sees what this command has changed so far.
  if (!store::finns(path)) store::cannotOpen(path);
  return store::readAll(path);
}

Rader lasRader(const std::string &path) { return delaRader(lasFil(path)); }

void skrivRader(const std::string &path, const std::vector<std::string> &rader) {
  std::string ut;
  for (const std::string &r : rader)
    ut += r + "\r\n";
  store::rewriteBytes(path, ut);
}

bool arDeltagarrad(const std::string &rad) {
  for (char c : rad)
    if (!blankEllerStyr(c)) return true;
  return false;
}

std::string trimma(const std::string &s) {
  std::size_t b = 0, e = s.size();
  while (b < e && blankEllerStyr(s[b]))
    ++b;
  while (e > b && blankEllerStyr(s[e - 1]))
    --e;
  return s.substr(b, e - b);
}

std::string trimmaHoger(const std::string &s) {
  std::size_t e = s.size();
  while (e > 0 && (s[e - 1] == ' ' || s[e - 1] == '\t'))
    --e;
  return s.substr(0, e);
}

std::optional<NamnKlass> delaNamnKlass(const std::string &rad) {
  auto semi = rad.find(';');
  if (semi == std::string::npos) return std::nullopt;
  NamnKlass nk{rad.substr(0, semi), {}};
  for (std::size_t i = semi + 1; i < rad.size(); ++i)
    if (rad[i] != ';') nk.klass.push_back(rad[i]);
  return nk;
}

std::optional<std::string> klassnyckel(const std::string &rad) {
  auto nk = delaNamnKlass(rad);
  if (!nk) return std::nullopt;
  return trimma(nk->klass);
}

std::string filnamnAv(const std::string &path) {
  auto snedstreck = path.rfind('/');
  return snedstreck == std::string::npos ? path : path.substr(snedstreck + 1);
}

std::string mappAv(const std::string &path) {
  auto snedstreck = path.rfind('/');
  if (snedstreck == std::string::npos) return ".";
  return snedstreck == 0 ? "/" : path.substr(0, snedstreck);
}

std::string utanTxt(const std::string &path) {
  std::size_t namn = filnamnAv(path).size();
  return path.substr(0, path.size() - std::min<std::size_t>(4, namn));
}

} // namespace verktyg
