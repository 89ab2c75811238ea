// Paints a report drawing (reports::Bild) with Arial at the given character
// heights, on screen or onto a printed page.
#pragma once

#include "reports/rapport.h"

#include <QRect>
#include <QSize>

class QPainter;
class QPrinter;

namespace ui {

// Draws every text with its top-left corner at its position.
void malaBild(QPainter &p, const reports::Bild &bild);

// One printed page: the window's client area mapped onto `sida` (the
// printable page in device units) with the same factor in both directions,
// clipped at the client width and at 2.4 times the client height.
void malaSida(QPainter &p, const QRect &sida, QSize klient, const reports::Bild &bild);

// The printable page of a printer in its device units, from the origin.
QRect utskriftsyta(QPrinter &printer);

// Prints every remaining page of a report onto `printer`, one printer page
// per "&Skriv ut", starting at the paging state `s`. Returns the page count.
int skrivSidor(QPrinter &printer, const reports::Rapport &r, reports::Sidlage s,
               const reports::Yta &y, QSize klient);

} // namespace ui
