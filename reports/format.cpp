#include "reports/format.h"

#include "store/records.h"
#include "store/tal.h"

#include <cstdio>

namespace reports {

std::string gtal(double x, int siffror) { return store::gtext(x, siffror); }

std::string resultattext(int resultat) {
  switch (resultat) {
  case 1: return "1-0";
  case 2: return "0-1";
  case 3: return "Remi";
  case 4: return "uppskjut.";
  case 5: return "avbrutet";
  case 6: return "0-0";
  case 7: return "1-0(W.O)";
  case 8: return "0-1(W.O)";
  default: return "";
  }
}

std::string docht(const std::tm &t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d.%02d.%02d     %02d.%02d.%02d", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

std::string dochtNu() {
  std::time_t nu = std::time(nullptr);
  std::tm t{};
  localtime_r(&nu, &t);
  return docht(t);
}

std::string htmlskydd(const std::string &s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    default: out += c; break;
    }
  }
  return out;
}

std::string klubbtext(const std::string &klubb) {
  return klubb == store::ingenKlubb ? "Ej angiven" : klubb;
}

} // namespace reports
