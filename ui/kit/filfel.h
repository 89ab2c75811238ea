// A data file that cannot be opened or written, in a window program. A
// program started from the menu has no terminal, so the user is told in a
// message box that names the file; the line on stderr and the exit status
// stay as they always were.
#pragma once

#include "ui/kit/meddelare.h"

#include <functional>

namespace store {
class FileError;
}

namespace ui {

// The message naming the file of `e` (the damaged-file text for a damaged
// one); a relative name is shown from the root, as the user finds it.
Meddelande filfelMeddelande(const store::FileError &e);

// Shows filfelMeddelande(e), writes "Cannot open output file." to stderr and
// returns the exit status (1).
int visaFilfel(Meddelare &m, const store::FileError &e);

// Where the tool programs' application object shows it and how it ends the
// program; tests replace both (a null meddelare means real message boxes,
// a null avsluta std::exit).
struct Filfelhantering {
  static Meddelare *meddelare;
  static std::function<void(int)> avsluta;
};

// Thrown by a window that has told the user about the file error itself,
// in more words than filfelMeddelande: the program only ends.
class FilfelVisat : public std::exception {
public:
  const char *what() const noexcept override { return "file error shown"; }
};

} // namespace ui
