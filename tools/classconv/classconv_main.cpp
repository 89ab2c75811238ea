// classconv FILE: one group file into one drax player file.
#include "store/files.h"
#include "store/mapplas.h"
#include "store/status.h"
#include "tools/classconv/konvertera.h"

#include <iostream>

int main(int argc, char **argv) {
  try {
    return classconv::classconv(std::vector<std::string>(argv + 1, argv + argc), std::cerr,
                                std::cout);
  } catch (const store::FileError &e) {
    return store::reportFileError(e); // status::oppnas, as draxcli
  } catch (const store::MappUpptagen &) {
    std::cerr << store::mappUpptagenText << '\n';
    return store::status::upptagen;
  }
}
