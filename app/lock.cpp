#include "app/lock.h"

#include "store/catalogue.h"
#include "store/files.h"

namespace app {

int fonsterhant() { return store::readFlag(store::fil::STANGT, 1) == "1" ? 1 : 0; }
void fonsterstang() { store::writeFlag(store::fil::STANGT, "1"); }
void fonsteroppna() { store::writeFlag(store::fil::STANGT, "0"); }
void skrivFontstorlek(bool storre) { store::writeFlag(store::fil::FONTS, storre ? "0" : "1"); }

} // namespace app
