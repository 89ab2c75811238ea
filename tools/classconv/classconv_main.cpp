// classconv FILE: one group file into one drax player file.
#include "store/files.h"
#include "store/mapplas.h"
#include "tools/classconv/konvertera.h"

#include <iostream>

int main(int argc, char **argv) {
  try {
    return classconv::classconv(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
  } catch (const store::FileError &) {
    return store::reportFileError();
  } catch (const store::MappUpptagen &) {
    std::cerr << store::mappUpptagenText << '\n';
    return 6; // as draxcli: another program changes the folder
  }
}
