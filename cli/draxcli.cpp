// draxcli: the headless front end over the same core as drax.
#include "store/files.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
  try {
    if (argc < 2) {
      std::fputs("usage: draxcli COMMAND ...\n", stderr);
      return 2;
    }
    std::fprintf(stderr, "draxcli: unknown command: %s\n", argv[1]);
    return 2;
  } catch (const store::FileError &) {
    return store::reportFileError();
  }
}
