// The sorted participant list ("&Sortera Deltagarlista"): the lines of the
// list, their order, and the player list rebuilt from the lines for printing.
#pragma once

#include "store/records.h"

#include <string>
#include <vector>

namespace reports {

// Which line form the list shows: as filled, or after "Namn", "Ranking" or
// "Klubb" was chosen.
enum class Radform { fylld, namn, ranking, klubb };

// One line of the list. It ends with the start number and the count of its
// digits (5 -> "51", 12 -> "122", 123 -> "1233").
std::string sorteringsrad(const store::spelarstructtva &sp, Radform form);

// Ascending text order without regard to case (cp1252 letters included).
bool fore(const std::string &a, const std::string &b);

// The lines of every player except "Frirond", sorted as the list keeps them.
std::vector<std::string> sorteringslista(const std::vector<store::spelarstructtva> &spelare,
                                         Radform form);

// The start number at the end of a line, or 0 when the ending is not one.
int startnummerAvRad(const std::string &rad);

// "&Skriv ut": the player list in the order of the lines, last line first for
// the ranking order so that the highest rankings print first.
std::vector<store::spelarstructtva>
skrivutOrdning(const std::vector<std::string> &rader,
               const std::vector<store::spelarstructtva> &spelare, Radform form);

} // namespace reports
