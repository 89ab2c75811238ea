// "Ändra i startlistan och i draxningen i första ronden" without its window:
// the start list of a Monrad tournament that has not started, laid out as the
// boards of round 1 (even numbers on the left, odd on the right, one empty row
// below each), cut and paste of players between places, the gap check and
// the renumbering that moves the bye pair to the last board.
#pragma once

#include "store/nummerbyte.h"
#include "store/records.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace players {

enum class Startlage { andringsbar, startad, ejMonrad };

// Whether the start list of `turnnr` may be changed: only in a Monrad
// tournament (`systemc` Monrad) before its first game, stored in n.R (`valdrond`
// its highest round) or, under free scores, in "VALFRI.DAT".
Startlage startlage(int turnnr, store::Lottningssystem systemc, int valdrond);

class Startlista {
public:
  // The player file in file order, the bye included.
  explicit Startlista(std::vector<store::spelarstructtva> slistab);

  // Rows of the left list (numbers 2, 4, ...) and the right list (1, 3, ...),
  // the last row of each empty.
  int vansterrader() const { return vrader_; }
  int hogerrader() const { return hrader_; }
  // The place a row stands for: 2i + 2 on the left, 2i + 1 on the right.
  static int plats(bool vanster, int rad) { return vanster ? 2 * rad + 2 : 2 * rad + 1; }
  // A row's text: "7. Voz Oz", or "" when the place is empty.
  std::string rad(bool vanster, int rad) const;

  bool klipptut() const { return klippt_.has_value(); }
  // Whether `plats` is one of the rows shown.
  bool finnsPlats(int plats) const;
  bool upptagen(int plats) const { return platser_.count(plats) > 0; }
  // Cuts the player on `plats` out; false when nothing may be cut there.
  bool klipp(int plats);
  // Pastes the cut player into the empty `plats`; false when not possible.
  bool klistra(int plats);

  // Some place 1..N (N records) is empty, or a player is cut out.
  bool luckor() const;

  // The player file after "&Verkställ": every record numbered by its place,
  // the bye pair moved to the last board, in start-number order. Only when
  // there are no gaps.
  std::vector<store::spelarstructtva> verkstall() const;
  // Each record's number when the list was read -> its number in verkstall().
  store::Nummerbyte nummerbyte() const;

private:
  std::vector<store::spelarstructtva> lista_;
  std::vector<int> ursprung_;          // the number each record of lista_ was read with
  std::map<int, std::size_t> platser_; // place -> record
  std::optional<std::size_t> klippt_;
  int vrader_ = 1;
  int hrader_ = 1;
};

// Bye renumbering: when the bye is not on the highest number h, it gets h,
// its first-round opponent h - 1, every other record above the bye's old
// number moves down by 2.
void frirondsist(std::vector<store::spelarstructtva> &lista);

// "&Verkställ" of a list without gaps: writes n.T of `turnnr` and moves the
// players' Elo, titles and own categories to their new numbers.
void skrivStartlista(int turnnr, const Startlista &lista);

} // namespace players
