// draxcli: the headless front end over the same core as drax.
#include "cli/cli.h"

#include "store/files.h"
#include "store/text.h"

#include <charconv>
#include <cstdio>
#include <map>

namespace cli {

namespace {
struct Post {
  std::string anvandning;
  std::function<int(const Args &)> kor;
};
std::map<std::string, Post> &register_() {
  static std::map<std::string, Post> r;
  return r;
}
} // namespace

Kommando::Kommando(std::string namn, std::string anvandning,
                   std::function<int(const Args &)> kor) {
  register_()[std::move(namn)] = {std::move(anvandning), std::move(kor)};
}

std::string tillFil(const std::string &utf8) { return store::toCp1252(utf8); }
std::string tillTerminal(const std::string &cp1252) { return store::fromCp1252(cp1252); }

int heltal(const std::string &s, const std::string &vad) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size())
    throw Fel{vad + " is not a whole number: " + s};
  return v;
}

} // namespace cli

int main(int argc, char **argv) {
  auto &reg = cli::register_();
  auto usage = [&] {
    std::fputs("usage: draxcli COMMAND ...\ncommands:\n", stderr);
    for (const auto &[namn, post] : reg) std::fprintf(stderr, "  draxcli %s\n", post.anvandning.c_str());
  };
  if (argc < 2) {
    usage();
    return 2;
  }
  auto it = reg.find(argv[1]);
  if (it == reg.end()) {
    std::fprintf(stderr, "draxcli: unknown command: %s\n", argv[1]);
    usage();
    return 2;
  }
  try {
    return it->second.kor(cli::Args(argv + 2, argv + argc));
  } catch (const cli::Fel &f) {
    std::fprintf(stderr, "draxcli: %s\n", f.text.c_str());
    return f.status;
  } catch (const store::FileError &) {
    return store::reportFileError();
  }
}
