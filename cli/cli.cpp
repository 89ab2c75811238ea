// The draxcli command registry and the helpers every command shares.
#include "cli/cli.h"

#include "store/files.h"
#include "store/mapplas.h"
#include "store/text.h"

#include <charconv>
#include <cstdio>
#include <map>

namespace cli {

std::map<std::string, Post> &register_() {
  static std::map<std::string, Post> r;
  return r;
}

Kommando::Kommando(std::string namn, std::string anvandning, std::function<int(const Args &)> kor) {
  register_()[std::move(namn)] = {std::move(anvandning), std::move(kor)};
}

int kor(const std::function<int()> &kommando) {
  try {
    return kommando();
  } catch (const Fel &f) {
    std::fprintf(stderr, "draxcli: %s\n", f.text.c_str());
    return f.status;
  } catch (const store::FileError &) {
    return store::reportFileError();
  } catch (const store::MappUpptagen &) {
    std::fprintf(stderr, "draxcli: %s\n", store::mappUpptagenText);
    return 2;
  }
}

std::string tillFil(const std::string &utf8) { return store::toCp1252(utf8); }
std::string tillTerminal(const std::string &cp1252) { return store::fromCp1252(cp1252); }

std::string tillFilVarna(const std::string &utf8) {
  bool omskrivet = false;
  std::string ut = store::toCp1252(utf8, omskrivet);
  if (omskrivet)
    std::fprintf(stderr,
                 "draxcli: warning: \"%s\" becomes \"%s\" (the files hold no such letter)\n",
                 utf8.c_str(), tillTerminal(ut).c_str());
  return ut;
}

int heltal(const std::string &s, const std::string &vad) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size())
    throw Fel{vad + " is not a whole number: " + s};
  return v;
}

} // namespace cli
