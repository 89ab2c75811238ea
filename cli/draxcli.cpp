// draxcli: the headless front end over the same core as drax.
#include "cli/cli.h"

#include <cstdio>

int main(int argc, char **argv) {
  auto &reg = cli::register_();
  auto usage = [&] {
    std::fputs("usage: draxcli COMMAND ...\ncommands:\n", stderr);
    for (const auto &[namn, post] : reg)
      std::fprintf(stderr, "  draxcli %s\n", post.anvandning.c_str());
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
  return cli::kor([&] { return it->second.kor(cli::Args(argv + 2, argv + argc)); });
}
