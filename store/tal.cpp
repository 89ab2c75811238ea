#include "store/tal.h"

#include <charconv>
#include <climits>

namespace store {

int atoital(const std::string &text, std::size_t maxTecken) {
  std::string s = text.substr(0, maxTecken);
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' ||
                          s[i] == '\v' || s[i] == '\f'))
    ++i;
  bool minus = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) minus = s[i++] == '-';
  long long v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    v = v * 10 + (s[i] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (minus) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  return static_cast<int>(v);
}

std::optional<int> heltal(std::string_view text) {
  int v = 0;
  const char *slut = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), slut, v);
  if (text.empty() || ec != std::errc() || p != slut) return std::nullopt;
  return v;
}

} // namespace store
