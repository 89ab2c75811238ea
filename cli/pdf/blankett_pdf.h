// draxcli-pdf sheet: the result sheet of a group's round as a PDF file.
#pragma once

#include "cli/cli.h"

namespace cli {

// "sheet N [ROUND] FILE": prints the file name and the page count.
int blankettPdf(const Args &a);

} // namespace cli
