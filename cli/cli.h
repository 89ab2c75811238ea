// draxcli command registry. Each command lives in its own file and registers
// itself with a static Kommando object:
//
//   static cli::Kommando k{"list", "list", [](cli::Args a) { ... return 0; }};
//
// Exit statuses: 0 done, 1 a data file could not be opened, 2 bad input
// (a one-line message on stderr, nothing written), 6 the folder is busy (another
// program changes it, or drax runs a command chain in it), 7 a data file is
// damaged; commands may define more (3 to 5).
//
// A command that changes the folder (the default) holds the folder lock for
// its whole run and writes inside one store::Andring: everything it wrote
// counts when it returns, nothing when it refuses its input (2) or throws.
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

inline constexpr int upptagenStatus = 6;
inline constexpr int skadadStatus = 7;

struct Post {
  std::string anvandning;
  std::function<int(const Args &)> kor;
  bool andrar = true; // false for a command that only reads
};
// Every registered command by name.
std::map<std::string, Post> &register_();

struct Kommando {
  Kommando(std::string namn, std::string anvandning, std::function<int(const Args &)> kor,
           bool andrar = true);
};

// Terminal text (UTF-8) to and from the files' Windows-1252.
std::string tillFil(const std::string &utf8);
std::string tillTerminal(const std::string &cp1252);

// Runs a command: bad input prints "draxcli: <text>" and gives its status, a
// data file that cannot be opened gives the fatal file message and 1, a busy
// folder 6, a damaged data file its message and 7. With `andrar` the command
// runs under the folder lock and inside one all-or-nothing change.
int kor(const std::function<int()> &kommando, bool andrar = false);

// The whole program: picks the command named by argv[1] and runs it with kor.
int huvud(int argc, char **argv);

// tillFil for a name or club: when a letter had to become the nearest one
// the files hold (Ł -> L), a warning line on stderr says what is stored.
std::string tillFilVarna(const std::string &utf8);

// A whole decimal number, or Fel with `vad` in the message.
int heltal(const std::string &s, const std::string &vad);

} // namespace cli
