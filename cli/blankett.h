// draxcli scanentry on scanned result sheets (PNG, JPEG, TIFF, PDF), beside
// the text route of scanned round lists.
#pragma once

#include "cli/cli.h"

namespace cli {

// Whether the arguments name scanned sheets: the first file is an image.
bool arBlankettskanning(const Args &a);

// "scanentry IMAGE... [--set GROUP:BOARD=RESULT]... [--overwrite]": lists
// every page and board read (unclear ones first per group) and stores each
// group's round that is complete and clear or decided.
int blankettskanning(const Args &a);

// What that form takes; the usage line of scanentry shows it as its second form.
const Beskrivning &bildform();

} // namespace cli
