// What a draxcli command takes, and the one parser that reads its words by
// that description. The command's usage line and its line of --help are
// made from the same description, so they cannot drift from what is parsed.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace cli {

using Args = std::vector<std::string>; // the words after the command name

// One option: "--namn" alone (a flag), or followed by its value(s).
struct Flagga {
  std::string namn = {};  // with its dashes: "--rounds"
  std::string varde = {}; // the value as the usage line names it ("R"); empty for a flag
  int antal = 1;          // how many words the value takes (--change BOARD RESULT: 2)
  int grupp = 0;          // options of one non-zero group are shown as alternatives: [--a | --b]
  bool kravs = false;     // shown without brackets; the command says when it is missing
  bool upprepas = false;  // shown with "..." after it
};

inline constexpr std::size_t obegransat = std::numeric_limits<std::size_t>::max();

struct Beskrivning {
  std::string namn = {};     // the command: "new"
  std::string argument = {}; // its positional words in the usage line: "N ROUND WHITE RESULT"
  std::vector<Flagga> flaggor = {};
  std::size_t minst = 0, hogst = obegransat; // how many positional words
  std::string hjalp = {};                    // one short line for --help
  std::string efter = {};                    // after the options in the usage line: "< players"
  std::vector<std::string> ocksa = {};       // further forms, written out: "N --restart"
  // The first `fasta` words are positional whatever they look like (a
  // tournament number, a file, a sub-command).
  std::size_t fasta = 0;
  bool likhetstecken = false; // "--rounds=5" is read as "--rounds 5"
  // A word "--x" that is no option of the command is a positional word (a
  // file name, a result); otherwise it is refused as an unknown option.
  bool okandaSomOrd = false;
  // Where the options stand: anywhere, before the first positional word
  // (and so in the usage line), or after the last one. A word out of its
  // place gives the usage line.
  enum class Plats { fritt, forst, sist } plats = Plats::fritt;
};

// One option as given, in the order given.
struct Given {
  std::string namn;
  std::vector<std::string> varden; // empty for a flag
};

struct Tolkat {
  Args ord; // the positional words
  std::vector<Given> givna;

  bool har(const std::string &namn) const;
  // The value given last for `namn` (its first word), if any.
  std::optional<std::string> varde(const std::string &namn) const;
};

// "new NAME --rounds R ... < players": the form the usage line and --help show.
std::string anvandning(const Beskrivning &b);
// The same without the command's name and further forms: "NAME --rounds R ...".
std::string form(const Beskrivning &b);

// Fel{"usage: draxcli " + anvandning(b)}.
[[noreturn]] void felAnvandning(const Beskrivning &b);

// Reads `a` by `b`. Throws Fel (status 2): "unknown option: --x", "--x needs a
// value", "--x takes no value", or the usage line for a wrong number of
// positional words or a word out of its place.
Tolkat tolka(const Beskrivning &b, const Args &a);

} // namespace cli
