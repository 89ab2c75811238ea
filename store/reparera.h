// Finding and mending damaged data files.
//
// hittaSkador lists every record the checked readers would refuse, not only
// the first: the folder's shared files and the files of every tournament (or
// of one). planeraReparation works out the smallest change that makes a
// tournament readable again, without writing anything: a partial last record
// cut off, control characters in a text replaced by a blank (a text without
// its NUL loses its last character), and every record that still cannot be
// read, or does not fit the others (a start number twice, a game with a
// player outside the field or twice in a round), removed. A file that is no
// regular file (a symlink, a FIFO) goes. reparera copies the files into
// "draxbackup/<date time>/" first and then writes the change.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace store {

struct Skada {
  std::string fil;
  std::size_t post = 0; // 1-based; 0 for the whole file
  std::string text;     // the readers' one-line message (UTF-8)
};

// Every damage in the shared files and in the files of tournament `turnnr`,
// or of every tournament of "TURN" when none is given. Reads only.
std::vector<Skada> hittaSkador(std::optional<int> turnnr = std::nullopt);

struct Reparation {
  int turnnr = 0;
  // File -> its new content; nullopt removes the file.
  std::map<std::string, std::optional<std::string>> nytt;
  std::vector<std::string> atgarder; // what changes, one line each (UTF-8)
  std::vector<Skada> olagade;        // damage no change here can mend
  bool behovs() const { return !nytt.empty(); }
};

// The smallest change that makes tournament `turnnr` readable. Reads only.
Reparation planeraReparation(int turnnr);

// The folder the backup goes to: "draxbackup/<date time>", not yet made.
// Copies every file of the tournament and every file the change touches into
// it, then makes the change: the rewrites go through the open store::Andring
// of the caller (who holds the folder lock), a file that is no regular file
// is removed at once. Returns the backup folder.
std::string reparera(const Reparation &r);

} // namespace store
