// The window lock "STANGT": "1" while a command chain runs, "0" when free.
// It is a file so that every dialog of a chain can release it and so that a
// lock left by a crash is cleared at the next start.
#pragma once

namespace app {

// 1 when a chain runs, else 0.
int fonsterhant();
// Takes the lock.
void fonsterstang();
// Releases the lock.
void fonsteroppna();

// Report font setting in "FONTS": "0" larger fonts, "1" standard.
void skrivFontstorlek(bool storre);

} // namespace app
