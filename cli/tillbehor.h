// "draxcli standings N --prizes | --elo | --groups | --category TEXT": the
// standings of the extras, over the same preparation as the reports.
#pragma once

#include "cli/cli.h"

#include <string>

namespace cli {

int tillbehorsstallning(const Args &a);

} // namespace cli
