// resultfix's core: replaces one stored game of a tournament by a game with
// a new White, a new Black and a new result, on the same board and in the
// same round. Everything works on the folder given; texts are Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace resultfix {

// The tournament names of the folder's "TURN" in file order ("TURN" is
// created empty when missing).
std::vector<std::string> turneringslista(const std::string &mapp);

// The tournament at list position `pos` (0-based) with exactly that name:
// its number, or nullopt.
std::optional<int> hittaTurnering(const std::string &mapp, int pos, const std::string &namn);

// Result code of a result word ("1-0", "0-1", "Remi", "uppskjutet",
// "avbrutet", "WO(1-0)", "wo(0-1)"); nullopt for any other text.
std::optional<int> resultatkod(const std::string &ord);

// The word a typed first character stands for; nullopt leaves the text.
std::optional<std::string> komplettering(const std::string &text);

// What the correction asks for: the selected list entry (pos -1 for none)
// and the five boxes as typed.
struct Begaran {
  int pos = -1;
  std::string namn;
  std::string gammalVit, gammalSvart, nyVit, nySvart, resultat;
};

struct Utfall {
  std::string status;  // the status line
  bool andrad = false; // the game file was changed
};

// Checks and performs the correction under the folder lock.
Utfall korrigera(const std::string &mapp, const Begaran &b);

} // namespace resultfix
