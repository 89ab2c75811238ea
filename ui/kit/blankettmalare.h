// Paints result sheets (reports::blankett) onto a printer or a PDF file: A4
// portrait, the whole sheet, one page per sheet page.
#pragma once

#include "reports/blankett.h"

#include <vector>

class QPainter;
class QPrinter;

namespace ui {

// One page, on a painter whose units are millimetres from the paper's corner.
void malaBlankett(QPainter &p, const reports::blankett::Ritning &r);

// Sets the printer to A4 portrait without margins and prints every page.
// Returns the pages printed, 0 when the printer could not be started.
int skrivBlanketter(QPrinter &printer, const std::vector<reports::blankett::Sida> &sidor);

} // namespace ui
