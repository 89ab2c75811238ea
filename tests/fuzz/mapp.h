// Shared by the fuzz targets: an input is a small working folder, packed as
// records of [file index][length, 2 bytes little-endian][content]. The folder
// is a fresh temporary one per process, emptied before each input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The files an input may hold, by index (the index byte modulo the count).
inline const std::vector<std::string> &filer() {
  static const std::vector<std::string> f{"TURN",  "1.T",    "1.R",        "1.U",     "POANGSYS",
                                          "SELN",  "VILKV",  "VALFRI.DAT", "LSKICKA", "SKICKAP",
                                          "VALDR", "VILKSY", "2.T",        "2.R"};
  return f;
}

// Empties the folder and writes the files packed in the input.
void packaUpp(const std::uint8_t *data, std::size_t size);

} // namespace fuzz
