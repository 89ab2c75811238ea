// "draxcli standings N --prizes | --elo | --groups | --category TEXT": the
// standings of the extras, over the same preparation as the reports.
#pragma once

#include "cli/cli.h"

#include <string>

namespace cli {

// `t` holds N and exactly one of the options of `b` (else the usage line).
int tillbehorsstallning(const Tolkat &t, const Beskrivning &b);

} // namespace cli
