// The window lock "STANGT": "1" while a command chain runs, "0" when free.
// It is a file so that every dialog of a chain can release it and so that a
// lock left by a crash is cleared at the next start.
//
// A chain also holds the folder lock (store::Mapplas) from fonsterstang to
// fonsteroppna, and everything it writes to the folder's files is one
// store::Andring: it counts as a whole when the chain ends, so a crash in the
// middle of a chain leaves the tournament as it was before it.
#pragma once

namespace app {

// 1 when a chain runs, here or in another drax that still holds the folder;
// a "1" left by a program that died counts as 0.
int fonsterhant();
// Takes the lock; throws store::MappUpptagen when another program holds the
// folder. Taking it again within a chain does nothing more.
void fonsterstang();
// Releases the lock and commits what the chain wrote. A commit that fails is
// fatal as any file error is: its message on stderr and exit status 1.
void fonsteroppna();
// Ends the chain without keeping anything it wrote ("STANGT" goes back to
// "0") and releases the folder; nothing when no chain runs.
void avbrytKedja();
// Whether this program runs a chain now.
bool kedjaPagar();

// Report font setting in "FONTS": "0" larger fonts, "1" standard.
void skrivFontstorlek(bool storre);

} // namespace app
