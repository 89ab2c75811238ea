// Replays saved fuzz inputs through a target's entry point, for builds
// without libFuzzer: every file named on the command line, or in a folder named.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main(int argc, char **argv) {
  std::vector<std::filesystem::path> filer;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path p = std::filesystem::absolute(argv[i]);
    if (std::filesystem::is_directory(p)) {
      for (const auto &e : std::filesystem::directory_iterator(p))
        filer.push_back(e.path());
    } else {
      filer.push_back(p);
    }
  }
  if (filer.empty()) {
    std::fprintf(stderr, "no inputs\n");
    return 1;
  }
  for (const auto &f : filer) {
    std::ifstream in(f, std::ios::binary);
    std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(b.data()), b.size());
  }
  std::printf("%zu inputs replayed\n", filer.size());
  return 0;
}
