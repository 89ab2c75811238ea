// The exit statuses of every console program of the suite: draxcli (and
// draxcli-pdf, which it runs) and the converters classconv32 and classconv.
#pragma once

namespace store::status {

inline constexpr int klart = 0;
inline constexpr int oppnas = 1;    // a data file cannot be opened ("Cannot open output file.")
inline constexpr int felindata = 2; // bad input: one line on stderr, nothing written
inline constexpr int last = 3;      // no pairing without a repeated game
inline constexpr int redanInskriven = 3; // scanentry: the round is stored already (a question)
inline constexpr int ingenRond = 4;      // no further round is planned
inline constexpr int ejSpelad = 5;       // the round asked for was never played
inline constexpr int upptagen = 6;       // another program changes the folder, or drax runs a chain
inline constexpr int skadad = 7;         // a data file is damaged
inline constexpr int delvis = 8;         // some inputs were left out; the rest was written
// scanentry on result sheets: a page or a group's round was not stored
// (unread page, unclear board, another pairing); the summary says which.
inline constexpr int blankettKvar = delvis;
// classconv32: a tournament was skipped (it holds games), a list that is
// there could not be read, or nothing was converted; the rest was written.
inline constexpr int ejAllt = oppnas;

} // namespace store::status
