// resultcopy's core: copies the player, game and withdrawal files (n.T, n.R,
// n.U) of a working folder to a target folder under group numbers moved up
// by an offset of 8 or 16, so the groups of a second computer land beside
// the host's own. Texts are UTF-8 file names.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace resultcopy {

// A whole number, ".", and R, T or U in either case.
bool kvalificerar(const std::string &namn);

// The group number of a qualifying name.
int gruppnummer(const std::string &namn);

// The name under the new number: 3.r with offset 8 is 11.R.
std::string nyttNamn(const std::string &namn, int offset);

// The folder and the name joined by exactly one separator.
std::string malsokvag(const std::string &mapp, const std::string &namn);

struct Kopia {
  std::string fran, till; // file names
};

struct Plan {
  std::string vagran; // refusal: shown, nothing copied
  std::vector<Kopia> kopior;
};

// Lists the working folder now and checks the copy: an offset of 8 or 16,
// a target that is chosen and is not the working folder, qualifying files,
// every group inside 1..offset and no two files onto one target.
Plan planera(const std::string &arbetsmapp, const std::string &malmapp, int offset);

// Copies each planned file byte for byte, each one atomically (a file
// that cannot be read or written throws store::FileError; the files copied
// before stay). Returns what the window says afterwards.
std::string kopiera(const std::string &arbetsmapp, const std::string &malmapp, const Plan &p);

} // namespace resultcopy
