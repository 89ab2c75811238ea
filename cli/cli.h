// draxcli command registry. Each command lives in its own file and registers
// itself with a static Kommando object:
//
//   static cli::Kommando k{"list", "list", [](cli::Args a) { ... return 0; }};
//
// Exit statuses: 0 done, 1 a data file could not be opened, 2 bad input
// (a one-line message on stderr, nothing written); commands may define more.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cli {

using Args = std::vector<std::string>; // the words after the command name

// Thrown for bad input: main prints "draxcli: <text>" and exits with `status`.
struct Fel {
  std::string text;
  int status = 2;
};

struct Post {
  std::string anvandning;
  std::function<int(const Args &)> kor;
};
// Every registered command by name.
std::map<std::string, Post> &register_();

struct Kommando {
  Kommando(std::string namn, std::string anvandning, std::function<int(const Args &)> kor);
};

// Terminal text (UTF-8) to and from the files' Windows-1252.
std::string tillFil(const std::string &utf8);
std::string tillTerminal(const std::string &cp1252);

// Runs a command: bad input prints "draxcli: <text>" and gives its status, a
// data file that cannot be opened gives the fatal file message and 1, a
// folder another program is changing gives its message and 2.
int kor(const std::function<int()> &kommando);

// tillFil for a name or club: when a letter had to become the nearest one
// the files hold (Ł -> L), a warning line on stderr says what is stored.
std::string tillFilVarna(const std::string &utf8);

// A whole decimal number, or Fel with `vad` in the message.
int heltal(const std::string &s, const std::string &vad);

} // namespace cli
