// Late entries and withdrawals: what "Spelare tillkommer" and "Spelare utgår"
// validate and write. The field's state is read afresh from the files each
// time a dialog opens.
#pragma once

#include "store/records.h"

#include <string>
#include <vector>

namespace players {

// The current tournament's field as the two dialogs see it.
struct Faltlage {
  int T = 0; // tournament number: the last "TILLB" record
  store::Lottningssystem system = store::Lottningssystem::monrad;
  int N = 0;            // records in n.T, the bye included
  bool frirond = false; // n.T holds the bye pseudo-player
  bool startad = false; // a game has been stored
  int hogstaNr = 0;     // highest start number in n.T or in a stored game: a bye's
                        // pseudo-player that n.T never held keeps its number
};

// The current tournament: the last "TILLB" record (0 when there is none).
int aktuellturnering();

// `gefilnamn`: reads the field of tournament T. `poangsystem` is 4 for a
// "Valfritt" tournament (games in "VALFRI.DAT"), else 0.
Faltlage gefilnamn(int T, int poangsystem);

// The text of the number box of the late-entry dialog.
std::string nummertext(const Faltlage &f);

// The outcome of "Verkställ" in the late-entry dialog.
// frirond: the name is the bye's ("Frirond"), which no player may carry.
enum class Inresultat { klar, ofullstandig, frirond };

// Validates and writes a late entry (cp1252 texts as typed; the ranking box
// admits digits and blanks). Nothing is written when incomplete.
Inresultat spelarein(const Faltlage &f, const std::string &namn, const std::string &klubb,
                     const std::string &ranking);

// Lines of the withdrawal list: "7.  Voz Oz", every player but the bye.
std::vector<std::string> utlista(const Faltlage &f);

// Withdraws the player of a list line ("7.  Voz Oz"); returns false when the
// line names no player of the field.
bool spelareut(const Faltlage &f, const std::string &rad);

} // namespace players
