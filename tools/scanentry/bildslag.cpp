#include "tools/scanentry/bildslag.h"

#include <fstream>

namespace scanentry {

Bildslag bildslag(const std::string &sokvag) {
  std::ifstream f(sokvag, std::ios::binary);
  char b[8] = {};
  f.read(b, sizeof b);
  const std::string s(b, static_cast<std::size_t>(f.gcount()));
  if (s.rfind("\x89PNG", 0) == 0) return Bildslag::png;
  if (s.rfind("\xFF\xD8\xFF", 0) == 0) return Bildslag::jpeg;
  if (s.rfind(std::string("II*\0", 4), 0) == 0 || s.rfind(std::string("MM\0*", 4), 0) == 0)
    return Bildslag::tiff;
  if (s.rfind("%PDF", 0) == 0) return Bildslag::pdf;
  return Bildslag::okand;
}

bool arBildfil(const std::string &sokvag) { return bildslag(sokvag) != Bildslag::okand; }

} // namespace scanentry
