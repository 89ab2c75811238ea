// Runs the draxcli program (path in $DRAXCLI) in the current folder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>

struct Korning {
  int status;
  std::string ut;  // standard output
  std::string fel; // standard error
};

// `args` are shell words (they may redirect standard input themselves);
// `in`, when given, goes to standard input; `miljo` is put before the
// program, e.g. "ASAN_OPTIONS=detect_leaks=0".
inline Korning draxcli(const std::string &args, std::optional<std::string> in = std::nullopt,
                       const std::string &miljo = "", const char *program = "DRAXCLI") {
  const char *cli = std::getenv(program);
  if (!cli) return {-1, "", std::string(program) + " not set"};
  std::string cmd = miljo + (miljo.empty() ? "" : " ") + cli + " " + args;
  if (in) {
    std::ofstream("in.txt", std::ios::binary) << *in;
    cmd += " < in.txt";
  }
  cmd += " 2> fel.txt";
  FILE *p = popen(cmd.c_str(), "r");
  std::string ut;
  char buf[256];
  while (std::fgets(buf, sizeof buf, p))
    ut += buf;
  int st = pclose(p);
  std::ifstream f("fel.txt", std::ios::binary);
  std::string fel((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::remove("in.txt");
  std::remove("fel.txt");
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, ut, fel};
}
