// draxcli: the headless front end over the same core as drax.
#include "cli/cli.h"

int main(int argc, char **argv) { return cli::huvud(argc, argv); }
