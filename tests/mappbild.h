// A picture of the working folder's files, for tests that interrupt a change
// and must put the folder back before the next attempt. The lock file is left
// out: it belongs to whoever holds the folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace mappbild {

using Mapp = std::map<std::string, std::string>; // file name -> bytes

inline Mapp mappen() {
  Mapp m;
  for (const auto &e : std::filesystem::directory_iterator(".")) {
    std::string namn = e.path().filename().string();
    if (namn == ".draxlas" || !e.is_regular_file()) continue;
    std::ifstream in(namn, std::ios::binary);
    m[namn] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return m;
}

inline void aterstallTill(const Mapp &m) {
  for (const auto &e : std::filesystem::directory_iterator("."))
    if (e.path().filename() != ".draxlas") std::filesystem::remove_all(e.path());
  for (const auto &[namn, innehall] : m)
    std::ofstream(namn, std::ios::binary) << innehall;
}

} // namespace mappbild
