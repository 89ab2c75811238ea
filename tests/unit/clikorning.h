// Runs the draxcli program (path in $DRAXCLI) in the current folder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>

struct Korning {
  int status;
  std::string ut;  // standard output
  std::string fel; // standard error
};

// `args` are shell words; `in` goes to standard input.
inline Korning draxcli(const std::string &args, const std::string &in = "") {
  const char *cli = std::getenv("DRAXCLI");
  if (!cli) return {-1, "", "DRAXCLI not set"};
  std::ofstream("in.txt", std::ios::binary) << in;
  std::string cmd = std::string(cli) + " " + args + " < in.txt 2> fel.txt";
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
