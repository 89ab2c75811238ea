#include "mapp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {

void packaUpp(const std::uint8_t *data, std::size_t size) {
  static const std::filesystem::path mapp = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "draxfuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    std::filesystem::current_path(tmpl);
    return std::filesystem::path(tmpl);
  }();
  for (const auto &e : std::filesystem::directory_iterator(mapp))
    std::filesystem::remove_all(e.path());
  std::size_t at = 0;
  while (at + 3 <= size) {
    const std::string &namn = filer()[data[at] % filer().size()];
    std::size_t n = data[at + 1] | (std::size_t(data[at + 2]) << 8);
    at += 3;
    n = std::min(n, size - at);
    std::ofstream(mapp / namn, std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char *>(data + at), static_cast<std::streamsize>(n));
    at += n;
  }
}

} // namespace fuzz
