// draxcli: the headless front end over the same core as drax.
#include "cli/cli.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
  auto &reg = cli::register_();
  const std::string forst = argc >= 2 ? argv[1] : "";
  if (forst == "--help" || forst == "-h" || forst == "help") {
    std::fputs("usage: draxcli COMMAND ...\ncommands:\n", stdout);
    for (const auto &[namn, post] : reg)
      std::printf("  draxcli %s\n", post.anvandning.c_str());
    return 0;
  }
  // Every error is one line; the list of commands is one --help away.
  if (argc < 2) {
    std::fputs("draxcli: no command given (draxcli --help lists them)\n", stderr);
    return 2;
  }
  auto it = reg.find(forst);
  if (it == reg.end()) {
    std::fprintf(stderr, "draxcli: unknown command: %s (draxcli --help lists them)\n", argv[1]);
    return 2;
  }
  return cli::kor([&] { return it->second.kor(cli::Args(argv + 2, argv + argc)); });
}
